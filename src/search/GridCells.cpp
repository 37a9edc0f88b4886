// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/GridCells.h"

#include "search/SearchPattern.h"
#include "search/TypeDescriptions.h"

namespace {

QChar groupSeparatorOf(const QLocale &locale)
{
    const QString separator = locale.groupSeparator();
    return separator.isEmpty() ? QChar() : separator.at(0);
}

} // namespace

GridCellText::GridCellText(const QLocale &locale, bool systemDates)
    : m_dates(locale)
    , m_groupSeparator(groupSeparatorOf(locale))
    , m_locale(locale)
    , m_systemDates(systemDates)
{
}

QString GridCellText::sizeKB(const GridRow &row) const
{
    return row.sizeKB < 0 ? QString() : FormatGrouped(row.sizeKB, m_groupSeparator);
}

QString GridCellText::size(const GridRow &row) const
{
    return row.sizeKB < 0 ? QString() : sizeKB(row) + QStringLiteral(" KB");
}

QString GridCellText::type(const GridRow &row)
{
    return row.isFolder ? QString() : TypeDescription(row.extension);
}

QString GridCellText::modified(const GridRow &row) const
{
    if (row.modifiedMs == NoModifiedTime)
        return {};
    if (m_systemDates)
        return m_locale.toString(QDateTime::fromMSecsSinceEpoch(row.modifiedMs), QLocale::ShortFormat);
    return m_dates.gridText(row.modifiedMs);
}
