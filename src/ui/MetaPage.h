// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodPresets.h"
#include "ui/MethodPage.h"

class QLineEdit;
class QPushButton;

// The "Metadata" page: the mask whose tokens stand for the values the files' metadata
// holds (EXIF, file times, audio and video properties, the tags of any audio format).
class MetaPage : public MethodPage
{
    Q_OBJECT

public:
    MetaPage(const SharedSettings &settings, QWidget *parent);

    QString Key() const override { return TabKey::Metadata; }
    // The page keeps its mask: a reset changes nothing here, as on the "ID3 Tag" page.
    void reset() override {}

    // The text of `txtMetaMask`.
    QString maskText() const;
    MetaMaskParams params() const { return MetaMaskParams{maskText()}; }
    void setParams(const MetaMaskParams &p);
    PresetValues presetValues() const override { return PresetValuesOf(params()); }
    QStringList loadPresetValues(const PresetValues &values) override { return LoadPresetInto(*this, values); }

    QLineEdit *maskBox() const { return m_txtMetaMask; }
    QPushButton *maskEditorButton() const { return m_cmdMetaMaskEditor; }

private:
    QLineEdit *m_txtMetaMask;
    QPushButton *m_cmdMetaMaskEditor;
};
