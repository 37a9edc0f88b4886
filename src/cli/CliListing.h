#pragma once

#include "cli/CliCommon.h"
#include "search/FolderSearch.h"

#include <QString>

#include <optional>

// The listing of a folder as the window's search makes it: the options of the search
// and the folder given on the command line.

// --recursive, --hidden, --folders, --filter PATTERNS.
extern const OptionGroup ListingOptionGroup;

struct ListingRequest
{
    SearchOptions options;
    QString folder; // absolute
};

// Reads the listing options and the one FOLDER argument. Refuses a missing or second
// folder and a folder that does not exist.
std::optional<CliError> ReadListingRequest(const ParsedArgs &parsed, const SharedSettings &settings,
                                           ListingRequest &request);

// Lists the folder into the rows (every row checked), with progress on a terminal.
void ListFolder(const ListingRequest &request, RowSink &rows, const CliOutput &out);

// `tessaly-cli list`.
int RunList(const QStringList &args);
extern const CommandSpec ListCommand;
