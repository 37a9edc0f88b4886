// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "engine/MethodTabs.h"

#include <QString>

#include <optional>
#include <vector>

class GridRows;

// The rename method of a preview or apply run, from options that mirror the tabs of the
// window: each option fills the text of one box (or the state of one check box or option
// button) of the method's parameters, with the tab's defaults for what is not given, and
// is refused where the box's key filter would not have taken the text.

extern const OptionGroup NumberingOptionGroup;
extern const OptionGroup InsertDeleteOptionGroup;
extern const OptionGroup ReplaceOptionGroup;
extern const OptionGroup PrefixSuffixOptionGroup;
extern const OptionGroup DateOptionGroup;
extern const OptionGroup GeneralOptionGroup;
extern const OptionGroup MaskOptionGroup;
extern const OptionGroup MetaMaskOptionGroup;
// --preset TAB:NAME.
extern const OptionGroup PresetOptionGroup;
// --only GLOB, --skip GLOB: which listed rows take part, as the check boxes choose them.
extern const OptionGroup SelectionOptionGroup;

struct MethodRequest
{
    QString tabKey;        // the tab whose method runs (TabKey::...)
    PreviewInputs inputs;  // every tab's boxes; only the chosen tab's are filled from options
    QStringList droppedPresetValues; // values of --preset that the tab would not take
    bool wholeName = false; // --regex-scope name-ext: the method sees the name with its extension
};

// Every saved preset as "KEY:NAME", tab by tab.
QStringList PresetList();

// Chooses the method from the options and fills its parameters. Refuses no method or two,
// an option that belongs to another method, and a text that the tab's box would refuse.
std::optional<CliError> ReadMethodRequest(const ParsedArgs &parsed, const SharedSettings &settings,
                                          MethodRequest &request);

// The method steps of a run: one per tab whose options are given, in the order of each
// tab's first option on the command line. Refuses a method given twice, and --mask after
// another method (the tags are read from the files under their old names).
std::optional<CliError> ReadMethodSteps(const ParsedArgs &parsed, const SharedSettings &settings,
                                        std::vector<MethodRequest> &steps);

// The window's check of the entries (ValidateInput); its message names the option that
// fills the box the window would have put the focus in.
std::optional<CliError> ValidateMethodRequest(MethodRequest &request, const SharedSettings &settings);

// Unchecks the rows that --only leaves out and those that --skip names.
void SelectRows(const ParsedArgs &parsed, GridRows &grid);

