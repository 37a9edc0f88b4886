// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Id3Page.h"

#include "ui/Controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Id3Page::Id3Page(const SharedSettings &settings, QWidget *parent)
    : MethodPage(settings, parent)
{
    buildControls();
    layOut();
}

void Id3Page::buildControls()
{
    // The mask holds tokens such as "<ID3V1!Artist>", so its box takes every character.
    m_txtMaskPreview = MakeBox(this, "txtMaskPreview");
    m_cmdMaskEditor = MakeButton(this, "cmdMaskEditor", tr("&Mask Editor"), tr("Open Mask Editor"));
    auto *kind = new QButtonGroup(this);
    m_optID3V1 = MakeOption(this, kind, "optID3V1", tr("ID3V1"));
    m_optID3V2 = MakeOption(this, kind, "optID3V2", tr("ID3V2"));
    m_txtArtist = MakeBox(this, "txtArtist");
    m_txtTitle = MakeBox(this, "txtTitle");
    m_txtAlbum = MakeBox(this, "txtAlbum");
    m_txtYear = MakeBox(this, "txtYear");
    m_txtTrack = MakeBox(this, "txtTrack");
    m_txtTrack->setToolTip(tr("Track number; left empty, each file keeps its own"));
    UseDigitFilter(m_txtTrack);
    m_cmbGenre = MakeCombo(this, "cmbGenre");
    m_cmbGenre->setMaxVisibleItems(20);
    m_txtComments = MakeBox(this, "txtComments");
    m_cmdSetTag = MakeButton(this, "cmdSetTag", tr("&Set Tag"), tr("Set Tag Info to selected files"));
    m_cmdTagsFromNames = MakeButton(this, "cmdTagsFromNames", tr("Ta&gs From Names..."),
                                    tr("Fill the tags of the selected files from their names by a mask"));
}

void Id3Page::layOut()
{
    auto *page = new QGridLayout(this);
    page->addWidget(MakeLabel(this, tr("Mask")), 0, 0);
    page->addWidget(m_txtMaskPreview, 0, 1);
    page->addWidget(m_cmdMaskEditor, 0, 2);

    auto *panel = new QGroupBox(tr("Tag"), this);
    panel->setObjectName(QStringLiteral("fraTag"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_optID3V1, m_optID3V2, m_txtArtist, m_txtTitle, m_txtAlbum,
                                                       m_txtYear, m_txtTrack, m_cmbGenre, m_txtComments,
                                                       m_cmdSetTag, m_cmdTagsFromNames})
        w->setParent(panel);
    auto *grid = new QGridLayout(panel);
    grid->addWidget(MakeLabel(panel, tr("Artist")), 0, 0);
    grid->addWidget(m_txtArtist, 0, 1);
    grid->addWidget(MakeLabel(panel, tr("Title")), 0, 2);
    grid->addWidget(m_txtTitle, 0, 3);
    grid->addWidget(MakeLabel(panel, tr("Album")), 1, 0);
    grid->addWidget(m_txtAlbum, 1, 1);
    grid->addWidget(MakeLabel(panel, tr("Year")), 1, 2);
    auto *yearRow = new QHBoxLayout;
    yearRow->addWidget(m_txtYear, 1);
    yearRow->addWidget(MakeLabel(panel, tr("Track")));
    yearRow->addWidget(m_txtTrack);
    m_txtTrack->setMaximumWidth(m_txtTrack->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    grid->addLayout(yearRow, 1, 3);
    grid->addWidget(MakeLabel(panel, tr("Genre")), 2, 0);
    grid->addWidget(m_cmbGenre, 2, 1);
    grid->addWidget(MakeLabel(panel, tr("Comments")), 2, 2);
    grid->addWidget(m_txtComments, 2, 3);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(m_optID3V1);
    kindRow->addWidget(m_optID3V2);
    kindRow->addStretch(1);
    kindRow->addWidget(m_cmdTagsFromNames);
    kindRow->addWidget(m_cmdSetTag);
    grid->addLayout(kindRow, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    page->addWidget(panel, 1, 0, 1, 3);
    page->setRowStretch(2, 1);
}

void Id3Page::LoadDefaults()
{
    m_optID3V1->setChecked(true);
}

QString Id3Page::maskText() const
{
    return m_txtMaskPreview->text();
}

void Id3Page::setParams(const Id3MaskParams &p)
{
    m_txtMaskPreview->setText(p.txtMaskPreview);
}

TagPanelControls Id3Page::tagControls() const
{
    return TagPanelControls{m_txtArtist, m_txtTitle, m_txtAlbum, m_txtYear,
                            m_cmbGenre,  m_txtComments, m_optID3V1, m_optID3V2, m_txtTrack};
}
