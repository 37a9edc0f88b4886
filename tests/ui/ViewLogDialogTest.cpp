// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"
#include "support/CannedDialogs.h"
#include "support/CannedMessages.h"
#include "support/TestSupport.h"
#include "ui/ViewLogDialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ViewLogDialog, SavesTheLogAsAQuotedRecordAndSaysWhere)
{
    QTemporaryDir dir;
    CannedMessages messages;
    ViewLogDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rename Log"));
    dialog.setLogText(QStringLiteral("line one\r\nline two"));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtLog"))->toPlainText(),
              QStringLiteral("line one\nline two"));

    QString proposed;
    const QString path = dir.path() + QStringLiteral("/log.txt");
    dialog.setSaveFileChooser([&](QWidget *, const QString &name) {
        proposed = name;
        return path;
    });
    dialog.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();

    EXPECT_TRUE(proposed.endsWith(QStringLiteral("_RenameLog")));
    EXPECT_EQ(ReadTestFile(path), QByteArray("\"line one\r\nline two\"\r\n"));
    ASSERT_EQ(messages.informations.size(), 1);
    EXPECT_EQ(messages.informations.front(), QStringLiteral("File ") + path + QStringLiteral(" saved successfully."));
}

TEST(ViewLogDialog, AFailedSaveSaysSoAndACancelSaysNothing)
{
    QTemporaryDir dir;
    CannedMessages messages;
    ViewLogDialog dialog;
    dialog.setLogText(QStringLiteral("text"));

    dialog.setSaveFileChooser([](QWidget *, const QString &) { return QString(); });
    dialog.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
    EXPECT_TRUE(messages.informations.isEmpty());

    dialog.setSaveFileChooser([&](QWidget *, const QString &) { return dir.path() + QStringLiteral("/no/such/log.txt"); });
    dialog.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
    ASSERT_EQ(messages.informations.size(), 1);
    EXPECT_TRUE(messages.informations.front().startsWith(QStringLiteral("Unable to save Log File.\r\n\r\n")));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtLog"))->toPlainText(), QStringLiteral("text"));
}

TEST(ViewLogDialog, ProposesTheLogNameThroughTheSaveDialog)
{
    QTemporaryDir dir;
    CannedMessages messages;
    CannedFileDialogs dialogs;
    IFileDialogs *previous = CurrentPlatform().fileDialogs;
    CurrentPlatform().fileDialogs = &dialogs;
    const QString path = dir.path() + QStringLiteral("/chosen.txt");
    dialogs.fileAnswer = FileDialogAnswer{{path}, 0};

    ViewLogDialog dialog;
    dialog.setLogText(QStringLiteral("log"));
    dialog.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
    CurrentPlatform().fileDialogs = previous;

    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    const FileDialogRequest &request = dialogs.fileRequests.front();
    EXPECT_TRUE(request.Save);
    EXPECT_TRUE(request.ConfirmOverwrite);
    EXPECT_TRUE(request.FileName.endsWith(QStringLiteral("_RenameLog")));
    EXPECT_EQ(request.NameFilters, QStringList{QStringLiteral("Text Files (*.txt)")});
    EXPECT_EQ(request.DefaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(ReadTestFile(path), QByteArray("\"log\"\r\n"));
}

// A path whose bytes are not UTF-8 shows the replacement character and is saved with
// its own bytes.
TEST(ViewLogDialog, ShowsANameThatIsNotUtf8ReadablyAndSavesItsBytes)
{
    QTemporaryDir dir;
    CannedMessages messages;
    ViewLogDialog dialog;
    dialog.setLogText(QStringLiteral("Renamed [/m/") + DecodeFileName("caf\xE9.txt") + QStringLiteral("] = OK"));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtLog"))->toPlainText(),
              QStringLiteral("Renamed [/m/caf\uFFFD.txt] = OK"));
    const QString path = dir.path() + QStringLiteral("/log.txt");
    dialog.setSaveFileChooser([&](QWidget *, const QString &) { return path; });
    dialog.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(ReadTestFile(path), QByteArray("\"Renamed [/m/caf\xE9.txt] = OK\"\r\n"));
}
