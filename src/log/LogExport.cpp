#include "log/LogExport.h"

#include <QSaveFile>

QString SuggestedLogFileName(const QDate &today, const QLocale &locale)
{
    return locale.toString(today, QStringLiteral("ddMMMyyyy")) + QStringLiteral("_RenameLog");
}

bool SaveLogFile(const QString &path, const QString &logText, QString *errorText)
{
    QSaveFile file(path);
    const QByteArray record = '"' + logText.toUtf8() + "\"\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
