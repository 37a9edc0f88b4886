#include "engine/ApplyUndo.h"

#include "engine/RenameFile.h"
#include "engine/RenameList.h"
#include "log/RenameLog.h"
#include "platform/FileNames.h"
#include "search/FileGridModel.h"
#include "search/SearchPattern.h"

#include <QHash>
#include <QSet>

#include <sys/stat.h>

namespace {

// Folders renamed during one run, so that items inside them are found where they now
// lie. Keys are folder paths as the run found them when it started; values the folder's
// new name. Resolving walks a path from the root and renames each level that was
// renamed, so the order in which parents and children were renamed does not matter.
class RenamedFolders
{
public:
    void add(const QString &oldPath, const QString &newName) { m_names.insert(oldPath, newName); }

    QString resolve(const QString &folder) const
    {
        if (m_names.isEmpty() || !folder.startsWith(QLatin1Char('/')))
            return folder;
        QString original;
        QString current;
        for (const QStringView part : QStringView(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            original += QLatin1Char('/');
            original += part;
            const auto renamed = m_names.constFind(original);
            current += QLatin1Char('/');
            current += renamed == m_names.cend() ? part.toString() : *renamed;
        }
        return current.isEmpty() ? QStringLiteral("/") : current;
    }

private:
    QHash<QString, QString> m_names;
};

// Finds the row that shows an entry's item. Rows are found by their identity, so that
// sorting or moving rows between Preview and a run marks the right ones. A listing made
// since (a Re&fresh between Apply and Undo) has rows of its own: an entry whose row is
// gone is found by the path its item had when the run started, so that the new listing
// shows the item's real name afterwards. Both lookups are built once, before the run
// renames anything, as a run does not reorder rows.
class RowFinder
{
public:
    RowFinder(const FileGridModel &grid, const CFiles &list, bool undo)
    {
        m_ids.reserve(grid.count());
        for (int i = 0; i < grid.count(); ++i)
            m_ids.insert(grid.row(i).id, i);
        for (qint32 k = 1; k <= list.Count(); ++k) {
            if (!m_ids.contains(list.Item(k).RowId())) {
                buildPaths(grid, list, undo);
                break;
            }
        }
    }

    int find(const CFile &f, const QString &nameNow) const
    {
        const int pos = m_ids.value(f.RowId(), -1);
        if (pos >= 0 || m_paths.isEmpty())
            return pos;
        return m_paths.value(LogPath(f.Folder(), nameNow), -1);
    }

private:
    QHash<quint64, int> m_ids;
    QHash<QString, int> m_paths;

