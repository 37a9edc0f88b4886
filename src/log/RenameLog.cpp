// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/RenameLog.h"

#include "platform/Paths.h"
#include "search/ShellPaths.h"

namespace {

const QLatin1String kCrLf("\r\n");

QString rule() { return QString(85, QLatin1Char('=')); }

} // namespace

QString LogTimeStamp(const QDateTime &dateTime, const QLocale &locale)
{
    // "hh" is on the 12-hour clock because "AP" is present.
    return locale.toString(dateTime, QStringLiteral("dd-MMM-yyyy hh:mm AP"));
}

QString LogDate(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("dd-MMM-yyyy"));
}

QString BuildLogHead(const QString &tabCaption, const QStringList &parameterLines)
{
    QString head = QStringLiteral("Tessaly 3.0  File Rename Log... ") + kCrLf + kCrLf;
    head += rule() + kCrLf;
    head += QStringLiteral("METHOD : ") + tabCaption + kCrLf + kCrLf;
    head += QStringLiteral("PARAMETER VALUE : ") + kCrLf;
    for (const QString &line : parameterLines)
        head += line + kCrLf;
    head += rule();
    return head;
}

QString RenameSummary(int successCount, int failCount)
{
    QString message;
    if (successCount > 0)
        message = QString::number(successCount) + QStringLiteral(" file(s) renamed successfully.");
    if (failCount > 0)
        message += QStringLiteral(" Unable to rename ") + QString::number(failCount) + QStringLiteral(" file(s)");
    return message;
}

QString LogPath(const QString &folder, const QString &name)
{
    return ShellItemPath(folder, name);
}

RenameLogBuilder::RenameLogBuilder(QString head)
    : m_text(std::move(head))
{
}

void RenameLogBuilder::start(const QDateTime &now, const QLocale &locale)
{
    m_text += kCrLf + kCrLf;
    m_text += QStringLiteral("--> Started Renaming Files at ") + LogTimeStamp(now, locale) + kCrLf + kCrLf;
}

void RenameLogBuilder::addRenamed(const QString &oldPath, const QString &newPath)
{
    m_text += QStringLiteral("Renamed [") + oldPath + QStringLiteral("] -> [") + newPath
        + QStringLiteral("] = OK") + kCrLf;
    ++m_lines;
}

void RenameLogBuilder::addFailed(const QString &oldPath, const QString &newPath, const QString &errorText)
{
    m_text += QStringLiteral("Renamed [") + oldPath + QStringLiteral("] -> [") + newPath
        + QStringLiteral("] = ERROR : ") + errorText + kCrLf;
    ++m_lines;
}

void RenameLogBuilder::finish(const QDateTime &now, const QLocale &locale, const QString &summary)
{
    m_text += kCrLf;
    m_text += QStringLiteral("--> Completed Renaming Files at ") + LogTimeStamp(now, locale) + kCrLf + kCrLf;
    m_text += summary;
}

namespace {

// The log paths of a batch's items. A name without "/" goes after its folder's path
// (which ends in "/"), made once for all the folder's items.
class LogPaths
{
public:
    QString of(const QString &folder, const QString &name)
    {
        if (name.contains(QLatin1Char('/')))
            return LogPath(folder, name);
        if (!m_folder || *m_folder != folder) {
            m_folder = &folder;
            m_folderPath = LogPath(folder, QString());
        }
        return m_folderPath + name;
    }

private:
    const QString *m_folder = nullptr;
    QString m_folderPath;
};

} // namespace

void AddOutcomeLines(RenameLogBuilder &log, const RenamePlan &plan, const BatchResult &result)
{
    LogPaths paths;
    for (size_t k = 0; k < plan.entries.size() && k < result.entries.size(); ++k) {
        const PlannedEntry &e = plan.entries[k];
        const EntryOutcome &o = result.entries[k];
        if (o.state == EntryOutcome::State::NotRun)
            continue;
        const QString oldPath = paths.of(o.folder, e.oldName);
        const QString newPath = paths.of(o.folder, e.newName);
        if (o.state == EntryOutcome::State::Done)
            log.addRenamed(oldPath, newPath);
        else
            log.addFailed(oldPath, newPath, o.errorText);
    }
}
