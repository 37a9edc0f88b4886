// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PrefixSuffixMethod.h"

#include "engine/RunTime.h"

namespace {

// The blanks (U+0020) at the start of a text, or at its end, removed.
QString TrimStart(const QString &s)
{
    qsizetype first = 0;
    while (first < s.size() && s.at(first) == QLatin1Char(' '))
        ++first;
    return s.mid(first);
}

QString TrimEnd(const QString &s)
{
    qsizetype last = s.size();
    while (last > 0 && s.at(last - 1) == QLatin1Char(' '))
        --last;
    return s.left(last);
}

} // namespace

QString PrefixSuffixBase(const QString &sBase, const QString &sPrefix, const QString &sSuffix)
{
    QString out;
    out.reserve(sPrefix.size() + sBase.size() + sSuffix.size());
    out += sPrefix;
    out += sBase;
    out += sSuffix;
    return out;
}

bool RenamePrefixSuffix(const QString &sPrefix, const QString &sSuffix, RenameContext &ctx)
{
    ctx.state.setLastErrorText(QString());
    // Only the blanks that would begin the new name or end its base are dropped: the
    // blank of "Holiday " stands between the prefix and the name, where the user put it.
    const QString prefix = TrimStart(sPrefix);
    const QString suffix = TrimEnd(sSuffix);
    if (TrimSpaces(prefix).isEmpty() && TrimSpaces(suffix).isEmpty()) {
        ctx.state.setLastErrorText(QStringLiteral("Prefix or Suffix string must be entered."));
        return false;
    }
    ctx.state.NewRenameList();
    ctx.state.RenameList().Reserve(ctx.rows.count());
    ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 lRow) {
        AddRowEntry(ctx.state, row, lRow, PrefixSuffixBase(BaseOfName(row.name, row.extension), prefix, suffix));
    });
    return true;
}
