// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"

#include "settings/KeyFilter.h"
#include "ui/LineEditFilter.h"
#include "ui/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char *const BackColorProperty = "tessalyBackColor";

QColor FromBgr(quint32 lRgb)
{
    return QColor(int(lRgb & 0xFF), int((lRgb >> 8) & 0xFF), int((lRgb >> 16) & 0xFF));
}

} // namespace

QLineEdit *MakeBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel *MakeLabel(QWidget *parent, const QString &caption, const char *name)
{
    auto *label = new QLabel(caption, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

QCheckBox *MakeCheck(QWidget *parent, const char *name, const QString &caption)
{
    auto *check = new QCheckBox(caption, parent);
    check->setObjectName(QLatin1String(name));
    return check;
}

QRadioButton *MakeOption(QWidget *parent, QButtonGroup *group, const char *name, const QString &caption)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    group->addButton(option);
    return option;
}

QComboBox *MakeCombo(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    return combo;
}

void AddKeyedItems(QComboBox *combo, const QList<std::pair<QString, QString>> &items)
{
    for (const auto &[key, caption] : items)
        combo->addItem(caption, key);
}

QString CurrentKey(const QComboBox *combo)
{
    const QVariant key = combo->currentData();
    return key.isValid() ? key.toString() : combo->currentText();
}

void SelectKey(QComboBox *combo, const QString &key)
{
    int at = combo->findData(key);
    if (at < 0)
        at = combo->findText(key);
    if (at >= 0)
        combo->setCurrentIndex(at);
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, const QString &toolTip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

UpDown *MakeSpin(QWidget *parent, const char *name, QLineEdit *buddy, int iMin, int iMax)
{
    auto *spin = new UpDown(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setBuddy(buddy);
    spin->setRange(iMin, iMax);
    return spin;
}

QHBoxLayout *BoxWithSpin(QLineEdit *box, UpDown *spin)
{
    // Number boxes hold a few digits: a narrow box reads as one with its arrows.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto *pair = new QHBoxLayout;
    pair->setSpacing(1);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->addWidget(box);
    pair->addWidget(spin);
    pair->addStretch(1);
    return pair;
}

void SetTextWhenChanged(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

void SetBackColor(QLineEdit *box, quint32 lRgb)
{
    QPalette palette = box->palette();
    const QColor color = FromBgr(lRgb);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, color);
    // A fixed light background needs dark text, whatever the desktop's colour scheme.
    palette.setColor(QPalette::Active, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    box->setPalette(palette);
    box->setProperty(BackColorProperty, lRgb);
}

quint32 BackColor(const QLineEdit *box)
{
    const QVariant stored = box->property(BackColorProperty);
    if (stored.isValid())
        return stored.toUInt();
    const QColor c = box->palette().color(QPalette::Base);
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

void UseFileNameFilter(QLineEdit *box)
{
    InstallKeyFilter(box, [](quint16 key, const QString &) { return FilterFileNameKey(key); });
}

void UseDigitFilter(QLineEdit *box)
{
    InstallKeyFilter(box, [](quint16 key, const QString &) { return FilterDigitKey(key); });
}

void UseDigitFilterWithLimit(QLineEdit *box, int iLimit)
{
    InstallKeyFilter(box, [iLimit](quint16 key, const QString &combined) {
        return FilterDigitKeyWithLimit(key, combined, iLimit);
    });
}
