// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliJournal.h"

#include "cli/CliCommon.h"
#include "journal/JournalStore.h"
#include "journal/JournalUndo.h"
#include "platform/FileNames.h"
#include "platform/FolderHandle.h"

#include <QDateTime>

#include <sys/stat.h>

namespace {

const OptionGroup HistoryOptionGroup{
    "History",
    {
        {"limit", 0, "N", "only the N newest batches"},
    }};

const OptionGroup UndoOptionGroup{
    "Undo",
    {
        {"dry-run", 'n', nullptr, "put nothing back: list what would be put back"},
        {"folder", 0, "DIR", "the newest batch that can be undone and renamed or tagged items in DIR or below it"},
        {"keep", 0, nullptr, "keep what an unfinished BATCH did and close it, instead of rolling it back"},
        {"no-journal", 0, nullptr, "put back without writing the undo to the journal (when it cannot be written): "
                                   "the batch then still shows as not undone, and the undo cannot be undone"},
    }};

} // namespace

const CommandSpec HistoryCommand{
    "history",
    "history [--limit N] [--json] [BATCH]",
    "Lists the batches of the journal, newest first: its id, when it ran, what made it, how it "
    "ended, the steps done of all, and its folder, separated by tabs. With BATCH, the steps of that "
    "batch instead: the state of each (done, failed, pending), the item's path and its new name.",
    {&HistoryOptionGroup, &OutputOptionGroup}};

const CommandSpec UndoCommand{
    "undo",
    "undo [--dry-run] [--folder DIR] [--keep] [--no-journal] [--json] [BATCH]",
    "Renames back what a batch of the journal renamed (the newest one that is no undo and has not "
    "been undone, unless BATCH names another), and puts back the tags a Set Tag batch wrote. An item "
    "that has been renamed or changed since is left alone and named; nothing is ever overwritten. "
    "A batch that did not finish (a crash, a power cut) is rolled back, or closed as it stands with "
    "--keep; the window asks the same at its start.\n\n"
    "When the journal cannot be written (a full or read-only state folder), nothing is put back "
    "unless --no-journal is given.\n\n"
    "Exit status: 0 everything was put back, 1 some item was left alone or the journal could not "
    "be written, 2 no such batch.",
    {&UndoOptionGroup, &OutputOptionGroup}};

