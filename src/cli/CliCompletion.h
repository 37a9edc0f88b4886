// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"

#include <QStringList>

// `tessaly-cli completion bash|zsh|fish`: the shell completion scripts, made from the same
// option tables as the help.
extern const CommandSpec CompletionCommand;
int RunCompletion(const QStringList &args);
