#pragma once

#include "cli/CliOptions.h"

#include <QStringList>

// `tessaly-cli preview` and `tessaly-cli apply`: the window's Preview and Apply on a
// fresh listing of a folder.

extern const CommandSpec PreviewCommand;
extern const CommandSpec ApplyCommand;
// `tessaly-cli presets`: the saved presets of the method tabs.
extern const CommandSpec PresetsCommand;

int RunPreview(const QStringList &args);
int RunApply(const QStringList &args);
int RunPresets(const QStringList &args);
