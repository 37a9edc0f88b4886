// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodPresets.h"
#include "engine/DateMethod.h"
#include "ui/MethodPage.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class UpDown;

// The "Date" page: a date stamp written in a pattern of three parts and two separators.
class DatePage : public MethodPage
{
    Q_OBJECT

public:
    DatePage(const SharedSettings &settings, QWidget *parent);

    QString Key() const override { return TabKey::Date; }
    void reset() override;

    // Fills `cmbPeriod` with "Day", "Month", "Year" (it is cleared first).
    void FillPeriodList();
    // The start-up state: as reset, with the current date and time in the picker.
    void LoadDefaults();

    // The page's controls as they stand, for the date method.
    DateParams params() const;
    // Sets the page's controls to the parameters, with the enabling rules of its options.
    void setParams(const DateParams &p);

    PresetValues presetValues() const override { return PresetValuesOf(params()); }
    QStringList loadPresetValues(const PresetValues &values) override { return LoadPresetInto(*this, values); }

private:
    QDateEdit *m_dtpStartDate;
    QRadioButton *m_optDtIncrement;
    QRadioButton *m_optDtDecrement;
    QLabel *m_lblDtIncrementBy;
    QLineEdit *m_txtDtIncrementBy;
    UpDown *m_udDtIncrementby;
    QComboBox *m_cmbPeriod;
    QComboBox *m_cmbDtPart[3];
    QLineEdit *m_txtSep1;
    QLineEdit *m_txtSep2;
    QLineEdit *m_txtDtPrefix;
    QLineEdit *m_txtDtSuffix;

    void buildControls();
    void layOut();
    QGroupBox *buildFormatFrame();
    void setDefaults();
    void onDtIncrementDecrementClicked();
    void onPeriodChanged();
};
