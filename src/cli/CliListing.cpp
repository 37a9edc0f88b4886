// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliListing.h"

#include "cli/CliCommon.h"
#include "meta/MetaMask.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "search/GridCells.h"
#include "search/GridRows.h"
#include "search/RowOrder.h"
#include "search/NameOrder.h"
#include "settings/SharedSettings.h"

#include "search/SearchPattern.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <cstring>

#include <functional>
#include <vector>

#include <sys/stat.h>

const OptionGroup ListingOptionGroup{
    "Listing",
    {
        {"recursive", 'r', nullptr, "list the subfolders' items too"},
        {"hidden", 0, nullptr, "list hidden items (names that start with \".\")"},
        {"folders", 0, nullptr, "list the folders instead of the files"},
        {"filter", 0, "PATTERNS", "only names that match one of the patterns, such as \"*.mp3;*.ogg\""},
        {"files-from", 0, "FILE", "read the files and folders from FILE ('-': standard input), one a line, or "
                                  "NUL-separated with -0"},
        {"null", '0', nullptr, "NUL-separated --files-from, and each output record ended by NUL instead of a "
                               "line feed"},
        {"sort", 0, "KEY", "sort the rows by name, natural (numbers by value), mtime, size, ext, taken (the "
                           "date a photo or video was taken; none last) or duration (of audio and video) before "
                           "numbering (default: the order of the operands, each folder's items by name)"},
        {"reverse-order", 0, nullptr, "the rows in the reverse order of --sort (or of the listing)"},
    }};

const CommandSpec ListCommand{
    "list",
    "list [LISTING-OPTIONS] [--json] FOLDER|FILE...",
    "Lists the items of each FOLDER and each FILE as the window's grid shows them: name, size, type, "
    "modified and location, one per line, separated by tabs.\n\n"
    "Exit status: 0 everything was listed, 1 a folder could not be read (the rest is listed), 2 the "
    "options were refused.",
    {&ListingOptionGroup, &OutputOptionGroup}};

namespace {

// The paths of --files-from: one a line, or NUL-separated; empty records are no paths.
std::optional<CliError> readFilesFrom(const ParsedArgs &parsed, QStringList &paths)
{
    QByteArray bytes;
    if (auto e = ReadInputFile(QStringLiteral("--files-from"), parsed.value("files-from"), bytes))
        return e;
    const char separator = parsed.has("null") ? '\0' : '\n';
    for (const QByteArray &record : bytes.split(separator)) {
        const QByteArray path = separator == '\n' && record.endsWith('\r') ? record.chopped(1) : record;
        if (!path.isEmpty())
            paths.append(DecodeFileName(path));
    }
    return std::nullopt;
}

std::optional<CliError> readSort(const ParsedArgs &parsed, ListingRequest &request)
{
    request.reverseOrder = parsed.has("reverse-order");
    if (!parsed.has("sort"))
        return std::nullopt;
    const QString key = parsed.value("sort").trimmed().toLower();
    static const QStringList keys{QStringLiteral("name"), QStringLiteral("natural"), QStringLiteral("mtime"),
                                  QStringLiteral("size"), QStringLiteral("ext"), QStringLiteral("taken"),
                                  QStringLiteral("duration")};
    if (!keys.contains(key))
        return CliError{QStringLiteral("--sort"), QStringLiteral("'%1' is not name, natural, mtime, size, ext, taken or duration")
                                                      .arg(parsed.value("sort"))};
    request.sortKey = key;
    return std::nullopt;
}

} // namespace

std::optional<CliError> ReadListingRequest(const ParsedArgs &parsed, const SharedSettings &settings,
                                           ListingRequest &request)
{
    QStringList given = parsed.positionals();
    if (parsed.has("files-from")) {
        if (auto e = readFilesFrom(parsed, given))
            return e;
    }
    if (given.isEmpty())
        return CliError{QStringLiteral("FOLDER"), QStringLiteral("no folder or file given")};
    request.options.searchFolders = parsed.has("folders");
    const QString here = WorkingFolder();
    for (const QString &operand : given) {
        ListingOperand o;
        o.path = AbsolutePath(operand, here);
        struct stat st = {};
        if (::stat(EncodeFileName(o.path).constData(), &st) != 0)
            return CliError{operand, QStringLiteral("no such file or folder")};
        o.folder = S_ISDIR(st.st_mode);
        if (!o.folder && request.options.searchFolders)
            return CliError{operand, QStringLiteral("not a folder (--folders lists the folders in it)")};
        request.operands.push_back(std::move(o));
    }
    request.options.showHidden = parsed.has("hidden");
    request.options.includeSubfolders = parsed.has("recursive");
    request.options.allowSubfolders = true;
    request.options.filterPattern = parsed.value("filter");
    request.options.locale = QLocale();
    // Names are listed, and so numbered, in the window's order of names.
    request.options.numbersByValue = settings.SortNumbersByValue != 0;
    return readSort(parsed, request);
}

