#include "search/FolderSearch.h"

#include "platform/FileNames.h"
#include "search/SearchPattern.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

struct FolderSearch::Entry
{
    QByteArray bytes;    // the name as the system returned it
    QString name;        // the same name as text (DecodeFileName)
    bool folder = false; // a real folder, entered by a recursive search
    struct stat st {};
};

namespace {

// An open folder, closed on every way out. A subfolder is opened relative to the folder
// above it and never through a link, so that a folder swapped for a link while the search
// runs is not entered; the start folder may be a link.
class FolderHandle
{
public:
    FolderHandle(int parentFd, const char *name)
        : m_fd(name[0] == '\0' ? -1
                                : ::openat(parentFd, name,
                                           O_RDONLY | O_DIRECTORY | O_CLOEXEC | (parentFd == AT_FDCWD ? 0 : O_NOFOLLOW)))
    {
    }
    ~FolderHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads the entries of an open folder once; the folder's own descriptor stays open for
// looking at the entries and entering the subfolders.
class FolderReader
{
public:
    explicit FolderReader(const FolderHandle &folder)
        : m_dir(openDir(folder.fd()))
    {
    }
    ~FolderReader()
    {
        if (m_dir)
            ::closedir(m_dir);
    }
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    bool isOpen() const { return m_dir != nullptr; }
    const dirent *next() { return ::readdir(m_dir); }

private:
    DIR *m_dir;

