// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MetaMaskEditorDialog.h"

#include "ui/Controls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

MetaMaskEditorDialog::MetaMaskEditorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgMetaMaskEditor"));
    setWindowTitle(tr("Metadata Mask Editor"));
    m_lstTokens = new QTableWidget(0, 3, this);
    m_lstTokens->setObjectName(QStringLiteral("lstMetaTokens"));
    m_lstTokens->setHorizontalHeaderLabels({tr("Token"), tr("Current row"), tr("Value")});
    m_lstTokens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstTokens->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstTokens->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstTokens->verticalHeader()->hide();
    m_lstTokens->horizontalHeader()->setStretchLastSection(true);
    m_txtMask = MakeBox(this, "txtMetaMaskPreview");
    m_cmdInsert = MakeButton(this, "cmdInsertToken", tr("&Insert"), tr("Add the selected token at the cursor"));
    m_cmdOK = MakeButton(this, "cmdOK", tr("OK"), tr("Use this mask"));
    m_cmdCancel = MakeButton(this, "cmdCancel", tr("Cancel"), tr("Keep the mask as it was"));
    m_cmdOK->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lstTokens, 1);
    auto *maskRow = new QHBoxLayout;
    maskRow->addWidget(MakeLabel(this, tr("Mask")));
    maskRow->addWidget(m_txtMask, 1);
    maskRow->addWidget(m_cmdInsert);
    layout->addLayout(maskRow);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(m_lstTokens, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { insertToken(row); });
    connect(m_cmdInsert, &QPushButton::clicked, this, [this] { insertToken(m_lstTokens->currentRow()); });
    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        m_OK = true;
        accept();
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MetaMaskEditorDialog::setUp(const QString &sMask, const std::vector<MetaTokenSample> &samples)
{
    m_OK = false;
    m_txtMask->setText(sMask);
    m_lstTokens->setRowCount(int(samples.size()));
    for (int r = 0; r < int(samples.size()); ++r) {
        const MetaTokenSample &s = samples[size_t(r)];
        m_lstTokens->setItem(r, 0, new QTableWidgetItem(s.token));
        m_lstTokens->setItem(r, 1, new QTableWidgetItem(s.sample));
        m_lstTokens->setItem(r, 2, new QTableWidgetItem(s.note));
    }
    m_lstTokens->resizeColumnToContents(0);
    m_lstTokens->resizeColumnToContents(1);
}

QString MetaMaskEditorDialog::mask() const
{
    return m_txtMask->text();
}

void MetaMaskEditorDialog::insertToken(int iRow)
{
    if (iRow < 0 || iRow >= m_lstTokens->rowCount())
        return;
    m_txtMask->insert(m_lstTokens->item(iRow, 0)->text());
    m_txtMask->setFocus();
}
