// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FileDialogFilter.h"

std::vector<FileFilterPair> ParseFileDialogFilter(const QString &sFilter)
{
    QString text = sFilter;
    text.replace(u':', u'|');
    const QStringList parts = text.split(u'|');
    std::vector<FileFilterPair> pairs;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        pairs.push_back({parts[i], parts[i + 1]});
    }
    return pairs;
}

QString NameFilterOf(const FileFilterPair &pair)
{
    QStringList patterns;
    for (const QString &p : pair.Pattern.split(u';', Qt::SkipEmptyParts))
        patterns << p.trimmed();
    const QString shown = QStringLiteral("(") + patterns.join(u' ') + QLatin1Char(')');
    // A description that already names its patterns, such as "Text Files (*.txt)", is
    // shown as it is rather than with the patterns twice.
    if (pair.Description.trimmed().endsWith(shown))
        return pair.Description.trimmed();
    return pair.Description + QLatin1Char(' ') + shown;
}

QStringList ConvertFileDialogFilter(const QString &sFilter)
{
    QStringList filters;
    for (const FileFilterPair &pair : ParseFileDialogFilter(sFilter))
        filters << NameFilterOf(pair);
    return filters;
}

qint32 OpenDialogFlags(bool bMustExist, bool bMultiple, bool bReadOnly, bool bHideReadOnly,
                       qint32 lFlags)
{
    using namespace FileDialogFlags;
    qint32 flags = lFlags & ~(EnableHook | EnableTemplate);
    if (bMustExist)
        flags |= FileMustExist;
    if (bMultiple)
        flags |= AllowMultiSelect;
    if (bReadOnly)
        flags |= ReadOnly;
    if (bHideReadOnly)
        flags |= HideReadOnly;
    return flags;
}

qint32 SaveDialogFlags(bool bOverwritePrompt, qint32 lFlags)
{
    using namespace FileDialogFlags;
    qint32 flags = (lFlags & ~(EnableHook | EnableTemplate)) | HideReadOnly;
    if (bOverwritePrompt)
        flags |= OverwritePrompt;
    return flags;
}

qint32 &LastDialogResult()
{
    static qint32 value = 0;
    return value;
}

qint32 &LastDialogError()
{
    static qint32 value = 0;
    return value;
}