namespace {

QString createdText(const JournalBatch &batch)
{
    return batch.created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void writeBatchJson(JsonWriter &w, const JournalBatch &batch)
{
    w.beginObject();
    w.member("id", batch.id);
    w.member("created", batch.created.toUTC().toString(Qt::ISODate));
    w.member("kind", BatchKindText(batch.kind));
    w.member("state", BatchStateText(batch));
    w.member("done", qint64(batch.doneCount()));
    w.member("total", qint64(batch.stepCount()));
    w.member("folder", DecodeFileName(batch.folder));
    w.member("method", BatchMethodLine(batch));
    if (batch.undoes.isEmpty())
        w.nullMember("undoes");
    else
        w.member("undoes", batch.undoes);
    if (batch.undoneBy.isEmpty())
        w.nullMember("undone_by");
    else
        w.member("undone_by", batch.undoneBy);
    w.endObject();
}

// Whether the batch renamed or tagged an item in the folder or below it.
bool touches(const JournalBatch &batch, const QByteArray &folder)
{
    const auto within = [&](QByteArray path) {
        while (path.size() > 1 && path.endsWith('/'))
            path.chop(1);
        return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
    };
    if (within(batch.folder))
        return true;
    for (const RenameRecord &r : batch.renames)
        if (within(r.folder))
            return true;
    for (const TagRecord &t : batch.tags)
        if (within(t.path.left(t.path.lastIndexOf('/') + 1)))
            return true;
    return false;
}

// Loads the newest batch that a plain `undo` takes (CanBeUndone: no undo itself, not
// undone or rolled back, and something of it was done); false when there is none. Batches are read newest first, one at a time, so that the rest of a long history
// is not read at all.
bool loadNewestUndoable(const JournalStore &store, JournalBatch &batch, const QByteArray &folder = {})
{
    for (const QString &id : store.Ids()) {
        QString reason;
        if (store.Load(id, batch, reason) && CanBeUndone(batch) && (folder.isEmpty() || touches(batch, folder)))
            return true;
    }
    return false;
}

void writeUndoReport(CliOutput &out, const QString &id, const UndoReport &report)
{
    if (!out.json()) {
        for (const QString &skipped : report.skipped)
            out.write(QByteArray("left\t") + NameBytes(skipped) + '\n');
        return;
    }
    JsonWriter &w = out.jsonWriter();
    w.member("batch", id);
    if (report.undoBatchId.isEmpty())
        w.nullMember("undo_batch");
    else
        w.member("undo_batch", report.undoBatchId);
    w.member("undone", report.undone);
    w.key("left");
    w.beginArray();
    for (const QString &skipped : report.skipped)
        w.value(skipped);
    w.endArray();
}

// undo --keep: closes an unfinished batch with what it did kept.
int keepUnfinished(CliOutput &out, const JournalStore &store, const JournalBatch &batch)
{
    if (batch.end != BatchEnd::Open)
        return Refuse(out, UndoCommand,
                      {QStringLiteral("--keep"), QStringLiteral("batch %1 finished; only a batch that did not finish "
                                                                "can be kept").arg(batch.id)});
    QString reason;
    const bool kept = KeepUnfinished(store, batch.id, reason);
    std::vector<CliError> errors;
    if (!kept)
        errors.push_back({batch.id, reason});
    if (out.json()) {
        BeginJsonDocument(out, UndoCommand);
        out.jsonWriter().member("batch", batch.id);
        out.jsonWriter().member("kept", kept);
        EndJsonDocument(out, kept, errors);
    }
    for (const CliError &e : errors)
        out.error(e);
    if (kept)
        out.note(QStringLiteral("Batch %1 is kept as it stands; 'tessaly-cli undo %1' still renames it back.").arg(batch.id));
    return kept ? ExitOk : ExitFailed;
}

} // namespace

namespace {

const char *stepStateText(StepState state)
{
    switch (state) {
    case StepState::Done: return "done";
    case StepState::Failed: return "failed";
    case StepState::Pending: break;
    }
    return "pending";
}

QByteArray joinedPath(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// history BATCH: the batch and each of its steps.
int showBatch(CliOutput &out, const JournalStore &store, const QString &id)
{
    JournalBatch batch;
    QString reason;
    if (!store.Load(id, batch, reason))
        return Refuse(out, HistoryCommand, {id, reason});
    const auto state = [&](size_t i) { return i < batch.states.size() ? batch.states[i] : StepState::Pending; };
    if (!out.json()) {
        for (size_t i = 0; i < batch.renames.size(); ++i) {
            const RenameRecord &r = batch.renames[i];
            out.write(QByteArray(stepStateText(state(i))) + '\t' + NameBytes(DecodeFileName(joinedPath(r.folder, r.oldName)))
                      + '\t' + NameBytes(DecodeFileName(r.newName)) + out.recordEnd());
        }
        for (size_t k = 0; k < batch.tags.size(); ++k)
            out.write(QByteArray(stepStateText(state(batch.renames.size() + k))) + '\t'
                      + NameBytes(DecodeFileName(batch.tags[k].path)) + out.recordEnd());
        return ExitOk;
    }
    BeginJsonDocument(out, HistoryCommand);
    JsonWriter &w = out.jsonWriter();
    w.key("batch");
    writeBatchJson(w, batch);
    w.key("renames");
    w.beginArray();
    for (size_t i = 0; i < batch.renames.size(); ++i) {
        const RenameRecord &r = batch.renames[i];
        w.beginObject();
        w.member("location", DecodeFileName(r.folder));
        w.member("old", DecodeFileName(r.oldName));
        w.member("new", DecodeFileName(r.newName));
        w.member("state", stepStateText(state(i)));
        w.member("temporary", r.temporary || r.fromTemporary);
        w.endObject();
    }
    w.endArray();
    w.key("tags");
    w.beginArray();
    for (size_t k = 0; k < batch.tags.size(); ++k) {
        w.beginObject();
        w.member("path", DecodeFileName(batch.tags[k].path));
        w.member("state", stepStateText(state(batch.renames.size() + k)));
        w.endObject();
    }
    w.endArray();
    EndJsonDocument(out, true);
    return ExitOk;
}

} // namespace

int RunHistory(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, HistoryCommand, parsed))
        return *done;
    CliOutput out(parsed.has("json"), parsed.has("quiet"));
    if (parsed.positionals().size() > 1)
        return Refuse(out, HistoryCommand, {parsed.positionals().at(1), QStringLiteral("only one batch may be given")});
    qsizetype limit = -1;
    if (parsed.has("limit")) {
        bool number = false;
        limit = parsed.value("limit").toLongLong(&number);
        if (!number || limit < 1)
            return Refuse(out, HistoryCommand, {QStringLiteral("--limit"), QStringLiteral("'%1' is not a count of 1 or more")
                                                                              .arg(parsed.value("limit"))});
    }
    const JournalStore store;
    if (!parsed.positionals().isEmpty())
        return showBatch(out, store, parsed.positionals().first());
    std::vector<JournalProblem> problems;
    std::vector<JournalBatch> batches;
    if (limit < 0) {
        batches = store.List(&problems);
    } else {
        // Only the newest are read.
        for (const QString &id : store.Ids()) {
            if (qsizetype(batches.size()) >= limit)
                break;
            JournalBatch b;
            QString reason;
            if (store.Load(id, b, reason))
                batches.push_back(std::move(b));
            else
                problems.push_back({id, reason});
        }
    }
    std::vector<CliError> errors;
    for (const JournalProblem &p : problems)
        errors.push_back({p.file, p.reason});
    if (out.json()) {
        BeginJsonDocument(out, HistoryCommand);
        JsonWriter &w = out.jsonWriter();
        w.member("journal", store.folder());
        w.key("batches");
        w.beginArray();
        for (const JournalBatch &b : batches)
            writeBatchJson(w, b);
        w.endArray();
        EndJsonDocument(out, true, errors);
    } else {
        for (const JournalBatch &b : batches) {
            const QString line = b.id + QLatin1Char('\t') + createdText(b) + QLatin1Char('\t') + BatchKindText(b.kind)
                + QLatin1Char('\t') + BatchStateText(b) + QLatin1Char('\t')
                + QStringLiteral("%1/%2").arg(b.doneCount()).arg(b.stepCount()) + QLatin1Char('\t');
            out.write(line.toUtf8() + NameBytes(DecodeFileName(b.folder)) + '\n');
        }
    }
    // A damaged file is reported but hides none of the other batches.
    for (const CliError &e : errors)
        out.error(e);
    if (batches.empty())
        out.note(QStringLiteral("No batch in the journal (%1).").arg(store.folder()));
    return ExitOk;
}

