#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The columns of the file grid, in their fixed order.
enum GridColumn : int {
    ColFileName = 0,
    ColCheck = 1,
    ColNewName = 2,
    ColSize = 3,
    ColType = 4,
    ColModified = 5,
    ColLocation = 6,
    ColExtension = 7,
    ColSizeKB = 8,
    GridColumnCount = 9
};

// What the last operation did to a row; the model turns it into the fixed caption of
// column 2 and its colour.
enum class RowOutcome : quint8 {
    None,
    Renamed,     // "Rename File (OK)"
    RenameError, // "Rename File (Error)", red
    Undone,      // "Undo (OK)"
    UndoError,   // "Undo (Error)", red
    TagSet,      // "Set Tag (OK)"
    TagError,    // "Set Tag (Error)", red
    NotMp3       // "Non MP3 File", red
};

// The picture shown left of a folder's name.
enum class FolderPicture : quint8 { None, FileFolder, MyDocuments, RecycleBin };

// One listed file or folder. Display texts are made once, when the row is added.
struct GridRow
{
    quint64 id = 0;          // identity of the row for its whole life, unchanged by sorting and moving
    QString name;            // column 0: name with extension, as DecodeFileName gives it
    bool checked = false;    // column 1
    QString newName;         // column 2, unless an outcome is shown
    RowOutcome outcome = RowOutcome::None;
    QString sizeText;        // column 3: '1,234 KB'; empty for folders
    qint64 sizeKB = -1;      // column 8 as a number; -1 for folders
    QString sizeKBText;      // column 8: '1,234'
    QString type;            // column 4
    QDateTime modified;      // column 5 as a date value (files)
    QString modifiedText;    // column 5 as shown
    QString location;        // column 6: the folder that holds the item, no trailing "/" except the root;
                             // names and locations keep bytes that are not UTF-8 (see FileNames.h)
    QString extension;       // column 7
    FolderPicture picture = FolderPicture::None;
    bool isFolder = false;
};

// The full path of a row's item: location, "/" and name, with a doubled "/" reduced.
QString RowPath(const GridRow &row);
