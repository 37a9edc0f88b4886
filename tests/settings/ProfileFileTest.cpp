// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProfileFileTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("Settings/Settings.ini")); }
    QString written() const { return QString::fromUtf8(ReadTestFile(path())); }
};

TEST_F(ProfileFileTest, WriterUpdatesAddsAndAppendsKeepingTheRestOfTheFile)
{
    WriteTestFile(path(), "; kept as it is\n[Grid]\nStyle = 3\nShowHide=1\n\n[General]\nStartupFolder=/a\n");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("grid"), QStringLiteral("STYLE"),
                                          QStringLiteral("5"), path()));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Grid"), QStringLiteral("GridColor"),
                                          QStringLiteral("255"), path()));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("ColumnSetting"), QStringLiteral("Visibility"),
                                          QStringLiteral("1,0"), path()));
    EXPECT_EQ(written(), QStringLiteral("; kept as it is\n[Grid]\nStyle=5\nShowHide=1\nGridColor=255\n\n"
                                        "[General]\nStartupFolder=/a\n[ColumnSetting]\nVisibility=1,0\n"));
}

TEST_F(ProfileFileTest, ReaderFindsSectionsAndKeysWithoutRegardToCaseAndCutsToTheBuffer)
{
    WriteTestFile(path(), "[SETTINGS]\r\n  minnumval =  37  \r\nEmpty=\r\n[Other]\r\nMinNumVal=5\r\n");
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Settings"), QStringLiteral("MinNumVal"),
                                      QStringLiteral("0"), 500, path()), QStringLiteral("37"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Settings"), QStringLiteral("MinNumVal"),
                                      QStringLiteral("0"), 2, path()), QStringLiteral("3"));
    // Present and empty is the empty text; missing is the default.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Settings"), QStringLiteral("Empty"),
                                      QStringLiteral("x"), 500, path()), QString());
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Settings"), QStringLiteral("Missing"),
                                      QStringLiteral("x"), 500, path()), QStringLiteral("x"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Nowhere"), QStringLiteral("MinNumVal"),
                                      QStringLiteral("d"), 500, m_dir.filePath(QStringLiteral("none.ini"))),
              QStringLiteral("d"));
}

TEST_F(ProfileFileTest, WriterKeepsTheFilesLineEndings)
{
    WriteTestFile(path(), "[Settings]\r\nMinNumVal=1\r\n");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Settings"), QStringLiteral("MaxNumVal"),
                                          QStringLiteral("8"), path()));
    EXPECT_EQ(written(), QStringLiteral("[Settings]\r\nMinNumVal=1\r\nMaxNumVal=8\r\n"));
}

TEST_F(ProfileFileTest, ValueWithALineBreakIsRefusedAndTheFileStaysAsItWas)
{
    WriteTestFile(path(), "[General]\nStartupFolder=/a\n");
    QString error;
    EXPECT_FALSE(WritePrivateProfileStrings({{QStringLiteral("General"), QStringLiteral("ExportLocation"),
                                              QStringLiteral("/b")},
                                             {QStringLiteral("General"), QStringLiteral("StartupFolder"),
                                              QStringLiteral("/x\n[Settings]\nMinNumVal=q")}},
                                            path(), &error));
    EXPECT_EQ(error, QStringLiteral("Invalid procedure call or argument"));
    EXPECT_EQ(written(), QStringLiteral("[General]\nStartupFolder=/a\n"));
}

TEST_F(ProfileFileTest, WriteIntoAFolderThatCannotBeMadeFails)
{
    WriteTestFile(m_dir.filePath(QStringLiteral("blocker")), "not a folder");
    QString error;
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"),
                                           m_dir.filePath(QStringLiteral("blocker/Settings.ini")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The two dialogs confirmed with their defaults, from no file and no folder.
TEST_F(ProfileFileTest, TheDialogsWritesProduceTheExampleFileExactly)
{
    SetSettingsPath(path());
    const QString c = QStringLiteral("C:\\");
    for (const auto &[key, value] : std::vector<std::pair<SettingKey, const char *>>{
             {SettingKey::MinNumVal, "0"}, {SettingKey::MaxNumVal, "9"},
             {SettingKey::MinAlphVal, "a"}, {SettingKey::MaxAlphVal, "z"},
             {SettingKey::BackPicture, ""}, {SettingKey::Style, "1"}, {SettingKey::ShowHide, "1"},
             {SettingKey::ForeColor, "-2147483640"}, {SettingKey::ForeColorSel, "-2147483634"},
             {SettingKey::BackColor, "-2147483643"}, {SettingKey::BackColorSel, "-2147483635"},
             {SettingKey::GridColor, "-2147483633"}, {SettingKey::Visibility, "1,1,1,1,1,1,1"}})
        ASSERT_TRUE(WriteSetting(key, QString::fromLatin1(value)));
    ASSERT_TRUE(WriteSetting(SettingKey::StartupFolder, c));
    ASSERT_TRUE(WriteSetting(SettingKey::ExportLocation, c));
    ASSERT_TRUE(WriteSetting(SettingKey::ShowRenameLog, QStringLiteral("0")));
    SetSettingsPath({});
    EXPECT_EQ(ReadTestFile(path()), QByteArray("[Settings]\nMinNumVal=0\nMaxNumVal=9\nMinAlphVal=a\n"
                                               "MaxAlphVal=z\n[Grid]\nBackPicture=\nStyle=1\nShow/Hide=1\n"
                                               "ForeColor=-2147483640\nForeColorSel=-2147483634\n"
                                               "BackColor=-2147483643\nBackColorSel=-2147483635\n"
                                               "GridColor=-2147483633\n[ColumnSetting]\n"
                                               "Visibility=1,1,1,1,1,1,1\n[General]\nStartupFolder=C:\\\n"
                                               "ExportLocation=C:\\\nShowRenameLog=0\n"));
}

} // namespace
