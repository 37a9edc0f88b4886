// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameList.h"

#include <QString>

// The "InsertDelete" tab: insert a text at a character position, or delete a run of
// characters. Positions count characters from 1 in the name without its extension.

// The tab's controls as the user left them.
struct InsertDeleteParams
{
    bool optInsert = true;   // else `optDelete`
    QString txtInsText;
    QString txtInsCharPos;
    QString txtDelFromChar;
    QString txtDelNoOfChars;
};

// Inserts the text before the character at the position in every checked name (appends
// it when the position is beyond the end). False at once, leaving `LastErrorText` and the
// rename list as they were, when the text is empty or the position is below 1.
bool RenameInsert(const QString &sText, qint16 iPosition, RenameContext &ctx);

// Deletes count characters from the position `from` on in every checked name. A `from`
// below 1, or from + count beyond the 16-bit range, fails with `LastErrorText` set.
bool RenameDelete(qint16 iFrom, qint16 iCount, RenameContext &ctx);

// The new base of one row. Insert assumes position >= 1; Delete throws RunTimeError
// ("Invalid procedure call or argument", "Overflow") as the run time did.
QString InsertIntoBase(const QString &sBase, const QString &sText, qint16 iPosition);
QString DeleteFromBase(const QString &sBase, qint16 iFrom, qint16 iCount);
