// The tag panel, Set Tag and the mask editor of the main window's "ID3 Tag" page.
#include "ui/frmMain.h"

#include "search/FileGridModel.h"
#include "tags/Id3Mask.h"
#include "tags/NameTagsModel.h"
#include "tags/TagsFromNames.h"
#include "tags/WriteTag.h"
#include "ui/Platform.h"
#include "ui/TabId3.h"
#include "ui/TagPanel.h"
#include "ui/dlgMaskEditor.h"
#include "ui/dlgTagsFromNames.h"

#include <QLineEdit>
#include <QTableView>

void frmMain::LoadTagPanelFor(int iGridRow)
{
    if (m_tagPanel)
        m_tagPanel->LoadTagPanelFor(iGridRow);
}

frmMain::Id3MaskFunction frmMain::MaskMethod() const
{
    return [](const QString &sMask, RenameContext &ctx) { return RenameByID3Mask(sMask, ctx); };
}

SetTagCallbacks frmMain::TagCallbacks()
{
    IMessageBox *messages = CurrentPlatform().messages;
    SetTagCallbacks callbacks;
    callbacks.ask = [this, messages](const QString &sText) { return messages->question(this, sText); };
    callbacks.status = [this](const QString &sText) { SetStatusText(sText, QStringLiteral("Message")); };
    callbacks.failure = [this, messages](const QString &sText) { messages->information(this, sText); };
    callbacks.work = m_work;
    return callbacks;
}

void frmMain::cmdSetTag_Click()
{
    if (m_tagPanel)
        m_tagPanel->SetTag(TagCallbacks());
}

void frmMain::PrepareMaskEditor()
{
    if (!m_maskEditor)
        m_maskEditor = new dlgMaskEditor(this);
    m_maskEditor->setPreviewText(m_tabId3->maskBox()->text());
}

void frmMain::TakeMaskFromEditor()
{
    if (m_maskEditor && m_maskEditor->OK())
        m_tabId3->maskBox()->setText(m_maskEditor->PreviewText());
}

void frmMain::cmdMaskEditor_Click()
{
    PrepareMaskEditor();
    m_maskEditor->exec();
    TakeMaskFromEditor();
}

void frmMain::PrepareTagsFromNames()
{
    if (!m_tagsFromNames)
        m_tagsFromNames = new dlgTagsFromNames(this);
    m_tagsFromNames->Prepare(*GridModel(), m_tagPanel ? m_tagPanel->SelectedKind() : TagKindV1());
}

void frmMain::WriteTagsFromNamesDialog()
{
    if (!m_tagsFromNames || !m_tagsFromNames->OK() || !m_tagPanel)
        return;
    m_tagPanel->SetTagsFromNames(m_tagsFromNames->Preview().rows(), m_tagsFromNames->Kind(), TagCallbacks());
}

void frmMain::cmdTagsFromNames_Click()
{
    PrepareTagsFromNames();
    m_tagsFromNames->exec();
    WriteTagsFromNamesDialog();
}
