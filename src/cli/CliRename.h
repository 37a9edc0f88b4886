// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "engine/RenameBatch.h"
#include "journal/RenameJob.h"

#include <optional>
#include <vector>

#include <QStringList>

// `tessaly-cli preview` and `tessaly-cli apply`: the window's Preview and Apply on a
// fresh listing of a folder.

extern const CommandSpec PreviewCommand;
extern const CommandSpec ApplyCommand;
// `tessaly-cli presets`: the saved presets of the method tabs.
extern const CommandSpec PresetsCommand;

// What an apply of entries reports, and under which command.
struct ApplyRequest
{
    const CommandSpec &command;
    const ParsedArgs &parsed;   // --log, --json
    CliOutput &out;
    QString logHead;            // the head of the rename log, and the journal's method
    QString methodKey;          // "method" of the JSON output
    std::vector<CliError> errors; // found before (unreadable folders): exit status 1
    bool completeChains = true;
    // The names of the folders just listed, which the statuses then need not read again
    // (taken by the job).
    KnownFolderNames *folderNames = nullptr;
};

// Applies the entries through the core's rename job (statuses worked out again, the
// planner, the journal, the log) and prints each outcome. The job is left in `job`, for
// the process's end to free. The exit code.
int ApplyEntries(const ApplyRequest &request, std::vector<PlannedEntry> entries, std::optional<RenameJob> &job);

// apply --plan FILE and apply --pairs FILE (CliPlan.cpp).
int RunApplyFromFile(const ParsedArgs &parsed, std::optional<RenameJob> &job);

int RunPreview(const QStringList &args);
int RunApply(const QStringList &args);
int RunPresets(const QStringList &args);
