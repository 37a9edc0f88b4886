// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"

#include <vector>

// The command line's entry: picks the command from the arguments (raw bytes, decoded
// losslessly) and returns the exit code. A failed write on standard output makes it 1.
int RunCli(int argc, char **argv);

// Every command with its options, as the help and the shell completions list them.
struct CliCommandEntry
{
    const char *name; // as typed: "list", "tags read"
    const CommandSpec *spec;
};
const std::vector<CliCommandEntry> &CliCommands();
