// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliCommon.h"
#include "search/FolderSearch.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class GridRows;
class RowSink;

// The listing of files and folders as the window's search makes it: the options of the
// search and the operands given on the command line (and in --files-from).

// --recursive, --hidden, --folders, --filter, --files-from, --null, --sort, --reverse-order.
extern const OptionGroup ListingOptionGroup;

// One file or folder to list: a folder lists its items, a file is one row.
struct ListingOperand
{
    QString path; // absolute
    bool folder = false;
};

struct ListingRequest
{
    SearchOptions options;
    std::vector<ListingOperand> operands; // in the order given
    QString sortKey;                      // "", "name", "natural", "mtime", "size", "ext", "taken" or "duration"
    bool reverseOrder = false;
};

// What a listing could not read: each folder with its reason, as a refusal names it.
struct ListingResult
{
    std::vector<CliError> unreadable; // "cannot read 'DIR': Permission denied"
    // With options.keepFolderNames: every name of each folder read (FolderSearch::FolderNames).
    QHash<QString, QByteArray> folderNames;
};

// Reads the listing options and the operands. Refuses no operand, an operand that does
// not exist, a file where --folders lists folders and a list of --files-from that cannot
// be read.
std::optional<CliError> ReadListingRequest(const ParsedArgs &parsed, const SharedSettings &settings,
                                           ListingRequest &request);

// Lists the operands into the rows in their order (every row checked; an item named twice
// is one row), with progress on a terminal, and sorts the rows when --sort asks. The rows
// of the operands go to `printed` instead when it is given (a listing that prints them as
// they come and keeps none). The folders that could not be read are named on standard error and returned.
ListingResult ListOperands(const ListingRequest &request, GridRows &rows, CliOutput &out, RowSink *printed = nullptr);

// `tessaly-cli list`.
int RunList(const QStringList &args);
extern const CommandSpec ListCommand;
