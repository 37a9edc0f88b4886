// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InsertDeletePage.h"

#include "ui/Controls.h"
#include "ui/UpDown.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

InsertDeletePage::InsertDeletePage(const SharedSettings &settings, QWidget *parent)
    : MethodPage(settings, parent)
{
    auto *choice = new QButtonGroup(this);
    m_optInsert = MakeOption(this, choice, "optInsert", tr("Insert"));
    m_optDelete = MakeOption(this, choice, "optDelete", tr("Delete"));
    buildInsertFrame();
    buildDeleteFrame();

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_optInsert, 0, 0);
    grid->addWidget(m_optDelete, 0, 1);
    grid->addWidget(m_fmeInsert, 1, 0);
    grid->addWidget(m_fmeDelete, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    connect(m_optInsert, &QRadioButton::toggled, this, [this](bool on) { if (on) onInsertClicked(); });
    connect(m_optDelete, &QRadioButton::toggled, this, [this](bool on) { if (on) onDeleteClicked(); });
}

void InsertDeletePage::buildInsertFrame()
{
    m_fmeInsert = new QGroupBox(this);
    m_fmeInsert->setObjectName(QStringLiteral("fmeInsert"));
    m_txtInsText = MakeBox(m_fmeInsert, "txtInsText");
    m_txtInsCharPos = MakeBox(m_fmeInsert, "txtInsCharPos");
    m_udInsCharPos = MakeSpin(m_fmeInsert, "udInsCharPos", m_txtInsCharPos, 1, 256);
    UseFileNameFilter(m_txtInsText);
    UseDigitFilterWithLimit(m_txtInsCharPos, 256);
    auto *form = new QFormLayout(m_fmeInsert);
    form->addRow(MakeLabel(m_fmeInsert, tr("*Insert")), m_txtInsText);
    form->addRow(MakeLabel(m_fmeInsert, tr("At Character Position")), BoxWithSpin(m_txtInsCharPos, m_udInsCharPos));
}

void InsertDeletePage::buildDeleteFrame()
{
    m_fmeDelete = new QGroupBox(this);
    m_fmeDelete->setObjectName(QStringLiteral("fmeDelete"));
    m_txtDelFromChar = MakeBox(m_fmeDelete, "txtDelFromChar");
    m_udDelFromChar = MakeSpin(m_fmeDelete, "udDelFromChar", m_txtDelFromChar, 1, 256);
    m_txtDelNoOfChars = MakeBox(m_fmeDelete, "txtDelNoOfChars");
    m_udDelNoOfChars = MakeSpin(m_fmeDelete, "udDelNoOfChars", m_txtDelNoOfChars, 1, 256);
    UseDigitFilterWithLimit(m_txtDelFromChar, 256);
    UseDigitFilter(m_txtDelNoOfChars);
    auto *form = new QFormLayout(m_fmeDelete);
    form->addRow(MakeLabel(m_fmeDelete, tr("From Character Position")), BoxWithSpin(m_txtDelFromChar, m_udDelFromChar));
    form->addRow(MakeLabel(m_fmeDelete, tr("Number of Characters")), BoxWithSpin(m_txtDelNoOfChars, m_udDelNoOfChars));
}

void InsertDeletePage::reset()
{
    setParams(InsertDeleteDefaults());
}

void InsertDeletePage::onInsertClicked()
{
    InsertDeleteParams p = params();
    ChooseInsert(p);
    SetTextWhenChanged(m_txtInsCharPos, p.txtInsCharPos);
    m_fmeInsert->setEnabled(true);
    m_fmeDelete->setEnabled(false);
    SetBackColor(m_txtDelFromChar, ColorGrey);
    SetBackColor(m_txtDelNoOfChars, ColorGrey);
    SetBackColor(m_txtInsText, ColorWhite);
    SetBackColor(m_txtInsCharPos, ColorWhite);
}

void InsertDeletePage::onDeleteClicked()
{
    InsertDeleteParams p = params();
    ChooseDelete(p);
    SetTextWhenChanged(m_txtDelFromChar, p.txtDelFromChar);
    m_fmeInsert->setEnabled(false);
    m_fmeDelete->setEnabled(true);
    SetBackColor(m_txtDelFromChar, ColorWhite);
    SetBackColor(m_txtDelNoOfChars, ColorWhite);
    SetBackColor(m_txtInsText, ColorGrey);
    SetBackColor(m_txtInsCharPos, ColorGrey);
}

InsertDeleteParams InsertDeletePage::params() const
{
    InsertDeleteParams p;
    p.optInsert = m_optInsert->isChecked();
    p.txtInsText = m_txtInsText->text();
    p.txtInsCharPos = m_txtInsCharPos->text();
    p.txtDelFromChar = m_txtDelFromChar->text();
    p.txtDelNoOfChars = m_txtDelNoOfChars->text();
    return p;
}

void InsertDeletePage::setParams(const InsertDeleteParams &p)
{
    m_txtInsText->setText(p.txtInsText);
    m_txtInsCharPos->setText(p.txtInsCharPos);
    m_txtDelFromChar->setText(p.txtDelFromChar);
    m_txtDelNoOfChars->setText(p.txtDelNoOfChars);
    (p.optInsert ? m_optInsert : m_optDelete)->setChecked(true);
    if (p.optInsert)
        onInsertClicked();
    else
        onDeleteClicked();
}
