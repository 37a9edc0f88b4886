// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogExport.h"

#include "platform/FileNames.h"

#include <QSaveFile>

QString SuggestedLogFileName(const QDate &today, const QLocale &locale)
{
    return locale.toString(today, QStringLiteral("ddMMMyyyy")) + QStringLiteral("_RenameLog");
}

bool SaveLogFile(const QString &path, const QString &logText, QString *errorText)
{
    QSaveFile file(path);
    // A folder that refuses the temporary file beside the log still lets the user
    // replace a log file there that they may write.
    file.setDirectWriteFallback(true);
    // The paths in the log keep the bytes of their names, so the saved log names the
    // very items on disk; all other text is UTF-8.
    const QByteArray record = '"' + EncodeFileName(logText) + "\"\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
