// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MaskEditorDialog.h"
#include "ui/WindowFit.h"

#include "tagnames/Id3Mask.h"
#include "ui/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The fields of the buttons, left to right, as the tokens spell them.
constexpr Id3Field kButtonFields[7] = {Id3Field::Title, Id3Field::Album,   Id3Field::Artist, Id3Field::Genre,
                                       Id3Field::Year,  Id3Field::Comment, Id3Field::Track};

// The width of the track that the "Track" button asks for: track 3 gives '03', which
// keeps the names of an album in the order of its tracks.
constexpr int kTrackButtonWidth = 2;

// The caption of a token button with its access key: a letter no other button of the
// dialog takes ("&OK", "&Cancel" and "&Reset" beside them).
QString WithAccessKey(const QString &sField)
{
    static const QHash<QString, int> at = {{QStringLiteral("Title"), 0}, {QStringLiteral("Album"), 1},
                                           {QStringLiteral("Artist"), 0}, {QStringLiteral("Genre"), 0},
                                           {QStringLiteral("Year"), 0}, {QStringLiteral("Comment"), 2},
                                           {QStringLiteral("Track"), 4}};
    QString caption = sField;
    const auto found = at.constFind(sField);
    if (found != at.cend())
        caption.insert(*found, QLatin1Char('&'));
    return caption;
}

} // namespace

MaskEditorDialog::MaskEditorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgMaskEditor"));
    setWindowTitle(tr("ID3 Mask Editor"));
    setModal(true);
    buildControls();
    layOut();
    FitToScreen(this);
}

void MaskEditorDialog::buildControls()
{
    auto *kind = new QButtonGroup(this);
    m_optID3V1 = MakeOption(this, kind, "optID3V1", tr("ID3V1"));
    m_optID3V2 = MakeOption(this, kind, "optID3V2", tr("ID3V2"));
    m_optID3 = MakeOption(this, kind, "optID3", tr("ID3 (V2, else V1)"));
    m_optID3->setToolTip(tr("Tokens that take the ID3v2 value, or the ID3v1 value where that is empty"));
    for (int i = 0; i < int(m_cmdID3Tag.size()); ++i) {
        const QString field = Id3FieldName(kButtonFields[i]);
        QPushButton *button = MakeButton(this, "cmdID3Tag", WithAccessKey(field), tr("Add the %1 token").arg(field));
        button->setProperty("Index", i);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { onId3TagClicked(i); });
        m_cmdID3Tag[size_t(i)] = button;
    }
    m_chkSaperator = MakeCheck(this, "chkSaperator", tr("Saperator"));
    m_txtSaperator = MakeBox(this, "txtSaperator");
    m_txtPreview = MakeBox(this, "txtPreview");
    UseFileNameFilter(m_txtSaperator);
    UseFileNameFilter(m_txtPreview);
    m_cmdOK = MakeButton(this, "cmdOK", tr("&OK"), tr("Use this mask"));
    m_cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"), tr("Keep the mask as it was"));
    m_cmdClear = MakeButton(this, "cmdClear", tr("&Reset"), tr("Empty the mask"));
    m_cmdOK->setDefault(true);
    connect(m_chkSaperator, &QCheckBox::clicked, this, &MaskEditorDialog::onSaperatorClicked);
    connect(m_cmdClear, &QPushButton::clicked, m_txtPreview, &QLineEdit::clear);
    connect(m_cmdOK, &QPushButton::clicked, this, &MaskEditorDialog::onOkClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &MaskEditorDialog::onCancelClicked);
}

void MaskEditorDialog::layOut()
{
    auto *page = new QGridLayout(this);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(m_optID3V1);
    kindRow->addWidget(m_optID3V2);
    kindRow->addWidget(m_optID3);
    kindRow->addStretch(1);
    page->addLayout(kindRow, 0, 0, 1, 2);
    auto *tokens = new QHBoxLayout;
    for (QPushButton *button : m_cmdID3Tag)
        tokens->addWidget(button);
    page->addLayout(tokens, 1, 0, 1, 2);
    page->addWidget(m_chkSaperator, 2, 0);
    page->addWidget(m_txtSaperator, 2, 1);
    page->addWidget(MakeLabel(this, tr("Preview")), 3, 0);
    page->addWidget(m_txtPreview, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdClear);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    page->addLayout(buttons, 4, 0, 1, 2);
    page->setColumnStretch(1, 1);
    m_txtPreview->setMinimumWidth(m_txtPreview->fontMetrics().averageCharWidth() * 60);
}

void MaskEditorDialog::showEvent(QShowEvent *event)
{
    onLoad();
    QDialog::showEvent(event);
}

void MaskEditorDialog::onLoad()
{
    m_optID3V1->setChecked(true);
    m_txtPreview->setText(m_PreviewText);
    m_txtSaperator->setText(m_Saperator);
    const bool separator = !m_txtSaperator->text().isEmpty();
    m_chkSaperator->setChecked(separator);
    setSeparatorBoxEnabled(separator);
    m_txtPreview->setFocus();
}

void MaskEditorDialog::setSeparatorBoxEnabled(bool bEnabled)
{
    m_txtSaperator->setEnabled(bEnabled);
    SetBackColor(m_txtSaperator, bEnabled ? ColorWhite : ColorGrey);
}

void MaskEditorDialog::onSaperatorClicked()
{
    const bool checked = m_chkSaperator->isChecked();
    setSeparatorBoxEnabled(checked);
    if (!checked)
        m_txtSaperator->clear();
}

void MaskEditorDialog::onId3TagClicked(int iIndex)
{
    // A mask makes the whole name, extension included: the first token brings ".mp3"
    // behind it, and later tokens go in front of it, so that a name made by the editor
    // keeps its extension unless the user takes ".mp3" away.
    static const QString extension = QStringLiteral(".mp3");
    QString old = m_txtPreview->text();
    QString tail;
    if (old.isEmpty()) {
        tail = extension;
    } else if (old.endsWith(extension, Qt::CaseInsensitive)) {
        tail = old.right(extension.size());
        old.chop(extension.size());
    }
    // The separator stands only between tokens, never in front of the first.
    const QString separator = !old.isEmpty() && m_chkSaperator->isChecked() ? m_txtSaperator->text() : QString();
    const Id3Version version = m_optID3V1->isChecked()   ? Id3Version::V1
                               : m_optID3V2->isChecked() ? Id3Version::V2
                                                         : Id3Version::Either;
    const Id3Field field = kButtonFields[iIndex];
    QString token = Id3TokenText(version, field);
    if (field == Id3Field::Track)
        token.insert(token.size() - 1, QStringLiteral(":%1").arg(kTrackButtonWidth));
    m_txtPreview->setText(old + separator + token + tail);
}

void MaskEditorDialog::onOkClicked()
{
    m_Saperator = m_txtSaperator->text();
    m_PreviewText = m_txtPreview->text();
    m_OK = true;
    accept();
}

void MaskEditorDialog::onCancelClicked()
{
    m_OK = false;
    reject();
}
