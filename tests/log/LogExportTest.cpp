// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogExport.h"
#include "platform/FileNames.h"
#include "support/Permissions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LogExport, ProposesTheDateAndRenameLog)
{
    EXPECT_EQ(SuggestedLogFileName(QDate(2026, 12, 5), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("05Dec2026_RenameLog"));
}

TEST(LogExport, WritesOneQuotedRecordInUtf8AndReplacesAnOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/log.txt");
    WriteTestFile(path, "an older and much longer file that must not leave a tail");
    QString error;
    ASSERT_TRUE(SaveLogFile(path, QStringLiteral("line \"one\"\r\ncafé"), &error)) << error.toStdString();
    EXPECT_EQ(ReadTestFile(path), QByteArray("\"line \"one\"\r\ncaf\xc3\xa9\"\r\n"));
}

TEST(LogExport, AFolderThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/missing/log.txt");
    QString error;
    EXPECT_FALSE(SaveLogFile(path, QStringLiteral("text"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(ReadTestFile(path).isEmpty());
}

TEST(LogExport, NamesThatAreNotUtf8AreSavedWithTheirBytes)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/log.txt");
    QString error;
    const QString text = QStringLiteral("Renamed [/m/") + DecodeFileName("caf\xE9.txt") + QStringLiteral("] -> [/m/é]");
    ASSERT_TRUE(SaveLogFile(path, text, &error)) << error.toStdString();
    EXPECT_EQ(ReadTestFile(path), QByteArray("\"Renamed [/m/caf\xE9.txt] -> [/m/\xC3\xA9]\"\r\n"));
}

// A log file the user may write, in a folder that refuses the temporary file of an
// atomic replace: the file is written in place.
TEST(LogExport, AFolderThatRefusesATemporaryFileIsWrittenInPlace)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/shared");
    const QString path = folder + QStringLiteral("/log.txt");
    WriteTestFile(path, "an older and much longer file that must not leave a tail");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
    OpenToOtherUsers(dir.path());
    const BoundRun run = RunWherePermissionsBind([&] {
        QString error;
        return SaveLogFile(path, QStringLiteral("new"), &error) ? QByteArray("saved") : error.toUtf8();
    });
    if (!run.ran)
        GTEST_SKIP() << run.why.toStdString();
    EXPECT_EQ(run.output, QByteArray("saved"));
    EXPECT_EQ(ReadTestFile(path), QByteArray("\"new\"\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("log.txt")});
}
