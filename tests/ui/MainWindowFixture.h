// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsFile.h"
#include "search/FileGridModel.h"
#include "settings/SharedSettings.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A main window built offscreen over settings of its own, its start folder inside a
// temporary folder so that the load step never lists the user's files.
class MainWindowTest : public ::testing::Test
{
public:
    QTemporaryDir m_dir;
    SharedSettings m_settings;
    std::unique_ptr<MainWindow> m_window;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Whatever a test confirms in a dialog is written into the temporary folder.
        SetSettingsPath(m_dir.filePath(QStringLiteral("Settings.ini")));
        m_settings.StartupFolder = m_dir.path();
        m_settings.ExportLocation = m_dir.path();
    }
    void TearDown() override
    {
        m_window.reset();
        SetSettingsPath({});
    }

    MainWindow &window()
    {
        if (!m_window)
            m_window = std::make_unique<MainWindow>(m_settings);
        return *m_window;
    }

    template <typename T> T *get(const char *name)
    {
        T *control = window().findChild<T *>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit *box(const char *name) { return get<QLineEdit>(name); }
    QCheckBox *check(const char *name) { return get<QCheckBox>(name); }
    QRadioButton *option(const char *name) { return get<QRadioButton>(name); }
    QComboBox *combo(const char *name) { return get<QComboBox>(name); }

    // Adds one checked grid row for each name, all in `folder`; the extension is the
    // text after the last dot.
    void appendCheckedRows(const QString &folder, const QStringList &names)
    {
        std::vector<GridRow> rows;
        for (const QString &name : names) {
            GridRow r;
            r.name = name;
            r.extension = name.section(QLatin1Char('.'), -1);
            r.location = folder;
            r.checked = true;
            rows.push_back(r);
        }
        window().GridModel()->appendRows(std::move(rows));
    }

    void selectTab(const QString &key)
    {
        auto *tabs = get<QTabWidget>("tabFN");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabBar()->tabData(i).toString() == key)
                tabs->setCurrentIndex(i);
        }
        ASSERT_EQ(window().SelectedTabKey(), key);
    }
};
