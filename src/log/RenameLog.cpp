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
    : m_text(head)
{
}

void RenameLogBuilder::start(const QDateTime &now, const QLocale &locale)
{
    m_text.append(QString(kCrLf + kCrLf));
    m_text.append(QString(QStringLiteral("--> Started Renaming Files at ") + LogTimeStamp(now, locale) + kCrLf + kCrLf));
}

void RenameLogBuilder::addOutcome(QStringView oldFolder, QStringView oldName, QStringView newFolder,
                                  QStringView newName, const QString *errorText)
{
    m_text.append(QLatin1StringView("Renamed ["));
    m_text.append(oldFolder);
    m_text.append(oldName);
    m_text.append(QLatin1StringView("] -> ["));
    m_text.append(newFolder);
    m_text.append(newName);
    if (errorText) {
        m_text.append(QLatin1StringView("] = ERROR : "));
        m_text.append(*errorText);
        m_text.append(kCrLf);
    } else {
        m_text.append(QLatin1StringView("] = OK\r\n"));
    }
    ++m_lines;
}

void RenameLogBuilder::addRenamed(const QString &oldPath, const QString &newPath)
{
    addOutcome(oldPath, {}, newPath, {}, nullptr);
}

void RenameLogBuilder::addFailed(const QString &oldPath, const QString &newPath, const QString &errorText)
{
    addOutcome(oldPath, {}, newPath, {}, &errorText);
}

void RenameLogBuilder::finish(const QDateTime &now, const QLocale &locale, const QString &summary)
{
    m_text.append(kCrLf);
    m_text.append(QString(QStringLiteral("--> Completed Renaming Files at ") + LogTimeStamp(now, locale) + kCrLf + kCrLf));
    m_text.append(summary);
}

namespace {

// The log paths of a batch's items, as a folder's part and a name. A name without "/"
// goes after its folder's path (which ends in "/"), made once for all the folder's items.
class LogPaths
{
public:
    LogPaths() { m_whole.reserve(2); }
    std::pair<QStringView, QStringView> of(const QString &folder, const QString &name)
    {
        if (name.contains(QLatin1Char('/'))) {
            m_whole.push_back(LogPath(folder, name));
            return {m_whole.back(), {}};
        }
        if (!m_folder || *m_folder != folder) {
            m_folder = &folder;
            m_folderPath = LogPath(folder, QString());
        }
        return {m_folderPath, name};
    }
    void clear() { m_whole.clear(); }

private:
    const QString *m_folder = nullptr;
    QString m_folderPath;
    std::vector<QString> m_whole; // the paths of names with "/", while their line is made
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
        const auto [oldFolder, oldName] = paths.of(o.folder, e.oldName);
        const auto [newFolder, newName] = paths.of(o.folder, e.newName);
        log.addOutcome(oldFolder, oldName, newFolder, newName,
                       o.state == EntryOutcome::State::Done ? nullptr : &o.errorText);
        paths.clear();
    }
}