    void buildPaths(const FileGridModel &grid, const CFiles &list, bool undo)
    {
        // Only the rows that an entry without its row could mean are worth a path.
        QSet<QString> wanted;
        for (qint32 k = 1; k <= list.Count(); ++k) {
            const CFile &f = list.Item(k);
            if (!m_ids.contains(f.RowId()))
                wanted.insert(LogPath(f.Folder(), undo ? f.NewFile() : f.OriginalFile()));
        }
        for (int i = 0; i < grid.count(); ++i) {
            const QString path = RowPath(grid.row(i));
            if (wanted.contains(path))
                m_paths.insert(path, i);
        }
    }
};

bool isFolder(const QString &path)
{
    struct stat st {};
    return ::lstat(EncodeFileName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Moves every row's location to where its folder now lies.
void followRenamedFolders(FileGridModel &grid, const RenamedFolders &folders)
{
    for (int i = 0; i < grid.count(); ++i) {
        const QString moved = folders.resolve(grid.row(i).location);
        if (moved != grid.row(i).location)
            grid.setLocation(i, moved);
    }
}

// Shows an item's name after a rename; its extension and type follow the name, so that a
// later rename method keeps the item's real extension.
void showName(FileGridModel &grid, int pos, const QString &name)
{
    grid.setName(pos, name, GetExtension(name));
}

struct OneRename
{
    QString folder;   // the folder the item lies in now
    bool ok = false;
    QString errorText;
};

// Renames one entry from `from` to `to` in its folder as it now lies, and records a
// renamed folder.
OneRename renameEntry(const QString &recordedFolder, const QString &from, const QString &to, const GridRow *row,
                      RenamedFolders &folders)
{
    OneRename r;
    r.folder = folders.resolve(recordedFolder);
    const RenameOutcome outcome = RenameFile(r.folder, from, to);
    r.ok = outcome.ok;
    r.errorText = outcome.errorText;
    if (r.ok && from != to) {
        const QString newPath = LogPath(r.folder, to);
        if (row ? row->isFolder : isFolder(newPath))
            folders.add(LogPath(recordedFolder, from), to);
    }
    return r;
}

} // namespace

RenameRunCounts ApplyRenameList(CFiles &list, FileGridModel &grid, RenameLogBuilder *log)
{
    RenameRunCounts counts;
    const RowFinder rows(grid, list, false);
    RenamedFolders folders;
    std::vector<QString> recordedFolders; // each kept entry's folder as it was found
    recordedFolders.reserve(static_cast<size_t>(list.Count()));

    qint32 i = 1;
    while (i <= list.Count()) {
        CFile &f = list.Item(i);
        const int pos = rows.find(f, f.OriginalFile());
        const GridRow *row = pos >= 0 ? &grid.row(pos) : nullptr;
        const OneRename r = renameEntry(f.Folder(), f.OriginalFile(), f.NewFile(), row, folders);
        const QString oldPath = LogPath(r.folder, f.OriginalFile());
        const QString newPath = LogPath(r.folder, f.NewFile());
        if (r.ok) {
            if (log)
                log->addRenamed(oldPath, newPath);
            ++counts.successCount;
            if (pos >= 0) {
                showName(grid, pos, f.NewFile());
                grid.setOutcome(pos, RowOutcome::Renamed);
            }
            recordedFolders.push_back(f.Folder());
            ++i;
        } else {
            if (log)
                log->addFailed(oldPath, newPath, r.errorText);
            ++counts.failCount;
            if (pos >= 0)
                grid.setOutcome(pos, RowOutcome::RenameError);
            list.Remove(i);
        }
    }

    // Every entry now records the folder its item really lies in, for Undo.
    for (qint32 k = 1; k <= list.Count(); ++k)
        list.Item(k).setFolder(folders.resolve(recordedFolders[static_cast<size_t>(k - 1)]));
    followRenamedFolders(grid, folders);
    return counts;
}

RenameRunCounts UndoRenameList(CFiles &list, FileGridModel &grid)
{
    RenameRunCounts counts;
    const RowFinder rows(grid, list, true);
    RenamedFolders folders;
    std::vector<QString> recordedFolders;
    recordedFolders.reserve(static_cast<size_t>(list.Count()));

    // Last renamed, first renamed back: when Apply moved one file out of the way and
    // another into its name, undoing in reverse frees each name before it is needed.
    for (qint32 i = 1; i <= list.Count(); ++i)
        recordedFolders.push_back(list.Item(i).Folder());
    for (qint32 i = list.Count(); i >= 1; --i) {
        CFile &f = list.Item(i);
        const int pos = rows.find(f, f.NewFile());
        const GridRow *row = pos >= 0 ? &grid.row(pos) : nullptr;
        const OneRename r = renameEntry(f.Folder(), f.NewFile(), f.OriginalFile(), row, folders);
        if (r.ok) {
            ++counts.successCount;
            if (pos >= 0) {
                showName(grid, pos, f.OriginalFile());
                grid.setOutcome(pos, RowOutcome::Undone);
            }
        } else {
            ++counts.failCount;
            if (pos >= 0)
                grid.setOutcome(pos, RowOutcome::UndoError);
        }
    }
    for (qint32 k = 1; k <= list.Count(); ++k)
        list.Item(k).setFolder(folders.resolve(recordedFolders[static_cast<size_t>(k - 1)]));
    followRenamedFolders(grid, folders);
    return counts;
}
