// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrefixSuffixPage.h"

#include "ui/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

PrefixSuffixPage::PrefixSuffixPage(const SharedSettings &settings, QWidget *parent)
    : MethodPage(settings, parent)
{
    m_txtPrefix = MakeBox(this, "txtPrefix");
    m_txtSuffix = MakeBox(this, "txtSuffix");
    UseFileNameFilter(m_txtPrefix);
    UseFileNameFilter(m_txtSuffix);

    auto *grid = new QGridLayout(this);
    grid->addWidget(MakeLabel(this, tr("Prefix")), 0, 0);
    grid->addWidget(m_txtPrefix, 0, 1);
    grid->addWidget(MakeLabel(this, tr("Suffix")), 1, 0);
    grid->addWidget(m_txtSuffix, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
}

void PrefixSuffixPage::reset()
{
    setParams(PrefixSuffixDefaults());
}

PrefixSuffixParams PrefixSuffixPage::params() const
{
    return PrefixSuffixParams{m_txtPrefix->text(), m_txtSuffix->text()};
}

void PrefixSuffixPage::setParams(const PrefixSuffixParams &p)
{
    m_txtPrefix->setText(p.txtPrefix);
    m_txtSuffix->setText(p.txtSuffix);
}
