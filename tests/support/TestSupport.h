// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <ostream>
#include <string>

// Paths here are the program's text for names (DecodeFileName), so a test can make and
// read items whose names are not valid UTF-8.

// Writes a file with the given bytes, creating missing folders; fails the test on error.
void WriteTestFile(const QString &path, const QByteArray &bytes = {});

// The bytes of a file; an empty array when it cannot be read.
QByteArray ReadTestFile(const QString &path);

// Creates a folder and the missing ones above it; true when it exists afterwards.
bool MakeTestFolder(const QString &path);

// The names in a folder exactly as the system holds them, sorted bytewise.
QList<QByteArray> FolderEntryBytes(const QString &folder);

// Empties a folder on the way out of a test, by the bytes of its entries: QTemporaryDir
// cannot remove an item whose name is not UTF-8. Declare it after the QTemporaryDir.
class EmptyOnExit
{
public:
    explicit EmptyOnExit(QString folder) : m_folder(std::move(folder)) {}
    ~EmptyOnExit();
    EmptyOnExit(const EmptyOnExit &) = delete;
    EmptyOnExit &operator=(const EmptyOnExit &) = delete;

private:
    QString m_folder;
};

// The folder of the third-party sample files, or an empty string when it is not there.
QString TestDataDir();
// Why a test of the sample files skips: the folder it looked for, which is not there.
std::string NoTestDataReason();
// Skips the test, naming the folder, when the sample files are not there.
#define SKIP_WITHOUT_TEST_DATA()                                                                                       \
    if (TestDataDir().isEmpty())                                                                                       \
    GTEST_SKIP() << NoTestDataReason()

// Lets GoogleTest print texts in its failure messages.
// True in a build under the sanitizers, which reserve address space of their own: a
// limit on the address space then cannot be set, and tests that need one skip.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

// Runs body in a child process whose address space has room for `bytesLeft` beyond what
// it holds already (as `ulimit -v` gives a command; no limit under the sanitizers), and
// ends it after 60 seconds, so that a read that waits for good fails the test instead of
// holding it. The child's exit code: 0 when body held, 1 when it did not, 2 when the limit
// could not be set, 3 when it threw, 128 plus the signal that ended it.
int RunWithAddressSpaceLeft(unsigned long long bytesLeft, const std::function<bool()> &body);

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
