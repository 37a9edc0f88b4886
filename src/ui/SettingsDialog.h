// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Settings": the four numbering limits of the settings file. Confirming writes the keys
// "MinNumVal", "MaxNumVal", "MinAlphVal" and "MaxAlphVal" and updates the shared settings.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);

    // The OK button: checks the four boxes, writes, updates and closes.
    void onOkClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_txtMinNumVal;
    QLineEdit *m_txtMaxNumVal;
    QLineEdit *m_txtMinAlphVal;
    QLineEdit *m_txtMaxAlphVal;
    QPushButton *m_cmdOk;
    QPushButton *m_cmdCancel;

    void buildControls();
    void loadValues();
    // The key filter of one box; true when the key press is cancelled.
    bool filterKey(QLineEdit *box, QKeyEvent *event);
    bool checkBoxes();
    void refuse(QLineEdit *box, const QString &sMessage);
};
