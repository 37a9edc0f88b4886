// SPDX-License-Identifier: GPL-3.0-or-later
// The preset controls of the method tabs, driven through the real main window, offscreen.
#include "MainWindowFixture.h"

#include "settings/PresetFile.h"
#include "support/CannedMessages.h"
#include "ui/MethodPage.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Message boxes that also answer the name prompt.
class PromptingMessages : public CannedMessages
{
public:
    std::optional<QString> name;
    QStringList prompts;
    std::optional<QString> askText(QWidget *, const QString &label, const QString &) override
    {
        prompts << label;
        return name;
    }
};

class PresetUi : public MainWindowTest
{
public:
    PromptingMessages m_messages;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
        QDir().mkpath(m_settings.StartupFolder);
    }

    MethodPage *page(const QString &key) { return window().Page(key); }
    template <typename T> T *onPage(const QString &key, const char *name)
    {
        T *control = page(key)->findChild<T *>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QStringList presetList(const QString &key)
    {
        QComboBox *list = onPage<QComboBox>(key, "cmbPresets");
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    void choose(const QString &key, const QString &name)
    {
        QComboBox *list = onPage<QComboBox>(key, "cmbPresets");
        const int index = list->findText(name);
        ASSERT_GT(index, 0) << name.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    void save(const QString &key, const char *name)
    {
        m_messages.name = QString::fromUtf8(name);
        onPage<QPushButton>(key, "cmdSavePreset")->click();
    }
};

} // namespace

TEST_F(PresetUi, EveryMethodTabHasThePresetControls)
{
    for (const char *key : {"AlphaNumeric", "InsertDelete", "ReplaceRemove", "PrefixSuffix", "Date", "General",
                            "ID3 Tag"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(onPage<QPushButton>(key, "cmdSavePreset")->text(), "Sa&ve Preset...");
        EXPECT_EQ(presetList(key), QStringList({""}));
        EXPECT_FALSE(onPage<QPushButton>(key, "cmdDeletePreset")->isEnabled());
    }
}

TEST_F(PresetUi, APresetSurvivesARestartAndLoadsTheTab)
{
    const QString tab = QStringLiteral("ReplaceRemove");
    selectTab(tab);
    check("chkRegularExpression")->click();
    QTest::keyClicks(box("txtReplaceThis"), QStringLiteral("(\\d+)"));
    QTest::keyClicks(box("txtReplaceWith"), QStringLiteral("#\\1"));
    check("chkAllOccurance")->click();
    save(tab, "Numbers");
    EXPECT_EQ(m_messages.prompts, QStringList({"Preset name:"}));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Presets.ini"))));
    EXPECT_EQ(presetList(tab), QStringList({"", "Numbers"}));
    EXPECT_EQ(onPage<QComboBox>(tab, "cmbPresets")->currentText(), "Numbers");
    // The other tabs keep their own lists.
    EXPECT_EQ(presetList(QStringLiteral("PrefixSuffix")), QStringList({""}));

    m_window.reset(); // a restart
    selectTab(tab);
    EXPECT_EQ(presetList(tab), QStringList({"", "Numbers"}));
    EXPECT_FALSE(check("chkRegularExpression")->isChecked());
    choose(tab, QStringLiteral("Numbers"));
    EXPECT_TRUE(check("chkRegularExpression")->isChecked());
    EXPECT_EQ(box("txtReplaceThis")->text(), "(\\d+)");
    EXPECT_EQ(box("txtReplaceWith")->text(), "#\\1");
    EXPECT_TRUE(check("chkAllOccurance")->isChecked());
    // The enabling rules ran: all occurrences grey out the counts.
    EXPECT_FALSE(box("txtStartOnOccurance")->isEnabled());
    EXPECT_TRUE(onPage<QPushButton>(tab, "cmdDeletePreset")->isEnabled());
    EXPECT_TRUE(m_messages.informations.isEmpty());
}

TEST_F(PresetUi, APresetWithABadValueLoadsTheRestAndSaysWhatWasDropped)
{
    const QString tab = QStringLiteral("InsertDelete");
    ASSERT_TRUE(PresetFile(m_dir.filePath(QStringLiteral("Presets.ini")))
                    .Write(tab, QStringLiteral("Edited"),
                           {{"optInsert", "0"}, {"txtDelFromChar", "3"}, {"txtDelNoOfChars", "two"}}));
    selectTab(tab);
    choose(tab, QStringLiteral("Edited"));
    EXPECT_TRUE(option("optDelete")->isChecked());
    EXPECT_EQ(box("txtDelFromChar")->text(), "3");
    EXPECT_EQ(box("txtDelNoOfChars")->text(), "");
    EXPECT_EQ(m_messages.informations,
              QStringList({"The preset \"Edited\" was loaded without these values, which the tab cannot take:"
                           "\r\n\r\ntxtDelNoOfChars = \"two\""}));
}

TEST_F(PresetUi, SavingOverAPresetAndDeletingOneAskFirst)
{
    const QString tab = QStringLiteral("PrefixSuffix");
    selectTab(tab);
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("old_"));
    save(tab, "Old");
    box("txtPrefix")->setText(QStringLiteral("new_"));
    m_messages.answer = false;
    save(tab, "old");
    EXPECT_EQ(m_messages.questions, QStringList({"Replace the preset \"old\"?"}));
    PresetValues values;
    ASSERT_TRUE(PresetFile().Read(tab, QStringLiteral("Old"), values));
    EXPECT_EQ(values.front().second, "old_");

    // A name that the file cannot hold is refused with the reason.
    save(tab, "a]b");
    EXPECT_EQ(m_messages.informations, QStringList({"A preset name may not hold \"[\", \"]\" or a line break."}));
    // Cancel at the prompt saves nothing.
    m_messages.name.reset();
    onPage<QPushButton>(tab, "cmdSavePreset")->click();
    EXPECT_EQ(presetList(tab), QStringList({"", "Old"}));

    m_messages.questions.clear();
    choose(tab, QStringLiteral("Old"));
    onPage<QPushButton>(tab, "cmdDeletePreset")->click();
    EXPECT_EQ(m_messages.questions, QStringList({"Delete the preset \"Old\"?"}));
    EXPECT_EQ(presetList(tab), QStringList({"", "Old"}));
    m_messages.answer = true;
    onPage<QPushButton>(tab, "cmdDeletePreset")->click();
    EXPECT_EQ(presetList(tab), QStringList({""}));
    EXPECT_TRUE(PresetFile().Names(tab).isEmpty());
}
