// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPlan.h"

#include "cli/CliCommon.h"
#include "cli/CliListing.h"
#include "cli/CliRename.h"
#include "engine/ApplyUndo.h"
#include "log/RenameLog.h"
#include "platform/FileNames.h"
#include "platform/FolderHandle.h"
#include "search/GridRows.h"
#include "settings/SharedSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

const OptionGroup PlanOutOptionGroup{
    "Plan",
    {
        {"plan-out", 0, "FILE", "save the plan as JSON, with each item's identity, for 'apply --plan FILE'"},
    }};

namespace {

// Standard output is written before the values are left to the process's end.
struct FlushAtReturn
{
    CliOutput &out;
    ~FlushAtReturn() { out.flush(); }
};

// The identity of an item as a plan keeps it: an item that has another one, or none,
// when the plan is applied is not the item that was previewed.
struct Identity
{
    bool exists = false;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 mtime = 0;     // seconds since the epoch
    qint64 mtimeNsec = 0; // and nanoseconds
};

Identity identityOf(const QString &folder, const QString &name)
{
    Identity id;
    struct stat st = {};
    if (!ItemStatusAnyLength(EncodeFileName(folder + QLatin1Char('/') + name), st))
        return id;
    id.exists = true;
    id.device = qint64(st.st_dev);
    id.inode = qint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.mtime = qint64(st.st_mtim.tv_sec);
    id.mtimeNsec = qint64(st.st_mtim.tv_nsec);
    return id;
}

// What changed between the plan's identity and the item's; empty when nothing did.
QString identityChange(const Identity &planned, const Identity &now)
{
    if (!now.exists)
        return QStringLiteral("vanished since the plan was made");
    if (now.device != planned.device || now.inode != planned.inode)
        return QStringLiteral("another item holds its name since the plan was made");
    if (now.size != planned.size)
        return QStringLiteral("changed since the plan was made (its size)");
    if (now.mtime != planned.mtime || now.mtimeNsec != planned.mtimeNsec)
        return QStringLiteral("changed since the plan was made (its modified time)");
    return {};
}

std::optional<CliError> checkTarget(const char *option, const QString &value)
{
    const QString file = AbsolutePath(value);
    const QString folder = file.left(file.lastIndexOf(QLatin1Char('/')) + 1);
    struct stat st = {};
    if (::stat(EncodeFileName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return CliError{QLatin1String(option), QStringLiteral("the folder '%1' does not exist").arg(folder)};
    if (::stat(EncodeFileName(file).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return CliError{QLatin1String(option), QStringLiteral("'%1' is a folder").arg(file)};
    return std::nullopt;
}

// The bytes of a file named on the command line, '-' for standard input.
std::optional<CliError> readInput(const char *option, const QString &source, QByteArray &bytes)
{
    return ReadInputFile(QLatin1String(option), source, bytes);
}

} // namespace

std::optional<CliError> CheckPlanTarget(const ParsedArgs &parsed)
{
    if (!parsed.has("plan-out"))
        return std::nullopt;
    return checkTarget("--plan-out", parsed.value("plan-out"));
}

bool WritePlanFile(const QString &path, const std::vector<PlannedEntry> &entries,
                   const std::vector<StatusOfEntry> &statuses, const QString &methodKey, const QString &logHead,
                   QString &why)
{
    JsonWriter w;
    w.beginObject();
    w.member("tessaly", 1);
    w.member("plan", 1);
    w.member("method", methodKey);
    w.member("log_head", logHead);
    w.key("rows");
    w.beginArray();
    for (size_t i = 0; i < entries.size(); ++i) {
        const PlannedEntry &e = entries[i];
        const Identity id = identityOf(e.folder, e.oldName);
        w.beginObject();
        w.member("location", e.folder);
        w.member("old", e.oldName);
        w.member("new", e.newName);
        w.member("folder", e.kind == ItemKind::Folder);
        w.member("status", i < statuses.size() ? StatusWord(statuses[i].status) : QString());
        w.member("reason", i < statuses.size() ? statuses[i].reason : QString());
        // A name the method could not make: apply refuses the row as preview showed it.
        if (!e.failure.isEmpty())
            w.member("failure", e.failure.text());
        w.member("device", id.device);
        w.member("inode", id.inode);
        w.member("size", id.size);
        w.member("mtime", id.mtime);
        w.member("mtime_nsec", id.mtimeNsec);
        w.endObject();
    }
    w.endArray();
    w.endObject();
    // Qt's files take a path as text, which it encodes as UTF-8.
    QSaveFile file(QString::fromUtf8(EncodeFileName(AbsolutePath(path))));
    if (!file.open(QIODevice::WriteOnly) || file.write(w.bytes()) != w.bytes().size() || !file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}

namespace {

// One row of a saved plan and the item it names.
struct PlanRow
{
    PlannedEntry entry;
    Identity identity;
};

std::optional<CliError> readPlan(const QString &source, std::vector<PlanRow> &rows, QString &methodKey, QString &logHead)
{
    QByteArray bytes;
    if (auto e = readInput("--plan", source, bytes))
        return e;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject plan = doc.object();
    if (error.error != QJsonParseError::NoError || plan.value(QLatin1String("plan")).toInt() != 1
        || !plan.value(QLatin1String("rows")).isArray())
        return CliError{QStringLiteral("--plan"), QStringLiteral("'%1' is no plan of 'tessaly-cli preview --plan-out'%2")
                                                      .arg(source, error.error != QJsonParseError::NoError
                                                                       ? QStringLiteral(": ") + error.errorString()
                                                                       : QString())};
    methodKey = plan.value(QLatin1String("method")).toString();
    logHead = plan.value(QLatin1String("log_head")).toString();
    for (const QJsonValue &value : plan.value(QLatin1String("rows")).toArray()) {
        const QJsonObject o = value.toObject();
        PlanRow row;
        row.entry.folder = o.value(QLatin1String("location")).toString();
        row.entry.oldName = o.value(QLatin1String("old")).toString();
        row.entry.newName = o.value(QLatin1String("new")).toString();
        row.entry.kind = o.value(QLatin1String("folder")).toBool() ? ItemKind::Folder : ItemKind::File;
        row.entry.failure = o.value(QLatin1String("failure")).toString();
        row.identity.exists = true;
        row.identity.device = o.value(QLatin1String("device")).toInteger();
        row.identity.inode = o.value(QLatin1String("inode")).toInteger();
        row.identity.size = o.value(QLatin1String("size")).toInteger();
        row.identity.mtime = o.value(QLatin1String("mtime")).toInteger();
        row.identity.mtimeNsec = o.value(QLatin1String("mtime_nsec")).toInteger();
        if (!row.entry.folder.startsWith(QLatin1Char('/')) || row.entry.oldName.isEmpty()
            || row.entry.oldName.contains(QLatin1Char('/')))
            return CliError{QStringLiteral("--plan"), QStringLiteral("'%1' holds a row without an absolute location and "
                                                                     "a name").arg(source)};
        rows.push_back(std::move(row));
    }
    return std::nullopt;
}

// The pairs of --pairs: OLD<TAB>NEW, one a line (a record ended by NUL with -0). OLD is a
// path, relative to the working folder or absolute; NEW a name, or a path into OLD's own
// folder: an item is renamed, never moved.
std::optional<CliError> readPairs(const ParsedArgs &parsed, std::vector<PlannedEntry> &entries)
{
    QByteArray bytes;
    const QString source = parsed.value("pairs");
    if (auto e = readInput("--pairs", source, bytes))
        return e;
    const char separator = parsed.has("null") ? '\0' : '\n';
    int number = 0;
    for (const QByteArray &record : bytes.split(separator)) {
        ++number;
        const QByteArray line = separator == '\n' && record.endsWith('\r') ? record.chopped(1) : record;
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf('\t');
        const QString where = QStringLiteral("--pairs");
        const QString which = QStringLiteral("%1 %2").arg(separator == '\n' ? QStringLiteral("line") : QStringLiteral("record")).arg(number);
        if (tab <= 0 || line.indexOf('\t', tab + 1) >= 0)
            return CliError{where, which + QStringLiteral(": not OLD<TAB>NEW")};
        const QString old = AbsolutePath(DecodeFileName(line.left(tab)));
        QString fresh = DecodeFileName(line.mid(tab + 1));
        const qsizetype slash = old.lastIndexOf(QLatin1Char('/'));
        PlannedEntry e;
        e.folder = slash == 0 ? QStringLiteral("/") : old.left(slash);
        e.oldName = old.mid(slash + 1);
        if (fresh.contains(QLatin1Char('/'))) {
            const QString target = AbsolutePath(fresh);
            const qsizetype at = target.lastIndexOf(QLatin1Char('/'));
            if ((at == 0 ? QStringLiteral("/") : target.left(at)) != e.folder)
                return CliError{where, which + QStringLiteral(": '%1' is not in the folder of '%2': an item is renamed "
                                                             "in its folder, never moved").arg(fresh, old)};
            fresh = target.mid(at + 1);
        }
        e.newName = fresh;
        if (e.oldName.isEmpty() || e.oldName == QLatin1String(".") || e.oldName == QLatin1String(".."))
            return CliError{where, which + QStringLiteral(": '%1' names no item").arg(old)};
        struct stat st = {};
        if (ItemStatusAnyLength(EncodeFileName(old), st))
            e.kind = S_ISDIR(st.st_mode) ? ItemKind::Folder : ItemKind::File;
        entries.push_back(std::move(e));
    }
    return std::nullopt;
}

int applyPlan(const ParsedArgs &parsed, CliOutput &out, const SharedSettings &settings, std::optional<RenameJob> &job)
{
    std::vector<PlanRow> rows;
    QString methodKey;
    QString logHead;
    if (auto e = readPlan(parsed.value("plan"), rows, methodKey, logHead))
        return Refuse(out, ApplyCommand, *e);
    // Every row whose item is no longer the one previewed is named; without --partial
    // nothing at all is renamed then.
    std::vector<CliError> refused;
    std::vector<PlannedEntry> entries;
    entries.reserve(rows.size());
    for (PlanRow &row : rows) {
        const QString change = identityChange(row.identity, identityOf(row.entry.folder, row.entry.oldName));
        if (!change.isEmpty()) {
            refused.push_back({row.entry.folder + QLatin1Char('/') + row.entry.oldName, change});
            row.entry.skipReason = change;
        }
        entries.push_back(std::move(row.entry));
    }
    if (!refused.empty() && !parsed.has("partial")) {
        for (const CliError &e : refused)
            out.error(e);
        out.error({QStringLiteral("--plan"), QStringLiteral("%1 item(s) changed since the plan was made; nothing was "
                                                            "renamed (--partial renames the others)").arg(refused.size())});
        if (out.json()) {
            BeginJsonDocument(out, ApplyCommand);
            EndJsonDocument(out, false, refused);
        }
        return ExitFailed;
    }
    if (logHead.isEmpty())
        logHead = BuildLogHead(QStringLiteral("Saved plan"), {});
    const ApplyRequest request{ApplyCommand, parsed, out, logHead, methodKey, refused, settings.CompleteChains != 0};
    return ApplyEntries(request, std::move(entries), job);
}

} // namespace

int RunApplyFromFile(const ParsedArgs &parsed, std::optional<RenameJob> &job)
{
    // Kept with the job until the process ends.
    static CliOutput *kept = nullptr;
    delete kept;
    kept = new CliOutput(parsed.has("json"), parsed.has("quiet"), parsed.has("null"));
    CliOutput &out = *kept;
    const FlushAtReturn flushAtReturn{out};
    SharedSettings settings;
    if (auto e = LoadSettings(parsed, settings))
        return Refuse(out, ApplyCommand, *e);
    if (parsed.has("plan") && parsed.has("pairs"))
        return Refuse(out, ApplyCommand, {QStringLiteral("--pairs"), QStringLiteral("cannot be combined with --plan")});
    if (parsed.has("partial") && !parsed.has("plan"))
        return Refuse(out, ApplyCommand, {QStringLiteral("--partial"), QStringLiteral("belongs to --plan")});
    // The entries come from the file alone: no operand, no method.
    if (!parsed.positionals().isEmpty())
        return Refuse(out, ApplyCommand, {parsed.positionals().first(),
                                          QStringLiteral("--plan and --pairs take no FOLDER or FILE: the file names the items")});
    for (const auto &[name, value] : parsed.ordered()) {
        static const QStringList allowed{QStringLiteral("plan"), QStringLiteral("pairs"), QStringLiteral("partial"),
                                         QStringLiteral("null"), QStringLiteral("log"), QStringLiteral("json"),
                                         QStringLiteral("quiet"), QStringLiteral("settings")};
        if (!allowed.contains(name))
            return Refuse(out, ApplyCommand, {QStringLiteral("--") + name, QStringLiteral("cannot be combined with %1")
                                                                               .arg(parsed.has("plan") ? QLatin1String("--plan") : QLatin1String("--pairs"))});
    }
    if (parsed.has("log")) {
        if (auto e = checkTarget("--log", parsed.value("log")))
            return Refuse(out, ApplyCommand, *e);
    }
    if (parsed.has("plan"))
        return applyPlan(parsed, out, settings, job);
    std::vector<PlannedEntry> entries;
    if (auto e = readPairs(parsed, entries))
        return Refuse(out, ApplyCommand, *e);
    const ApplyRequest request{ApplyCommand, parsed, out, BuildLogHead(QStringLiteral("Pairs"), {}),
                               QStringLiteral("pairs"), {}, settings.CompleteChains != 0};
    return ApplyEntries(request, std::move(entries), job);
}

// tessaly-cli edit

namespace {

const OptionGroup EditOptionGroup{
    "Edit",
    {
        {"yes", 'y', nullptr, "apply the edited names without asking on a terminal"},
        {"log", 0, "FILE", "save the rename log to FILE, as the log viewer saves it"},
        {"no-journal", 0, nullptr, "rename without writing the batch to the journal (when it cannot be written): "
                                   "the batch then cannot be undone"},
    }};

} // namespace

const CommandSpec EditCommand{
    "edit",
    "edit [LISTING-OPTIONS] [--yes] [--log FILE] [--no-journal] [--json] FOLDER|FILE...",
    "Writes the names of the listed items to a temporary file, one a line, and opens it in $VISUAL, "
    "else $EDITOR, else vi. The edited lines are the new names, line by line; a file with another "
    "number of lines is refused. The renames are previewed with their statuses and, on a terminal, "
    "applied once you agree (--yes agrees at once); they are planned as apply plans them, so names "
    "swapped, rotated or moved along a chain by hand all work, and they are one batch in the "
    "journal, which 'tessaly-cli undo' renames back.\n\n"
    "Exit status: 0 every rename succeeded (or nothing was to be renamed), 1 some failed, the "
    "editor failed or the renames were not agreed to, 2 the options were refused.",
    {&EditOptionGroup, &ListingOptionGroup, &SettingsOptionGroup, &OutputOptionGroup}};

namespace {

// The editor's command and the file: run by the shell, as $EDITOR may hold arguments.
int runEditor(const QString &file)
{
    QByteArray editor = qgetenv("VISUAL");
    if (editor.trimmed().isEmpty())
        editor = qgetenv("EDITOR");
    if (editor.trimmed().isEmpty())
        editor = "vi";
    std::fflush(stdout);
    QProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    p.setArguments({QStringLiteral("-c"), QString::fromLocal8Bit(editor) + QStringLiteral(" \"$1\""),
                    QStringLiteral("sh"), file});
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
    p.start();
    if (!p.waitForStarted(-1))
        return -1;
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// On a terminal: asks on standard error and reads the answer from the terminal.
bool agreed(int count)
{
    std::fprintf(stderr, "Rename %d item(s)? [y/N] ", count);
    std::fflush(stderr);
    char answer[16] = {};
    if (!std::fgets(answer, sizeof answer, stdin))
        return false;
    return answer[0] == 'y' || answer[0] == 'Y';
}

int editFailure(CliOutput &out, const CliError &error)
{
    out.error(error);
    if (out.json()) {
        BeginJsonDocument(out, EditCommand);
        EndJsonDocument(out, false, {error});
    }
    return ExitFailed;
}

} // namespace

int RunEdit(const QStringList &args)
{
    static ParsedArgs *keptArgs = nullptr; // kept with the job until the process ends
    static std::optional<RenameJob> job;
    static CliOutput *keptOut = nullptr;
    delete keptArgs;
    keptArgs = new ParsedArgs;
    ParsedArgs &parsed = *keptArgs;
    if (const std::optional<int> done = StartCommand(args, EditCommand, parsed))
        return *done;
    delete keptOut;
    keptOut = new CliOutput(parsed.has("json"), parsed.has("quiet"), parsed.has("null"));
    CliOutput &out = *keptOut;
    const FlushAtReturn flushAtReturn{out};
    SharedSettings settings;
    if (auto e = LoadSettings(parsed, settings))
        return Refuse(out, EditCommand, *e);
    ListingRequest listing;
    if (auto e = ReadListingRequest(parsed, settings, listing))
        return Refuse(out, EditCommand, *e);
    if (parsed.has("log")) {
        if (auto e = checkTarget("--log", parsed.value("log")))
            return Refuse(out, EditCommand, *e);
    }
    GridRows rows;
    const ListingResult listed = ListOperands(listing, rows, out);
    for (int i = 0; i < rows.count(); ++i)
        if (rows.row(i).name.contains(QLatin1Char('\n')))
            return Refuse(out, EditCommand, {RowPath(rows.row(i)), QStringLiteral("a name that holds a line feed cannot "
                                                                                  "be edited line by line")});
    QTemporaryDir dir;
    if (!dir.isValid())
        return editFailure(out, {QString(), QStringLiteral("no temporary folder: ") + dir.errorString()});
    const QString file = dir.filePath(QStringLiteral("names.txt"));
    QByteArray text;
    for (int i = 0; i < rows.count(); ++i) {
        AppendEncodedFileName(text, rows.row(i).name);
        text += '\n';
    }
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.flush())
            return editFailure(out, {file, f.errorString()});
    }
    const int status = runEditor(file);
    if (status != 0)
        return editFailure(out, {QString(), status < 0 ? QStringLiteral("the editor could not be started; nothing was renamed")
                                                       : QStringLiteral("the editor ended with status %1; nothing was "
                                                                        "renamed").arg(status)});
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return editFailure(out, {file, f.errorString()});
    QByteArray edited = f.readAll();
    if (edited.endsWith('\n'))
        edited.chop(1);
    const QList<QByteArray> lines = rows.count() == 0 && edited.isEmpty() ? QList<QByteArray>() : edited.split('\n');
    if (lines.size() != rows.count())
        return Refuse(out, EditCommand, {QString(), QStringLiteral("the edited file has %1 line(s) for %2 name(s): each "
                                                                   "line is the new name of the item on the same line; "
                                                                   "nothing was renamed").arg(lines.size()).arg(rows.count())});
    std::vector<PlannedEntry> entries;
    for (int i = 0; i < rows.count(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        const GridRow &row = rows.row(i);
        const QString name = DecodeFileName(line);
        if (name == row.name)
            continue;
        PlannedEntry e;
        e.folder = row.location.text();
        e.oldName = row.name;
        e.newName = name;
        e.kind = row.isFolder ? ItemKind::Folder : ItemKind::File;
        entries.push_back(std::move(e));
    }
    // The preview, for the person who is asked.
    if (::isatty(STDIN_FILENO) == 1 && !parsed.has("yes") && !entries.empty()) {
        const std::vector<StatusOfEntry> statuses = WorkOutStatuses(StatusQueriesOf(entries), settings.CompleteChains != 0);
        QByteArray shown;
        for (size_t k = 0; k < entries.size(); ++k) {
            shown += StatusWord(statuses[k].status).toUtf8() + '\t';
            shown += NameBytes(entries[k].folder + QLatin1Char('/') + entries[k].oldName, STDERR_FILENO) + '\t';
            shown += NameBytes(entries[k].newName, STDERR_FILENO);
            if (IsConflict(statuses[k].status))
                shown += '\t' + NameBytes(statuses[k].reason.simplified(), STDERR_FILENO);
            shown += '\n';
        }
        std::fwrite(shown.constData(), 1, size_t(shown.size()), stderr);
        if (!agreed(int(entries.size())))
            return editFailure(out, {QString(), QStringLiteral("not agreed to; nothing was renamed")});
    }
    const ApplyRequest request{EditCommand, parsed, out, BuildLogHead(QStringLiteral("Edited names"), {}),
                               QStringLiteral("edit"), listed.unreadable, settings.CompleteChains != 0};
    return ApplyEntries(request, std::move(entries), job);
}