    static DIR *openDir(int fd)
    {
        if (fd < 0)
            return nullptr;
        const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (own < 0)
            return nullptr;
        DIR *dir = ::fdopendir(own);
        if (!dir)
            ::close(own);
        return dir;
    }
};

bool isDotEntry(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

enum class Kind { File, Folder, LinkedFolder, Vanished, Unreadable };

// What an entry is; `st` receives its properties (a link's target where it resolves).
// An entry that another program removed after the folder was read is Vanished: it is
// no item any more, and the rest of the folder is still there to list.
Kind classify(int dirFd, const dirent *entry, struct stat &st)
{
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Vanished : Kind::Unreadable;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    if (S_ISLNK(st.st_mode)) {
        struct stat target {};
        if (::fstatat(dirFd, entry->d_name, &target, 0) == 0) {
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

QString cleanFolder(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(path);
}

} // namespace

QString LocationOf(const QByteArray &folderPath)
{
    QByteArray path = folderPath;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return DecodeFileName(path);
}

FolderSearch::FolderSearch(FileGridModel &grid, SearchOptions options, Yield yield, Status status)
    : m_grid(grid)
    , m_options(std::move(options))
    , m_yield(std::move(yield))
    , m_status(std::move(status))
    , m_order(m_options.numbersByValue, m_options.locale)
{
    const QString trimmed = m_options.filterPattern.trimmed();
    m_matchAll = trimmed.isEmpty() || trimmed == QLatin1String("*.*");
    m_specs = SplitPattern(m_options.filterPattern);
    m_trashFolder = cleanFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                + QStringLiteral("/Trash"));
    const QString documents = cleanFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Without a documents folder of its own the system names the home folder; that is
    // no documents folder.
    if (documents != cleanFolder(QDir::homePath()))
        m_documentsFolder = documents;
}

QStringList FolderSearch::SearchFiles(const QString &sFolder, bool bClearFirst)
{
    m_foundExtensions.clear();
    m_foundKeys.clear();
    m_addedTexts.clear();
    ListFiles(sFolder, bClearFirst);
    return rebuiltPatterns();
}

QStringList FolderSearch::SearchFolders(const QString &sFolder, bool bClearFirst)
{
    m_foundExtensions.clear();
    m_foundKeys.clear();
    m_addedTexts.clear();
    ListFolders(sFolder, bClearFirst);
    return rebuiltPatterns();
}

QStringList FolderSearch::rebuiltPatterns()
{
    QStringList patterns{QStringLiteral("*.*")};
    for (const QString &extension : std::as_const(m_foundExtensions))
        patterns.append(QStringLiteral("*.") + extension);
    m_foundExtensions.clear();
    m_foundKeys.clear();
    m_addedTexts.clear();
    return patterns;
}

void FolderSearch::AddExtension(const QString &sExtension)
{
    if (sExtension.trimmed().isEmpty())
        return;
    const QString key = sExtension.toCaseFolded();
    if (m_foundKeys.contains(key))
        return;
    m_foundKeys.insert(key);
    m_foundExtensions.append(sExtension);
}

void FolderSearch::ListFiles(const QString &sFolder, bool bClearFirst)
{
    const QByteArray folder = EncodeFileName(sFolder);
    listFiles(AT_FDCWD, folder.constData(), folder, bClearFirst);
}

void FolderSearch::ListFolders(const QString &sFolder, bool bClearFirst)
{
    const QByteArray folder = EncodeFileName(sFolder);
    listFolders(AT_FDCWD, folder.constData(), folder, bClearFirst);
}

bool FolderSearch::begin(const QByteArray &folder, bool clearFirst)
{
    if (m_cancel)
        return false;
    if (m_status)
        m_status(QStringLiteral("Searching ") + ShownFileName(DecodeFileName(folder)), MessagePanel());
    if (clearFirst)
        m_grid.clear();
    return true;
}

bool FolderSearch::takes(const QString &name) const
{
    return m_matchAll || MatchesPattern(name, m_specs);
}

bool FolderSearch::yieldToEvents()
{
    if (m_yield && m_yield())
        m_cancel = true;
    return m_cancel;
}

void FolderSearch::postResult()
{
    const int n = m_grid.count();
    const bool folders = m_options.searchFolders;
    if (m_status) {
        if (n >= 1)
            m_status(QString::number(n) + (folders ? QStringLiteral(" folder(s) found") : QStringLiteral(" file(s) found")),
                     FilesPanel());
        else
            m_status(folders ? QStringLiteral("No folder found") : QStringLiteral("No file found"), FilesPanel());
    }
    if (n >= 1)
        m_grid.setAllChecked(true);
    if (m_status)
        m_status(QStringLiteral("Done"), MessagePanel());
}

// The rows of one extension share its text, so each shared text is offered once per
// search instead of once per row (AddExtension would turn every repeat away).
void FolderSearch::addFoundExtension(const SharedText &extension)
{
    const QString *text = &extension.text();
    if (m_addedTexts.contains(text))
        return;
    m_addedTexts.insert(text);
    AddExtension(*text);
}

// The rows of one extension share its text.
SharedText FolderSearch::sharedExtension(const QString &name)
{
    const QString extension = GetExtension(name);
    const auto found = m_extensions.constFind(extension);
    if (found != m_extensions.constEnd())
        return *found;
    const SharedText shared(extension);
    m_extensions.insert(extension, shared);
    return shared;
}

GridRow FolderSearch::fileRow(const Entry &entry, const SharedText &location)
{
    GridRow row;
    row.name = entry.name;
    row.sizeKB = SizeInKB(static_cast<qint64>(entry.st.st_size));
    row.extension = sharedExtension(entry.name);
    row.modifiedMs = modifiedMsOf(entry.st);
    row.location = location;
    return row;
}

GridRow FolderSearch::folderRow(const Entry &entry, const SharedText &location, const QByteArray &path)
{
    GridRow row;
    row.name = entry.name;
    row.isFolder = true;
    row.extension = sharedExtension(entry.name);
    row.modifiedMs = modifiedMsOf(entry.st);
    row.location = location;
    row.picture = pictureFor(path);
    return row;
}

FolderPicture FolderSearch::pictureFor(const QByteArray &path) const
{
    const QString folder = DecodeFileName(path);
    if (!m_trashFolder.isEmpty() && folder == m_trashFolder)
        return FolderPicture::RecycleBin;
    if (!m_documentsFolder.isEmpty() && folder == m_documentsFolder)
        return FolderPicture::MyDocuments;
    return FolderPicture::FileFolder;
}

void FolderSearch::listFiles(int parentFd, const char *name, const QByteArray &folder, bool clearFirst)
{
    if (!begin(folder, clearFirst))
        return;
    const QByteArray base = folder.endsWith('/') ? folder : folder + '/';
    const SharedText location(LocationOf(folder)); // one text for all the rows of the folder
    std::vector<QByteArray> subfolders;
    std::vector<GridRow> rows;
    bool complete = true;
    const FolderHandle handle(parentFd, name);
    {
        FolderReader reader(handle);
        if (!reader.isOpen())
            return;
        while (const dirent *d = reader.next()) {
            if (isDotEntry(d->d_name))
                continue;
            const bool hidden = d->d_name[0] == '.';
            // Most entries say what they are: a folder or an unwanted file needs no
            // further look. Hidden folders are entered all the same.
            if (d->d_type == DT_DIR) {
                if (descend())
                    subfolders.emplace_back(d->d_name);
                continue;
            }
            if (d->d_type == DT_REG && hidden && !m_options.showHidden)
                continue;
            Entry entry;
            entry.name = DecodeFileName(d->d_name);
            if (d->d_type == DT_REG && !takes(entry.name))
                continue;
            const Kind kind = classify(handle.fd(), d, entry.st);
            if (kind == Kind::Vanished)
                continue;
            if (kind == Kind::Unreadable) {
                complete = false;
                break;
            }
            if (kind == Kind::Folder) {
                if (descend())
                    subfolders.emplace_back(d->d_name);
                continue;
            }
            if (kind == Kind::LinkedFolder || (hidden && !m_options.showHidden) || !takes(entry.name))
                continue;
            rows.push_back(fileRow(entry, location));
        }
    }
    m_order.sort(rows, [](const GridRow &row) { return row.name; });
    m_order.sort(subfolders, [](const QByteArray &name) { return DecodeFileName(name); });
    for (const GridRow &row : rows)
        addFoundExtension(row.extension);
    m_grid.appendRows(std::move(rows));
    if (!complete)
        return;
    yieldToEvents();
    for (const QByteArray &subfolder : subfolders)
        listFiles(handle.fd(), subfolder.constData(), base + subfolder + '/', false);
    postResult();
}

void FolderSearch::listFolders(int parentFd, const char *name, const QByteArray &folder, bool clearFirst)
{
    if (!begin(folder, clearFirst))
        return;
    const QByteArray base = folder.endsWith('/') ? folder : folder + '/';
    const SharedText location(LocationOf(folder)); // one text for all the rows of the folder
    std::vector<Entry> entries;
    bool complete = true;
    const FolderHandle handle(parentFd, name);
    {
        FolderReader reader(handle);
        if (!reader.isOpen())
            return;
        while (const dirent *d = reader.next()) {
            if (isDotEntry(d->d_name) || (d->d_type != DT_DIR && d->d_type != DT_LNK && d->d_type != DT_UNKNOWN))
                continue;
            if (d->d_name[0] == '.' && !m_options.showHidden)
                continue;
            Entry entry;
            const Kind kind = classify(handle.fd(), d, entry.st);
            if (kind == Kind::Vanished)
                continue;
            if (kind == Kind::Unreadable) {
                complete = false;
                break;
            }
            if (kind == Kind::File)
                continue;
            entry.folder = kind == Kind::Folder;
            entry.bytes = QByteArray(d->d_name);
            entry.name = DecodeFileName(entry.bytes);
            entries.push_back(std::move(entry));
        }
    }
    m_order.sort(entries, [](const Entry &entry) { return entry.name; });
    for (const Entry &entry : entries) {
        const QByteArray path = base + entry.bytes;
        if (takes(entry.name)) {
            GridRow row = folderRow(entry, location, path);
            addFoundExtension(row.extension);
            m_grid.appendRows({std::move(row)});
        }
        yieldToEvents();
        // Depth first: each folder stands directly above its own subfolders.
        if (descend() && entry.folder)
            listFolders(handle.fd(), entry.bytes.constData(), path + '/', false);
    }
    if (complete)
        postResult();
}
