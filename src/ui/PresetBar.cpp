// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PresetBar.h"

#include "engine/MethodPresets.h"
#include "ui/Controls.h"
#include "ui/Platform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PresetBar::PresetBar(QString sTabKey, SaveValues save, LoadValues load, QWidget *parent)
    : QWidget(parent)
    , m_tabKey(std::move(sTabKey))
    , m_save(std::move(save))
    , m_load(std::move(load))
{
    setObjectName(QStringLiteral("fmePresets"));
    m_cmbPresets = MakeCombo(this, "cmbPresets");
    m_cmbPresets->setMinimumContentsLength(16);
    m_cmbPresets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cmdSavePreset = MakeButton(this, "cmdSavePreset", tr("Sa&ve Preset..."),
                                 tr("Keep this tab's boxes and options under a name"));
    m_cmdDeletePreset = MakeButton(this, "cmdDeletePreset", tr("D&elete Preset"), tr("Delete the chosen preset"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(MakeLabel(this, tr("Preset")));
    row->addWidget(m_cmbPresets);
    row->addWidget(m_cmdSavePreset);
    row->addWidget(m_cmdDeletePreset);
    connect(m_cmbPresets, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            loadPreset(m_cmbPresets->itemText(index));
        updateDeleteButton();
    });
    connect(m_cmdSavePreset, &QPushButton::clicked, this, &PresetBar::onSavePresetClicked);
    connect(m_cmdDeletePreset, &QPushButton::clicked, this, &PresetBar::onDeletePresetClicked);
    refresh();
}

void PresetBar::refresh()
{
    const QString shown = currentPreset();
    m_cmbPresets->clear();
    m_cmbPresets->addItem(QString());
    m_cmbPresets->addItems(PresetFile().Names(m_tabKey));
    showPreset(shown);
}

QString PresetBar::currentPreset() const
{
    return m_cmbPresets->currentIndex() > 0 ? m_cmbPresets->currentText() : QString();
}

void PresetBar::showPreset(const QString &sName)
{
    const int index = sName.isEmpty() ? 0 : m_cmbPresets->findText(sName, Qt::MatchFixedString);
    m_cmbPresets->setCurrentIndex(std::max(index, 0));
    updateDeleteButton();
}

void PresetBar::updateDeleteButton()
{
    m_cmdDeletePreset->setEnabled(m_cmbPresets->currentIndex() > 0);
}

void PresetBar::onSavePresetClicked()
{
    IMessageBox &messages = *CurrentPlatform().messages;
    const std::optional<QString> name = messages.askText(this, tr("Preset name:"), currentPreset());
    if (!name)
        return;
    if (const QString problem = PresetNameProblem(*name); !problem.isEmpty()) {
        messages.information(this, problem);
        return;
    }
    const PresetFile file;
    if (file.Contains(m_tabKey, *name)
        && !messages.question(this, tr("Replace the preset \"%1\"?").arg(*name)))
        return;
    QString error;
    if (!file.Write(m_tabKey, *name, m_save(), &error)) {
        messages.information(this, tr("Unable to save the preset.") + QStringLiteral("\r\n\r\n") + error);
        return;
    }
    refresh();
    showPreset(*name);
}

void PresetBar::onDeletePresetClicked()
{
    const QString name = currentPreset();
    if (name.isEmpty())
        return;
    IMessageBox &messages = *CurrentPlatform().messages;
    if (!messages.question(this, tr("Delete the preset \"%1\"?").arg(name)))
        return;
    QString error;
    if (!PresetFile().Remove(m_tabKey, name, &error)) {
        messages.information(this, tr("Unable to delete the preset.") + QStringLiteral("\r\n\r\n") + error);
        return;
    }
    refresh();
    showPreset(QString());
}

void PresetBar::loadPreset(const QString &sName)
{
    IMessageBox &messages = *CurrentPlatform().messages;
    PresetValues values;
    QString error;
    if (!PresetFile().Read(m_tabKey, sName, values, &error)) {
        messages.information(this, tr("Unable to load the preset.") + QStringLiteral("\r\n\r\n") + error);
        refresh();
        return;
    }
    const QStringList dropped = m_load(values);
    showPreset(sName);
    if (!dropped.isEmpty())
        messages.information(this, PresetDroppedText(sName, dropped));
}
