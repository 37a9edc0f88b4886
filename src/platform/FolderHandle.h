// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <dirent.h>

#include <vector>

struct stat;

// An open folder reached one name at a time, each from the descriptor of the folder above
// it (openat), so that a path of any length can be reached (the system refuses a whole path
// longer than 4096 bytes) and a link put in place of a folder cannot send the program
// elsewhere.
//
// A link among the folders of a path is followed only when it belongs to the user (or to
// the system's administrator) and lies in a folder where no other user can put another in
// its place (one that others cannot write to, or a sticky one such as /tmp): such a link
// is the user's own way to a folder (a music folder on another disk, /home on some
// systems), as the listing followed it; a link that another user made or could have put
// there is refused.
//
// The folders above the open one stay open too (a few dozen at most), so that the next
// folder of a batch, a sibling or a folder below, is reached with one call; a batch of files
// in one folder opens it once. The caller forgets them whenever a folder may have been
// renamed, since a path can then name another folder.
class FolderHandle
{
public:
    FolderHandle() = default;
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;
    ~FolderHandle();

    // The descriptor (O_PATH) of the folder (the system's bytes of an absolute path, or of
    // one relative to the working folder; empty for the working folder itself), opened when
    // it is not the open one. -1 when it cannot be reached, with errno set (ELOOP for a
    // link that is not followed) and errorText() saying why.
    int descriptorFor(const QByteArray &folder);
    // lstat of the item at a path (the system's bytes), its folder reached as above. False
    // with errno set when it cannot be read.
    bool itemStatus(const QByteArray &path, struct stat &status);
    // Where the system finds the item at a path (the system's bytes): the path itself, from
    // the working folder, where it fits in one call (the system then follows every link, as
    // for any path), else its name in its folder, reached as descriptorFor does. False with
    // errno set and errorText() when that folder cannot be reached.
    bool placeOf(const QByteArray &path, int &dir, QByteArray &relative);
    // The folder's entries to read (closedir when done), the folder reached as descriptorFor
    // does; null with errno set when it cannot be reached or read.
    DIR *openEntries(const QByteArray &folder);
    // Why the last descriptorFor or itemStatus failed, in the program's wording.
    const QString &errorText() const { return m_error; }
    void forget();

private:
    struct Level
    {
        qsizetype end = 0; // where the folder's name ends in m_path
        int fd = -1;       // -1 once it was closed to keep the number of open folders low
    };
    QByteArray m_path;           // the open folder's path as it was given, without a trailing '/'
    QByteArray m_given;          // the open folder's path as last asked for
    bool m_reached = false;      // m_given is open
    bool m_absolute = false;
    int m_start = -1;            // "/" or the working folder
    std::vector<Level> m_levels; // one per name of m_path
    QString m_error;

    int reach(const QByteArray &folder, bool absolute);
    int openName(int fd, const QByteArray &name, const QByteArray &pathSoFar);
    void closeFrom(size_t level);
    void keepFew();
};

// lstat of a path of any length: the system's own look-up where the path fits in one call,
// and where it is too long, its folders reached one name at a time (FolderHandle). For
// look-ups that change nothing; a rename reaches its folder through a FolderHandle.
bool ItemStatusAnyLength(const QByteArray &path, struct stat &status);

// open() of a path of any length, in the same way: for reading a file (or writing one in
// place) where no folder is renamed.
int OpenAnyLength(const QByteArray &path, int flags);

// Splits a path (the system's bytes) at its last '/': the folder ("/" for an item of the
// root, empty for a bare name) and the item's name.
void SplitItemPath(const QByteArray &path, QByteArray &folder, QByteArray &name);
