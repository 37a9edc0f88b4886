// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/GridDates.h"
#include "search/GridRow.h"

#include <QLocale>
#include <QString>

// The texts of a row's size, type and date columns in one locale, as the grid shows them
// and the command line's listing prints them.
class GridCellText
{
public:
    // `systemDates`: column 5 in the locale's short date and time format instead of the
    // program's own.
    explicit GridCellText(const QLocale &locale = QLocale(), bool systemDates = false);

    // Column 8: the size in KB with the locale's digit grouping; empty for a folder.
    QString sizeKB(const GridRow &row) const;
    // Column 3: the same with " KB".
    QString size(const GridRow &row) const;
    // Column 4: a file's type by its extension, none for a folder.
    static QString type(const GridRow &row);
    // Column 5: files and folders alike show "dd-MMM-yyyy hh:mm ampm", or the locale's
    // short date and time.
    QString modified(const GridRow &row) const;

private:
    GridDateFormatter m_dates;
    QChar m_groupSeparator;
    QLocale m_locale;
    bool m_systemDates = false;
};
