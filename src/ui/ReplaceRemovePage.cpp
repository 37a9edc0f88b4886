// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReplaceRemovePage.h"

#include "settings/KeyFilter.h"
#include "ui/Controls.h"
#include "ui/LineEditFilter.h"
#include "ui/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

ReplaceRemovePage::ReplaceRemovePage(const SharedSettings &settings, QWidget *parent)
    : MethodPage(settings, parent)
{
    buildControls();
    layOut();
    connect(m_optReplace, &QRadioButton::toggled, this, &ReplaceRemovePage::onReplaceRemoveClicked);
    connect(m_chkAllOccurance, &QCheckBox::toggled, this, &ReplaceRemovePage::onAllOccuranceClicked);
}

void ReplaceRemovePage::buildControls()
{
    auto *choice = new QButtonGroup(this);
    m_optReplace = MakeOption(this, choice, "optReplace", tr("Replace"));
    m_optRemove = MakeOption(this, choice, "optRemove", tr("Remove"));
    m_txtReplaceThis = MakeBox(this, "txtReplaceThis");
    m_txtReplaceWith = MakeBox(this, "txtReplaceWith");
    m_chkCaseSensitive = MakeCheck(this, "chkCaseSensitive", tr("Case Sensitive"));
    m_chkRegularExpression = MakeCheck(this, "chkRegularExpression", tr("Regular expression"));
    m_chkRegularExpression->setToolTip(tr("Replace a Perl-compatible pattern; With may hold \\1 to \\9 or $1 to $9, ${name}, and \\0 or $0"));
    m_chkAllOccurance = MakeCheck(this, "chkAllOccurance", tr("All Occurance"));
    m_txtStartOnOccurance = MakeBox(this, "txtStartOnOccurance");
    m_udStartOnOccurance = MakeSpin(this, "udStartOnOccurance", m_txtStartOnOccurance, 1, 256);
    m_txtOccuranceCount = MakeBox(this, "txtOccuranceCount");
    m_udOccuranceCount = MakeSpin(this, "udOccuranceCount", m_txtOccuranceCount, 1, 256);
    m_chkIncludeExtension = MakeCheck(this, "chkIncludeExtension", tr("Include Extension"));
    useReplaceFilter(m_txtReplaceThis, false);
    useReplaceFilter(m_txtReplaceWith, true);
    // Both counts are read as whole numbers, so they take digits only, like the other
    // number boxes with a spin.
    UseDigitFilter(m_txtStartOnOccurance);
    UseDigitFilter(m_txtOccuranceCount);
}

void ReplaceRemovePage::layOut()
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_optReplace, 0, 0);
    grid->addWidget(m_optRemove, 1, 0);
    grid->setColumnMinimumWidth(1, 16);
    grid->addWidget(MakeLabel(this, tr("*This")), 0, 2);
    grid->addWidget(m_txtReplaceThis, 0, 3);
    grid->addWidget(MakeLabel(this, tr("With")), 1, 2);
    grid->addWidget(m_txtReplaceWith, 1, 3);
    grid->setColumnMinimumWidth(4, 16);
    grid->addWidget(MakeLabel(this, tr("Start on Occurance")), 0, 5);
    grid->addLayout(BoxWithSpin(m_txtStartOnOccurance, m_udStartOnOccurance), 0, 6);
    grid->addWidget(MakeLabel(this, tr("Occurance Count")), 1, 5);
    grid->addLayout(BoxWithSpin(m_txtOccuranceCount, m_udOccuranceCount), 1, 6);
    // One check box a row: the page stays narrow enough for a small screen at a large
    // scale factor.
    grid->addWidget(m_chkCaseSensitive, 2, 3);
    grid->addWidget(m_chkAllOccurance, 2, 6);
    grid->addWidget(m_chkRegularExpression, 3, 3);
    grid->addWidget(m_chkIncludeExtension, 4, 3);
    grid->setColumnStretch(3, 3);
    grid->setColumnStretch(6, 1);
    grid->setRowStretch(5, 1);
}

void ReplaceRemovePage::reset()
{
    // "Include Extension" keeps its state: no step reads it.
    ReplaceParams p = ReplaceRemoveDefaults();
    p.chkIncludeExtension = m_chkIncludeExtension->isChecked();
    setParams(p);
}

void ReplaceRemovePage::useReplaceFilter(QLineEdit *box, bool bReplacement)
{
    // Plain text keeps the file-name filter; a pattern needs the characters it refuses.
    InstallKeyFilter(box, [this, bReplacement](quint16 key, const QString &) {
        return m_chkRegularExpression->isChecked() ? FilterRegexKey(key, bReplacement) : FilterFileNameKey(key);
    });
}

void ReplaceRemovePage::onReplaceRemoveClicked()
{
    const bool replace = m_optReplace->isChecked();
    m_txtReplaceWith->setEnabled(replace);
    SetBackColor(m_txtReplaceWith, replace ? ColorWhite : ColorGrey);
}

void ReplaceRemovePage::onAllOccuranceClicked()
{
    ReplaceParams p = params();
    SetAllOccurrences(p, m_chkAllOccurance->isChecked());
    const bool all = p.chkAllOccurance;
    SetTextWhenChanged(m_txtStartOnOccurance, p.txtStartOnOccurance);
    SetTextWhenChanged(m_txtOccuranceCount, p.txtOccuranceCount);
    SetBackColor(m_txtStartOnOccurance, all ? ColorGrey : ColorWhite);
    SetBackColor(m_txtOccuranceCount, all ? ColorGrey : ColorWhite);
    m_txtStartOnOccurance->setEnabled(!all);
    m_txtOccuranceCount->setEnabled(!all);
    m_udStartOnOccurance->setEnabled(!all);
    m_udOccuranceCount->setEnabled(!all);
}

ReplaceParams ReplaceRemovePage::params() const
{
    ReplaceParams p;
    p.optReplace = m_optReplace->isChecked();
    p.txtReplaceThis = m_txtReplaceThis->text();
    p.txtReplaceWith = m_txtReplaceWith->text();
    p.chkCaseSensitive = m_chkCaseSensitive->isChecked();
    p.chkRegularExpression = m_chkRegularExpression->isChecked();
    p.chkAllOccurance = m_chkAllOccurance->isChecked();
    p.txtStartOnOccurance = m_txtStartOnOccurance->text();
    p.txtOccuranceCount = m_txtOccuranceCount->text();
    p.chkIncludeExtension = m_chkIncludeExtension->isChecked();
    return p;
}

void ReplaceRemovePage::setParams(const ReplaceParams &p)
{
    (p.optReplace ? m_optReplace : m_optRemove)->setChecked(true);
    onReplaceRemoveClicked();
    m_chkRegularExpression->setChecked(p.chkRegularExpression);
    m_txtReplaceThis->setText(p.txtReplaceThis);
    m_txtReplaceWith->setText(p.txtReplaceWith);
    m_chkCaseSensitive->setChecked(p.chkCaseSensitive);
    m_chkAllOccurance->setChecked(p.chkAllOccurance);
    onAllOccuranceClicked();
    if (!p.chkAllOccurance) {
        m_txtStartOnOccurance->setText(p.txtStartOnOccurance);
        m_txtOccuranceCount->setText(p.txtOccuranceCount);
    }
    m_chkIncludeExtension->setChecked(p.chkIncludeExtension);
}
