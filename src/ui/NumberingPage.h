// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodPresets.h"
#include "engine/NumberingMethod.h"
#include "ui/MethodPage.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class LineEditFilter;
class UpDown;

// The "AlphaNumeric" page: the numbering method's start, step, padding and placing.
class NumberingPage : public MethodPage
{
    Q_OBJECT

public:
    NumberingPage(const SharedSettings &settings, QWidget *parent);

    QString Key() const override { return TabKey::AlphaNumeric; }
    void reset() override;

    QPushButton *settingsButton() const { return m_cmdSettings; }

    // The page's controls as they stand, for the numbering method.
    NumberingParams params() const;
    // Sets the page's controls to the parameters, with the enabling rules of its options.
    void setParams(const NumberingParams &p);

    PresetValues presetValues() const override { return PresetValuesOf(params()); }
    QStringList loadPresetValues(const PresetValues &values) override { return LoadPresetInto(*this, values); }
    // Puts back the start and step texts that the check before a preview has cut to the
    // length of the padding mask.
    void takeCutTexts(const NumberingParams &cut);

private:
    QRadioButton *m_optIncrement;
    QRadioButton *m_optDecrement;
    QRadioButton *m_optNumeric;
    QRadioButton *m_optAlphabetic;
    QLineEdit *m_txtStartWith;
    UpDown *m_udStartWith;
    QLabel *m_lblIncrementDecrement;
    QLineEdit *m_txtIncrement;
    UpDown *m_udIncrement;
    QLineEdit *m_txtPadding;
    QCheckBox *m_chkInsertBefore;
    QCheckBox *m_chkInsertAfter;
    QPushButton *m_cmdSettings;
    LineEditFilter *m_startWithFilter = nullptr;
    LineEditFilter *m_incrementFilter = nullptr;

    void buildControls();
    void layOut();
    void installFilters();
    quint16 filterStartWith(quint16 iKeyAscii) const;
    quint16 filterIncrement(quint16 iKeyAscii, const QString &sCombined) const;

    // The start, the step and their spins for the kind of sequence chosen.
    void showSequenceKind(const NumberingParams &p);
    void onNumericClicked();
    void onAlphabeticClicked();
    void onIncrementDecrementClicked();
    void onPaddingChanged();
};
