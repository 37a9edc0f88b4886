// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Key filters of the entry boxes. Each takes the character code of a typed key and
// answers with the code to insert: the key itself, a replacement, or 0 when the key is
// dropped. Backspace (8) and Enter (13) reach the filters like any other key.

// True for the two characters that no name on this system may hold: "/" and NUL. What
// other file systems refuse besides (FAT, NTFS, SMB shares) is flagged per row by the
// preview's file-system rules, not cut from what the user types. Every caller drops the
// key when this is true.
bool IsInvalidFileNameChar(quint16 iKeyAscii);


// The character codes of Backspace and Enter as the key filters see them.
inline constexpr quint16 KeyBackspace = 8;
inline constexpr quint16 KeyEnter = 13;

// The file-name filter: every key but "/" and NUL.
quint16 FilterFileNameKey(quint16 iKeyAscii);

// The filter of the Replace/Remove boxes while they hold a regular expression: the
// pattern needs every key ("\d", "a|b", "(.*)"); the replacement every key but "/",
// which no name may hold ("\1" names a group).
quint16 FilterRegexKey(quint16 iKeyAscii, bool bReplacement);

// The digit filter: "0" to "9", Backspace and Enter.
quint16 FilterDigitKey(quint16 iKeyAscii);

// The digit filter with an upper limit: a digit is admitted only when sCombined (the
// box's text as it would read with the digit typed) is a whole number of at most iLimit.
// Backspace and Enter are never refused by the limit.
quint16 FilterDigitKeyWithLimit(quint16 iKeyAscii, const QString &sCombined, int iLimit);

// The letter filter of an alphabetic start value: a capital "A" to "Z" becomes its small
// letter; small letters, Backspace and Enter are admitted; every other key is dropped.
quint16 FilterAlphabeticKey(quint16 iKeyAscii);

// True when sText reads as a 16-bit whole number no greater than iLimit. A text that does
// not convert (empty, not a number, beyond the 16-bit range) is not within any limit.
bool IsWithinLimit(const QString &sText, int iLimit);
