// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRename.h"

#include "cli/CliCommon.h"
#include "cli/CliListing.h"
#include "cli/CliMethod.h"
#include "cli/CliPlan.h"
#include "engine/ApplyUndo.h"
#include "engine/EntryStatus.h"
#include "engine/MethodPresets.h"
#include "engine/RenameList.h"
#include "journal/RenameJob.h"
#include "log/LogExport.h"
#include "log/RenameLog.h"
#include "log/RenameLogHeader.h"
#include "search/SearchPattern.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "search/GridRows.h"
#include "settings/SharedSettings.h"
#include "meta/MetaMask.h"
#include "tagnames/Id3Mask.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <exception>
#include <optional>

#include <sys/stat.h>

namespace {

const OptionGroup ApplyOptionGroup{
    "Apply",
    {
        {"log", 0, "FILE", "save the rename log to FILE, as the log viewer saves it"},
        {"dry-run", 'n', nullptr, "rename nothing: show what preview shows"},
        {"no-journal", 0, nullptr, "rename without writing the batch to the journal (when it cannot be written): "
                                   "the batch then cannot be undone"},
        {"plan", 0, "FILE", "apply the plan that 'preview --plan-out FILE' saved, instead of METHOD-OPTIONS and "
                            "the operands"},
        {"partial", 0, nullptr, "with --plan: rename the rows whose items are unchanged even when others changed"},
        {"pairs", 0, "FILE", "rename by the lines of FILE ('-': standard input), each OLD<TAB>NEW (NUL-ended with "
                             "-0), instead of METHOD-OPTIONS and the operands"},
    }};

// What both commands say of their method options.
#define TESSALY_METHOD_SUMMARY                                                                                        \
    "METHOD-OPTIONS choose one rename method and fill its boxes as the window's tabs do, with the same "            \
    "defaults and checks. Every listed item takes part unless --only or --skip leaves it out.\n\n"

} // namespace

const CommandSpec PreviewCommand{
    "preview",
    "preview METHOD-OPTIONS [LISTING-OPTIONS] [--plan-out FILE] [--json] FOLDER|FILE...",
    "Shows the new name of every listed item of each FOLDER and each FILE; nothing changes on disk. Each "
    "line holds the status, the item's path and its new name, separated by tabs, and for a conflict its "
    "reason. --plan-out saves the plan for 'apply --plan'.\n\n"
    TESSALY_METHOD_SUMMARY
    "Exit status: 0 the names were made (conflicts included: see each row's status), 1 the method "
    "failed or could not make some names (a regular expression too complex for a name), a folder "
    "could not be read or the plan could not be saved, 2 the options were refused.",
    {&NumberingOptionGroup, &InsertDeleteOptionGroup, &ReplaceOptionGroup, &PrefixSuffixOptionGroup,
     &DateOptionGroup, &GeneralOptionGroup, &MaskOptionGroup, &MetaMaskOptionGroup, &PresetOptionGroup, &SelectionOptionGroup, &ListingOptionGroup,
     &PlanOutOptionGroup, &SettingsOptionGroup, &OutputOptionGroup}};

const CommandSpec ApplyCommand{
    "apply",
    "apply METHOD-OPTIONS [LISTING-OPTIONS] [--log FILE] [-n] [--json] FOLDER|FILE...\n"
    "apply --plan FILE [--partial] [--log FILE] [--json]\napply --pairs FILE [-0] [--log FILE] [--json]",
    "Renames every listed item of each FOLDER and FILE as preview shows it and prints each outcome, "
    "its path and its new name, separated by tabs. An existing item is never replaced, and the "
    "conflicts that preview shows are skipped with their reasons. With --plan, the plan that preview "
    "saved is applied, its statuses worked out again; a row whose item changed or vanished since is "
    "named and, without --partial, nothing is renamed. With --pairs, each OLD<TAB>NEW line is one "
    "rename.\n\n" TESSALY_METHOD_SUMMARY
    "Exit status: 0 every rename succeeded, 1 some failed (or the method failed or could not make "
    "some names, a folder could not be read, an item of the plan changed), 2 the options were "
    "refused and nothing was renamed.",
    {&NumberingOptionGroup, &InsertDeleteOptionGroup, &ReplaceOptionGroup, &PrefixSuffixOptionGroup,
     &DateOptionGroup, &GeneralOptionGroup, &MaskOptionGroup, &MetaMaskOptionGroup, &PresetOptionGroup, &SelectionOptionGroup, &ListingOptionGroup,
     &ApplyOptionGroup, &SettingsOptionGroup, &OutputOptionGroup}};

