// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/RenameLog.h"

#include <gtest/gtest.h>

namespace {

QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

} // namespace

TEST(RenameLog, AWholePrefixSuffixRunReadsLineByLine)
{
    const QDateTime at(QDate(2026, 12, 5), QTime(13, 42));
    const QString head = BuildLogHead(QStringLiteral("Prefix/Suffix"),
                                      {QStringLiteral("\tPrefix : new_"), QStringLiteral("\tSuffix : ")});
    RenameLogBuilder log(head);
    log.start(at, english());
    log.addRenamed(LogPath(QStringLiteral("/Music"), QStringLiteral("a.mp3")),
                   LogPath(QStringLiteral("/Music"), QStringLiteral("new_a.mp3")));
    log.addRenamed(LogPath(QStringLiteral("/Music"), QStringLiteral("b.mp3")),
                   LogPath(QStringLiteral("/Music"), QStringLiteral("new_b.mp3")));
    log.finish(at, english(), RenameSummary(2, 0));

    const QString rule(85, QLatin1Char('='));
    const QString expected = QStringLiteral("Tessaly 3.0  File Rename Log... \r\n\r\n") + rule
        + QStringLiteral("\r\nMETHOD : Prefix/Suffix\r\n\r\nPARAMETER VALUE : \r\n"
                         "\tPrefix : new_\r\n\tSuffix : \r\n")
        + rule
        + QStringLiteral("\r\n\r\n--> Started Renaming Files at 05-Dec-2026 01:42 PM\r\n\r\n"
                         "Renamed [/Music/a.mp3] -> [/Music/new_a.mp3] = OK\r\n"
                         "Renamed [/Music/b.mp3] -> [/Music/new_b.mp3] = OK\r\n"
                         "\r\n--> Completed Renaming Files at 05-Dec-2026 01:42 PM\r\n\r\n"
                         "2 file(s) renamed successfully.");
    EXPECT_EQ(log.text(), expected);
}

TEST(RenameLog, FailedLinesCarryTheErrorAndTheSummaryItsCounts)
{
    RenameLogBuilder log(QStringLiteral("H"));
    log.addFailed(QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("File already exists"));
    EXPECT_EQ(log.text(), QStringLiteral("HRenamed [/a] -> [/b] = ERROR : File already exists\r\n"));

    EXPECT_EQ(RenameSummary(2, 1), QStringLiteral("2 file(s) renamed successfully. Unable to rename 1 file(s)"));
    EXPECT_EQ(RenameSummary(0, 2), QStringLiteral(" Unable to rename 2 file(s)"));
    EXPECT_EQ(RenameSummary(0, 0), QString());
}

TEST(RenameLog, PathsInTheRootFolderHaveOneSlash)
{
    EXPECT_EQ(LogPath(QStringLiteral("/"), QStringLiteral("a.txt")), QStringLiteral("/a.txt"));
    EXPECT_EQ(LogPath(QStringLiteral("/home/u"), QStringLiteral("a.txt")), QStringLiteral("/home/u/a.txt"));
}

TEST(RenameLog, MorningStampsAndDatesUseTheLocale)
{
    EXPECT_EQ(LogTimeStamp(QDateTime(QDate(2026, 1, 9), QTime(0, 5)), english()),
              QStringLiteral("09-Jan-2026 12:05 AM"));
    EXPECT_EQ(LogDate(QDate(2026, 12, 5), english()), QStringLiteral("05-Dec-2026"));
}
