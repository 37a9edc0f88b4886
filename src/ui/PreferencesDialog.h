// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

#include <functional>

class ColumnSettingsModel;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

// "Preferences": the grid's look, the visible columns, the start-up and export folders
// the rename log switch and the order of numbers in names. Nothing changes before OK, which writes every key, updates
// the shared settings and calls the refresh callback (the main window's RefreshGrid).
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(std::function<void()> refreshGrid = {}, QWidget *parent = nullptr);

    // The setting value a colour swatch shows (its "SettingColor" property as well).
    qint32 swatchColor(const QString &sSwatchName) const;

    void onOkClicked();
    void onSetDefaultClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ColorChoice
    {
        QFrame *Swatch = nullptr;
        QPushButton *Button = nullptr;
        qint32 Value = 0;
    };

    std::function<void()> m_refreshGrid;
    QLineEdit *m_txtBackPicture = nullptr;
    QComboBox *m_cmbGridStyles = nullptr;
    QCheckBox *m_chkShowGrid = nullptr;
    QList<ColorChoice> m_colors;   // fore, fore selected, back, back selected, line
    QTableView *m_vsColumnSettings = nullptr;
    ColumnSettingsModel *m_columns = nullptr;
    QLineEdit *m_txtStartUpFolder = nullptr;
    QLineEdit *m_txtExportLocation = nullptr;
    QCheckBox *m_chkShowRenameLog = nullptr;
    QCheckBox *m_chkSortNumbersByValue = nullptr;
    QCheckBox *m_chkCompleteChains = nullptr;
    QCheckBox *m_chkPreviewAsYouType = nullptr;
    QCheckBox *m_chkShowSplash = nullptr;
    QCheckBox *m_chkSystemDates = nullptr;
    QLineEdit *m_txtTagSlashReplacement = nullptr;
    QLineEdit *m_txtHistoryBatches = nullptr;
    QLineEdit *m_txtHistoryMegabytes = nullptr;
    QList<QColor> m_customColors;  // the chooser's 16 custom colours, kept while the dialog is open

    QGroupBox *buildGridFrame();
    QGroupBox *buildColumnFrame();
    QGroupBox *buildProgramFrame();
    void addColorChoice(class QGridLayout *grid, int iRow, int iColumn, const char *sName,
                        const char *sSwatchName, const QString &sCaption);
    void loadValues();
    void setSwatch(int iChoice, qint32 lValue);
    void selectStyle(int iCode);
    void onShowGridClicked();
    void onBackGroundClicked();
    void chooseColor(int iChoice);
    void chooseFolder(QLineEdit *box);
    void moveCurrentRow(bool bUp);
    bool writeValues();
};