const CommandSpec PresetsCommand{
    "presets",
    "presets [--json]",
    "Lists the presets saved in the window, as TAB:NAME for --preset.",
    {&OutputOptionGroup}};

namespace {

// One run of preview or apply, up to the new names of the rename list.
class RenameRun
{
public:
    RenameRun(const CommandSpec &command, const ParsedArgs &parsed)
        : m_command(command), m_parsed(parsed), m_out(parsed.has("json"), parsed.has("quiet"), parsed.has("null"))
    {
    }

    CliOutput &out() { return m_out; }
    GridRows &grid() { return m_grid; }
    RenameListState &state() { return m_state; }
    const SharedSettings &settings() const { return m_settings; }
    const std::vector<MethodRequest> &steps() const { return m_steps; }
    // The folders that could not be read (named on standard error as they were met).
    const std::vector<CliError> &unreadable() const { return m_listed.unreadable; }
    // The names of the folders listed, for the statuses: they need not be read again.
    KnownFolderNames &folderNames() { return m_listed.folderNames; }
    // Drops the rows and the rename list once Apply's entries are made of them (which
    // share their names): the batch takes the room of a million of them.
    void dropRows()
    {
        m_grid = GridRows();
        m_state.NewRenameList();
    }

    // The method's key, or the keys of all steps joined by "+".
    QString methodKey() const
    {
        QStringList keys;
        for (const MethodRequest &r : m_steps)
            keys.append(r.tabKey);
        return keys.join(QLatin1Char('+'));
    }

    // The head of the rename log: the captions of the steps and their parameters in turn.
    QString logHeader(const QLocale &locale) const
    {
        if (m_steps.size() == 1)
            return BuildLogHeader(m_steps.front().tabKey, TabCaption(m_steps.front().tabKey), m_steps.front().inputs, locale);
        QStringList captions;
        QStringList lines;
        for (const MethodRequest &r : m_steps) {
            captions.append(TabCaption(r.tabKey));
            lines.append(LogParameterLines(r.tabKey, r.inputs, locale));
        }
        return BuildLogHead(captions.join(QStringLiteral(", then ")), lines);
    }

    // Reads and checks every option. An exit code when the run ends here.
    std::optional<int> prepare(const std::function<std::optional<CliError>()> &extraChecks = {})
    {
        if (auto e = LoadSettings(m_parsed, m_settings))
            return Refuse(m_out, m_command, *e);
        const SharedSettings &settings = m_settings;
        if (auto e = ReadMethodSteps(m_parsed, settings, m_steps))
            return Refuse(m_out, m_command, *e);
        for (const MethodRequest &r : m_steps)
            if (!r.droppedPresetValues.isEmpty())
                m_out.warn(PresetDroppedText(m_parsed.value("preset"), r.droppedPresetValues));
        if (auto e = ReadListingRequest(m_parsed, m_settings, m_listing))
            return Refuse(m_out, m_command, *e);
        m_listing.options.keepFolderNames = true;
        // The methods make names from the names (and what they read of the files
        // themselves): only a sort by date or size needs each file's size and date.
        m_listing.options.namesOnly = m_listing.sortKey != QLatin1String("mtime") && m_listing.sortKey != QLatin1String("size");
        for (MethodRequest &r : m_steps)
            if (auto e = ValidateMethodRequest(r, settings))
                return Refuse(m_out, m_command, *e);
        if (extraChecks) {
            if (auto e = extraChecks())
                return Refuse(m_out, m_command, *e);
        }
        return std::nullopt;
    }

    // Lists the operands and runs the method steps. An exit code when a method failed.
    std::optional<int> makeNames()
    {
        m_listed = ListOperands(m_listing, m_grid, m_out);
        SelectRows(m_parsed, m_grid);
        const PreviewRunResult result = runSteps();
        if (result.ok)
            return std::nullopt;
        const CliError error{QString(), result.errorMessage};
        m_out.error(error);
        if (m_out.json()) {
            BeginJsonDocument(m_out, m_command);
            std::vector<CliError> errors = m_listed.unreadable;
            errors.push_back(error);
            EndJsonDocument(m_out, false, errors);
        }
        return ExitFailed;
    }

private:
    const CommandSpec &m_command;
    const ParsedArgs &m_parsed;
    CliOutput m_out;
    SharedSettings m_settings;
    GridRows m_grid;
    RenameListState m_state;
    std::vector<MethodRequest> m_steps;
    ListingRequest m_listing;
    ListingResult m_listed;

