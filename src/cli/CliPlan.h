// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "engine/EntryStatus.h"
#include "engine/RenameBatch.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Saved plans (preview --plan-out, apply --plan), lists of pairs (apply --pairs) and names
// edited in an editor (tessaly-cli edit): rename entries that do not come from a method,
// applied through the same rename job as every apply.

// --plan-out FILE.
extern const OptionGroup PlanOutOptionGroup;

// Refuses a --plan-out FILE whose folder does not exist or that is a folder.
std::optional<CliError> CheckPlanTarget(const ParsedArgs &parsed);

// Writes the plan: every entry's location, old and new name, status, and the identity of
// its item as it is now (device, inode, size, modified time). False with the reason when
// the file cannot be written.
bool WritePlanFile(const QString &path, const std::vector<PlannedEntry> &entries,
                   const std::vector<StatusOfEntry> &statuses, const QString &methodKey, const QString &logHead,
                   QString &why);

// `tessaly-cli edit`.
extern const CommandSpec EditCommand;
int RunEdit(const QStringList &args);
