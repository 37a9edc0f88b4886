// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Threads.h"
#include "search/GridRow.h"

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <dirent.h>

class KeptFolder;
struct WalkedFolder;

// An entry of a read folder that stands among the folder's items in name order: its
// own row (a listing of folders shows one) and the subfolder the walk enters for it.
struct WalkedSubfolder
{
    std::optional<GridRow> row;
    QByteArray enter;                     // the name to enter; empty when it is not entered
    std::unique_ptr<WalkedFolder> folder; // the folder entered, made by the walk
};

// One folder of a walk: where it is, and what reading it gave.
//
// A folder passes from hand to hand under the walk's lock: the reader of the folder above
// makes it and hands it over by queuing it; the thread that claims it (m_claimed) reads
// it; the caller takes it once wait() has seen m_done. Each field below is written by one
// hand only and read by the next once it has been handed on.
struct WalkedFolder
{
    QByteArray path; // set by its maker: the start folder as given, or the folder above's path, the name and "/"

    // Filled by the thread that reads the folder; the caller's once wait() has returned.
    bool opened = false;
    int openError = 0;    // the system's reason (errno) when it could not be opened
    bool complete = true; // false when an entry could not be looked at: the rest is unread
    std::vector<GridRow> rows;                // the items listed before the subfolders
    std::vector<WalkedSubfolder> subfolders; // in name order
    QByteArray names; // every entry's name, each ended by a NUL, when the search keeps them

private:
    friend class FolderWalk;
    QByteArray m_name;                      // set by its maker: relative to the folder above
    WalkedFolder *m_parent = nullptr;       // set by its maker
    WalkedFolder *m_anchorFolder = nullptr; // set by its maker: the folder above whose descriptor opens this one
    std::shared_ptr<KeptFolder> m_anchor;   // set by its maker, let go by its reader
    bool m_claimed = false; // under the walk's lock: a thread reads it, or has read it
    bool m_done = false;    // under the walk's lock: its reading has ended
    size_t m_items = 0;     // under the walk's lock: rows and subfolders, while they wait for the caller
};

// Reads one open folder of a walk. Each thread of a walk has its own reader, so that
// what a reader keeps (a collator, caches) is never shared between threads.
class WalkReader
{
public:
    virtual ~WalkReader() = default;
    // Fills rows, subfolders and complete of an opened folder; fd stays the walk's.
    // `stopping` is set when the walk is stopped (see FolderEntries).
    virtual void read(int fd, WalkedFolder &folder, const std::atomic<bool> &stopping) = 0;
};

// The entries of an open folder, read in large batches straight from the system.
class FolderEntries
{
public:
    // A set `stopping` ends the entries at the next batch: a stopped walk shows nothing
    // of a folder it was reading, and a folder of a million entries would hold it up.
    FolderEntries(int fd, std::vector<char> &buffer, const std::atomic<bool> *stopping = nullptr)
        : m_fd(fd), m_buffer(buffer), m_stopping(stopping)
    {
    }
    // The next entry, or nullptr at the end (or when the folder can no longer be read).
    const dirent64 *next();
    // The entries ended before the folder's end: the walk was stopped, or the system
    // could not read on.
    bool cut() const { return m_cut; }

private:
    int m_fd;
    std::vector<char> &m_buffer;
    const std::atomic<bool> *m_stopping;
    size_t m_size = 0;
    size_t m_at = 0;
    bool m_cut = false;
};

// Reads a tree of folders on a few threads while the calling thread takes the folders
// in the order the listing shows them: it waits for each folder it comes to, and gets
// the same folders, rows and order whatever the threads did first. The threads read
// ahead in about that order, so the folders the caller needs next are ready first, and
// only so far ahead that a bounded number of rows waits for the caller; a folder that
// no thread has come to yet the calling thread reads itself.
//
// Each folder is opened relative to an open folder above it and never through a link,
// so that no long path is handed to the system and a folder swapped for a link while the
// walk runs is not entered; the start folder may be a link. A folder stays open only
// while a subfolder still has to be opened from it, and only as many stay open as the
// process's limit of open files leaves room for: past that a folder is opened name by
// name from the nearest open folder above it.
class FolderWalk
{
public:
    using MakeReader = std::function<std::unique_ptr<WalkReader>()>;

    // threads 0 reads every folder on the calling thread, as it is waited for. A walk
    // starts a few of its threads at once and the rest only while folders wait for one.
    FolderWalk(const QByteArray &start, MakeReader makeReader, int threads);
    ~FolderWalk();
    FolderWalk(const FolderWalk &) = delete;
    FolderWalk &operator=(const FolderWalk &) = delete;

    // The threads that suit a walk from `start`: on a local disk a few, none on a single
    // processor; on a share, whose every call waits for an answer, many whatever the
    // processors (Threads::CallsWait).
    static int DefaultThreads(const QByteArray &start);

    WalkedFolder &root() { return m_root; }

    // Waits until the folder has been read, or reads it. After stop() a folder that was
    // not read stays unopened.
    void wait(WalkedFolder &folder);

    // Ends the reading: no further folder is read. Returns once every thread is done.
    void stop();

    // Frees a subfolder's tree, once the caller has waited for every folder in it.
    static void release(WalkedSubfolder &subfolder) { subfolder.folder.reset(); }

private:
    std::atomic<int> m_kept{0}; // open folders kept for their subfolders; outlives every folder
    WalkedFolder m_root;
    MakeReader m_makeReader;                 // called by each thread once, as it starts
    bool m_inline;                           // no threads: read on the calling thread alone
    std::unique_ptr<WalkReader> m_ownReader; // the calling thread's
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_folderDone;
    std::vector<WalkedFolder *> m_pending; // under m_mutex: the last is read next
    qsizetype m_free = 0;                  // under m_mutex: threads started that read no folder now
    size_t m_mostThreads = 0;              // the calling thread's: the most the walk may start
    size_t m_waiting = 0;                  // under m_mutex: rows and subfolders read that the caller has not taken
    bool m_stopped = false;                // under m_mutex
    std::atomic<bool> m_stopping{false}; // m_stopped, for the readers without the lock
    int m_keepLimit = 1;                 // set before any thread starts
    Threads::Crew m_threads;             // the calling thread's: started here, joined by stop()

    void work();
    void startThreads(std::unique_lock<std::mutex> &lock);
    void readFolder(WalkedFolder &folder, WalkReader &reader, std::vector<WalkedFolder *> &made);
    int open(const WalkedFolder &folder) const;
    std::shared_ptr<KeptFolder> keep(int fd);
};
