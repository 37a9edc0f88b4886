// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"
#include "settings/SharedSettings.h"
#include "support/Permissions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ReadSettingsTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;

    void SetUp() override
    {
        SetSettingsPath(path());
        sharedSettings() = SharedSettings{};
    }
    void TearDown() override { SetSettingsPath({}); }
    QString path() const { return m_dir.filePath(QStringLiteral("Settings.ini")); }
    void writeIni(const QByteArray &text) { WriteTestFile(path(), text); }
    const SharedSettings &s() const { return sharedSettings(); }
};

TEST_F(ReadSettingsTest, NoFileGivesTheDefaultsAndWritesNothing)
{
    // Every value differs from its default before the read, so each one the read leaves
    // alone shows.
    SharedSettings read;
    read.MinNumVal = 5;
    read.MaxNumVal = 6;
    read.MinAlphVal = QStringLiteral("q");
    read.MaxAlphVal = QStringLiteral("r");
    read.Style = 4;
    read.ShowHide = 0;
    read.ForeColor = read.ForeColorSel = read.BackColor = read.BackColorSel = read.GridColor = 0x123456;
    read.BackPicture = QStringLiteral("/p.png");
    read.ColumnVisibility = QStringLiteral("0");
    read.ColumnVisible = {QStringLiteral("0")};
    read.StartupFolder = read.ExportLocation = QStringLiteral("/elsewhere");
    read.ShowRenameLog = 1;
    read.SortNumbersByValue = 0;
    read.CompleteChains = 0;
    read.PreviewAsYouType = 1;
    QString message;
    ASSERT_TRUE(ReadSettings(read, &message)) << message.toStdString();
    EXPECT_EQ(read.MinNumVal, 0);
    EXPECT_EQ(read.MaxNumVal, 9);
    EXPECT_EQ(read.MinAlphVal, QStringLiteral("a"));
    EXPECT_EQ(read.MaxAlphVal, QStringLiteral("z"));
    EXPECT_EQ(read.Style, 1);
    EXPECT_EQ(read.ShowHide, 1);
    EXPECT_EQ(static_cast<quint32>(read.ForeColor), 0x80000008u);
    EXPECT_EQ(static_cast<quint32>(read.ForeColorSel), 0x8000000Eu);
    EXPECT_EQ(static_cast<quint32>(read.BackColor), 0x80000005u);
    EXPECT_EQ(static_cast<quint32>(read.BackColorSel), 0x8000000Du);
    EXPECT_EQ(static_cast<quint32>(read.GridColor), 0x8000000Fu);
    EXPECT_TRUE(read.BackPicture.isEmpty());
    EXPECT_EQ(read.ColumnVisibility, QStringLiteral("1,1,1,1,1,1,1"));
    EXPECT_EQ(read.ColumnVisible, QStringList(7, QStringLiteral("1")));
    EXPECT_EQ(read.StartupFolder, QDir::homePath());
    EXPECT_EQ(read.ExportLocation, QDir::homePath());
    EXPECT_EQ(read.ShowRenameLog, 0);
    EXPECT_EQ(read.SortNumbersByValue, 1);
    EXPECT_EQ(read.CompleteChains, 1);
    EXPECT_EQ(read.PreviewAsYouType, 0);
    EXPECT_FALSE(QFile::exists(path()));

    // The start-up read fills the program-wide settings the same way.
    sharedSettings().MinAlphVal = QStringLiteral("q");
    ASSERT_TRUE(ReadSettings(&message));
    EXPECT_EQ(s().MinAlphVal, QStringLiteral("a"));
}

TEST_F(ReadSettingsTest, LongerValuesAreCutToWhatTheReadKeeps)
{
    writeIni("[Settings]\nMinNumVal=37\nMinAlphVal=Kx\n[Grid]\nStyle=123\nForeColor=  255  \n"
             "[ColumnSetting]\nVisibility=1,1,\n[General]\nShowRenameLog=2\nStartupFolder=/m\n");
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(s().MinNumVal, 3);
    EXPECT_EQ(s().MinAlphVal, QStringLiteral("K"));
    EXPECT_EQ(s().Style, 12);
    EXPECT_EQ(s().ForeColor, 255);
    EXPECT_EQ(s().ShowRenameLog, 2);
    EXPECT_EQ(s().StartupFolder, QStringLiteral("/m"));
    EXPECT_EQ(s().ColumnVisible, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QString()}));
    // A file written before the key existed keeps numbers by value.
    EXPECT_EQ(s().SortNumbersByValue, 1);
    writeIni("[General]\nSortNumbersByValue=0\n");
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(s().SortNumbersByValue, 0);
}

