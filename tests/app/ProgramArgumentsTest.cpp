// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as a file manager starts it ("tessaly FILE... | FOLDER"), on the
// offscreen platform: a plugin of the tests reports the window's rows, tree and address.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ProgramRun
{
    int exitCode = -1;
    QStringList report; // the probe's lines
    QString err; // the program's own messages (Qt's notes about the platform left out)
};

class ProgramArgumentsTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString m_root;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = QDir(m_dir.path()).canonicalPath();
        WriteTestFile(path("start/top.txt"));
        WriteTestFile(path("music/song.mp3"));
        WriteTestFile(path("photos/a.jpg"));
        WriteTestFile(path("photos/b.jpg"));
        WriteTestFile(path("config/tessaly/Settings.ini"),
                      "[General]\nStartupFolder=" + path("start").toUtf8() + "\n");
    }
    QString path(const char *relative) const { return m_root + QLatin1Char('/') + QLatin1String(relative); }

    // Runs the program on the offscreen platform, or without any display to connect to.
    ProgramRun run(const QStringList &arguments, bool display = true, const QString &extraVariable = {})
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!extraVariable.isEmpty())
            env.insert(extraVariable, QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        if (!display) {
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TESSALY_PROBE_PLUGINS));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tessalywindowprobe"));
        env.insert(QStringLiteral("HOME"), m_root);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), path("state"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root);
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_root);
        program.start(QStringLiteral(TESSALY_PROGRAM), arguments);
        ProgramRun r;
        if (!program.waitForFinished(60000)) {
            ADD_FAILURE() << "tessaly did not finish";
            program.kill();
            program.waitForFinished();
            return r;
        }
        r.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        r.report = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            if (line.startsWith(QLatin1String("tessaly")))
                r.err += line + QLatin1Char('\n');
        return r;
    }
    QString row(const char *name, const char *folder) const
    {
        return QStringLiteral("row\t") + QLatin1String(name) + QLatin1Char('\t') + path(folder);
    }
};

} // namespace

// Files from two folders, one of them named relative to the working folder, and a path
// that names nothing: the files are the rows in the order given, and the tree and the
// address box show the folder they share.
TEST_F(ProgramArgumentsTest, FilesFromTwoFoldersAreTheRowsInTheOrderGiven)
{
    const ProgramRun r = run({QStringLiteral("--"), path("photos/b.jpg"), QStringLiteral("music/song.mp3"),
                       QStringLiteral("photos/missing.jpg"), path("photos/a.jpg")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.report, (QStringList{row("b.jpg", "photos"), row("song.mp3", "music"), row("a.jpg", "photos"),
                                     QStringLiteral("tree\t") + m_root, QStringLiteral("address\t") + m_root + QLatin1Char('/')}));
    EXPECT_EQ(r.err, QStringLiteral("tessaly: photos/missing.jpg: no such file or folder\n"));
}

TEST_F(ProgramArgumentsTest, AFolderIsListedAndNothingThatExistsListsTheStartFolder)
{
    ProgramRun r = run({path("photos")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.report, (QStringList{row("a.jpg", "photos"), row("b.jpg", "photos"), QStringLiteral("tree\t") + path("photos"),
                                     QStringLiteral("address\t") + path("photos") + QLatin1Char('/')}));
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

    r = run({QStringLiteral("nowhere")});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_FALSE(r.report.isEmpty());
    EXPECT_EQ(r.report.front(), row("top.txt", "start"));
    EXPECT_EQ(r.err, QStringLiteral("tessaly: nowhere: no such file or folder\ntessaly: the start folder is listed instead\n"));
}

// The look for batches cut short by a crash, before the window lists anything, passes
// over a FIFO and a link named like journal files without waiting on them or asking.
TEST_F(ProgramArgumentsTest, AFifoInTheJournalFolderNeverHoldsTheStartUp)
{
    const QString journal = path("state/tessaly/journal");
    ASSERT_TRUE(QDir().mkpath(journal));
    const QString fifo = journal + QStringLiteral("/20270101-000000-000-1-0000.journal");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, journal + QStringLiteral("/20270101-000000-000-1-0001.journal")));

    const ProgramRun r = run({path("photos")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.report, (QStringList{row("a.jpg", "photos"), row("b.jpg", "photos"), QStringLiteral("tree\t") + path("photos"),
                                     QStringLiteral("address\t") + path("photos") + QLatin1Char('/')}));
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_EQ(QDir(journal).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

// Exit ends the process once the window has closed and written its state: the window is
// not torn down, whose parts would wait for the threads that read or compute for them (a
// preview as you type reading every file, the folder tree's reader).
TEST_F(ProgramArgumentsTest, ExitEndsTheProgramOnceTheWindowHasWrittenItsState)
{
    const QString state = path("config/tessaly/WindowState.ini");
    ASSERT_FALSE(QFile::exists(state));
    const ProgramRun r = run({path("photos")}, true, QStringLiteral("TESSALY_PROBE_EXIT"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.report, QStringList{QStringLiteral("exit")});
    EXPECT_TRUE(QFile::exists(state));
}

// They need no display: a terminal without one, a package's build.
TEST_F(ProgramArgumentsTest, HelpAndVersionOpenNoWindow)
{
    ProgramRun r = run({path("photos"), QStringLiteral("--help")}, false);
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_FALSE(r.report.isEmpty());
    EXPECT_EQ(r.report.front(), QStringLiteral("Usage: tessaly [FOLDER | FILE...]"));
    r = run({QStringLiteral("--version")}, false);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.report, QStringList{QStringLiteral("tessaly " TESSALY_VERSION_TEXT)});
}
