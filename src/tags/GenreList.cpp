// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/GenreList.h"

#include "tags/GenreTable.h"

#include <QString>

#include <algorithm>

namespace {

// Moves the genre named sMove to stand directly before the genre named sBefore.
void MoveBefore(std::vector<quint8> &order, const char *sMove, const char *sBefore)
{
    auto byName = [](const char *s) {
        return [s](quint8 g) { return GenreName(g) == QLatin1String(s); };
    };
    auto from = std::find_if(order.begin(), order.end(), byName(sMove));
    if (from == order.end())
        return;
    const quint8 genre = *from;
    order.erase(from);
    auto to = std::find_if(order.begin(), order.end(), byName(sBefore));
    order.insert(to, genre);
}

std::vector<quint8> MakeOrder()
{
    std::vector<quint8> order;
    for (int g = 0; g <= GenreTableLast; ++g) {
        if (!GenreName(quint8(g)).isEmpty())
            order.push_back(quint8(g));
    }
    std::stable_sort(order.begin(), order.end(), [](quint8 a, quint8 b) {
        return GenreName(a).compare(GenreName(b), Qt::CaseInsensitive) < 0;
    });
    MoveBefore(order, "Eurodance", "Euro - House");
    MoveBefore(order, "Pop / Funk", "Pop / Folk");
    MoveBefore(order, "Pr0n Groove", "Power Ballad");
    return order;
}

} // namespace

const std::vector<quint8> &GenreListOrder()
{
    static const std::vector<quint8> order = MakeOrder();
    return order;
}
