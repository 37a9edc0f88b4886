// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodPresets.h"
#include "engine/ReplaceMethod.h"
#include "ui/MethodPage.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class UpDown;

// The "Replace/Remove" page: a text replaced by another, or removed, from an occurrence on.
class ReplaceRemovePage : public MethodPage
{
    Q_OBJECT

public:
    ReplaceRemovePage(const SharedSettings &settings, QWidget *parent);

    QString Key() const override { return TabKey::ReplaceRemove; }
    void reset() override;

    // The page's controls as they stand, for the replace method.
    ReplaceParams params() const;
    // Sets the page's controls to the parameters, with the enabling rules of its options.
    void setParams(const ReplaceParams &p);

    PresetValues presetValues() const override { return PresetValuesOf(params()); }
    QStringList loadPresetValues(const PresetValues &values) override { return LoadPresetInto(*this, values); }

private:
    QRadioButton *m_optReplace;
    QRadioButton *m_optRemove;
    QLineEdit *m_txtReplaceThis;
    QLineEdit *m_txtReplaceWith;
    QCheckBox *m_chkCaseSensitive;
    QCheckBox *m_chkRegularExpression;
    QCheckBox *m_chkAllOccurance;
    QLineEdit *m_txtStartOnOccurance;
    UpDown *m_udStartOnOccurance;
    QLineEdit *m_txtOccuranceCount;
    UpDown *m_udOccuranceCount;
    QCheckBox *m_chkIncludeExtension;

    void buildControls();
    void layOut();
    void onReplaceRemoveClicked();
    void onAllOccuranceClicked();
    void useReplaceFilter(QLineEdit *box, bool bReplacement);
};
