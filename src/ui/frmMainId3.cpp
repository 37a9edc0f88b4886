// The tag panel, Set Tag and the mask editor of the main window's "ID3 Tag" page.
#include "ui/frmMain.h"

#include "search/FileGridModel.h"
#include "tags/Id3Mask.h"
#include "ui/Platform.h"
#include "ui/TabId3.h"
#include "ui/TagPanel.h"
#include "ui/dlgMaskEditor.h"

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

void frmMain::cmdSetTag_Click()
{
    if (!m_tagPanel)
        return;
    IMessageBox *messages = CurrentPlatform().messages;
    SetTagCallbacks callbacks;
    callbacks.ask = [this, messages](const QString &sText) { return messages->question(this, sText); };
    callbacks.status = [this](const QString &sText) { SetStatusText(sText, QStringLiteral("Message")); };
    callbacks.failure = [this, messages](const QString &sText) { messages->information(this, sText); };
    m_tagPanel->SetTag(callbacks);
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
