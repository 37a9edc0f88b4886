// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EntryStatus.h"
#include "engine/Preview.h"
#include "engine/RenameList.h"
#include "search/GridRows.h"
#include "settings/SharedSettings.h"

#include <QLocale>

#include <vector>

class FileGridModel;

// A preview that runs off the window's thread: the window takes a copy of the grid's
// rows and of what the method reads, the work's thread runs the method on that copy and
// works out what Apply would do with each entry (which reads the folders), and the
// window shows the outcome. The entries point at the rows by their positions and
// identities in the copy, which are those of the grid as long as it has not changed.
struct PreviewWork
{
    QString key;
    PreviewInputs inputs;
    SharedSettings settings;
    QLocale locale;
    GridRows rows;
    // The list and the last failure's text as the run leaves them; it starts as the
    // window's own, so a method that refuses before it makes its list leaves that list.
    RenameListState state;
    PreviewRunResult result;
    std::vector<StatusOfEntry> statuses;

    // Window thread: the copy of the grid's rows and of the method's inputs.
    PreviewWork(const FileGridModel &grid, QString key, PreviewInputs inputs, const SharedSettings &settings,
                RenameListState state = RenameListState());
    // Any thread: runs the method on the copy, then works out the statuses, and frees the
    // copy; a failure outside the method (memory) becomes the result's message.
    void run(const Id3MaskMethod &mask);
};
