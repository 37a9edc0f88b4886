// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

// Counts the files opened in one folder (not the folder itself) from the moment it is
// made, through inotify, for tests that tell which files a piece of work read.
class FileOpens
{
public:
    explicit FileOpens(const QString &folder) : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_watch >= 0 && inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), IN_OPEN) < 0) {
            ::close(m_watch);
            m_watch = -1;
        }
    }
    ~FileOpens()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }
    FileOpens(const FileOpens &) = delete;
    FileOpens &operator=(const FileOpens &) = delete;

    bool isValid() const { return m_watch >= 0; }
    // Waits up to `ms` for a first open.
    bool waitForOne(int ms)
    {
        pollfd events{m_watch, POLLIN, 0};
        return ::poll(&events, 1, ms) == 1;
    }
    // The files opened since the last count (or since it was made).
    int count()
    {
        int opened = 0;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(m_watch, buffer, sizeof buffer);
            if (got <= 0)
                return opened;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    ++opened;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_watch;
};
