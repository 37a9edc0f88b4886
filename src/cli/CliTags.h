// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"

#include <QStringList>

// `tessaly-cli tags read` and `tessaly-cli tags set`: the tag panel's fields and its Set
// Tag, on the files named.

extern const CommandSpec TagsReadCommand;
extern const CommandSpec TagsSetCommand;

int RunTagsRead(const QStringList &args);
int RunTagsSet(const QStringList &args);
