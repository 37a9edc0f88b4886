// The tag panel, Set Tag and the mask editor of the main window's "ID3 Tag" page.
#include "ui/frmMain.h"

#include "journal/TagBatchJournal.h"
#include "platform/FileNames.h"
#include "search/FileGridModel.h"
#include "tags/Id3Mask.h"
#include "tags/NameTagsModel.h"
#include "tags/TagsFromNames.h"
#include "tags/WriteTag.h"
#include "ui/BusyPointer.h"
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

void frmMain::cmdSetTag_Click()
{
    if (!m_tagPanel)
        return;
    IMessageBox *messages = CurrentPlatform().messages;
    SetTagCallbacks callbacks;
    callbacks.ask = [this, messages](const QString &sText) { return messages->question(this, sText); };
    callbacks.status = [this](const QString &sText) { SetStatusText(sText, QStringLiteral("Message")); };
    callbacks.failure = [this, messages](const QString &sText) { messages->information(this, sText); };
    callbacks.work = m_work;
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

void frmMain::PrepareTagsFromNames()
{
    if (!m_tagsFromNames)
        m_tagsFromNames = new dlgTagsFromNames(this);
    m_tagsFromNames->Prepare(*GridModel(), m_tagPanel ? m_tagPanel->SelectedKind() : TagKindV1());
}

void frmMain::WriteTagsFromNamesDialog()
{
    if (!m_tagsFromNames || !m_tagsFromNames->OK())
        return;
    // As Set Tag: column 2 starts empty and shows each written file's outcome.
    BusyPointer busy;
    if (GridModel()->count() > 0)
        GridModel()->clearNewNames();
    SetStatusText(QStringLiteral("Setting Tag information..."), QStringLiteral("Message"));
    const std::vector<NameTagsRow> &rows = m_tagsFromNames->Preview().rows();
    const QString kind = m_tagsFromNames->Kind();
    // As for Set Tag, the old tags of the files to be written go to the journal before
    // the first write, so that the batch can be undone from the history and a write cut
    // short is recovered; when the journal cannot be written, no file is.
    QStringList paths;
    for (const NameTagsRow &r : rows) {
        if (r.match.matched && r.gridRow < GridModel()->count())
            paths << RowPath(GridModel()->row(r.gridRow));
    }
    if (paths.isEmpty()) {
        SetStatusText(QStringLiteral("Set Tag information done."), QStringLiteral("Message"));
        return;
    }
    TagBatchJournal journal(QStringLiteral("Tags From Names %1").arg(kind));
    QString reason;
    if (!journal.Begin(paths, reason)) {
        SetStatusText(QStringLiteral("Set Tag information with error."), QStringLiteral("Message"));
        CurrentPlatform().messages->critical(
            this, QStringLiteral("Error occured while setting tag information.\r\n\r\n") + reason);
        return;
    }
    qsizetype next = 0;
    QStringList log;
    WriteTagsFromNames(rows, kind, *GridModel(),
                       [&](const QString &sPath, const QString &sKind, const TagFieldChanges &changes) {
                           const QString error = WriteTagChangesToFile(sPath, sKind, changes);
                           const bool ok = error.trimmed().isEmpty();
                           journal.Written(next++, ok);
                           log << QStringLiteral("Set Tag [%1] = %2")
                                      .arg(ShownFileName(sPath), ok ? QStringLiteral("OK") : QStringLiteral("ERROR : ") + error);
                           return error;
                       });
    journal.Finish(log.join(QStringLiteral("\r\n")));
    SetStatusText(QStringLiteral("Set Tag information done."), QStringLiteral("Message"));
}

void frmMain::cmdTagsFromNames_Click()
{
    PrepareTagsFromNames();
    m_tagsFromNames->exec();
    WriteTagsFromNamesDialog();
}
