// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/PresetFile.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;

// The presets of one method page: the list of its saved presets `cmbPresets` (choosing
// one loads it), "Save Preset..." `cmdSavePreset` and "Delete Preset" `cmdDeletePreset`,
// which asks first. The presets live in `Presets.ini` (settings/PresetFile.h).
class PresetBar : public QWidget
{
    Q_OBJECT

public:
    using SaveValues = std::function<PresetValues()>;
    using LoadValues = std::function<QStringList(const PresetValues &)>;

    PresetBar(QString sTabKey, SaveValues save, LoadValues load, QWidget *parent);

    // Fills the list again from the file; the blank first entry stands for "no preset".
    void refresh();
    // The preset shown in the list, empty for none.
    QString currentPreset() const;

    void onSavePresetClicked();
    void onDeletePresetClicked();
    // Loads the preset of this name (the list's choice).
    void loadPreset(const QString &sName);

private:
    QString m_tabKey;
    SaveValues m_save;
    LoadValues m_load;
    QComboBox *m_cmbPresets;
    QPushButton *m_cmdSavePreset;
    QPushButton *m_cmdDeletePreset;

    void showPreset(const QString &sName);
    void updateDeleteButton();
};
