// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FolderSearch.h"

#include <QCoreApplication>

#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "search/SearchPattern.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString cleanFolder(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(path);
}

} // namespace

FolderSearch::FolderSearch(RowSink &grid, SearchOptions options, Yield yield, Status status)
    : m_grid(grid)
    , m_options(std::move(options))
    , m_yield(std::move(yield))
    , m_status(std::move(status))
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
    walk(sFolder, bClearFirst, false);
}

void FolderSearch::ListFolders(const QString &sFolder, bool bClearFirst)
{
    walk(sFolder, bClearFirst, true);
}

void FolderSearch::walk(const QString &sFolder, bool clearFirst, bool folders)
{
    const QByteArray start = EncodeFileName(sFolder);
    const int threads = !descend() ? 0 : m_options.threads < 0 ? FolderWalk::DefaultThreads(start) : m_options.threads;
    m_walk = std::make_unique<FolderWalk>(start, [this, folders] { return makeReader(folders); }, threads);
    if (folders)
        listFolders(m_walk->root(), clearFirst);
    else
        listFiles(m_walk->root(), clearFirst);
    m_walk.reset();
}

bool FolderSearch::begin(const QByteArray &folder, bool clearFirst)
{
    if (m_cancel)
        return false;
    if (m_status)
        m_status(QCoreApplication::translate("FolderSearch", "Searching %1").arg(ShownFileName(DecodeFileName(folder))), MessagePanel());
    if (clearFirst)
        m_grid.clear();
    return true;
}

void FolderSearch::noteUnread(const WalkedFolder &folder)
{
    // A folder left out by a cancel was never tried.
    if (folder.openError != 0)
        m_unreadable.push_back({LocationOf(folder.path), folder.openError});
}

bool FolderSearch::takes(const QString &name) const
{
    return m_matchAll || MatchesPattern(name, m_specs);
}

bool FolderSearch::yieldToEvents()
{
    if (m_yield && m_yield())
        m_cancel = true;
    if (m_cancel && m_walk)
        m_walk->stop(); // no folder that the search will not list is read
    return m_cancel;
}

void FolderSearch::postResult(bool folders)
{
    const int n = m_grid.count();
    if (m_status) {
        if (n >= 1)
            m_status((folders ? QCoreApplication::translate("FolderSearch", "%1 folder(s) found")
                              : QCoreApplication::translate("FolderSearch", "%1 file(s) found"))
                         .arg(n),
                     FilesPanel());
        else
            m_status(folders ? QCoreApplication::translate("FolderSearch", "No folder found") : QCoreApplication::translate("FolderSearch", "No file found"), FilesPanel());
    }
    if (n >= 1)
        m_grid.setAllChecked(true);
    if (m_status)
        m_status(QCoreApplication::translate("FolderSearch", "Done"), MessagePanel());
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

// The rows of one extension share its text, whichever thread made them.
SharedText FolderSearch::sharedExtension(const QString &extension)
{
    const std::lock_guard lock(m_extensionsMutex);
    const auto found = m_extensions.constFind(extension);
    if (found != m_extensions.constEnd())
        return *found;
    const SharedText shared(extension);
    m_extensions.insert(extension, shared);
    return shared;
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

bool FolderSearch::listFiles(WalkedFolder &folder, bool clearFirst)
{
    if (!begin(folder.path, clearFirst))
        return false;
    m_walk->wait(folder);
    if (!folder.opened) {
        noteUnread(folder);
        return true;
    }
    for (const GridRow &row : folder.rows)
        addFoundExtension(row.extension);
    if (m_options.keepFolderNames && folder.complete && !folder.names.isEmpty())
        m_folderNames.insert(LocationOf(folder.path), std::exchange(folder.names, {}));
    m_grid.appendRows(std::exchange(folder.rows, {}));
    if (!folder.complete)
        return true;
    yieldToEvents();
    bool waited = true;
    for (WalkedSubfolder &subfolder : folder.subfolders) {
        if (!subfolder.folder)
            continue;
        if (listFiles(*subfolder.folder, false))
            FolderWalk::release(subfolder);
        else
            waited = false;
    }
    postResult(false);
    return waited;
}

bool FolderSearch::listFolders(WalkedFolder &folder, bool clearFirst)
{
    if (!begin(folder.path, clearFirst))
        return false;
    m_walk->wait(folder);
    if (!folder.opened) {
        noteUnread(folder);
        return true;
    }
    bool waited = true;
    for (WalkedSubfolder &subfolder : folder.subfolders) {
        if (subfolder.row) {
            addFoundExtension(subfolder.row->extension);
            std::vector<GridRow> rows;
            rows.push_back(std::move(*subfolder.row));
            subfolder.row.reset();
            m_grid.appendRows(std::move(rows));
        }
        yieldToEvents();
        // Depth first: each folder stands directly above its own subfolders.
        if (!subfolder.folder)
            continue;
        if (listFolders(*subfolder.folder, false))
            FolderWalk::release(subfolder);
        else
            waited = false;
    }
    if (folder.complete)
        postResult(true);
    return waited;
}
