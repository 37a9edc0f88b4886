// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameList.h"
#include "engine/RunTime.h"

#include <QString>

// The "AlphaNumeric" tab: a running number or run of letters for every checked file.

// The tab's controls as the user left them (texts exactly as the boxes hold them).
struct NumberingParams
{
    bool optIncrement = true;    // else `optDecrement`
    bool optNumeric = true;      // else `optAlphabetic`
    QString txtStartWith;
    QString txtIncrement;
    QString txtPadding;
    bool chkInsertBefore = false;
    bool chkInsertAfter = false;
};

// Where the sequence goes relative to the old name (without its extension).
struct NumberPlacement
{
    bool insertBefore = false; // `chkInsertBefore`: the old name comes first
    bool insertAfter = false;  // `chkInsertAfter`: the old name follows
};

// The numbering of every checked row. start and step are exact numbers of up to 28
// digits; a step of 0 or less counts by 1. Reads the limits `MinNumVal` and `MaxNumVal`
// and `chkResetOnEachFolder` from the context. True when the rename list is complete; on
// failure `LastErrorText` holds the reason and the previous list may have been replaced.
bool RenameNumeric(const Decimal28 &start, const Decimal28 &step, const QString &sMask, bool bDecrement,
                   const NumberPlacement &placement, RenameContext &ctx);

// The same with letters: start is the trimmed start text (empty: `MinAlphVal`).
bool RenameAlphabetic(const QString &sStart, qint16 iStep, const QString &sMask, bool bDecrement,
                      const NumberPlacement &placement, RenameContext &ctx);

// The next and previous letter sequence by character codes ('y' + 2 = 'ab', 'Z' + 1 =
// '['). Throw RunTimeError "Overflow" for a text over 255 characters and "Invalid
// procedure call or argument" for a code that is no character.
QString IncrementAlpha(const QString &sText, qint16 iStep);
QString DecrementAlpha(const QString &sText, qint16 iStep);

// True when every digit of the number's text lies within `MinNumVal`..`MaxNumVal`.
// Throws "Type mismatch" for a character that is not a digit (unless the limits are 0
// and 9, which accept any text at once).
bool IsValidNumber(const QString &sText, const SharedSettings &settings);
// True when every character lies within the first characters of `MinAlphVal` and
// `MaxAlphVal` (any text when they are "a" and "z").
bool IsValidAlpha(const QString &sText, const SharedSettings &settings);

// The sequence shaped by the trimmed mask: cut to the mask's length, or padded in front
// with the mask's own leading characters ('000' pads 7 to '007').
QString ShapeWithMask(const QString &sSeq, const QString &sMask);
// The new name without extension from the old one and the shaped sequence.
QString PlaceSequence(const QString &sBase, const QString &sSeq, const NumberPlacement &placement);

// The next value of a numeric run: the step applied (clamped to `MinNumVal`) until the
// digits lie within the limits. The value is found directly, not by trying every step,
// and a run that can never reach a valid value again throws a RunTimeError saying so.
Decimal28 AdvanceNumber(const Decimal28 &current, const Decimal28 &step, bool bDecrement,
                        const SharedSettings &settings);
// The same for a letter run (step as the method receives it).
QString AdvanceAlpha(const QString &sCurrent, qint16 iStep, bool bDecrement, const SharedSettings &settings);

// A description of numbering limits that admit no value at all (a digit limit above the
// other, or not a digit; a letter limit above the other, or empty), naming the limits and
// the Settings dialog that edits them; empty when the limits can be used.
QString NumberingLimitsProblem(const SharedSettings &settings, bool bNumeric);
