// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameList.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The "General" tab: reversal, case changes and extension changes; the only method that
// changes the extension.

// The tab's controls as the user left them. The case boxes hold "None", "Upper Case",
// "Lower Case" or "Proper Case".
// The entries of the two case boxes.
const QStringList &CaseFormatItems();

struct GeneralParams
{
    QString cmbNewFileNameFormat = QStringLiteral("None");
    QString cmbExtensionFormat = QStringLiteral("None");
    bool chkReverseFileName = false;
    bool chkRemoveExtension = false;
    bool chkAddChangeExtension = false;
    QString txtAddChangeExtension;
};

// Applies the tab to every checked row: the extension is chosen first (the typed one,
// blanks included, when "Add/Change Extension" is checked), the reversal comes before the
// case change, and "Remove Extension" wins over "Add/Change Extension".
bool RenameGeneral(const GeneralParams &params, RenameContext &ctx);

// A case conversion by the text of a case box, with the locale's case rules; "None" or any
// other text leaves the text as it is.
QString ConvertCase(const QString &sText, const QString &sFormat, const QLocale &locale);

// Every word's first letter in upper case and its other letters in lower case. A word
// starts after any character that is no letter, digit, combining mark or apostrophe.
QString ProperCase(const QString &sText, const QLocale &locale);

// The new name (with extension) of one row.
QString GeneralNewName(const QString &sName, const QString &sExt, const GeneralParams &params,
                       const QLocale &locale);
