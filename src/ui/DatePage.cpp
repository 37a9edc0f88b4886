// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DatePage.h"

#include "ui/Controls.h"
#include "ui/UpDown.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>


DatePage::DatePage(const SharedSettings &settings, QWidget *parent)
    : MethodPage(settings, parent)
{
    buildControls();
    layOut();
    connect(m_optDtIncrement, &QRadioButton::toggled, this, &DatePage::onDtIncrementDecrementClicked);
    // Only a pick by the user changes the step's range.
    connect(m_cmbPeriod, &QComboBox::activated, this, &DatePage::onPeriodChanged);
}

void DatePage::buildControls()
{
    m_dtpStartDate = new QDateEdit(this);
    m_dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    m_dtpStartDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    m_dtpStartDate->setCalendarPopup(true);
    auto *direction = new QButtonGroup(this);
    m_optDtIncrement = MakeOption(this, direction, "optDtIncrement", tr("Increment"));
    m_optDtDecrement = MakeOption(this, direction, "optDtDecrement", tr("Decrement"));
    m_lblDtIncrementBy = MakeLabel(this, tr("Increment By"), "lblDtIncrementBy");
    m_txtDtIncrementBy = MakeBox(this, "txtDtIncrementBy");
    m_udDtIncrementby = MakeSpin(this, "udDtIncrementby", m_txtDtIncrementBy, 1, 10);
    m_cmbPeriod = MakeCombo(this, "cmbPeriod");
    UseDigitFilter(m_txtDtIncrementBy);
    const char *partNames[3] = {"cmbDtPart1", "cmbDtPart2", "cmbDtPart3"};
    for (int i = 0; i < 3; ++i) {
        m_cmbDtPart[i] = MakeCombo(this, partNames[i]);
        m_cmbDtPart[i]->addItems(DatePartItems());
    }
    m_txtSep1 = MakeBox(this, "txtSep1");
    m_txtSep2 = MakeBox(this, "txtSep2");
    // The separators have no label of their own: they stand between the parts.
    m_txtSep1->setAccessibleName(tr("Separator after Part 1"));
    m_txtSep2->setAccessibleName(tr("Separator after Part 2"));
    m_cmbPeriod->setAccessibleName(tr("Period"));
    m_txtDtPrefix = MakeBox(this, "txtDtPrefix");
    m_txtDtSuffix = MakeBox(this, "txtDtSuffix");
    for (QLineEdit *box : {m_txtSep1, m_txtSep2, m_txtDtPrefix, m_txtDtSuffix})
        UseFileNameFilter(box);
}

void DatePage::layOut()
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(MakeLabel(this, tr("Start From")), 0, 0);
    grid->addWidget(m_dtpStartDate, 0, 1);
    auto *options = new QHBoxLayout;
    options->addWidget(m_optDtIncrement);
    options->addWidget(m_optDtDecrement);
    options->addStretch(1);
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(m_lblDtIncrementBy, 2, 0);
    auto *step = new QHBoxLayout;
    step->addLayout(BoxWithSpin(m_txtDtIncrementBy, m_udDtIncrementby));
    step->addWidget(m_cmbPeriod, 1);
    grid->addLayout(step, 2, 1);
    grid->addWidget(MakeLabel(this, tr("Prefix")), 3, 0);
    grid->addWidget(m_txtDtPrefix, 3, 1);
    grid->setColumnMinimumWidth(2, 12);
    grid->addWidget(buildFormatFrame(), 0, 3, 3, 1);
    auto *suffix = new QHBoxLayout;
    suffix->addWidget(MakeLabel(this, tr("Suffix")));
    suffix->addWidget(m_txtDtSuffix, 1);
    grid->addLayout(suffix, 3, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    grid->setRowStretch(4, 1);
}

QGroupBox *DatePage::buildFormatFrame()
{
    auto *frame = new QGroupBox(tr("Date Format"), this);
    frame->setObjectName(QStringLiteral("fraDateFormat"));
    auto *grid = new QGridLayout(frame);
    const QString captions[3] = {tr("Part 1"), tr("Part 2"), tr("Part 3")};
    QLineEdit *separators[2] = {m_txtSep1, m_txtSep2};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(MakeLabel(frame, captions[i]), 0, 2 * i, Qt::AlignHCenter);
        grid->addWidget(m_cmbDtPart[i], 1, 2 * i);
        m_cmbDtPart[i]->setParent(frame);
        grid->setColumnStretch(2 * i, 3);
        if (i < 2) {
            separators[i]->setParent(frame);
            separators[i]->setMaximumWidth(40);
            grid->addWidget(separators[i], 1, 2 * i + 1);
        }
    }
    grid->setRowStretch(2, 1);
    return frame;
}

