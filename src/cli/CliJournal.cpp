#include "cli/CliJournal.h"

#include "cli/CliCommon.h"
#include "journal/JournalStore.h"
#include "journal/JournalUndo.h"
#include "platform/FileNames.h"

#include <QDateTime>

const CommandSpec HistoryCommand{
    "history",
    "history [--json]",
    "Lists the batches of the journal, newest first: its id, when it ran, what made it, how it "
    "ended, the steps done of all, and its folder, separated by tabs.",
    {&OutputOptionGroup}};

namespace {

const OptionGroup UndoOptionGroup{
    "Unfinished batches",
    {
        {"keep", 0, nullptr, "keep what an unfinished BATCH did and close it, instead of rolling it back"},
    }};

} // namespace

const CommandSpec UndoCommand{
    "undo",
    "undo [--keep] [--json] [BATCH]",
    "Renames back what a batch of the journal renamed (the newest one that is no undo and has not "
    "been undone, unless BATCH names another), and puts back the tags a Set Tag batch wrote. An item "
    "that has been renamed or changed since is left alone and named; nothing is ever overwritten. "
    "A batch that did not finish (a crash, a power cut) is rolled back, or closed as it stands with "
    "--keep; the window asks the same at its start.\n\n"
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

bool isUndoKind(BatchKind kind)
{
    return kind == BatchKind::Undo || kind == BatchKind::UndoBatch;
}

// The batch that a plain `undo` takes: the newest that is no undo itself and has not been
// undone or rolled back.
// Loads the newest batch that is no undo and has not been undone; false when there is
// none. Batches are read newest first, one at a time, so that the rest of a long history
// is not read at all.
bool loadNewestUndoable(const JournalStore &store, JournalBatch &batch)
{
    for (const QString &id : store.Ids()) {
        QString reason;
        if (store.Load(id, batch, reason) && !isUndoKind(batch.kind) && batch.undoneBy.isEmpty()
            && batch.end != BatchEnd::RolledBack)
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

int RunHistory(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, HistoryCommand, parsed))
        return *done;
    CliOutput out(parsed.has("json"), parsed.has("quiet"));
    if (!parsed.positionals().isEmpty())
        return Refuse(out, HistoryCommand, {parsed.positionals().first(), QStringLiteral("takes no argument")});
    const JournalStore store;
    std::vector<JournalProblem> problems;
    const std::vector<JournalBatch> batches = store.List(&problems);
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
    if (id.isEmpty()) {
        if (!loadNewestUndoable(store, batch))
            return Refuse(out, UndoCommand, {QStringLiteral("BATCH"), QStringLiteral("no batch in the journal can be undone")});
        id = batch.id;
    } else {
        QString reason;
        if (!store.Load(id, batch, reason))
            return Refuse(out, UndoCommand, {id, reason});
    }

    if (parsed.has("keep"))
        return keepUnfinished(out, store, batch);
    const UndoReport report = batch.end == BatchEnd::Open ? RollBackUnfinished(store, id) : UndoJournalBatch(store, std::move(batch));
    std::vector<CliError> errors;
    if (!report.error.isEmpty())
        errors.push_back({id, report.error});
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