namespace {

// undo --dry-run: what the undo would put back, entry by entry (an item that went through
// a temporary name is one entry), newest first; an item that no longer has the batch's
// name would be left alone.
int showUndo(CliOutput &out, const JournalBatch &batch)
{
    struct Row
    {
        QString location, current, back, status, reason;
    };
    std::vector<Row> rows;
    const auto done = [&](size_t i) { return i < batch.states.size() && batch.states[i] == StepState::Done; };
    for (size_t i = batch.renames.size(); i-- > 0;) {
        const RenameRecord &last = batch.renames[i];
        if (!done(i) || last.temporary)
            continue;
        size_t first = i;
        while (last.entry >= 0 && first > 0 && batch.renames[first - 1].entry == last.entry)
            --first;
        const RenameRecord &start = batch.renames[first];
        Row row{DecodeFileName(start.folder), DecodeFileName(last.newName), DecodeFileName(start.oldName),
                QStringLiteral("undo"), QString()};
        struct stat st = {};
        if (!ItemStatusAnyLength(joinedPath(start.folder, last.newName), st)) {
            row.status = QStringLiteral("left");
            row.reason = QStringLiteral("no item of that name any more");
        }
        rows.push_back(std::move(row));
    }
    for (size_t k = batch.tags.size(); k-- > 0;)
        if (done(batch.renames.size() + k))
            rows.push_back({QString(), DecodeFileName(batch.tags[k].path), QString(), QStringLiteral("restore-tags"), QString()});
    if (!out.json()) {
        for (const Row &r : rows) {
            QByteArray line = r.status.toUtf8() + '\t';
            line += NameBytes(r.location.isEmpty() ? r.current : r.location + QLatin1Char('/') + r.current);
            if (!r.back.isEmpty())
                line += '\t' + NameBytes(r.back);
            if (!r.reason.isEmpty())
                line += '\t' + NameBytes(r.reason);
            out.write(line + out.recordEnd());
        }
        return ExitOk;
    }
    BeginJsonDocument(out, UndoCommand);
    JsonWriter &w = out.jsonWriter();
    w.member("batch", batch.id);
    w.member("dry_run", true);
    w.key("rows");
    w.beginArray();
    for (const Row &r : rows) {
        w.beginObject();
        if (r.location.isEmpty()) {
            w.member("path", r.current);
        } else {
            w.member("location", r.location);
            w.member("old", r.current);
            w.member("new", r.back);
        }
        w.member("status", r.status);
        if (r.reason.isEmpty())
            w.nullMember("reason");
        else
            w.member("reason", r.reason);
        w.endObject();
    }
    w.endArray();
    EndJsonDocument(out, true);
    return ExitOk;
}

} // namespace

