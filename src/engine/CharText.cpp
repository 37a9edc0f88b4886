// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CharText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

bool IsSimpleText(const QString &sText)
{
    for (QChar c : sText) {
        // Combining marks start at U+0300; CR may join a following LF into one character.
        if (c.unicode() >= 0x300 || c == QLatin1Char('\r'))
            return false;
    }
    return true;
}

CharText::CharText(const QString &sText) : m_text(sText), m_simple(IsSimpleText(sText))
{
    if (m_simple)
        return;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_text);
    m_starts.push_back(0);
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
        m_starts.push_back(static_cast<int>(p));
    if (m_starts.back() != m_text.size())
        m_starts.push_back(static_cast<int>(m_text.size()));
}

int CharText::Count() const
{
    return m_simple ? static_cast<int>(m_text.size()) : static_cast<int>(m_starts.size()) - 1;
}

int CharText::Offset(int k) const
{
    k = std::clamp(k, 0, Count());
    return m_simple ? k : m_starts[static_cast<size_t>(k)];
}

bool CharText::IsBoundary(int offset) const
{
    if (m_simple)
        return offset >= 0 && offset <= m_text.size();
    return std::binary_search(m_starts.begin(), m_starts.end(), offset);
}

int CharText::CharAt(int offset) const
{
    if (m_simple)
        return offset;
    return static_cast<int>(std::lower_bound(m_starts.begin(), m_starts.end(), offset) - m_starts.begin());
}

QString CharText::Left(int n) const
{
    if (n >= Count())
        return m_text;
    return m_text.left(Offset(n));
}

QString CharText::Mid(int position) const
{
    if (position <= 1)
        return m_text;
    return m_text.mid(Offset(position - 1));
}

QString CharText::Reversed() const
{
    QString out;
    out.reserve(m_text.size());
    for (int k = Count() - 1; k >= 0; --k)
        out += QStringView(m_text).mid(Offset(k), Offset(k + 1) - Offset(k));
    return out;
}
