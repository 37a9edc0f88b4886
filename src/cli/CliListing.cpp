#include "cli/CliListing.h"

#include "cli/CliCommon.h"
#include "platform/FileNames.h"
#include "search/GridCells.h"
#include "search/GridRows.h"
#include "settings/SharedSettings.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <functional>

#include <sys/stat.h>

const OptionGroup ListingOptionGroup{
    "Listing",
    {
        {"recursive", 'r', nullptr, "list the subfolders' items too"},
        {"hidden", 0, nullptr, "list hidden items (names that start with \".\")"},
        {"folders", 0, nullptr, "list the folders instead of the files"},
        {"filter", 0, "PATTERNS", "only names that match one of the patterns, such as \"*.mp3;*.ogg\""},
    }};

const CommandSpec ListCommand{
    "list",
    "list [LISTING-OPTIONS] [--json] FOLDER",
    "Lists the items of FOLDER as the window's grid shows them: name, size, type, modified and "
    "location, one per line, separated by tabs.",
    {&ListingOptionGroup, &OutputOptionGroup}};

std::optional<CliError> ReadListingRequest(const ParsedArgs &parsed, const SharedSettings &settings,
                                           ListingRequest &request)
{
    const QStringList &folders = parsed.positionals();
    if (folders.isEmpty())
        return CliError{QStringLiteral("FOLDER"), QStringLiteral("no folder given")};
    if (folders.size() > 1)
        return CliError{folders.at(1), QStringLiteral("only one folder may be given")};
    request.folder = AbsolutePath(folders.first());
    struct stat st {};
    if (::stat(EncodeFileName(request.folder).constData(), &st) != 0)
        return CliError{folders.first(), QStringLiteral("no such folder")};
    if (!S_ISDIR(st.st_mode))
        return CliError{folders.first(), QStringLiteral("not a folder")};
    request.options.searchFolders = parsed.has("folders");
    request.options.showHidden = parsed.has("hidden");
    request.options.includeSubfolders = parsed.has("recursive");
    request.options.allowSubfolders = true;
    request.options.filterPattern = parsed.value("filter");
    request.options.locale = QLocale();
    // Names are listed, and so numbered, in the window's order of names.
    request.options.numbersByValue = settings.SortNumbersByValue != 0;
    return std::nullopt;
}

void ListFolder(const ListingRequest &request, RowSink &rows, const CliOutput &out)
{
    Progress progress(out);
    qint64 folders = 0;
    FolderSearch search(rows, request.options, [&] {
        progress.tick("Listing... folders read:", ++folders);
        return false;
    });
    if (request.options.searchFolders)
        search.SearchFolders(request.folder, true);
    else
        search.SearchFiles(request.folder, true);
}

namespace {

// The text lines of the rows. The texts that many rows share are made once: the folder
// (one shared text for all its items), the type (one per extension), the date (one per
// second of modification time) and the size (one per size); each cache is keyed by all
// that its text depends on, so every line reads as the grid's cells do.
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
        m_line += cached(m_types, {&row.extension.text(), row.isFolder}, [&] { return GridCellText::type(row); });
        m_line += '\t';
        m_line += cached(m_dates, {floorSecond(row.modifiedMs), row.isFolder}, [&] { return m_cells.modified(row); });
        m_line += '\t';
        if (&row.location.text() != m_location) {
            m_location = &row.location.text();
            m_locationBytes.truncate(0);
            AppendNameBytes(m_locationBytes, row.location);
        }
        m_line += m_locationBytes;
        m_line += '\n';
        out.write(m_line);
    }

private:
    const GridCellText &m_cells;
    QByteArray m_line;
    const QString *m_location = nullptr;
    QByteArray m_locationBytes;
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

// The rows of a listing that print each batch of rows as it comes in.
class PrintedRows : public RowSink
{
public:
    using Added = std::function<void(int first, int last)>;
    PrintedRows(GridRows &rows, Added added) : m_rows(rows), m_added(std::move(added)) {}

    int count() const override { return m_rows.count(); }
    void clear() override { m_rows.clear(); }
    void appendRows(std::vector<GridRow> rows) override
    {
        const int first = m_rows.count();
        m_rows.appendRows(std::move(rows));
        if (m_added && m_rows.count() > first)
            m_added(first, m_rows.count() - 1);
    }
    void setAllChecked(bool checked) override { m_rows.setAllChecked(checked); }

private:
    GridRows &m_rows;
    Added m_added;
};

} // namespace

int RunList(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, ListCommand, parsed))
        return *done;
    CliOutput out(parsed.has("json"), parsed.has("quiet"));
    SharedSettings settings;
    if (const std::optional<CliError> error = LoadSettings(parsed, settings))
        return Refuse(out, ListCommand, *error);
    ListingRequest request;
    if (const std::optional<CliError> error = ReadListingRequest(parsed, settings, request))
        return Refuse(out, ListCommand, *error);

    // The rows stay until the process ends, which frees them at once: freeing a hundred
    // thousand rows one by one takes a good part of the time their listing took. The
    // rows of an earlier run in the same process go then.
    static GridRows *kept = nullptr;
    delete kept;
    kept = new GridRows;
    GridRows &grid = *kept;
    const GridCellText cells(request.options.locale);
    // Text lines are written as each folder's rows come in, while later folders are read.
    TextRowWriter writer(cells);
    PrintedRows printed(grid, [&](int first, int last) {
        if (out.json())
            return;
        for (int i = first; i <= last; ++i)
            writer.write(out, grid.row(i));
    });
    ListFolder(request, printed, out);
    if (out.json()) {
        BeginJsonDocument(out, ListCommand);
        out.jsonWriter().member("folder", request.folder);
        writeJsonRows(out, grid, cells);
        EndJsonDocument(out, true);
    }
    out.note(QStringLiteral("%1 %2 listed").arg(grid.count()).arg(request.options.searchFolders ? "folder(s)" : "file(s)"));
    return ExitOk;
}
