// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"

#include <QStringList>

// `tessaly-cli history` and `tessaly-cli undo`: the journal of batches, as the window's
// Rename History shows it.

extern const CommandSpec HistoryCommand;
extern const CommandSpec UndoCommand;

int RunHistory(const QStringList &args);
int RunUndo(const QStringList &args);
