// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogExport.h"

#include "platform/FileNames.h"
#include "platform/PackedText.h"

#include <QSaveFile>

QString SuggestedLogFileName(const QDate &today, const QLocale &locale)
{
    return locale.toString(today, QStringLiteral("ddMMMyyyy")) + QStringLiteral("_RenameLog");
}

namespace {

bool saveLogBytes(const QString &path, const QByteArray &bytes, QString *errorText)
{
    QSaveFile file(path);
    // A folder that refuses the temporary file beside the log still lets the user
    // replace a log file there that they may write.
    file.setDirectWriteFallback(true);
    const QByteArray record = '"' + bytes + "\"\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

// The paths in the log keep the bytes of their names, so the saved log names the very
// items on disk; all other text is UTF-8.
bool SaveLogFile(const QString &path, const QString &logText, QString *errorText)
{
    return saveLogBytes(path, EncodeFileName(logText), errorText);
}

// A packed log holds those bytes already.
bool SaveLogFile(const QString &path, const PackedText &log, QString *errorText)
{
    return saveLogBytes(path, log.bytes(), errorText);
}
