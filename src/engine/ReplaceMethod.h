// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameList.h"

#include <QString>

// The "ReplaceRemove" tab: replace a text in every checked name by another, or remove it.
// The name is searched without its extension.

// The tab's controls as the user left them.
struct ReplaceParams
{
    bool optReplace = true;      // else `optRemove`
    QString txtReplaceThis;
    QString txtReplaceWith;
    bool chkCaseSensitive = false;
    bool chkRegularExpression = false; // "This" is a pattern, "With" may name its groups
    bool chkAllOccurance = false;
    QString txtStartOnOccurance;
    QString txtOccuranceCount;
    bool chkIncludeExtension = false; // shown on the tab; the method never reads it
};

// Replaces, from the startOccurrence-th occurrence of find on, count occurrences (all of
// them for -1) by the replacement, left to right and without overlap. False at once,
// leaving `LastErrorText` and the rename list as they were, when find is empty.
bool RenameByReplace(const QString &sFind, const QString &sReplacement, qint16 iStartOccurrence, qint16 iCount,
                     bool bCaseSensitive, RenameContext &ctx);

// The 1-based character position of the n-th occurrence of find in the text, or 0 when
// there are fewer than n. Occurrences never overlap and never split a character.
int FindOccurrence(const QString &sText, const QString &sFind, int n, bool bCaseSensitive);

// The new base of one row. A count below -1 throws RunTimeError "Invalid procedure call
// or argument", as the run time's replace did.
QString ReplaceInBase(const QString &sBase, const QString &sFind, const QString &sReplacement,
                      qint16 iStartOccurrence, qint16 iCount, bool bCaseSensitive);
