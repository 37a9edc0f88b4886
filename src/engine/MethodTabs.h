// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Preview.h"

#include <QDate>
#include <QString>

#include <array>

struct SharedSettings;

// The tabs of the rename methods as the window and the command line both see them: their
// keys and captions, the state each starts in, and the rules by which one control of a
// tab changes another. The window's pages apply these to their controls; the command
// line applies them to the parameters it fills from its options.

struct MethodTab
{
    const QString &key;  // TabKey::...: the tab's name in presets and on the strip
    QString caption;     // the text on the tab, and the method's name in the rename log
};

// Every tab of `tabFN`, in the order of the strip.
const std::array<MethodTab, 8> &MethodTabs();

// The caption of the tab with that key; empty for a key that names no tab.
QString TabCaption(const QString &sTabKey);

// The key of the tab named by its key or its caption, without regard to case; empty when
// the text names no tab.
QString TabKeyNamed(const QString &sText);

// True for the tabs whose method reads "Reset Number on each folder" (the numbering) or
// "Reset Date on each folder" (the date).
bool ReadsResetOnEachFolder(const QString &sTabKey);

// The tabs' controls as a fresh window shows them and Reset puts them back. The date
// tab starts on the given day.
NumberingParams NumberingDefaults(const SharedSettings &settings);
InsertDeleteParams InsertDeleteDefaults();
ReplaceParams ReplaceRemoveDefaults();
PrefixSuffixParams PrefixSuffixDefaults();
DateParams DateDefaults(const QDate &today);
GeneralParams GeneralDefaults();

// Puts the defaults of the tab with that key into its part of the inputs; the other tabs'
// parts stay as they are, and so do the masks of the "ID3 Tag" and "Metadata" tabs, which a
// reset keeps.
void SetTabDefaults(const QString &sTabKey, const SharedSettings &settings, const QDate &today,
                    PreviewInputs &inputs);

// "Numeric" chosen: the start becomes the lowest number of the settings, and an empty step
// becomes 1.
void ChooseNumeric(NumberingParams &p, const SharedSettings &settings);
// "Alphabetic" chosen: the start becomes the lowest letters of the settings, and an empty
// step becomes 1.
void ChooseAlphabetic(NumberingParams &p, const SharedSettings &settings);
// The highest step of the numbering: a run of letters steps by at most the 26 letters.
int NumberingStepLimit(bool bNumeric);

// "Insert" chosen: an empty position becomes 1. "Delete" chosen: an empty (or blank)
// start of the deletion becomes 1.
void ChooseInsert(InsertDeleteParams &p);
void ChooseDelete(InsertDeleteParams &p);

// "All Occurance" checked or cleared; checking it empties both counts of occurrences.
void SetAllOccurrences(ReplaceParams &p, bool bAll);

// "Add/Change Extension" checked or cleared: checking it clears "Remove Extension",
// clearing it empties the extension's box. "Remove Extension" checked clears "Add/Change
// Extension" (and so empties its box).
void SetAddChangeExtension(GeneralParams &p, bool bOn);
void SetRemoveExtension(GeneralParams &p, bool bOn);

// The highest step of the date tab for its period: 31 days, 12 months or 9999 years.
int DateStepLimit(const QString &sPeriod);
