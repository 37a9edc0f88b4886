// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class FileGridModel;
class NameTagsModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// "Tags From Names": a mask of field tokens matched against the names of the checked MP3
// files, with a preview of what each name gives (one row per file, the fields as
// columns, unmatched files marked). OK keeps the result for the window to write. One
// dialog serves for the program's life, so the mask stays from one opening to the next.
class TagsFromNamesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TagsFromNamesDialog(QWidget *parent = nullptr);
    ~TagsFromNamesDialog() override;

    // Matches the checked MP3 rows of the grid with the mask, and takes the tag kind of
    // the panel ("ID3V1" or "ID3V2") as the one to write.
    void Prepare(const FileGridModel &grid, const QString &sKind);
    // The kind chosen in the dialog.
    QString Kind() const;
    // The preview's rows as OK left them.
    NameTagsModel &Preview() const { return *m_model; }
    bool OK() const { return m_OK; }

private:
    const FileGridModel *m_grid = nullptr;
    NameTagsModel *m_model;
    bool m_OK = false;
    QLineEdit *m_txtNameMask;
    QRadioButton *m_optID3V1;
    QRadioButton *m_optID3V2;
    QTableView *m_vsNameTags;
    QLabel *m_lblMatches;
    QPushButton *m_cmdOK;
    QPushButton *m_cmdCancel;

    void buildControls();
    void layOut();
    void refresh();
};
