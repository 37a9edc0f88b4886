// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TagsFromNamesDialog.h"
#include "ui/WindowFit.h"

#include "search/FileGridModel.h"
#include "tagnames/NameTagsModel.h"
#include "tags/WriteTag.h"
#include "ui/Controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

TagsFromNamesDialog::TagsFromNamesDialog(QWidget *parent) : QDialog(parent), m_model(new NameTagsModel(this))
{
    setObjectName(QStringLiteral("dlgTagsFromNames"));
    setWindowTitle(tr("Tags From Names"));
    setModal(true);
    buildControls();
    layOut();
    m_txtNameMask->setText(QStringLiteral("<Track> - <Artist> - <Title>"));
    connect(m_txtNameMask, &QLineEdit::textChanged, this, &TagsFromNamesDialog::refresh);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        m_OK = true;
        accept();
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        m_OK = false;
        reject();
    });
}

TagsFromNamesDialog::~TagsFromNamesDialog() = default;

void TagsFromNamesDialog::buildControls()
{
    m_txtNameMask = MakeBox(this, "txtNameMask");
    m_txtNameMask->setToolTip(
        tr("Fields: <Track> <Artist> <Title> <Album> <Year> <Genre> <Comment>; any other text must stand in the "
           "name just so"));
    auto *kind = new QButtonGroup(this);
    m_optID3V1 = MakeOption(this, kind, "optID3V1", tr("ID3V1"));
    m_optID3V2 = MakeOption(this, kind, "optID3V2", tr("ID3V2"));
    m_vsNameTags = new QTableView(this);
    m_vsNameTags->setObjectName(QStringLiteral("vsNameTags"));
    m_vsNameTags->setAccessibleName(tr("What each name gives"));
    m_vsNameTags->setModel(m_model);
    m_vsNameTags->setSelectionMode(QAbstractItemView::NoSelection);
    m_vsNameTags->verticalHeader()->hide();
    m_vsNameTags->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_vsNameTags->horizontalHeader()->setStretchLastSection(true);
    // Columns fit what the first rows hold; a long list is never measured row by row.
    m_vsNameTags->horizontalHeader()->setResizeContentsPrecision(100);
    m_vsNameTags->setWordWrap(false);
    m_lblMatches = MakeLabel(this, QString(), "lblMatches");
    m_cmdOK = MakeButton(this, "cmdOK", tr("&OK"), tr("Write the fields found into the files that match"));
    m_cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"), tr("Write nothing"));
    m_cmdOK->setDefault(true);
}

void TagsFromNamesDialog::layOut()
{
    auto *page = new QGridLayout(this);
    page->addWidget(MakeLabel(this, tr("Mask")), 0, 0);
    page->addWidget(m_txtNameMask, 0, 1);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(MakeLabel(this, tr("Write into")));
    kindRow->addWidget(m_optID3V1);
    kindRow->addWidget(m_optID3V2);
    kindRow->addStretch(1);
    page->addLayout(kindRow, 1, 0, 1, 2);
    page->addWidget(m_vsNameTags, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_lblMatches, 1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    page->addLayout(buttons, 3, 0, 1, 2);
    page->setRowStretch(2, 1);
    page->setColumnStretch(1, 1);
    FitToScreen(this, QSize(720, 420));
}

void TagsFromNamesDialog::Prepare(const FileGridModel &grid, const QString &sKind)
{
    m_grid = &grid;
    m_OK = false;
    (sKind == TagKindV1() ? m_optID3V1 : m_optID3V2)->setChecked(true);
    refresh();
}

QString TagsFromNamesDialog::Kind() const
{
    return m_optID3V1->isChecked() ? TagKindV1() : TagKindV2();
}

void TagsFromNamesDialog::refresh()
{
    if (!m_grid)
        return;
    QString problem;
    const std::optional<NameMask> mask = NameMask::Parse(m_txtNameMask->text(), &problem);
    if (!mask) {
        m_model->setRows({}, {});
        m_lblMatches->setText(problem);
        m_cmdOK->setEnabled(false);
        return;
    }
    m_model->setRows(mask->Fields(), MatchCheckedNames(*mask, m_grid->rows()));
    m_vsNameTags->resizeColumnsToContents();
    const int matched = m_model->matchedCount();
    m_lblMatches->setText(tr("%1 of %2 checked MP3 files match.").arg(matched).arg(m_model->rowCount()));
    m_cmdOK->setEnabled(matched > 0);
}
