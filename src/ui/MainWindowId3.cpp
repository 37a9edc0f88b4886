// SPDX-License-Identifier: GPL-3.0-or-later
// The tag panel, Set Tag and the mask editor of the main window's "ID3 Tag" page.
#include "ui/MainWindow.h"

#include "search/FileGridModel.h"
#include "meta/MetaMask.h"
#include "tagnames/Id3Mask.h"
#include "tagnames/NameTagsModel.h"
#include "tagnames/TagsFromNames.h"
#include "tags/WriteTag.h"
#include "ui/Platform.h"
#include "ui/Id3Page.h"
#include "ui/TagPanel.h"
#include "ui/MaskEditorDialog.h"
#include "ui/TagsFromNamesDialog.h"

#include <QLineEdit>
#include <QTableView>

void MainWindow::LoadTagPanelFor(int iGridRow)
{
    if (m_tagPanel)
        m_tagPanel->LoadTagPanelFor(iGridRow);
}

MainWindow::Id3MaskFunction MainWindow::MaskMethod() const
{
    return [](const QString &sTabKey, const QString &sMask, RenameContext &ctx) { return RenameByMask(sTabKey, sMask, ctx); };
}

SetTagCallbacks MainWindow::TagCallbacks()
{
    IMessageBox *messages = CurrentPlatform().messages;
    SetTagCallbacks callbacks;
    callbacks.ask = [this, messages](const QString &sText) { return messages->question(this, sText); };
    callbacks.status = [this](const QString &sText) { SetStatusText(sText, QStringLiteral("Message")); };
    callbacks.failure = [this, messages](const QString &sText) { messages->information(this, sText); };
    callbacks.work = m_work;
    return callbacks;
}

void MainWindow::onSetTagClicked()
{
    if (m_tagPanel)
        m_tagPanel->SetTag(TagCallbacks());
}

void MainWindow::PrepareMaskEditor()
{
    if (!m_maskEditor)
        m_maskEditor = new MaskEditorDialog(this);
    m_maskEditor->setPreviewText(m_tabId3->maskBox()->text());
}

void MainWindow::TakeMaskFromEditor()
{
    if (m_maskEditor && m_maskEditor->OK())
        m_tabId3->maskBox()->setText(m_maskEditor->PreviewText());
}

void MainWindow::onMaskEditorClicked()
{
    PrepareMaskEditor();
    m_maskEditor->exec();
    TakeMaskFromEditor();
}

void MainWindow::PrepareTagsFromNames()
{
    if (!m_tagsFromNames)
        m_tagsFromNames = new TagsFromNamesDialog(this);
    m_tagsFromNames->Prepare(*GridModel(), m_tagPanel ? m_tagPanel->SelectedKind() : TagKindV1());
}

void MainWindow::WriteTagsFromNamesDialog()
{
    if (!m_tagsFromNames || !m_tagsFromNames->OK() || !m_tagPanel)
        return;
    m_tagPanel->SetTagsFromNames(m_tagsFromNames->Preview().rows(), m_tagsFromNames->Kind(), TagCallbacks());
}

void MainWindow::onTagsFromNamesClicked()
{
    PrepareTagsFromNames();
    m_tagsFromNames->exec();
    WriteTagsFromNamesDialog();
}
