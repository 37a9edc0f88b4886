// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Ways to make the system refuse an operation, so that the program's failure paths run
// for an ordinary user and for the root user alike (CI runs as root, whom permission
// bits do not bind).

// Makes a file refuse writes, or a folder refuse new, removed and renamed entries, for
// the life of the object: by its permission bits for an ordinary user, by the immutable
// attribute (chattr +i) for the root user where the file system has it. active() is
// false when neither works; why() then says so, for a skip message.
class RefusedChanges
{
public:
    explicit RefusedChanges(const QString &path);
    ~RefusedChanges();
    RefusedChanges(const RefusedChanges &) = delete;
    RefusedChanges &operator=(const RefusedChanges &) = delete;

    bool active() const { return m_active; }
    QString why() const { return m_why; }

private:
    QByteArray m_path;
    unsigned m_mode = 0;
    bool m_immutable = false;
    bool m_active = false;
    QString m_why;
};

// Runs `work` where permission bits bind: for the root user in a child process that has
// become the user "nobody", for any other user here. The child's result comes back as
// bytes. ran is false (and why says so) when the child could not be started or could
// not give up its rights. The folders the work reaches must be open to other users.
struct BoundRun
{
    bool ran = false;
    QString why;
    QByteArray output;
};
BoundRun RunWherePermissionsBind(const std::function<QByteArray()> &work);

// Lets other users reach a folder of the test (its mode becomes 0755).
void OpenToOtherUsers(const QString &folder);
