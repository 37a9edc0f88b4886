// SPDX-License-Identifier: GPL-3.0-or-later
#include "CannedPlatform.h"
#include "settings/FileDialogFilter.h"
#include "ui/FileDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogsTest, OpenDialogGetsTheConvertedFilterAndHandsBackTheChoice)
{
    CannedPlatform platform;
    platform.dialogs.fileAnswer = FileDialogAnswer{{QStringLiteral("/home/u/notes.txt")}, 1};
    FileDialogArgs args;
    args.FileName = QStringLiteral("first.txt");
    args.Filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files|*.*");
    args.FilterIndex = 2;
    args.DefaultExt = QStringLiteral("txt");
    args.InitialDir = QStringLiteral("/home/u");
    args.MustExist = true;
    args.Flags = 0x20;
    ASSERT_TRUE(ShowOpenFileDialog(args));
    const FileDialogRequest &r = platform.dialogs.fileRequests.at(0);
    EXPECT_FALSE(r.Save);
    EXPECT_EQ(r.NameFilters, (QStringList{QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*.*)")}));
    EXPECT_EQ(r.FilterIndex, 1);
    EXPECT_EQ(r.FileName, QStringLiteral("first.txt"));
    EXPECT_EQ(r.Folder, QStringLiteral("/home/u"));
    EXPECT_TRUE(r.MustExist);
    EXPECT_EQ(args.FileName, QStringLiteral("/home/u/notes.txt"));
    EXPECT_EQ(args.FileTitle, QStringLiteral("notes.txt"));
    EXPECT_EQ(args.Filter, QStringLiteral("All Files") + QChar(0) + QStringLiteral("*.*"));
    EXPECT_EQ(args.FilterIndex, 2);
    EXPECT_EQ(args.Flags, FileDialogFlags::FileMustExist);
    EXPECT_EQ(LastDialogResult(), 1);
    EXPECT_EQ(LastDialogError(), 0);
}

TEST(FileDialogsTest, CancelEmptiesTheTexts)
{
    CannedPlatform platform;
    FileDialogArgs open;
    open.FileName = QStringLiteral("a.txt");
    open.Filter = QStringLiteral("Text|*.txt");
    open.Flags = 0x8;
    LastDialogResult() = 1;
    EXPECT_FALSE(ShowOpenFileDialog(open));
    EXPECT_TRUE(open.FileName.isEmpty());
    EXPECT_TRUE(open.Filter.isEmpty());
    EXPECT_EQ(open.Flags, 0);
    EXPECT_EQ(open.FilterIndex, -1);
    EXPECT_EQ(LastDialogResult(), 0);
    FileDialogArgs save;
    save.Filter = QStringLiteral("Text|*.txt");
    EXPECT_FALSE(ShowSaveFileDialog(save));
    EXPECT_EQ(save.FilterIndex, 0);
}

TEST(FileDialogsTest, SaveDialogAsksBeforeReplacingWhenTold)
{
    CannedPlatform platform;
    platform.dialogs.fileAnswer = FileDialogAnswer{{QStringLiteral("/tmp/x/log.txt")}, 0};
    FileDialogArgs args;
    args.FileName = QStringLiteral("log.txt");
    args.OverwritePrompt = true;
    args.Filter = QStringLiteral("Text Files (*.txt)|*.txt");
    args.DefaultExt = QStringLiteral("txt");
    ASSERT_TRUE(ShowSaveFileDialog(args));
    const FileDialogRequest &r = platform.dialogs.fileRequests.at(0);
    EXPECT_TRUE(r.Save);
    EXPECT_TRUE(r.ConfirmOverwrite);
    EXPECT_EQ(r.DefaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(args.Flags, FileDialogFlags::OverwritePrompt | FileDialogFlags::HideReadOnly);
    EXPECT_EQ(args.FilterIndex, 1);
}

TEST(FileDialogsTest, SeveralChosenFilesComeBackAsFolderAndNames)
{
    CannedPlatform platform;
    platform.dialogs.fileAnswer = FileDialogAnswer{{QStringLiteral("/d/a.mp3"), QStringLiteral("/d/b.mp3")}, 0};
    FileDialogArgs args;
    args.Multiple = true;
    args.Filter = QStringLiteral("MP3|*.mp3");
    ASSERT_TRUE(ShowOpenFileDialog(args));
    EXPECT_TRUE(platform.dialogs.fileRequests.at(0).Multiple);
    EXPECT_EQ(args.FileName, QStringLiteral("/d") + QChar(0) + QStringLiteral("a.mp3") + QChar(0) + QStringLiteral("b.mp3"));
    EXPECT_TRUE(args.FileTitle.isEmpty());
}

} // namespace
