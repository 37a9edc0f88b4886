// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of one folder of a search into rows, on a thread of the walk.

#include "platform/Paths.h"
#include "search/FolderSearch.h"

#include "platform/FileNames.h"
#include "search/NameOrder.h"
#include "search/SearchPattern.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool isDotEntry(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

enum class Kind { File, Folder, LinkedFolder, Vanished, Unreadable };

// What an entry is; `st` receives its properties (a link's target where it resolves).
// An entry that another program removed after the folder was read is Vanished: it is
// no item any more, and the rest of the folder is still there to list.
Kind classify(int dirFd, const char *name, struct stat &st)
{
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Vanished : Kind::Unreadable;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    if (S_ISLNK(st.st_mode)) {
        struct stat target = {};
        if (::fstatat(dirFd, name, &target, 0) == 0) {
            st = target;
            return S_ISDIR(target.st_mode) ? Kind::LinkedFolder : Kind::File;
        }
    }
    return Kind::File;
}

qint64 modifiedMsOf(const struct stat &st)
{
    return static_cast<qint64>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// A subfolder met in a listing of folders, until the folder's entries are in order.
struct FolderEntry
{
    QByteArray bytes;    // the name as the system returned it
    QString name;        // the same name as text (DecodeFileName)
    bool folder = false; // a real folder, entered by a recursive search
    qint64 modifiedMs = NoModifiedTime;
};

} // namespace

// Each thread of a walk has one: its own collator and its own cache of the extensions'
// shared texts in front of the search's.
class FolderSearch::Reader : public WalkReader
{
public:
    Reader(FolderSearch &search, bool folders)
        : m_search(search)
        , m_folders(folders)
        , m_order(search.m_options.numbersByValue, search.m_options.locale)
    {
    }

    void read(int fd, WalkedFolder &folder, const std::atomic<bool> &stopping) override
    {
        m_stopping = &stopping;
        if (m_folders)
            readFolders(fd, folder);
        else
            readFiles(fd, folder);
    }

private:
    FolderSearch &m_search;
    bool m_folders;
    NameOrder m_order;
    // The extensions met, the first few in a short list that is searched without
    // making the extension's text (most folders hold a handful of kinds of file).
    std::vector<std::pair<QString, SharedText>> m_recent;
    QHash<QString, SharedText> m_extensions;
    std::vector<char> m_buffer;
    const std::atomic<bool> *m_stopping = nullptr;

    const SearchOptions &options() const { return m_search.m_options; }
    void readFiles(int fd, WalkedFolder &folder);
    void readFolders(int fd, WalkedFolder &folder);
    SharedText extensionOf(const QString &name);
};

std::unique_ptr<WalkReader> FolderSearch::makeReader(bool folders)
{
    return std::make_unique<Reader>(*this, folders);
}

SharedText FolderSearch::Reader::extensionOf(const QString &name)
{
    const QStringView view = ExtensionView(name);
    for (const auto &[text, shared] : m_recent)
        if (QStringView(text) == view) // a name without a dot and one ending in it, as the hash takes them
            return shared;
    const QString extension = view.toString();
    auto found = m_extensions.constFind(extension);
    if (found == m_extensions.constEnd())
        found = m_extensions.insert(extension, m_search.sharedExtension(extension));
    if (m_recent.size() < 16)
        m_recent.emplace_back(extension, *found);
    return *found;
}

void FolderSearch::Reader::readFiles(int fd, WalkedFolder &folder)
{
    const SharedText location(LocationOf(folder.path)); // one text for all the rows of the folder
    std::vector<QByteArray> subfolders;
    std::vector<GridRow> rows;
    const bool descend = m_search.descend();
    const bool showHidden = options().showHidden;
    const bool keepNames = options().keepFolderNames;
    const bool namesOnly = options().namesOnly;
    FolderEntries entries(fd, m_buffer, m_stopping);
    while (const dirent64 *d = entries.next()) {
        if (isDotEntry(d->d_name))
            continue;
        if (keepNames)
            folder.names.append(d->d_name, qsizetype(std::strlen(d->d_name)) + 1);
        const bool hidden = d->d_name[0] == '.';
        // Most entries say what they are: a folder or an unwanted file needs no
        // further look. Hidden folders are entered all the same.
        if (d->d_type == DT_DIR) {
            if (descend)
                subfolders.emplace_back(d->d_name);
            continue;
        }
        if (d->d_type == DT_REG && hidden && !showHidden)
            continue;
        QString name = DecodeFileName(d->d_name);
        // A regular file is matched against the filter here, before its stat.
        const bool matched = d->d_type == DT_REG;
        if (matched && !m_search.takes(name))
            continue;
        if (matched && namesOnly) {
            GridRow row; // no size (-1) and no date
            row.extension = extensionOf(name);
            row.location = location;
            row.name = std::move(name);
            rows.push_back(std::move(row));
            continue;
        }
        struct stat st = {};
        const Kind kind = classify(fd, d->d_name, st);
        if (kind == Kind::Vanished)
            continue;
        if (kind == Kind::Unreadable) {
            folder.complete = false;
            break;
        }
        if (kind == Kind::Folder) {
            if (descend)
                subfolders.emplace_back(d->d_name);
            continue;
        }
        if (kind == Kind::LinkedFolder || (hidden && !showHidden) || (!matched && !m_search.takes(name)))
            continue;
        GridRow row;
        row.sizeKB = SizeInKB(static_cast<qint64>(st.st_size));
        row.extension = extensionOf(name);
        row.modifiedMs = modifiedMsOf(st);
        row.location = location;
        row.name = std::move(name);
        rows.push_back(std::move(row));
    }
    // Names of a folder not read to its end are no list of its names.
    if (entries.cut() || !folder.complete)
        folder.names.clear();
    m_order.sort(rows, [](const GridRow &row) { return row.name; });
    folder.rows = std::move(rows);
    // A folder that could not be read to its end lists no subfolders.
    if (!folder.complete)
        return;
    m_order.sort(subfolders, [](const QByteArray &name) { return DecodeFileName(name); });
    folder.subfolders.resize(subfolders.size());
    for (size_t i = 0; i < subfolders.size(); ++i)
        folder.subfolders[i].enter = std::move(subfolders[i]);
}

