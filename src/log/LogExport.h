// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class PackedText;

// The file name the log viewer proposes: the date as "ddMMMyyyy" and "_RenameLog",
// e.g. '05Dec2026_RenameLog'.
QString SuggestedLogFileName(const QDate &today, const QLocale &locale);

// Writes the log as one quoted record (a double quote, the text unchanged, a double
// quote, CR LF) in UTF-8, with the bytes of names that are not UTF-8 as they are on disk.
// The file is replaced only once the new one is complete, except where its folder refuses
// a temporary file: then the file is written in place.
// On failure returns false and sets errorText to the system's description.
bool SaveLogFile(const QString &path, const QString &logText, QString *errorText);
bool SaveLogFile(const QString &path, const PackedText &log, QString *errorText);