namespace {

qint64 modifiedMsOf(const struct stat &st)
{
    return static_cast<qint64>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// The row of a file named on its own, as its folder's listing would show it.
std::optional<GridRow> fileRow(const QString &path)
{
    struct stat st = {};
    if (::stat(EncodeFileName(path).constData(), &st) != 0)
        return std::nullopt;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    GridRow row;
    row.name = path.mid(slash + 1);
    row.location = SharedText(LocationOf(EncodeFileName(slash == 0 ? QStringLiteral("/") : path.left(slash))));
    row.extension = SharedText(GetExtension(row.name));
    row.sizeKB = SizeInKB(static_cast<qint64>(st.st_size));
    row.modifiedMs = modifiedMsOf(st);
    return row;
}

void sortRows(const ListingRequest &request, GridRows &grid)
{
    if (grid.count() < 2 || (request.sortKey.isEmpty() && !request.reverseOrder))
        return;
    std::vector<int> order(size_t(grid.count()));
    if (request.sortKey.isEmpty()) {
        // The listing's own order, last row first.
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = int(order.size() - 1 - k);
    } else if (request.sortKey == QLatin1String("taken") || request.sortKey == QLatin1String("duration")) {
        order = MetaSortOrder(grid, request.sortKey == QLatin1String("taken") ? MetaSortKey::DateTaken : MetaSortKey::Duration,
                              request.reverseOrder);
    } else {
        int column = ColFileName;
        if (request.sortKey == QLatin1String("mtime"))
            column = ColModified;
        else if (request.sortKey == QLatin1String("size"))
            column = ColSize;
        else if (request.sortKey == QLatin1String("ext"))
            column = ColExtension;
        const NameOrder names(request.sortKey == QLatin1String("natural"), request.options.locale);
        order = SortedRowOrder(grid.store(), column, request.reverseOrder ? Qt::DescendingOrder : Qt::AscendingOrder,
                               names);
    }
    grid.reorder(order);
}

// Each item once: the first time it is named wins.
void dropRepeats(GridRows &grid)
{
    QSet<QString> seen;
    std::vector<GridRow> rows;
    rows.reserve(size_t(grid.count()));
    bool repeated = false;
    for (int i = 0; i < grid.count(); ++i) {
        const QString path = RowPath(grid.row(i));
        if (seen.contains(path)) {
            repeated = true;
            continue;
        }
        seen.insert(path);
        rows.push_back(grid.row(i));
    }
    if (!repeated)
        return;
    grid.clear();
    grid.appendRows(std::move(rows));
}

} // namespace

ListingResult ListOperands(const ListingRequest &request, GridRows &grid, CliOutput &out, RowSink *printed)
{
    RowSink &sink = printed ? *printed : grid;
    ListingResult result;
    Progress progress(out);
    qint64 folders = 0;
    for (const ListingOperand &operand : request.operands) {
        if (!operand.folder) {
            if (std::optional<GridRow> row = fileRow(operand.path)) {
                row->checked = true;
                std::vector<GridRow> rows;
                rows.push_back(std::move(*row));
                sink.appendRows(std::move(rows));
            }
            continue;
        }
        FolderSearch search(sink, request.options, [&] {
            progress.tick("Listing... folders read:", ++folders);
            return false;
        });
        if (request.options.searchFolders)
            search.SearchFolders(operand.path, false);
        else
            search.SearchFiles(operand.path, false);
        if (result.folderNames.isEmpty())
            result.folderNames.swap(search.FolderNames());
        else
            result.folderNames.insert(search.FolderNames());
        for (const FolderSearch::UnreadableFolder &f : search.UnreadableFolders())
            result.unreadable.push_back({QString(), QStringLiteral("cannot read '%1': %2")
                                                        .arg(f.path, QString::fromLocal8Bit(std::strerror(f.error)))});
    }
    progress.finish();
    if (request.operands.size() > 1)
        dropRepeats(grid);
    sortRows(request, grid);
    for (const CliError &e : result.unreadable)
        out.error(e);
    return result;
}

namespace {

// The text lines of the rows. The texts that many rows share are made once: the folder
// (one shared text for all its items), the type (one per extension), the date (one per
// second of modification time) and the size (one per size); each cache is keyed by all
// that its text depends on, so every line reads as the grid's cells do. The folder and the
// extensions are keyed by their shared text, which the writer holds: rows printed as they
// come are freed after their line, and a freed text must not lend its address to another.
class TextRowWriter
{
public:
    explicit TextRowWriter(const GridCellText &cells) : m_cells(cells) {}

    void write(CliOutput &out, const GridRow &row)
    {
        m_line.truncate(0); // keeps the line's buffer from row to row
        AppendNameBytes(m_line, row.name);
        m_line += '\t';
        m_line += cached(m_sizes, row.sizeKB, [&] { return m_cells.size(row); });
        m_line += '\t';
        m_line += cached(m_types, {&row.extension.text(), row.isFolder}, [&] {
            m_extensions.push_back(row.extension);
            return GridCellText::type(row);
        });
        m_line += '\t';
        m_line += cached(m_dates, {floorSecond(row.modifiedMs), row.isFolder}, [&] { return m_cells.modified(row); });
        m_line += '\t';
        if (&row.location.text() != &m_location.text()) {
            m_location = row.location;
            m_locationBytes.truncate(0);
            AppendNameBytes(m_locationBytes, row.location);
        }
        m_line += m_locationBytes;
        m_line += out.recordEnd();
        out.write(m_line);
    }

private:
    const GridCellText &m_cells;
    QByteArray m_line;
    SharedText m_location;
    QByteArray m_locationBytes;
    std::vector<SharedText> m_extensions; // the keys of m_types
    QHash<qint64, QByteArray> m_sizes;
    QHash<std::pair<const QString *, bool>, QByteArray> m_types;
    QHash<std::pair<qint64, bool>, QByteArray> m_dates;

