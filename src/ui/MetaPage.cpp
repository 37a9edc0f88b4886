// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MetaPage.h"

#include "ui/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MetaPage::MetaPage(const SharedSettings &settings, QWidget *parent) : MethodPage(settings, parent)
{
    // Tokens such as "<EXIF!DateTaken:yyyy-MM-dd>" hold "<", "!", ":" and "|": the box
    // takes every character.
    m_txtMetaMask = MakeBox(this, "txtMetaMask");
    m_txtMetaMask->setToolTip(tr("Names from what the files hold: <EXIF!DateTaken:yyyy-MM-dd>, <EXIF!Model>, "
                                 "<File!Modified:yyyyMMdd>, <Audio!Duration:mm.ss>, <Tag!Artist>, <Video!Created>; "
                                 "a chain <EXIF!DateTaken|File!Modified> takes the first value a file has, "
                                 "<Counter:2> numbers files that would get the same name. The extension is kept "
                                 "unless the mask ends in one; a file without a value keeps its name."));
    m_txtMetaMask->setPlaceholderText(QStringLiteral("<EXIF!DateTaken|File!Modified:yyyy-MM-dd HH.mm.ss>-<Counter:2>"));
    m_cmdMetaMaskEditor = MakeButton(this, "cmdMetaMaskEditor", tr("Mas&k Editor"),
                                     tr("List every metadata token with the current row's value"));
    auto *page = new QGridLayout(this);
    page->addWidget(MakeLabel(this, tr("Mask")), 0, 0);
    page->addWidget(m_txtMetaMask, 0, 1);
    page->addWidget(m_cmdMetaMaskEditor, 0, 2);
    page->setColumnStretch(1, 1);
    page->setRowStretch(1, 1);
}

QString MetaPage::maskText() const
{
    return m_txtMetaMask->text();
}

void MetaPage::setParams(const MetaMaskParams &p)
{
    m_txtMetaMask->setText(p.txtMetaMask);
}
