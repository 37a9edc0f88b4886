#pragma once

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <vector>

// Work on the folders of a batch spread over a few threads: renames in different folders
// go on in parallel in the system, while the renames of one folder (its chains and
// circles) stay in their order on one thread.
namespace FolderLanes {

// Renames of different folders running at once: a few keep the system busy.
constexpr size_t kMostThreads = 6;

// Whether the folders (encoded paths) are different folders on disk: two paths of one
// folder (through a link) would share its names. A folder that cannot be found counts
// as a folder of its own, since nothing can be renamed in it.
bool AreDistinct(const std::vector<QByteArray> &folders);

// Calls work(group, lane) once for every group in [0, groups), on `threads` threads;
// lane is the number of the thread (below `threads`), so that work can keep what is its
// own per lane. whileWaiting is called on the calling thread every few milliseconds until
// every group is done. An exception of work stops the handing out of further groups and
// is thrown again here, once all threads have ended.
void Run(size_t groups, size_t threads, const std::function<void(size_t group, size_t lane)> &work,
         const std::function<void()> &whileWaiting = {});

} // namespace FolderLanes
