// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowState.h"

#include "settings/SettingsFile.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QSettings>
#include <QSplitter>

namespace {

const QString GeometryKey = QStringLiteral("Window/Geometry");
const QString TreeAndGridKey = QStringLiteral("Window/TreeAndGrid");
const QString GridAndTabsKey = QStringLiteral("Window/GridAndTabs");
const QString ColumnsKey = QStringLiteral("Window/Columns");

} // namespace

namespace WindowState {

QString FilePath()
{
    return QFileInfo(SettingsFilePath()).absolutePath() + QStringLiteral("/WindowState.ini");
}

bool Restore(QMainWindow *window, QSplitter *treeAndGrid, QSplitter *gridAndTabs, QHeaderView *columns)
{
    if (!QFileInfo::exists(FilePath()))
        return false;
    const QSettings state(FilePath(), QSettings::IniFormat);
    // A geometry from a larger screen is fitted to the present one by restoreGeometry.
    const bool placed = window->restoreGeometry(state.value(GeometryKey).toByteArray());
    treeAndGrid->restoreState(state.value(TreeAndGridKey).toByteArray());
    gridAndTabs->restoreState(state.value(GridAndTabsKey).toByteArray());
    columns->restoreState(state.value(ColumnsKey).toByteArray());
    return placed;
}

bool Save(const QMainWindow *window, const QSplitter *treeAndGrid, const QSplitter *gridAndTabs,
          const QHeaderView *columns)
{
    QSettings state(FilePath(), QSettings::IniFormat);
    state.setValue(GeometryKey, window->saveGeometry());
    state.setValue(TreeAndGridKey, treeAndGrid->saveState());
    state.setValue(GridAndTabsKey, gridAndTabs->saveState());
    state.setValue(ColumnsKey, columns->saveState());
    state.sync();
    return state.status() == QSettings::NoError;
}

QSize WindowSize(const QString &sName)
{
    if (sName.isEmpty() || !QFileInfo::exists(FilePath()))
        return {};
    const QSettings state(FilePath(), QSettings::IniFormat);
    return state.value(QStringLiteral("Windows/") + sName).toSize();
}

bool SaveWindowSize(const QString &sName, QSize size)
{
    if (sName.isEmpty() || !size.isValid())
        return false;
    QSettings state(FilePath(), QSettings::IniFormat);
    state.setValue(QStringLiteral("Windows/") + sName, size);
    state.sync();
    return state.status() == QSettings::NoError;
}

} // namespace WindowState
