// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NumberingPage.h"

#include "settings/KeyFilter.h"
#include "settings/SharedSettings.h"
#include "ui/Controls.h"
#include "ui/LineEditFilter.h"
#include "ui/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

NumberingPage::NumberingPage(const SharedSettings &settings, QWidget *parent)
    : MethodPage(settings, parent)
{
    buildControls();
    layOut();
    installFilters();
    connect(m_optNumeric, &QRadioButton::toggled, this, [this](bool on) { if (on) onNumericClicked(); });
    connect(m_optAlphabetic, &QRadioButton::toggled, this, [this](bool on) { if (on) onAlphabeticClicked(); });
    connect(m_optIncrement, &QRadioButton::toggled, this, &NumberingPage::onIncrementDecrementClicked);
    connect(m_txtPadding, &QLineEdit::textChanged, this, &NumberingPage::onPaddingChanged);
}

void NumberingPage::buildControls()
{
    auto *direction = new QButtonGroup(this);
    m_optIncrement = MakeOption(this, direction, "optIncrement", tr("Increment"));
    m_optDecrement = MakeOption(this, direction, "optDecrement", tr("Decrement"));
    auto *kind = new QButtonGroup(this);
    m_optNumeric = MakeOption(this, kind, "optNumeric", tr("Numeric"));
    m_optAlphabetic = MakeOption(this, kind, "optAlphabetic", tr("Alphabetic"));
    m_txtStartWith = MakeBox(this, "txtStartWith");
    m_udStartWith = MakeSpin(this, "udStartWith", m_txtStartWith, 1, 99999);
    m_lblIncrementDecrement = MakeLabel(this, tr("Increment by"), "lblIncrementDecrement");
    m_txtIncrement = MakeBox(this, "txtIncrement");
    m_udIncrement = MakeSpin(this, "udIncrement", m_txtIncrement, 1, 99999);
    m_txtPadding = MakeBox(this, "txtPadding");
    m_chkInsertBefore = MakeCheck(this, "chkInsertBefore", tr("Insert Before"));
    m_chkInsertAfter = MakeCheck(this, "chkInsertAfter", tr("Insert After"));
    m_cmdSettings = MakeButton(this, "cmdSettings", tr("Se&ttings..."), tr("Numbering limits of digits and letters"));
}

void NumberingPage::layOut()
{
    auto *grid = new QGridLayout(this);
    grid->setColumnMinimumWidth(2, 24);
    grid->addWidget(m_optIncrement, 0, 0);
    grid->addWidget(m_optDecrement, 1, 0);
    grid->addWidget(m_optNumeric, 0, 1);
    grid->addWidget(m_optAlphabetic, 1, 1);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 0, 2, 3, 1, Qt::AlignHCenter);
    grid->addWidget(MakeLabel(this, tr("Start With")), 0, 3);
    grid->addLayout(BoxWithSpin(m_txtStartWith, m_udStartWith), 0, 4);
    grid->addWidget(m_lblIncrementDecrement, 1, 3);
    grid->addLayout(BoxWithSpin(m_txtIncrement, m_udIncrement), 1, 4);
    grid->addWidget(MakeLabel(this, tr("Padding Mask")), 2, 3);
    grid->addWidget(m_txtPadding, 2, 4, Qt::AlignLeft);
    // The mask is as wide as the boxes above it with their arrows.
    m_txtPadding->setFixedWidth(m_txtStartWith->width() + m_udStartWith->sizeHint().width() + 1);
    grid->addWidget(m_chkInsertBefore, 3, 0);
    grid->addWidget(m_chkInsertAfter, 3, 1);
    grid->addWidget(m_cmdSettings, 3, 3, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(4, 1);
}

void NumberingPage::installFilters()
{
    m_startWithFilter = InstallKeyFilter(m_txtStartWith, [this](quint16 key, const QString &) {
        return filterStartWith(key);
    });
    m_incrementFilter = InstallKeyFilter(m_txtIncrement, [this](quint16 key, const QString &combined) {
        return filterIncrement(key, combined);
    });
    UseFileNameFilter(m_txtPadding);
}

quint16 NumberingPage::filterStartWith(quint16 iKeyAscii) const
{
    return m_optAlphabetic->isChecked() ? FilterAlphabeticKey(iKeyAscii) : FilterDigitKey(iKeyAscii);
}

quint16 NumberingPage::filterIncrement(quint16 iKeyAscii, const QString &sCombined) const
{
    // A letter sequence steps by at most the 26 letters of the alphabet.
    return m_optAlphabetic->isChecked() ? FilterDigitKeyWithLimit(iKeyAscii, sCombined, 26)
                                        : FilterDigitKey(iKeyAscii);
}

void NumberingPage::reset()
{
    setParams(NumberingDefaults(m_settings));
    onNumericClicked();
    m_udStartWith->setMinimum(m_settings.MinNumVal);
}

void NumberingPage::showSequenceKind(const NumberingParams &p)
{
    m_txtStartWith->setText(p.txtStartWith);
    SetTextWhenChanged(m_txtIncrement, p.txtIncrement);
    m_udStartWith->setEnabled(p.optNumeric);
    m_udIncrement->setMaximum(NumberingStepLimit(p.optNumeric));
}

void NumberingPage::onNumericClicked()
{
    NumberingParams p = params();
    ChooseNumeric(p, m_settings);
    showSequenceKind(p);
}

void NumberingPage::onAlphabeticClicked()
{
    NumberingParams p = params();
    ChooseAlphabetic(p, m_settings);
    showSequenceKind(p);
}

void NumberingPage::onIncrementDecrementClicked()
{
    m_lblIncrementDecrement->setText(m_optIncrement->isChecked() ? tr("Increment By") : tr("Decrement By"));
}

void NumberingPage::onPaddingChanged()
{
    // The padding mask sets the width of the sequence, so the start and the step cannot
    // be typed longer than it; an empty mask sets no width.
    const int width = static_cast<int>(m_txtPadding->text().size());
    m_startWithFilter->setMaxChars(width);
    m_incrementFilter->setMaxChars(width);
}

NumberingParams NumberingPage::params() const
{
    NumberingParams p;
    p.optIncrement = m_optIncrement->isChecked();
    p.optNumeric = m_optNumeric->isChecked();
    p.txtStartWith = m_txtStartWith->text();
    p.txtIncrement = m_txtIncrement->text();
    p.txtPadding = m_txtPadding->text();
    p.chkInsertBefore = m_chkInsertBefore->isChecked();
    p.chkInsertAfter = m_chkInsertAfter->isChecked();
    return p;
}

void NumberingPage::takeCutTexts(const NumberingParams &cut)
{
    m_txtStartWith->setText(cut.txtStartWith);
    m_txtIncrement->setText(cut.txtIncrement);
}

void NumberingPage::setParams(const NumberingParams &p)
{
    // The options first: their clicks put defaults into the boxes set after them.
    (p.optIncrement ? m_optIncrement : m_optDecrement)->setChecked(true);
    onIncrementDecrementClicked();
    (p.optNumeric ? m_optNumeric : m_optAlphabetic)->setChecked(true);
    m_txtPadding->setText(p.txtPadding);
    m_txtStartWith->setText(p.txtStartWith);
    m_txtIncrement->setText(p.txtIncrement);
    m_chkInsertBefore->setChecked(p.chkInsertBefore);
    m_chkInsertAfter->setChecked(p.chkInsertAfter);
}