void DatePage::FillPeriodList()
{
    m_cmbPeriod->clear();
    AddKeyedItems(m_cmbPeriod, {{QStringLiteral("Day"), tr("Day")}, {QStringLiteral("Month"), tr("Month")},
                               {QStringLiteral("Year"), tr("Year")}});
}

void DatePage::setDefaults()
{
    // As the picks of the boxes, but the step's range stays: only a pick of the user's
    // changes it.
    const DateParams p = DateDefaults(QDate::currentDate());
    (p.optDtIncrement ? m_optDtIncrement : m_optDtDecrement)->setChecked(true);
    onDtIncrementDecrementClicked();
    m_txtDtIncrementBy->setText(p.txtDtIncrementBy);
    SelectKey(m_cmbPeriod, p.cmbPeriod);
    m_cmbDtPart[0]->setCurrentText(p.format.cmbDtPart1);
    m_cmbDtPart[1]->setCurrentText(p.format.cmbDtPart2);
    m_cmbDtPart[2]->setCurrentText(p.format.cmbDtPart3);
    m_txtSep1->setText(p.format.txtSep1);
    m_txtSep2->setText(p.format.txtSep2);
    m_txtDtPrefix->setText(p.txtDtPrefix);
    m_txtDtSuffix->setText(p.txtDtSuffix);
}

void DatePage::reset()
{
    setDefaults();
    m_dtpStartDate->setDate(QDate::currentDate());
}

void DatePage::LoadDefaults()
{
    setDefaults();
    m_dtpStartDate->setDateTime(QDateTime::currentDateTime());
}

void DatePage::onDtIncrementDecrementClicked()
{
    m_lblDtIncrementBy->setText(m_optDtIncrement->isChecked() ? tr("Increment By") : tr("Decrement By"));
}

void DatePage::onPeriodChanged()
{
    m_udDtIncrementby->setMaximum(DateStepLimit(CurrentKey(m_cmbPeriod)));
}

DateParams DatePage::params() const
{
    DateParams p;
    p.dtpStartDate = m_dtpStartDate->date();
    p.optDtIncrement = m_optDtIncrement->isChecked();
    p.txtDtIncrementBy = m_txtDtIncrementBy->text();
    p.cmbPeriod = CurrentKey(m_cmbPeriod);
    p.format.cmbDtPart1 = m_cmbDtPart[0]->currentText();
    p.format.txtSep1 = m_txtSep1->text();
    p.format.cmbDtPart2 = m_cmbDtPart[1]->currentText();
    p.format.txtSep2 = m_txtSep2->text();
    p.format.cmbDtPart3 = m_cmbDtPart[2]->currentText();
    p.txtDtPrefix = m_txtDtPrefix->text();
    p.txtDtSuffix = m_txtDtSuffix->text();
    return p;
}

void DatePage::setParams(const DateParams &p)
{
    m_dtpStartDate->setDate(p.dtpStartDate);
    (p.optDtIncrement ? m_optDtIncrement : m_optDtDecrement)->setChecked(true);
    onDtIncrementDecrementClicked();
    SelectKey(m_cmbPeriod, p.cmbPeriod);
    onPeriodChanged();
    m_txtDtIncrementBy->setText(p.txtDtIncrementBy);
    m_cmbDtPart[0]->setCurrentText(p.format.cmbDtPart1);
    m_cmbDtPart[1]->setCurrentText(p.format.cmbDtPart2);
    m_cmbDtPart[2]->setCurrentText(p.format.cmbDtPart3);
    m_txtSep1->setText(p.format.txtSep1);
    m_txtSep2->setText(p.format.txtSep2);
    m_txtDtPrefix->setText(p.txtDtPrefix);
    m_txtDtSuffix->setText(p.txtDtSuffix);
}
