// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GeneralPage.h"

#include "ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

GeneralPage::GeneralPage(const SharedSettings &settings, QWidget *parent)
    : MethodPage(settings, parent)
{
    m_cmbNewFileNameFormat = MakeCombo(this, "cmbNewFileNameFormat");
    m_cmbExtensionFormat = MakeCombo(this, "cmbExtensionFormat");
    m_chkReverseFileName = MakeCheck(this, "chkReverseFileName", tr("Reverse File Name"));
    m_chkRemoveExtension = MakeCheck(this, "chkRemoveExtension", tr("Remove Extension"));
    m_chkAddChangeExtension = MakeCheck(this, "chkAddChangeExtension", tr("Add/Change Extension"));
    m_txtAddChangeExtension = MakeBox(this, "txtAddChangeExtension");
    // The extension becomes part of a file name.
    UseFileNameFilter(m_txtAddChangeExtension);

    auto *grid = new QGridLayout(this);
    grid->addWidget(MakeLabel(this, tr("Convert File Name to")), 0, 0);
    grid->addWidget(m_cmbNewFileNameFormat, 0, 1);
    grid->addWidget(MakeLabel(this, tr("Convert Extension to")), 1, 0);
    grid->addWidget(m_cmbExtensionFormat, 1, 1);
    grid->setColumnMinimumWidth(2, 24);
    grid->addWidget(m_chkReverseFileName, 0, 3);
    grid->addWidget(m_chkRemoveExtension, 1, 3);
    auto *extension = new QHBoxLayout;
    extension->addWidget(m_chkAddChangeExtension);
    extension->addWidget(m_txtAddChangeExtension, 1);
    grid->addLayout(extension, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    // The box keeps its place in the layout while it is hidden.
    QSizePolicy policy = m_txtAddChangeExtension->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_txtAddChangeExtension->setSizePolicy(policy);

    connect(m_chkAddChangeExtension, &QCheckBox::toggled, this, &GeneralPage::onAddChangeExtensionClicked);
    connect(m_chkRemoveExtension, &QCheckBox::toggled, this, &GeneralPage::onRemoveExtensionClicked);
}

void GeneralPage::FillFormatLists()
{
    const QList<std::pair<QString, QString>> formats = {{QStringLiteral("None"), tr("None")},
                                                         {QStringLiteral("Upper Case"), tr("Upper Case")},
                                                         {QStringLiteral("Lower Case"), tr("Lower Case")},
                                                         {QStringLiteral("Proper Case"), tr("Proper Case")}};
    for (QComboBox *combo : {m_cmbNewFileNameFormat, m_cmbExtensionFormat}) {
        combo->clear();
        AddKeyedItems(combo, formats);
    }
}

void GeneralPage::SelectFirstFormats()
{
    m_cmbNewFileNameFormat->setCurrentIndex(0);
    m_cmbExtensionFormat->setCurrentIndex(0);
}

void GeneralPage::reset()
{
    setParams(GeneralDefaults());
}

void GeneralPage::onAddChangeExtensionClicked()
{
    GeneralParams p = params();
    SetAddChangeExtension(p, m_chkAddChangeExtension->isChecked());
    m_chkRemoveExtension->setChecked(p.chkRemoveExtension);
    m_txtAddChangeExtension->setVisible(p.chkAddChangeExtension);
    SetTextWhenChanged(m_txtAddChangeExtension, p.txtAddChangeExtension);
}

void GeneralPage::onRemoveExtensionClicked()
{
    GeneralParams p = params();
    SetRemoveExtension(p, m_chkRemoveExtension->isChecked());
    m_chkAddChangeExtension->setChecked(p.chkAddChangeExtension);
}

GeneralParams GeneralPage::params() const
{
    GeneralParams p;
    p.cmbNewFileNameFormat = CurrentKey(m_cmbNewFileNameFormat);
    p.cmbExtensionFormat = CurrentKey(m_cmbExtensionFormat);
    p.chkReverseFileName = m_chkReverseFileName->isChecked();
    p.chkRemoveExtension = m_chkRemoveExtension->isChecked();
    p.chkAddChangeExtension = m_chkAddChangeExtension->isChecked();
    p.txtAddChangeExtension = m_txtAddChangeExtension->text();
    return p;
}

void GeneralPage::setParams(const GeneralParams &p)
{
    SelectKey(m_cmbNewFileNameFormat, p.cmbNewFileNameFormat);
    SelectKey(m_cmbExtensionFormat, p.cmbExtensionFormat);
    m_chkReverseFileName->setChecked(p.chkReverseFileName);
    // Both extension boxes checked cannot come from the tab; "Remove Extension" wins, as it
    // does in the method.
    m_chkAddChangeExtension->setChecked(p.chkAddChangeExtension && !p.chkRemoveExtension);
    onAddChangeExtensionClicked();
    if (m_chkAddChangeExtension->isChecked())
        m_txtAddChangeExtension->setText(p.txtAddChangeExtension);
    m_chkRemoveExtension->setChecked(p.chkRemoveExtension);
    onRemoveExtensionClicked();
}
