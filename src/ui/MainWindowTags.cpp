// SPDX-License-Identifier: GPL-3.0-or-later
// The tag panel's call points of the main window: the grid's row change, a folder
// selection while the "ID3 Tag" tab is selected and a click on that tab come here.
#include "ui/MainWindow.h"

#include "ui/FileGridView.h"
#include "ui/TagPanel.h"

void MainWindow::LoadTagPanelForCurrentRow()
{
    LoadTagPanelFor(m_vsFiles->currentGridRow());
}

void MainWindow::ClearTagFields()
{
    if (m_tagPanel)
        m_tagPanel->ClearTagFields();
}