TEST_F(ReadSettingsTest, VisibilityListsOfAnyLength)
{
    writeIni("[ColumnSetting]\nVisibility=1,0\n");
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(s().ColumnVisible, (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    writeIni("[ColumnSetting]\nVisibility=\n");
    ASSERT_TRUE(ReadSettings());
    EXPECT_TRUE(s().ColumnVisible.isEmpty());
}

TEST_F(ReadSettingsTest, ColoursWrittenByTheProgramReadBackAsSystemColours)
{
    ASSERT_TRUE(WriteSetting(SettingKey::BackColor, QString::number(static_cast<qint32>(0x80000005u))));
    ASSERT_TRUE(WriteSetting(SettingKey::GridColor, QString::number(0x00FF8040)));
    ASSERT_EQ(ReadTestFile(path()), QByteArray("[Grid]\nBackColor=-2147483643\nGridColor=16744512\n"));
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(static_cast<quint32>(s().BackColor), 0x80000005u);
    EXPECT_EQ(s().GridColor, 0x00FF8040);
}

struct BadValue
{
    const char *ini;
    const char *description;
};

TEST_F(ReadSettingsTest, AValueThatCannotBeConvertedStopsTheReadWithTheMessage)
{
    const BadValue cases[] = {
        {"[Settings]\nMaxNumVal=\n", "Type mismatch"},
        {"[Settings]\nMinNumVal=x\n", "Type mismatch"},
        {"[Grid]\nStyle=-1\n", "Overflow"},
        {"[Grid]\nShow/Hide=-5\n[General]\nShowRenameLog=x\n", "Overflow"},
        {"[Grid]\nForeColor=99999999999\n", "Overflow"},
        {"[Grid]\nBackColor=red\n", "Type mismatch"},
        {"[General]\nShowRenameLog=\n", "Type mismatch"},
    };
    for (const BadValue &c : cases) {
        SCOPED_TRACE(c.ini);
        writeIni(c.ini);
        QString message;
        EXPECT_FALSE(ReadSettings(&message));
        EXPECT_EQ(message, QStringLiteral("Error occured while reading setting parameters.\r\n\r\n")
                               + QString::fromLatin1(c.description));
    }
}

TEST_F(ReadSettingsTest, KeysBeforeTheFailureStayStoredAndLaterOnesAreNotRead)
{
    writeIni("[Settings]\nMinNumVal=4\nMinAlphVal=c\n[Grid]\nStyle=x\n[General]\nStartupFolder=/later\n");
    EXPECT_FALSE(ReadSettings());
    EXPECT_EQ(s().MinNumVal, 4);
    EXPECT_EQ(s().MinAlphVal, QStringLiteral("c"));
    EXPECT_NE(s().StartupFolder, QStringLiteral("/later"));
}

TEST_F(ReadSettingsTest, ConversionsAcceptSignsAndRefuseOtherText)
{
    qint16 v16 = 0;
    quint8 v8 = 0;
    qint32 v32 = 0;
    QString error;
    EXPECT_TRUE(ConvertInt16(QStringLiteral("-32768"), v16, error));
    EXPECT_EQ(v16, -32768);
    EXPECT_TRUE(ConvertInt16(QStringLiteral("+7"), v16, error));
    EXPECT_EQ(v16, 7);
    EXPECT_FALSE(ConvertInt16(QStringLiteral("32768"), v16, error));
    EXPECT_EQ(error, QStringLiteral("Overflow"));
    EXPECT_FALSE(ConvertInt16(QStringLiteral("1.5"), v16, error));
    EXPECT_EQ(error, QStringLiteral("Type mismatch"));
    EXPECT_TRUE(ConvertUInt8(QStringLiteral("255"), v8, error));
    EXPECT_EQ(v8, 255);
    EXPECT_FALSE(ConvertUInt8(QStringLiteral("256"), v8, error));
    EXPECT_TRUE(ConvertInt32(QStringLiteral("-2147483648"), v32, error));
    EXPECT_EQ(v32, -2147483647 - 1);
    EXPECT_FALSE(ConvertInt32(QStringLiteral("-"), v32, error));
    EXPECT_EQ(error, QStringLiteral("Type mismatch"));
}

TEST_F(ReadSettingsTest, AFileThatCannotBeReadIsReported)
{
    writeIni("[Settings]\nMinNumVal=4\n");
    QFile::setPermissions(path(), QFileDevice::Permissions());
    OpenToOtherUsers(m_dir.path());
    const BoundRun run = RunWherePermissionsBind([] {
        QString message;
        const bool read = ReadSettings(&message);
        return (read ? QStringLiteral("read") : message).toUtf8();
    });
    if (!run.ran)
        GTEST_SKIP() << run.why.toStdString();
    EXPECT_TRUE(run.output.startsWith("Error occured while reading setting parameters.\r\n\r\n")) << run.output.toStdString();
}

} // namespace