    static qint64 floorSecond(qint64 ms) { return ms / 1000 - (ms % 1000 < 0 ? 1 : 0); }

    template <typename Key, typename Text>
    const QByteArray &cached(QHash<Key, QByteArray> &cache, const Key &key, const Text &text)
    {
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.insert(key, text().toUtf8());
        return *it;
    }
};

void writeJsonRows(CliOutput &out, const GridRows &grid, const GridCellText &cells)
{
    JsonWriter &w = out.jsonWriter();
    w.key("rows");
    w.beginArray();
    for (int i = 0; i < grid.count(); ++i) {
        const GridRow &row = grid.row(i);
        w.beginObject();
        w.member("name", row.name);
        w.member("folder", row.isFolder);
        if (row.sizeKB >= 0)
            w.member("size_kb", row.sizeKB);
        else
            w.nullMember("size_kb");
        w.member("size", cells.size(row));
        w.member("type", GridCellText::type(row));
        if (row.modifiedMs != NoModifiedTime)
            w.member("modified", QDateTime::fromMSecsSinceEpoch(row.modifiedMs, Qt::UTC).toString(Qt::ISODate));
        else
            w.nullMember("modified");
        w.member("modified_text", cells.modified(row));
        w.member("location", row.location.text());
        w.endObject();
        if ((i & 1023) == 1023)
            out.flushJson();
    }
    w.endArray();
}

// The rows of a listing that are printed as each batch comes in and then dropped: a
// listing printed in the order it is read needs no row once its line is out, so its
// memory stays that of the batches in flight instead of growing with the tree.
class PrintedRows : public RowSink
{
public:
    using Print = std::function<void(const GridRow &row)>;
    explicit PrintedRows(Print print) : m_print(std::move(print)) {}

    int count() const override { return m_count; }
    void clear() override { m_count = 0; }
    void appendRows(std::vector<GridRow> rows) override
    {
        for (const GridRow &row : rows)
            m_print(row);
        m_count += int(rows.size());
    }
    void setAllChecked(bool) override {}

private:
    Print m_print;
    int m_count = 0;
};

} // namespace

int RunList(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, ListCommand, parsed))
        return *done;
    CliOutput out(parsed.has("json"), parsed.has("quiet"), parsed.has("null"));
    SharedSettings settings;
    if (const std::optional<CliError> error = LoadSettings(parsed, settings))
        return Refuse(out, ListCommand, *error);
    ListingRequest request;
    if (const std::optional<CliError> error = ReadListingRequest(parsed, settings, request))
        return Refuse(out, ListCommand, *error);

    // Rows that are sorted or gathered stay until the process ends, which frees them at
    // once: freeing a hundred thousand rows one by one takes a good part of the time their
    // listing took. The rows of an earlier run in the same process go then.
    static GridRows *kept = nullptr;
    delete kept;
    kept = new GridRows;
    GridRows &grid = *kept;
    const GridCellText cells(request.options.locale);
    // Text lines of one folder in its own order are written as each folder's rows come in,
    // while later folders are read; rows that are sorted or gathered from several operands
    // once they are all in.
    TextRowWriter writer(cells);
    const bool streamed = !out.json() && request.operands.size() == 1 && request.sortKey.isEmpty() && !request.reverseOrder;
    PrintedRows printed([&](const GridRow &row) { writer.write(out, row); });
    const ListingResult listed = ListOperands(request, grid, out, streamed ? &printed : nullptr);
    if (out.json()) {
        BeginJsonDocument(out, ListCommand);
        JsonWriter &w = out.jsonWriter();
        if (request.operands.size() == 1 && request.operands.front().folder)
            w.member("folder", request.operands.front().path);
        else
            w.nullMember("folder");
        w.key("operands");
        w.beginArray();
        for (const ListingOperand &o : request.operands)
            w.value(o.path);
        w.endArray();
        writeJsonRows(out, grid, cells);
        EndJsonDocument(out, listed.unreadable.empty(), listed.unreadable);
    } else if (!streamed) {
        for (int i = 0; i < grid.count(); ++i)
            writer.write(out, grid.row(i));
    }
    const int listedRows = streamed ? printed.count() : grid.count();
    out.note(QStringLiteral("%1 %2 listed").arg(listedRows).arg(request.options.searchFolders ? QLatin1String("folder(s)") : QLatin1String("file(s)")));
    return listed.unreadable.empty() ? ExitOk : ExitFailed;
}
