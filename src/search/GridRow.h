// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SharedText.h"

#include <QByteArray>
#include <QString>

#include <limits>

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
    ColDateTaken = 9, // optional, off unless the column list shows it
    GridColumnCount = 10
};

// The grid column that entry i of the column visibility list (ColumnVisible, the rows of
// the Preferences' column list) stands for: columns 0 to 6, then "Date Taken", then the
// hidden columns 7 and 8; -1 past them.
int VisibilityListColumn(int entry);
// The number of rows of the Preferences' column list: columns 0 to 6 and "Date Taken".
constexpr int kVisibilityListRows = 8;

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

// The caption that an outcome shows in column 2 ("Rename File (OK)"...); none for None.
QString OutcomeCaption(RowOutcome outcome);

// How column 2 shows what a preview found for the row's new name.
enum class NewNameMark : quint8 {
    None,
    Unchanged, // dimmed
    Conflict,  // a duplicate, an existing or an invalid name: not renamed
    Moves,     // part of a chain or a circle of renames
    Warning,   // renamed, but the extension changes
};

// Column 2's look and tooltip for one row after a preview (its 0-based position).
struct RowNameMark
{
    int pos = -1;
    NewNameMark mark = NewNameMark::None;
    QString tip;
};

// The picture shown left of a folder's name.
enum class FolderPicture : quint8 { None, FileFolder, MyDocuments, RecycleBin };

// A modified time that a row does not have.
constexpr qint64 NoModifiedTime = std::numeric_limits<qint64>::min();

// One listed file or folder. A listing holds one row per item, so a row keeps only what
// the item is: its texts of size, type and date are made when a cell is shown or sorted,
// and the new names of column 2 live beside the rows in the grid model until a preview
// makes them. The location and the extension share their text with the other rows of
// the same folder and the same extension.
struct GridRow
{
    quint64 id = 0;          // identity of the row for its whole life, unchanged by sorting and moving
    QString name;            // column 0: name with extension, as DecodeFileName gives it
    SharedText location;     // column 6: the folder that holds the item, no trailing "/" except the root;
                             // names and locations keep bytes that are not UTF-8 (see FileNames.h)
    SharedText extension;    // column 7; the type of column 4 follows it
    qint64 sizeKB = -1;      // columns 3 and 8 as a number; -1 for folders
    qint64 modifiedMs = NoModifiedTime; // column 5: milliseconds since the epoch
    bool checked = false;    // column 1
    RowOutcome outcome = RowOutcome::None;
    bool outcomeRed = false; // column 2 is drawn in red (an error outcome, until Apply or Undo resets it)
    NewNameMark mark = NewNameMark::None; // column 2's look after a preview
    FolderPicture picture = FolderPicture::None;
    bool isFolder = false;
};

// The full path of a row's item: location, "/" and name, with a doubled "/" reduced.
QString RowPath(const GridRow &row);
