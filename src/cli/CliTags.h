#pragma once

#include "cli/CliOptions.h"

#include <QStringList>

// `tessaly-cli tags read` and `tessaly-cli tags set`: the tag panel's fields and its Set
// Tag, on the files named.

extern const CommandSpec TagsReadCommand;
extern const CommandSpec TagsSetCommand;
// `tessaly-cli tags from-names`: the window's Tags From Names.
extern const CommandSpec TagsFromNamesCommand;

int RunTagsRead(const QStringList &args);
int RunTagsSet(const QStringList &args);
int RunTagsFromNames(const QStringList &args);
