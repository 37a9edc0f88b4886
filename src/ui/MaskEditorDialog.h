// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "ID3 Mask Editor": composes a mask of tag tokens by buttons. One dialog object serves
// for the life of the program, so the mask and the separator stay from one opening to
// the next. Closing it by its close box (or Escape) leaves OK as it was and PreviewText
// as the opener set it, so the mask does not change.
class MaskEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MaskEditorDialog(QWidget *parent = nullptr);

    QString PreviewText() const { return m_PreviewText; }
    void setPreviewText(const QString &sData) { m_PreviewText = sData; }
    QString Saperator() const { return m_Saperator; }
    void setSaperator(const QString &sData) { m_Saperator = sData; }
    // True when the dialog was last closed with OK.
    bool OK() const { return m_OK; }

    // The load step, run each time the dialog is shown.
    void onLoad();
    // The button of the control array `cmdID3Tag` with this index (0 "Title" to 5 "Comment",
    // then 6 "Track", whose token asks for two digits: "<ID3V2!Track:2>" gives '03').
    QPushButton *tagButton(int iIndex) const { return m_cmdID3Tag[size_t(iIndex)]; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_PreviewText;
    QString m_Saperator;
    bool m_OK = false;

    QRadioButton *m_optID3V1;
    QRadioButton *m_optID3V2;
    QRadioButton *m_optID3;
    std::array<QPushButton *, 7> m_cmdID3Tag{};
    QCheckBox *m_chkSaperator;
    QLineEdit *m_txtSaperator;
    QLineEdit *m_txtPreview;
    QPushButton *m_cmdOK;
    QPushButton *m_cmdCancel;
    QPushButton *m_cmdClear;

    void buildControls();
    void layOut();
    void setSeparatorBoxEnabled(bool bEnabled);
    void onSaperatorClicked();
    void onId3TagClicked(int iIndex);
    void onOkClicked();
    void onCancelClicked();
};
