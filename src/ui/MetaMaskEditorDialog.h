// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meta/MetaMask.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Metadata Mask Editor": lists every token of the Metadata mask with what it gives for
// the current row and composes a mask from them: a double click (or Insert) adds the
// token at the box's cursor. OK takes the mask; Cancel and the close box leave it.
class MetaMaskEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MetaMaskEditorDialog(QWidget *parent = nullptr);

    // Fills the list with the tokens and their samples, and the box with the mask.
    void setUp(const QString &sMask, const std::vector<MetaTokenSample> &samples);
    QString mask() const;
    bool OK() const { return m_OK; }

    QTableWidget *tokenList() const { return m_lstTokens; }
    // Adds the token of the list's row at the box's cursor.
    void insertToken(int iRow);

private:
    QTableWidget *m_lstTokens;
    QLineEdit *m_txtMask;
    QPushButton *m_cmdInsert;
    QPushButton *m_cmdOK;
    QPushButton *m_cmdCancel;
    bool m_OK = false;
};
