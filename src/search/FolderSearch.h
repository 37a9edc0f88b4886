// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/GridRows.h"
#include "search/FolderWalk.h"

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

// What a search lists, as the main window's controls stand when it starts.
struct SearchOptions
{
    bool searchFolders = false;     // `optSearchFolders` chosen rather than `optSearchFiles`
    bool showHidden = false;        // `chkShowHidden`
    bool includeSubfolders = false; // `chkSearchIncSubFlder`
    bool allowSubfolders = false;   // `AllowSubfolders`: true only for a search by the Search button
    QString filterPattern;          // the text of `cmbFilterPattern`
    QLocale locale;                 // the order of names
    bool numbersByValue = true;     // digit runs in names sort by their value
    int threads = -1;               // threads that read the folders of a recursive search:
                                    // -1 as suits the machine, 0 the calling thread alone
    bool keepFolderNames = false;   // a search of files keeps every name of each folder it read
                                    // to its end (FolderNames), listed or not
    bool namesOnly = false;         // a search of files lists the entries that their folder says
                                    // are regular files without looking at them: no size, no date
};

// The status bar panels a search writes to.
inline QString MessagePanel() { return QStringLiteral("Message"); }
inline QString FilesPanel() { return QStringLiteral("Files"); }

// The folder search: lists the files or the subfolders of a folder into rows (the grid
// model in the window), optionally through all deeper subfolders. Each folder's entries
// are listed, and its subfolders entered, in the order of their names (NameOrder); a link is listed as an
// item of its own and never entered; a folder that cannot be read ends its own listing
// silently. A recursive search reads the folders on a few threads (FolderWalk), and
// lists them, reports and yields on the calling thread exactly as one thread would.
class FolderSearch
{
public:
    // Called once per folder: lets pending user events run and returns true when the
    // user has asked to cancel (`CancelSearch`).
    using Yield = std::function<bool()>;
    // `SetStatusText` (text, panel key).
    using Status = std::function<void(const QString &text, const QString &panelKey)>;

    FolderSearch(RowSink &grid, SearchOptions options, Yield yield = {}, Status status = {});

    // The entry points: list the folder and return the rebuilt pattern list, "*.*" and
    // "*." with each extension met, in order of first appearance.
    QStringList SearchFiles(const QString &sFolder, bool bClearFirst);
    QStringList SearchFolders(const QString &sFolder, bool bClearFirst);
    // Lists exactly these items (clean absolute paths) in this order, files and folders
    // alike, with neither the filter nor the hidden rule: the items that a file manager
    // handed over. An item that is gone by now is left out. Returns the pattern list as
    // SearchFiles does.
    QStringList ListItems(const QStringList &items);

    // The recursive workers. A true clear-first flag empties the grid first.
    void ListFiles(const QString &sFolder, bool bClearFirst);
    void ListFolders(const QString &sFolder, bool bClearFirst);

    // Adds an extension to `FoundExtensions` unless it is blank or already there
    // (compared without regard to case; the form met first stays).
    void AddExtension(const QString &sExtension);
    const QStringList &FoundExtensions() const { return m_foundExtensions; }

    // A folder of the search that could not be read (its own items are not listed).
    struct UnreadableFolder
    {
        QString path;  // no trailing "/" except for the root
        int error = 0; // the system's reason (errno)
    };
    // The folders met so far that could not be read, in the order of the listing.
    const std::vector<UnreadableFolder> &UnreadableFolders() const { return m_unreadable; }
    // With keepFolderNames: the names of each folder read to its end, every entry but "."
    // and "..", as the system gave them and each ended by a NUL, keyed by the folder as
    // its rows' location names it.
    QHash<QString, QByteArray> &FolderNames() { return m_folderNames; }

    bool CancelSearch() const { return m_cancel; }
    void setCancelSearch(bool cancel) { m_cancel = cancel; }

private:
    class Reader; // reads one folder into rows, on whichever thread of the walk

    RowSink &m_grid;
    SearchOptions m_options;
    Yield m_yield;
    Status m_status;
    QStringList m_specs;
    bool m_matchAll = true;
    bool m_cancel = false;
    QStringList m_foundExtensions;
    QSet<QString> m_foundKeys;
    std::mutex m_extensionsMutex;             // the readers share m_extensions
    QHash<QString, SharedText> m_extensions; // never shrinks: its texts stay where they are
    QSet<const QString *> m_addedTexts;       // the shared texts offered to AddExtension
    QString m_trashFolder;
    QString m_documentsFolder;
    std::unique_ptr<FolderWalk> m_walk;       // the folders of the running search
    std::vector<UnreadableFolder> m_unreadable;
    QHash<QString, QByteArray> m_folderNames;

    void walk(const QString &sFolder, bool clearFirst, bool folders);
    std::unique_ptr<WalkReader> makeReader(bool folders);
    // List a folder that the walk reads and its subfolders; true when every folder of
    // the tree was waited for (none was left out by a cancel), so that it can be freed.
    bool listFiles(WalkedFolder &folder, bool clearFirst);
    bool listFolders(WalkedFolder &folder, bool clearFirst);
    bool begin(const QByteArray &folder, bool clearFirst);
    void noteUnread(const WalkedFolder &folder);
    bool descend() const { return m_options.allowSubfolders && m_options.includeSubfolders; }
    bool takes(const QString &name) const;
    bool yieldToEvents();
    void postResult(bool folders);
    QStringList rebuiltPatterns();
    SharedText sharedExtension(const QString &extension);
    void addFoundExtension(const SharedText &extension);
    FolderPicture pictureFor(const QByteArray &path) const;
};

