// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

// The log viewer "Rename Log": shows the log of the Apply run that has just ended and
// saves it as a text file.
class ViewLogDialog : public QDialog
{
    Q_OBJECT

public:
    // Asks the user for the file to save to, proposing a name; an empty result cancels.
    using SaveFileChooser = std::function<QString(QWidget *owner, const QString &suggestedName)>;

    explicit ViewLogDialog(QWidget *parent = nullptr);

    // Shows sLogText and runs the dialog modally until it is closed.
    void Load(const QString &sLogText);
    // Puts the text into the viewer without showing it.
    void setLogText(const QString &sLogText);

    void setSaveFileChooser(SaveFileChooser chooser) { m_chooser = std::move(chooser); }

public slots:
    void onSaveClicked();

private:
    QPlainTextEdit *m_txtLog = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClose = nullptr;
    SaveFileChooser m_chooser;
    QString m_logText;
};
