// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameBatch.h"
#include "platform/PackedText.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The rename log: a plain text that records the method and its parameters, when an
// Apply run started and ended, and the outcome of every rename. Lines end with CR LF.

// A date-time as the log shows it: "dd-MMM-yyyy HH:MM ampm", e.g. '05-Dec-2026 01:42 PM'.
QString LogTimeStamp(const QDateTime &dateTime, const QLocale &locale);
// A date as the log shows it: "dd-MMM-yyyy", e.g. '05-Dec-2026'.
QString LogDate(const QDate &date, const QLocale &locale);

// The head of the log from the caption of the method's tab and its parameter lines,
// each already made of its lead-in, label and value (see RenameLogParameters.h).
QString BuildLogHead(const QString &tabCaption, const QStringList &parameterLines);

// The summary of an Apply or Undo run, as the status bar and the log show it:
// '2 file(s) renamed successfully. Unable to rename 1 file(s)'.
QString RenameSummary(int successCount, int failCount);

// The full path the log shows for a name in a folder: folder, "/" and name, with a
// doubled "/" reduced (a file in the root folder).
QString LogPath(const QString &folder, const QString &name);

// Collects the run lines that Apply adds to the head. The text is kept packed (a batch
// of a million files makes 150 MB of it) and made whole when it is asked for.
class RenameLogBuilder
{
public:
    explicit RenameLogBuilder(QString head);

    void start(const QDateTime &now, const QLocale &locale);
    void addRenamed(const QString &oldPath, const QString &newPath);
    void addFailed(const QString &oldPath, const QString &newPath, const QString &errorText);
    void finish(const QDateTime &now, const QLocale &locale, const QString &summary);

    // The line of an outcome whose paths are two parts each (a folder's path ending in
    // "/" and a name), without a path made for it; errorText null for a renamed item.
    void addOutcome(QStringView oldFolder, QStringView oldName, QStringView newFolder, QStringView newName,
                    const QString *errorText);

    QString text() const { return m_text.text(); }
    const PackedText &packed() const { return m_text; }
    int lineCount() const { return m_lines; }

private:
    PackedText m_text;
    int m_lines = 0;
};

// One line per entry of a run, in the list's order: OK for a renamed entry, ERROR with
// the reason for a failed or skipped one; entries that did not run (a refused or
// cancelled batch) get no line. Steps through temporary names are not lines of their own.
void AddOutcomeLines(RenameLogBuilder &log, const RenamePlan &plan, const BatchResult &result);
