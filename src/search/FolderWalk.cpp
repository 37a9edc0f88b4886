// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FolderWalk.h"

#include <cerrno>

#include <algorithm>
#include <utility>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// A folder kept open for the subfolders still to be opened from it; it closes when the
// last of them has been opened.
class KeptFolder
{
public:
    KeptFolder(int fd, std::atomic<int> &kept) : m_fd(fd), m_kept(kept) { ++m_kept; }
    ~KeptFolder()
    {
        ::close(m_fd);
        --m_kept;
    }
    KeptFolder(const KeptFolder &) = delete;
    KeptFolder &operator=(const KeptFolder &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
    std::atomic<int> &m_kept;
};

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr size_t EntriesBuffer = 32 * 1024;
// How many rows (and subfolders) the threads read ahead of the caller at most: a few
// megabytes, however large the tree and however slowly the caller takes them.
constexpr size_t ItemsAhead = 32 * 1024;
// The threads a walk starts at once; any more start only while folders wait for them.
constexpr size_t FirstThreads = 6;

int openFiles()
{
    int count = 0;
    if (DIR *dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

// How many folders a walk keeps open: half of the room that the process's limit of open
// files leaves now, so that the rest of the program, and each thread's folder being
// read, always find room. A deep tree past that opens its folders name by name.
int keepLimit(int threads)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1024;
    const long room = static_cast<long>(limit.rlim_cur) - openFiles() - 2L * threads - 16;
    return static_cast<int>(std::clamp(room / 2, 1L, 1024L));
}

} // namespace

const dirent64 *FolderEntries::next()
{
    if (m_at >= m_size) {
        if (m_stopping && m_stopping->load(std::memory_order_relaxed)) {
            m_cut = true;
            return nullptr;
        }
        if (m_buffer.size() < EntriesBuffer)
            m_buffer.resize(EntriesBuffer);
        const ssize_t got = ::getdents64(m_fd, m_buffer.data(), m_buffer.size());
        if (got <= 0) {
            m_cut = got < 0;
            return nullptr;
        }
        m_size = static_cast<size_t>(got);
        m_at = 0;
    }
    const auto *entry = reinterpret_cast<const dirent64 *>(m_buffer.data() + m_at);
    m_at += entry->d_reclen;
    return entry;
}

FolderWalk::FolderWalk(const QByteArray &start, MakeReader makeReader, int threads)
    : m_makeReader(std::move(makeReader))
    , m_inline(threads <= 0)
    , m_mostThreads(size_t(std::max(threads, 0)))
    , m_keepLimit(keepLimit(std::max(threads, 1)))
{
    m_root.path = start;
    m_root.m_name = start;
    m_ownReader = m_makeReader();
    if (m_inline)
        return;
    m_pending.push_back(&m_root);
    // When the system has no thread to spare, the threads that run read ahead, and the
    // calling thread reads every folder that none has come to (with none, all of them).
    const size_t first = std::min(m_mostThreads, FirstThreads);
    m_free = qsizetype(first); // before any thread runs
    const size_t started = m_threads.start(first, [this](size_t) { work(); });
    if (started < first) {
        const std::lock_guard lock(m_mutex);
        m_free -= qsizetype(first - started);
        m_mostThreads = started;
    }
}

void FolderWalk::startThreads(std::unique_lock<std::mutex> &lock)
{
    // Only the calling thread starts threads (it owns the crew): one for each folder that
    // waits for a thread while none is free, up to the walk's most.
    const size_t running = m_threads.size();
    if (running >= m_mostThreads || m_stopped || qsizetype(m_pending.size()) <= m_free)
        return;
    const size_t more = std::min(m_mostThreads - running, size_t(qsizetype(m_pending.size()) - m_free));
    m_free += qsizetype(more);
    lock.unlock();
    const size_t started = m_threads.start(more, [this](size_t) { work(); }, running);
    lock.lock();
    if (started < more) {
        m_free -= qsizetype(more - started);
        m_mostThreads = m_threads.size(); // the system has no more to give
    }
}

FolderWalk::~FolderWalk()
{
    stop();
}

int FolderWalk::DefaultThreads(const QByteArray &start)
{
    // On a share each folder's reading waits mostly for the answers, and the folders in
    // flight set the pace. On a local disk, on one processor a thread of its own only adds
    // switches between the two (a quarter slower with 32); past a few, the threads wait
    // for the file system's locks.
    if (Threads::CallsWait(start))
        return Threads::kMostWaitingThreads;
    constexpr int kMostThreads = 6;
    return Threads::Processors() <= 1 ? 0 : std::min(Threads::Processors(), kMostThreads);
}

void FolderWalk::wait(WalkedFolder &folder)
{
    std::unique_lock lock(m_mutex);
    if (!m_inline)
        startThreads(lock);
    if (!folder.m_claimed && !m_stopped) {
        // No thread has come to it yet: it is read here, and no thread may meet it later
        // (the caller frees it once listed). It is near the end, where the next are.
        folder.m_claimed = true;
        const auto pending = std::find(m_pending.rbegin(), m_pending.rend(), &folder);
        if (pending != m_pending.rend())
            m_pending.erase(std::next(pending).base());
        lock.unlock();
        std::vector<WalkedFolder *> made;
        readFolder(folder, *m_ownReader, made);
        lock.lock();
        folder.m_done = true;
        if (!m_inline && !made.empty()) {
            m_pending.insert(m_pending.end(), made.rbegin(), made.rend());
            m_workReady.notify_all();
        }
        return;
    }
    // Only the calling thread stops a walk, so once stopped every thread has ended.
    m_folderDone.wait(lock, [&] { return folder.m_done || m_stopped; });
    if (!folder.m_done)
        return;
    // The folder just read may have brought many subfolders: their threads start now,
    // while the caller takes its rows.
    startThreads(lock);
    const bool wasFull = m_waiting >= ItemsAhead;
    m_waiting -= std::exchange(folder.m_items, 0);
    if (wasFull && m_waiting < ItemsAhead)
        m_workReady.notify_all();
}

void FolderWalk::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_stopping = true;
    }
    m_workReady.notify_all();
    m_threads.join();
}