void FolderSearch::Reader::readFolders(int fd, WalkedFolder &folder)
{
    const QByteArray base = folder.path.endsWith('/') ? folder.path : folder.path + '/';
    const SharedText location(LocationOf(folder.path)); // one text for all the rows of the folder
    const bool descend = m_search.descend();
    std::vector<FolderEntry> found;
    FolderEntries entries(fd, m_buffer, m_stopping);
    while (const dirent64 *d = entries.next()) {
        if (isDotEntry(d->d_name) || (d->d_type != DT_DIR && d->d_type != DT_LNK && d->d_type != DT_UNKNOWN))
            continue;
        if (d->d_name[0] == '.' && !options().showHidden)
            continue;
        struct stat st = {};
        const Kind kind = classify(fd, d->d_name, st);
        if (kind == Kind::Vanished)
            continue;
        if (kind == Kind::Unreadable) {
            folder.complete = false;
            break;
        }
        if (kind == Kind::File)
            continue;
        FolderEntry entry;
        entry.folder = kind == Kind::Folder;
        entry.bytes = QByteArray(d->d_name);
        entry.name = DecodeFileName(entry.bytes);
        entry.modifiedMs = modifiedMsOf(st);
        found.push_back(std::move(entry));
    }
    // The folders read so far are listed and entered even when the rest is unread.
    m_order.sort(found, [](const FolderEntry &entry) { return entry.name; });
    folder.subfolders.resize(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        FolderEntry &entry = found[i];
        WalkedSubfolder &subfolder = folder.subfolders[i];
        if (m_search.takes(entry.name)) {
            GridRow row;
            row.isFolder = true;
            row.extension = extensionOf(entry.name);
            row.modifiedMs = entry.modifiedMs;
            row.location = location;
            row.picture = m_search.pictureFor(base + entry.bytes);
            row.name = std::move(entry.name);
            subfolder.row = std::move(row);
        }
        if (descend && entry.folder)
            subfolder.enter = std::move(entry.bytes);
    }
}

QStringList FolderSearch::ListItems(const QStringList &items)
{
    m_foundExtensions.clear();
    m_foundKeys.clear();
    m_addedTexts.clear();
    m_grid.clear();
    std::vector<GridRow> rows;
    rows.reserve(static_cast<size_t>(items.size()));
    QHash<QString, SharedText> locations; // one text for the rows of each folder
    bool folders = true;
    for (const QString &item : items) {
        const QByteArray path = EncodeFileName(item);
        struct stat st = {};
        const Kind kind = classify(AT_FDCWD, path.constData(), st);
        if (kind == Kind::Vanished || kind == Kind::Unreadable)
            continue;
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = slash <= 0 ? QByteArray("/") : path.left(slash);
        const QString location = LocationOf(folder);
        auto shared = locations.constFind(location);
        if (shared == locations.constEnd())
            shared = locations.insert(location, SharedText(location));
        GridRow row;
        row.name = DecodeFileName(path.mid(slash + 1));
        const qsizetype dot = row.name.lastIndexOf(QLatin1Char('.'));
        row.extension = sharedExtension(dot < 0 ? QString() : row.name.mid(dot + 1));
        row.modifiedMs = modifiedMsOf(st);
        row.location = *shared;
        // A link to a folder is a folder's row, as a listing of folders shows it.
        row.isFolder = kind != Kind::File;
        if (row.isFolder)
            row.picture = pictureFor(path);
        else
            row.sizeKB = SizeInKB(static_cast<qint64>(st.st_size));
        folders = folders && row.isFolder;
        addFoundExtension(row.extension);
        rows.push_back(std::move(row));
    }
    m_grid.appendRows(std::move(rows));
    postResult(folders && m_grid.count() > 0);
    return rebuiltPatterns();
}
