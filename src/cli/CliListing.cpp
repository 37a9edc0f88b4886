#include "cli/CliListing.h"

#include "cli/CliCommon.h"
#include "platform/FileNames.h"
#include "search/FileGridModel.h"
#include "settings/SharedSettings.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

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

void ListFolder(const ListingRequest &request, FileGridModel &grid, const CliOutput &out)
{
    Progress progress(out);
    qint64 folders = 0;
    FolderSearch search(grid, request.options, [&] {
        progress.tick("Listing... folders read:", ++folders);
        return false;
    });
    if (request.options.searchFolders)
        search.SearchFolders(request.folder, true);
    else
        search.SearchFiles(request.folder, true);
}

namespace {

QString cellText(const FileGridModel &grid, int i, GridColumn column)
{
    return grid.data(grid.index(i, column)).toString();
}

// The text lines of the rows. The texts that many rows share are made once: the folder
// (one shared text for all its items), the type (one per extension), the date (one per
// second of modification time) and the size (one per size); each cache is keyed by all
// that its text depends on, so every line reads as the grid's cells do.
class TextRowWriter
{
public:
    explicit TextRowWriter(const FileGridModel &grid) : m_grid(grid) {}

    void write(CliOutput &out, int i)
    {
        const GridRow &row = m_grid.row(i);
        m_line.truncate(0); // keeps the line's buffer from row to row
        AppendNameBytes(m_line, row.name);
        m_line += '\t';
        m_line += cached(m_sizes, row.sizeKB, i, ColSize);
        m_line += '\t';
        m_line += cached(m_types, {&row.extension.text(), row.isFolder}, i, ColType);
        m_line += '\t';
        m_line += cached(m_dates, {floorSecond(row.modifiedMs), row.isFolder}, i, ColModified);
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
    const FileGridModel &m_grid;
    QByteArray m_line;
    const QString *m_location = nullptr;
    QByteArray m_locationBytes;
    QHash<qint64, QByteArray> m_sizes;
    QHash<std::pair<const QString *, bool>, QByteArray> m_types;
    QHash<std::pair<qint64, bool>, QByteArray> m_dates;

    static qint64 floorSecond(qint64 ms) { return ms / 1000 - (ms % 1000 < 0 ? 1 : 0); }

    template <typename Key>
    const QByteArray &cached(QHash<Key, QByteArray> &cache, const Key &key, int i, GridColumn column)
    {
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.insert(key, cellText(m_grid, i, column).toUtf8());
        return *it;
    }
};

void writeJsonRows(CliOutput &out, const FileGridModel &grid)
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
        w.member("size", cellText(grid, i, ColSize));
        w.member("type", cellText(grid, i, ColType));
        if (row.modifiedMs != NoModifiedTime)
            w.member("modified", QDateTime::fromMSecsSinceEpoch(row.modifiedMs, Qt::UTC).toString(Qt::ISODate));
        else
            w.nullMember("modified");
        w.member("modified_text", cellText(grid, i, ColModified));
        w.member("location", row.location.text());
        w.endObject();
        if ((i & 1023) == 1023)
            out.flushJson();
    }
    w.endArray();
}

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
    // grid of an earlier run in the same process goes then.
    static FileGridModel *kept = nullptr;
    delete kept;
    kept = new FileGridModel;
    FileGridModel &grid = *kept;
    grid.setLocale(request.options.locale);
    // Text lines are written as each folder's rows come in, while later folders are read.
    TextRowWriter writer(grid);
    if (!out.json()) {
        QObject::connect(&grid, &QAbstractItemModel::rowsInserted, &grid, [&](const QModelIndex &, int first, int last) {
            for (int i = first; i <= last; ++i)
                writer.write(out, i);
        });
    }
    ListFolder(request, grid, out);
    if (out.json()) {
        BeginJsonDocument(out, ListCommand);
        out.jsonWriter().member("folder", request.folder);
        writeJsonRows(out, grid);
        EndJsonDocument(out, true);
    }
    QObject::disconnect(&grid, &QAbstractItemModel::rowsInserted, &grid, nullptr);
    out.note(QStringLiteral("%1 %2 listed").arg(grid.count()).arg(request.options.searchFolders ? "folder(s)" : "file(s)"));
    return ExitOk;
}
