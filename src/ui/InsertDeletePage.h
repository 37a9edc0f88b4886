// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MethodPresets.h"
#include "engine/InsertDeleteMethod.h"
#include "ui/MethodPage.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;
class UpDown;

// The "Insert/Delete" page: a text inserted at a position, or a run of characters deleted.
class InsertDeletePage : public MethodPage
{
    Q_OBJECT

public:
    InsertDeletePage(const SharedSettings &settings, QWidget *parent);

    QString Key() const override { return TabKey::InsertDelete; }
    void reset() override;

    // The page's controls as they stand, for the insert and delete methods.
    InsertDeleteParams params() const;
    // Sets the page's controls to the parameters, with the enabling rules of its options.
    void setParams(const InsertDeleteParams &p);

    PresetValues presetValues() const override { return PresetValuesOf(params()); }
    QStringList loadPresetValues(const PresetValues &values) override { return LoadPresetInto(*this, values); }

private:
    QRadioButton *m_optInsert;
    QRadioButton *m_optDelete;
    QGroupBox *m_fmeInsert;
    QGroupBox *m_fmeDelete;
    QLineEdit *m_txtInsText;
    QLineEdit *m_txtInsCharPos;
    UpDown *m_udInsCharPos;
    QLineEdit *m_txtDelFromChar;
    UpDown *m_udDelFromChar;
    QLineEdit *m_txtDelNoOfChars;
    UpDown *m_udDelNoOfChars;

    void buildInsertFrame();
    void buildDeleteFrame();
    void onInsertClicked();
    void onDeleteClicked();
};
