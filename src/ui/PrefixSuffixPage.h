// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodPresets.h"
#include "engine/PrefixSuffixMethod.h"
#include "ui/MethodPage.h"

class QLineEdit;

// The "Prefix/Suffix" page: fixed texts before and after every name.
class PrefixSuffixPage : public MethodPage
{
    Q_OBJECT

public:
    PrefixSuffixPage(const SharedSettings &settings, QWidget *parent);

    QString Key() const override { return TabKey::PrefixSuffix; }
    void reset() override;

    // The page's controls as they stand, for the prefix and suffix method.
    PrefixSuffixParams params() const;
    // Sets the page's controls to the parameters, with the enabling rules of its options.
    void setParams(const PrefixSuffixParams &p);

    PresetValues presetValues() const override { return PresetValuesOf(params()); }
    QStringList loadPresetValues(const PresetValues &values) override { return LoadPresetInto(*this, values); }

private:
    QLineEdit *m_txtPrefix;
    QLineEdit *m_txtSuffix;
};
