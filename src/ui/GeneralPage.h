// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodPresets.h"
#include "engine/GeneralMethod.h"
#include "ui/MethodPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The "General" page: reversing, case changes and the extension.
class GeneralPage : public MethodPage
{
    Q_OBJECT

public:
    GeneralPage(const SharedSettings &settings, QWidget *parent);

    QString Key() const override { return TabKey::General; }
    void reset() override;

    // Fills both case lists with "None", "Upper Case", "Lower Case", "Proper Case"
    // (each is cleared first).
    void FillFormatLists();
    // Selects the first entry, "None", of both case lists.
    void SelectFirstFormats();

    // The page's controls as they stand, for the general method.
    GeneralParams params() const;
    // Sets the page's controls to the parameters, with the enabling rules of its options.
    void setParams(const GeneralParams &p);

    PresetValues presetValues() const override { return PresetValuesOf(params()); }
    QStringList loadPresetValues(const PresetValues &values) override { return LoadPresetInto(*this, values); }

private:
    QComboBox *m_cmbNewFileNameFormat;
    QComboBox *m_cmbExtensionFormat;
    QCheckBox *m_chkReverseFileName;
    QCheckBox *m_chkRemoveExtension;
    QCheckBox *m_chkAddChangeExtension;
    QLineEdit *m_txtAddChangeExtension;

    void onAddChangeExtensionClicked();
    void onRemoveExtensionClicked();
};
