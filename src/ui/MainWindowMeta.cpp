// SPDX-License-Identifier: GPL-3.0-or-later
// The mask editor of the main window's "Metadata" page.
#include "ui/MainWindow.h"

#include "meta/MetaMask.h"
#include "search/FileGridModel.h"
#include "ui/BusyPointer.h"
#include "ui/FileGridView.h"
#include "ui/MetaMaskEditorDialog.h"
#include "ui/MetaPage.h"

#include <QLineEdit>

void MainWindow::PrepareMetaMaskEditor()
{
    if (!m_metaMaskEditor)
        m_metaMaskEditor = new MetaMaskEditorDialog(this);
    // The samples are the current row's values, read now from its file.
    const int row = m_vsFiles->currentGridRow();
    const QString path = row >= 1 && row <= GridModel()->count() ? RowPath(GridModel()->row(row - 1)) : QString();
    BusyPointer busy;
    m_metaMaskEditor->setUp(m_tabMeta->maskText(), MetaTokenSamples(path, GridModel()->locale()));
}

void MainWindow::TakeMetaMaskFromEditor()
{
    if (m_metaMaskEditor && m_metaMaskEditor->OK())
        m_tabMeta->maskBox()->setText(m_metaMaskEditor->mask());
}

void MainWindow::onMetaMaskEditorClicked()
{
    PrepareMetaMaskEditor();
    m_metaMaskEditor->exec();
    TakeMetaMaskFromEditor();
}