int RunUndo(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, UndoCommand, parsed))
        return *done;
    CliOutput out(parsed.has("json"), parsed.has("quiet"));
    if (parsed.positionals().size() > 1)
        return Refuse(out, UndoCommand, {parsed.positionals().at(1), QStringLiteral("only one batch may be given")});
    const JournalStore store;
    QString id = parsed.positionals().value(0);
    if (id.isEmpty() && parsed.has("keep")) {
        const std::vector<JournalBatch> open = store.Unfinished();
        if (open.empty())
            return Refuse(out, UndoCommand, {QStringLiteral("--keep"), QStringLiteral("no batch in the journal is unfinished")});
        id = open.front().id;
    }
    JournalBatch batch;
    if (parsed.has("folder") && !id.isEmpty())
        return Refuse(out, UndoCommand, {QStringLiteral("--folder"), QStringLiteral("cannot be combined with BATCH")});
    if (parsed.has("folder")) {
        const QString folder = AbsolutePath(parsed.value("folder"));
        if (!loadNewestUndoable(store, batch, EncodeFileName(folder)))
            return Refuse(out, UndoCommand, {QStringLiteral("--folder"),
                                             QStringLiteral("no batch in the journal that can be undone touched '%1'").arg(folder)});
        id = batch.id;
    } else if (id.isEmpty()) {
        if (!loadNewestUndoable(store, batch))
            return Refuse(out, UndoCommand, {QStringLiteral("BATCH"), QStringLiteral("no batch in the journal can be undone")});
        id = batch.id;
    } else {
        QString reason;
        if (!store.Load(id, batch, reason))
            return Refuse(out, UndoCommand, {id, reason});
    }

    if (parsed.has("keep") && parsed.has("dry-run"))
        return Refuse(out, UndoCommand, {QStringLiteral("--dry-run"), QStringLiteral("cannot be combined with --keep")});
    if (parsed.has("dry-run")) {
        if (batch.end == BatchEnd::Open)
            WorkOutSteps(batch);
        return showUndo(out, batch);
    }
    // Closing a batch that did not finish is itself a record in the journal.
    const bool withoutJournal = parsed.has("no-journal");
    const bool unfinished = batch.end == BatchEnd::Open;
    if (withoutJournal && (parsed.has("keep") || unfinished))
        return Refuse(out, UndoCommand,
                      {QStringLiteral("--no-journal"),
                       QStringLiteral("a batch that did not finish is rolled back or kept only with "
                                      "the journal")});
    if (parsed.has("keep"))
        return keepUnfinished(out, store, batch);
    const UndoReport report =
        unfinished ? RollBackUnfinished(store, id) : UndoJournalBatch(store, std::move(batch), {}, withoutJournal);
    std::vector<CliError> errors;
    // The journal cannot be written: nothing was put back, and --no-journal goes on without it.
    if (!report.error.isEmpty())
        errors.push_back({id,
                          report.error
                              + (report.journalProblem.isEmpty() || unfinished
                                     ? QString()
                                     : QStringLiteral(" (--no-journal puts back without it)"))});
    if (out.json()) {
        BeginJsonDocument(out, UndoCommand);
        writeUndoReport(out, id, report);
        EndJsonDocument(out, errors.empty() && report.skipped.isEmpty(), errors);
    } else {
        writeUndoReport(out, id, report);
    }
    for (const CliError &e : errors)
        out.error(e);
    if (report.error.isEmpty())
        out.note(QStringLiteral("Batch %1: %2 item(s) put back, %3 left alone.")
                     .arg(id)
                     .arg(report.undone)
                     .arg(report.skipped.size()));
    return errors.empty() && report.skipped.isEmpty() ? ExitOk : ExitFailed;
}
