// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Preview.h"
#include "settings/PresetFile.h"

#include <QString>
#include <QStringList>

// Presets of the method tabs: a tab's controls as saved values, and back. A value is
// taken back only when the tab's control could hold it (what its key filter, its list or
// its range admits, checked in the order of the tab, so that an option read first rules
// the boxes after it); any other value is dropped and named, and that control keeps the
// value the parameters held (the tab's default, as a page loads a preset).

PresetValues PresetValuesOf(const NumberingParams &p);
PresetValues PresetValuesOf(const InsertDeleteParams &p);
PresetValues PresetValuesOf(const ReplaceParams &p);
PresetValues PresetValuesOf(const PrefixSuffixParams &p);
PresetValues PresetValuesOf(const DateParams &p);
PresetValues PresetValuesOf(const GeneralParams &p);
// The "ID3 Tag" tab's mask.
struct Id3MaskParams
{
    QString txtMaskPreview;
};
PresetValues PresetValuesOf(const Id3MaskParams &p);
// The "Metadata" tab's mask.
struct MetaMaskParams
{
    QString txtMetaMask;
};
PresetValues PresetValuesOf(const MetaMaskParams &p);

// Puts the values into the parameters as far as they pass the tab's checks; returns the
// dropped ones as 'name = "value"', a name the tab does not know included.
QStringList ApplyPresetValues(const PresetValues &values, NumberingParams &p);
QStringList ApplyPresetValues(const PresetValues &values, InsertDeleteParams &p);
QStringList ApplyPresetValues(const PresetValues &values, ReplaceParams &p);
QStringList ApplyPresetValues(const PresetValues &values, PrefixSuffixParams &p);
QStringList ApplyPresetValues(const PresetValues &values, DateParams &p);
QStringList ApplyPresetValues(const PresetValues &values, GeneralParams &p);
QStringList ApplyPresetValues(const PresetValues &values, Id3MaskParams &p);
QStringList ApplyPresetValues(const PresetValues &values, MetaMaskParams &p);

// The message after a preset was loaded without some of its values.
QString PresetDroppedText(const QString &sName, const QStringList &dropped);
