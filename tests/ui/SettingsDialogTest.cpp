// SPDX-License-Identifier: GPL-3.0-or-later
#include "CannedPlatform.h"
#include "settings/SettingsFile.h"
#include "settings/SharedSettings.h"
#include "support/TestSupport.h"
#include "ui/SettingsDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SettingsDialogTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    CannedPlatform m_platform;
    SettingsDialog m_dlg;

    void SetUp() override
    {
        SetSettingsPath(path());
        m_dlg.show();
        QApplication::setActiveWindow(&m_dlg);
    }
    void TearDown() override
    {
        SetSettingsPath({});
        sharedSettings() = SharedSettings{};
    }
    QString path() const { return m_dir.filePath(QStringLiteral("Settings/Settings.ini")); }
    QLineEdit *box(const char *name) { return m_dlg.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    void clickOk() { QTest::mouseClick(m_dlg.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton); }
};

TEST_F(SettingsDialogTest, OpensWithTheSharedSettings)
{
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(box("txtMinNumVal")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("txtMaxNumVal")->text(), QStringLiteral("9"));
    EXPECT_EQ(box("txtMinAlphVal")->text(), QStringLiteral("a"));
    EXPECT_EQ(box("txtMaxAlphVal")->text(), QStringLiteral("z"));
}

TEST_F(SettingsDialogTest, KeyFiltersOfTheFourBoxes)
{
    struct Case
    {
        const char *box;
        Qt::Key key;
        const char *expected;
    };
    const Case cases[] = {
        {"txtMaxAlphVal", Qt::Key_Q, "q"},        // shown in lower case
        {"txtMaxAlphVal", Qt::Key_Backspace, ""}, // only this box takes Backspace
        {"txtMinAlphVal", Qt::Key_Backspace, "a"},
        {"txtMinNumVal", Qt::Key_Backspace, "0"},
        {"txtMaxNumVal", Qt::Key_Backspace, "9"},
        {"txtMinNumVal", Qt::Key_7, "7"},         // the selected text is replaced
        {"txtMinNumVal", Qt::Key_X, "0"},
        {"txtMinNumVal", Qt::Key_Minus, "0"},
        {"txtMinAlphVal", Qt::Key_5, "a"},
        {"txtMinAlphVal", Qt::Key_Space, "a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        SettingsDialog dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        auto *b = dlg.findChild<QLineEdit *>(QString::fromLatin1(c.box));
        b->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(b->selectedText(), b->text());   // the whole text is selected on focus
        if (c.key == Qt::Key_Backspace)
            b->deselect(), b->end(false);
        QTest::keyClick(b, c.key, c.key == Qt::Key_Q ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(b->text(), QString::fromLatin1(c.expected));
    }
}

TEST_F(SettingsDialogTest, AnEmptyBoxIsNamedAndNothingIsWritten)
{
    box("txtMaxNumVal")->clear();
    box("txtMaxAlphVal")->clear();
    clickOk();
    EXPECT_EQ(m_platform.messages.shown, QStringList{QStringLiteral("information: Maximum Numeric value must be entered.")});
    EXPECT_TRUE(box("txtMaxNumVal")->hasFocus());
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_FALSE(QFile::exists(path()));

    const char *const names[] = {"txtMinNumVal", "txtMinAlphVal", "txtMaxAlphVal"};
    const char *const messages[] = {"Minimum Numeric value must be entered.", "Minimum Alphabetic value must be entered.",
                                    "Maximum Alphabetic value must be entered."};
    for (int i = 0; i < 3; ++i) {
        SettingsDialog dlg;
        dlg.findChild<QLineEdit *>(QString::fromLatin1(names[i]))->setText(QStringLiteral(" "));
        m_platform.messages.shown.clear();
        dlg.onOkClicked();
        EXPECT_EQ(m_platform.messages.shown, QStringList{QStringLiteral("information: ") + QString::fromLatin1(messages[i])});
    }
}

TEST_F(SettingsDialogTest, OkWritesTheFourKeysAsTypedEvenAMinimumAboveTheMaximum)
{
    box("txtMinNumVal")->setText(QStringLiteral("7"));
    box("txtMaxNumVal")->setText(QStringLiteral("2"));
    box("txtMinAlphVal")->setText(QStringLiteral("m"));
    clickOk();
    EXPECT_TRUE(m_platform.messages.shown.isEmpty());
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ReadTestFile(path()), QByteArray("[Settings]\nMinNumVal=7\nMaxNumVal=2\nMinAlphVal=m\nMaxAlphVal=z\n"));
    EXPECT_EQ(sharedSettings().MinNumVal, 7);
    EXPECT_EQ(sharedSettings().MaxNumVal, 2);
    EXPECT_EQ(sharedSettings().MinAlphVal, QStringLiteral("m"));
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(sharedSettings().MinNumVal, 7);
}

TEST_F(SettingsDialogTest, PastedTextThatTheFiltersRefuseIsRefusedAtOk)
{
    box("txtMaxNumVal")->setText(QStringLiteral("x"));
    clickOk();
    EXPECT_EQ(m_platform.messages.shown,
              QStringList{QStringLiteral("information: Maximum Numeric value must be a digit from 0 to 9.")});
    EXPECT_TRUE(box("txtMaxNumVal")->hasFocus());
    EXPECT_FALSE(QFile::exists(path()));

    box("txtMaxNumVal")->setText(QStringLiteral("8"));
    box("txtMinAlphVal")->setText(QStringLiteral("%"));
    m_platform.messages.shown.clear();
    clickOk();
    EXPECT_EQ(m_platform.messages.shown,
              QStringList{QStringLiteral("information: Minimum Alphabetic value must be a letter from a to z.")});
    EXPECT_FALSE(QFile::exists(path()));

    // A pasted capital becomes the small letter that typing would have given.
    box("txtMinAlphVal")->setText(QStringLiteral("K"));
    clickOk();
    EXPECT_EQ(sharedSettings().MinAlphVal, QStringLiteral("k"));
}

TEST_F(SettingsDialogTest, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    WriteTestFile(m_dir.filePath(QStringLiteral("Settings")), "a file where the folder should be");
    box("txtMinNumVal")->setText(QStringLiteral("5"));
    clickOk();
    ASSERT_EQ(m_platform.messages.shown.size(), 1);
    EXPECT_TRUE(m_platform.messages.shown[0].startsWith(QStringLiteral("critical: Unable to save the settings.\r\n\r\n")));
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_EQ(sharedSettings().MinNumVal, 0);
}

TEST_F(SettingsDialogTest, CancelWritesNothing)
{
    box("txtMinNumVal")->setText(QStringLiteral("5"));
    QTest::mouseClick(m_dlg.findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_EQ(m_dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(sharedSettings().MinNumVal, 0);
}

} // namespace