void FolderWalk::work()
{
    const std::unique_ptr<WalkReader> reader = m_makeReader();
    std::vector<WalkedFolder *> made;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_workReady.wait(lock, [this] { return m_stopped || (!m_pending.empty() && m_waiting < ItemsAhead); });
        if (m_stopped)
            return;
        WalkedFolder *folder = m_pending.back();
        m_pending.pop_back();
        folder->m_claimed = true;
        --m_free;
        lock.unlock();
        made.clear();
        readFolder(*folder, *reader, made);
        lock.lock();
        ++m_free;
        // Last in, first read: the first subfolder is read next, then its own first
        // subfolder, so the threads stay close to where the caller takes the folders.
        m_pending.insert(m_pending.end(), made.rbegin(), made.rend());
        folder->m_items = folder->rows.size() + folder->subfolders.size();
        m_waiting += folder->m_items;
        folder->m_done = true;
        m_folderDone.notify_all();
        if (made.size() > 1)
            m_workReady.notify_all();
        else if (!made.empty())
            m_workReady.notify_one();
    }
}

void FolderWalk::readFolder(WalkedFolder &folder, WalkReader &reader, std::vector<WalkedFolder *> &made)
{
    errno = 0;
    const int fd = open(folder);
    if (fd >= 0) {
        folder.opened = true;
        reader.read(fd, folder, m_stopping);
    } else {
        folder.openError = errno != 0 ? errno : ENOENT;
    }
    const QByteArray base = folder.path.endsWith('/') ? folder.path : folder.path + '/';
    std::shared_ptr<KeptFolder> anchor;
    WalkedFolder *anchorFolder = nullptr;
    bool kept = false;
    for (WalkedSubfolder &subfolder : folder.subfolders) {
        if (subfolder.enter.isEmpty())
            continue;
        if (!anchor) {
            kept = !folder.m_anchor || m_kept.load() < m_keepLimit;
            anchor = kept ? std::make_shared<KeptFolder>(fd, m_kept) : folder.m_anchor;
            anchorFolder = kept ? &folder : folder.m_anchorFolder;
        }
        auto child = std::make_unique<WalkedFolder>();
        child->m_name = std::move(subfolder.enter);
        child->path = base + child->m_name + '/';
        child->m_parent = &folder;
        child->m_anchor = anchor;
        child->m_anchorFolder = anchorFolder;
        made.push_back(child.get());
        subfolder.folder = std::move(child);
    }
    if (fd >= 0 && !kept)
        ::close(fd);
    folder.m_anchor.reset();
}

int FolderWalk::open(const WalkedFolder &folder) const
{
    if (!folder.m_anchor)
        return folder.path.isEmpty() ? -1 : ::open(folder.path.constData(), FolderFlags);
    std::vector<const QByteArray *> names; // from the folder up to the open one
    for (const WalkedFolder *f = &folder; f != folder.m_anchorFolder; f = f->m_parent)
        names.push_back(&f->m_name);
    const int anchorFd = folder.m_anchor->fd();
    int fd = anchorFd;
    for (auto name = names.rbegin(); name != names.rend() && fd >= 0; ++name) {
        const int next = ::openat(fd, (*name)->constData(), FolderFlags | O_NOFOLLOW);
        if (fd != anchorFd)
            ::close(fd);
        fd = next;
    }
    return fd;
}