    PreviewRunResult runMethod(const MethodRequest &request, const GridRows &grid, RenameListState &state) const
    {
        RenameContext ctx{grid, state, m_settings, QLocale()};
        const Id3MaskMethod mask = [](const QString &sTabKey, const QString &sMask, RenameContext &c) {
            return RenameByMask(sTabKey, sMask, c);
        };
        try {
            return RunPreviewMethod(request.tabKey, request.inputs, ctx, mask);
        } catch (const std::exception &e) {
            PreviewRunResult failed;
            failed.errorMessage = FailureText(QString::fromLocal8Bit(e.what()));
            return failed;
        }
    }

    // The rows as the next step sees them: each with the name the steps so far gave it
    // (with --regex-scope name-ext, as one name without an extension), checked as before.
    void stepRows(GridRows &rows, const std::vector<std::optional<QString>> &names, bool wholeName) const
    {
        rows = m_grid;
        for (int i = 0; i < rows.count(); ++i) {
            GridRow &row = rows.changeRow(i);
            if (names[size_t(i)])
                row.name = *names[size_t(i)];
            row.extension = SharedText(wholeName ? QString() : GetExtension(row.name));
        }
    }

    // One step runs on the listed rows themselves; several one after the other, each on
    // the names the one before made, and the rename list then holds each row's first
    // and last name. A row whose name one step could not make keeps that step's reason
    // whatever the later steps do, and its old name, as one step leaves it.
    PreviewRunResult runSteps()
    {
        if (m_steps.size() == 1 && !m_steps.front().wholeName)
            return runMethod(m_steps.front(), m_grid, m_state);
        std::vector<std::optional<QString>> names(size_t(m_grid.count()));
        std::vector<QString> failures(size_t(m_grid.count()));
        PreviewRunResult result;
        for (const MethodRequest &step : m_steps) {
            GridRows rows;
            stepRows(rows, names, step.wholeName);
            RenameListState state;
            result = runMethod(step, rows, state);
            if (!result.ok)
                return result;
            for (const CFile &entry : state.RenameList()) {
                const size_t i = size_t(entry.RowLocation() - 1);
                names[i] = entry.NewFile();
                if (failures[i].isEmpty())
                    failures[i] = entry.Failure();
            }
        }
        for (int i = 0; i < m_grid.count(); ++i) {
            if (!names[size_t(i)])
                continue;
            const QString &failure = failures[size_t(i)];
            AddNamedEntry(m_state, m_grid.row(i), i + 1, failure.isEmpty() ? *names[size_t(i)] : m_grid.row(i).name);
            m_state.RenameList().Item(m_state.RenameList().Count()).setFailure(failure);
        }
        result.enableApply = m_state.RenameList().Count() > 0;
        return result;
    }
};

// The statuses of a preview's entries as the disk stands now, and the options that Apply
// takes them with (chains and circles completed unless the settings say otherwise).
struct PreviewStatuses
{
    std::vector<StatusOfEntry> statuses;
    ApplyOptions options;
};

void workOutStatuses(const CFiles &list, const GridRows &grid, const SharedSettings &settings,
                     const KnownFolderNames &known, PreviewStatuses &out)
{
    out.options.completeChains = settings.CompleteChains != 0;
    out.statuses = WorkOutStatuses(StatusQueriesOf(list, grid), out.options.completeChains, known);
    out.options.statuses = &out.statuses;
}

// The place of each entry in the order Apply renames them (1-based), 0 for entries that
// Apply skips.
std::vector<qint64> applyOrder(const CFiles &list, const ApplyOptions &options)
{
    std::vector<qint64> order(size_t(list.Count()), 0);
    qint64 next = 0;
    for (const qint32 e : ApplyOrderOf(list, options))
        order[size_t(e)] = ++next;
    return order;
}

// Items' log paths in the system's bytes. An item's is its folder's, ending in "/", and
// its name (which holds no "/"): the folder's part is made once for all its items.
class LogPathBytes
{
public:
    void append(QByteArray &line, const QString &folder, const QString &name)
    {
        if (!m_folder || *m_folder != folder) {
            m_folder = &folder;
            m_folderBytes = NameBytes(LogPath(folder, QString()));
        }
        line.append(m_folderBytes).append(NameBytes(name));
    }

private:
    const QString *m_folder = nullptr;
    QByteArray m_folderBytes;
};

void writeEntryJson(JsonWriter &w, const CFile &entry)
{
    w.member("location", entry.Folder());
    w.member("old", entry.OriginalFile());
    w.member("new", entry.NewFile());
}

void writePreview(CliOutput &out, const CFiles &list, const std::vector<StatusOfEntry> &statuses,
                  const std::vector<qint64> &order)
{
    JsonWriter &w = out.jsonWriter();
    if (out.json()) {
        w.key("rows");
        w.beginArray();
    }
    LogPathBytes paths;
    QByteArray line;
    size_t i = 0;
    for (const CFile &entry : list) {
        const StatusOfEntry &status = statuses[i];
        const qint64 place = i < order.size() ? order[i] : 0;
        ++i;
        if (!out.json()) {
            line.truncate(0);
            line.append(StatusWord(status.status).toUtf8()).append('\t');
            paths.append(line, entry.Folder(), entry.OriginalFile());
            line.append('\t').append(NameBytes(entry.NewFile()));
            if (IsConflict(status.status) && !status.reason.isEmpty())
                line.append('\t').append(NameBytes(status.reason.simplified()));
            out.write(line.append(out.recordEnd()));
            continue;
        }
        w.beginObject();
        writeEntryJson(w, entry);
        w.member("status", StatusWord(status.status));
        w.member("reason", status.reason);
        if (place > 0)
            w.member("order", place);
        else
            w.nullMember("order");
        w.endObject();
        if ((i & 1023) == 0)
            out.flushJson();
    }
    if (out.json())
        w.endArray();
}

std::optional<CliError> checkLogTarget(const ParsedArgs &parsed)
{
    if (!parsed.has("log"))
        return std::nullopt;
    const QString file = AbsolutePath(parsed.value("log"));
    const QString folder = file.left(file.lastIndexOf(QLatin1Char('/')) + 1);
    struct stat st = {};
    if (::stat(EncodeFileName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return CliError{QStringLiteral("--log"), QStringLiteral("the folder '%1' does not exist").arg(folder)};
    if (::stat(EncodeFileName(file).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return CliError{QStringLiteral("--log"), QStringLiteral("'%1' is a folder").arg(file)};
    return std::nullopt;
}

const char *outcomeName(EntryOutcome::State state)
{
    switch (state) {
    case EntryOutcome::State::Done: return "renamed";
    case EntryOutcome::State::Failed: return "failed";
    case EntryOutcome::State::Skipped: return "skipped";
    case EntryOutcome::State::NotRun: break;
    }
    return "not-run";
}

// The reason of a failed or skipped entry; empty for the others.
QString outcomeReason(const PlannedEntry &entry, const EntryOutcome &outcome)
{
    if (outcome.state == EntryOutcome::State::Skipped)
        return entry.skipReason;
    return outcome.state == EntryOutcome::State::Failed ? outcome.errorText : QString();
}

void writeApplied(CliOutput &out, const RenamePlan &plan, const BatchResult &result)
{
    JsonWriter &w = out.jsonWriter();
    if (out.json()) {
        w.key("rows");
        w.beginArray();
    }
    LogPathBytes paths;
    QByteArray line;
    for (size_t i = 0; i < plan.entries.size(); ++i) {
        const PlannedEntry &entry = plan.entries[i];
        const EntryOutcome &outcome = result.entries[i];
        const QString reason = outcomeReason(entry, outcome);
        if (!out.json()) {
            line.truncate(0);
            line.append(outcomeName(outcome.state)).append('\t');
            paths.append(line, entry.folder, entry.oldName);
            line.append('\t').append(NameBytes(entry.newName));
            if (!reason.isEmpty())
                line.append('\t').append(NameBytes(reason.simplified()));
            out.write(line.append(out.recordEnd()));
            continue;
        }
        w.beginObject();
        w.member("location", entry.folder);
        w.member("old", entry.oldName);
        w.member("new", entry.newName);
        w.member("outcome", outcomeName(outcome.state));
        if (reason.isEmpty())
            w.nullMember("reason");
        else
            w.member("reason", reason);
        w.endObject();
        if ((i & 1023) == 1023)
            out.flushJson();
    }
    if (out.json())
        w.endArray();
}

} // namespace

namespace {

// A name the method could not make (a regular expression that gave up on it) is shown as
// invalid, and the run fails.
bool anyNameFailed(const CFiles &list)
{
    return std::any_of(list.begin(), list.end(), [](const CFile &f) { return !f.Failure().isEmpty(); });
}

int preview(const CommandSpec &command, const ParsedArgs &parsed)
{
    RenameRun run(command, parsed);
    if (const std::optional<int> done = run.prepare([&] { return CheckPlanTarget(parsed); }))
        return *done;
    if (const std::optional<int> failed = run.makeNames())
        return *failed;
    CliOutput &out = run.out();
    const CFiles &list = run.state().RenameList();
    PreviewStatuses statuses;
    workOutStatuses(list, run.grid(), run.settings(), run.folderNames(), statuses);
    const std::vector<qint64> order = applyOrder(list, statuses.options);
    const StatusCounts counts = CountStatuses(statuses.statuses);
    std::vector<CliError> errors = run.unreadable();
    if (parsed.has("plan-out")) {
        QString why;
        if (!WritePlanFile(parsed.value("plan-out"), PrepareApplyEntries(list, run.grid(), statuses.options),
                           statuses.statuses, run.methodKey(), run.logHeader(QLocale()), why))
            errors.push_back({QStringLiteral("--plan-out"), QStringLiteral("the plan could not be saved: ") + why});
    }
    if (out.json()) {
        BeginJsonDocument(out, command);
        JsonWriter &w = out.jsonWriter();
        w.member("method", run.methodKey());
        w.member("to_rename", counts.toRename);
        w.member("unchanged", counts.unchanged);
        w.member("conflicts", counts.conflicts);
    }
    writePreview(out, list, statuses.statuses, order);
    const bool ok = errors.empty() && !anyNameFailed(list);
    if (out.json())
        EndJsonDocument(out, ok, errors);
    for (size_t k = run.unreadable().size(); k < errors.size(); ++k)
        out.error(errors[k]);
    out.note(PreviewSummary(counts));
    return ok ? ExitOk : ExitFailed;
}

} // namespace

int RunPreview(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, PreviewCommand, parsed))
        return *done;
    return preview(PreviewCommand, parsed);
}

namespace {

// The values of one Apply: rows, entries, statuses, steps and outcomes by the hundred
// thousand. They stay until the process ends, which frees them at once: freeing them one
// by one takes a good part of the time the renames took. Those of an earlier run in the
// same process go when the next one starts.
struct ApplyValues
{
    ParsedArgs parsed;
    std::optional<RenameRun> run;
    std::optional<RenameJob> job;
};

ApplyValues &freshApplyValues()
{
    static ApplyValues *kept = nullptr;
    delete kept;
    kept = new ApplyValues;
    return *kept;
}

} // namespace

int ApplyEntries(const ApplyRequest &request, std::vector<PlannedEntry> entries, std::optional<RenameJob> &job)
{
    CliOutput &out = request.out;
    const ParsedArgs &parsed = request.parsed;
    // Standard output is written before the values are left to the process's end.
    struct FlushAtReturn
    {
        CliOutput &out;
        ~FlushAtReturn() { out.flush(); }
    } flushAtReturn{out};
    const QLocale locale;
    RenameLogBuilder log(request.logHead);
    log.start(QDateTime::currentDateTime(), locale);
    // Names that cannot be given (a duplicate, an existing item, a name the file system
    // refuses) are skipped with their reasons, as the window skips them when told to.
    // The journal holds the plan before the first change, so that the batch can be undone
    // later (tessaly-cli undo) and recovered after a crash.
    // A name the method could not make is shown as invalid and skipped, and the run fails.
    const bool namesFailed =
        std::any_of(entries.begin(), entries.end(), [](const PlannedEntry &e) { return !e.failure.isEmpty(); });
    job.emplace(std::move(entries), std::move(log), request.completeChains);
    if (request.folderNames)
        job->setKnownFolderNames(std::move(*request.folderNames));
    // A run that renames nothing leaves no batch in the history.
    job->setJournalEmptyRuns(false);
    job->setWithoutJournal(request.parsed.has("no-journal"));
    // The process ends with the run: 'tessaly-cli undo' reads the journal.
    job->setMakesUndoSteps(false);
    Progress progress(out);
    RunControl control;
    control.progress = [&](qsizetype done, qsizetype) { progress.tick("Renaming... steps done:", done); };
    job->run(control);
    progress.finish();
    const RenamePlan &plan = job->plan();
    const BatchResult &result = job->result();
    if (result.refused || !job->error().isEmpty()) {
        // The journal cannot be written: nothing was renamed, and --no-journal goes on without it.
        const QString hint = job->error().isEmpty() ? QStringLiteral(" (--no-journal renames without it)") : QString();
        const CliError error{QString(), QStringLiteral("Unable to rename files.\r\n\r\n")
                                            + (job->error().isEmpty() ? result.refusalText : job->error()) + hint};
        out.error(error);
        if (out.json()) {
            BeginJsonDocument(out, request.command);
            std::vector<CliError> all = request.errors;
            all.push_back(error);
            EndJsonDocument(out, false, all);
        }
        return ExitFailed;
    }
    // The outcomes go to the log and the output straight from the result: no list or row
    // is shown afterwards.
    const QString summary = job->summary();
    const QString batchId = job->batchId();

    std::vector<CliError> errors;
    QString logFile;
    if (parsed.has("log")) {
        logFile = AbsolutePath(parsed.value("log"));
        QString why;
        if (!SaveLogFile(logFile, job->packedLog(), &why))
            errors.push_back({QStringLiteral("--log"), QStringLiteral("the rename log could not be saved: ") + why});
    }
    if (out.json()) {
        BeginJsonDocument(out, request.command);
        JsonWriter &w = out.jsonWriter();
        w.member("method", request.methodKey);
        if (batchId.isEmpty())
            w.nullMember("batch");
        else
            w.member("batch", batchId);
    }
    writeApplied(out, plan, result);
    errors.insert(errors.begin(), request.errors.begin(), request.errors.end());
    if (out.json()) {
        JsonWriter &w = out.jsonWriter();
        w.member("renamed", result.successCount);
        w.member("failed", result.failCount);
        w.member("summary", summary);
        if (logFile.isEmpty())
            w.nullMember("log");
        else
            w.member("log", logFile);
        EndJsonDocument(out, result.failCount == 0 && errors.empty() && !namesFailed, errors);
    }
    for (size_t k = request.errors.size(); k < errors.size(); ++k)
        out.error(errors[k]);
    out.note(batchId.isEmpty() ? summary
                               : summary + QStringLiteral(" Batch %1; 'tessaly-cli undo' renames it back.").arg(batchId));
    if (const QString oversize = JournalStore().OversizeNote(batchId); !batchId.isEmpty() && !oversize.isEmpty())
        out.note(oversize);
    return result.failCount == 0 && errors.empty() && !namesFailed ? ExitOk : ExitFailed;
}

int RunApply(const QStringList &args)
{
    ApplyValues &values = freshApplyValues();
    const ParsedArgs &parsed = values.parsed;
    if (const std::optional<int> done = StartCommand(args, ApplyCommand, values.parsed))
        return *done;
    // A dry run is a preview of the same options.
    if (parsed.has("dry-run"))
        return preview(ApplyCommand, parsed);
    if (parsed.has("plan") || parsed.has("pairs"))
        return RunApplyFromFile(values.parsed, values.job);
    RenameRun &run = values.run.emplace(ApplyCommand, parsed);
    if (const std::optional<int> done = run.prepare([&] { return checkLogTarget(parsed); }))
        return *done;
    if (const std::optional<int> failed = run.makeNames())
        return *failed;
    ApplyOptions options;
    options.completeChains = run.settings().CompleteChains != 0;
    const ApplyRequest request{ApplyCommand, parsed, run.out(), run.logHeader(QLocale()), run.methodKey(),
                               run.unreadable(), options.completeChains, &run.folderNames()};
    std::vector<PlannedEntry> entries = PrepareApplyEntries(run.state().RenameList(), run.grid(), options);
    run.dropRows();
    return ApplyEntries(request, std::move(entries), values.job);
}

int RunPresets(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, PresetsCommand, parsed))
        return *done;
    CliOutput out(parsed.has("json"), parsed.has("quiet"));
    if (!parsed.positionals().isEmpty())
        return Refuse(out, PresetsCommand, {parsed.positionals().first(), QStringLiteral("takes no argument")});
    const QStringList presets = PresetList();
    if (!out.json()) {
        for (const QString &p : presets)
            out.write(p.toUtf8() + '\n');
        return ExitOk;
    }
    BeginJsonDocument(out, PresetsCommand);
    JsonWriter &w = out.jsonWriter();
    w.key("presets");
    w.beginArray();
    for (const QString &p : presets) {
        const qsizetype colon = p.indexOf(QLatin1Char(':'));
        w.beginObject();
        w.member("tab", p.left(colon));
        w.member("name", p.mid(colon + 1));
        w.endObject();
    }
    w.endArray();
    EndJsonDocument(out, true);
    return ExitOk;
}
