// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// A name seen as the user sees it: a run of characters (grapheme clusters), so that a
// letter with combining accents, a surrogate pair or an emoji counts as one character and
// is never cut apart. Positions are 1-based, as in the program's text functions.
//
// Names made only of characters below U+0300 (and without CR) are the common case; they
// are taken one code unit to a character without looking for boundaries.
class CharText
{
public:
    explicit CharText(const QString &sText);

    const QString &Text() const { return m_text; }
    // Number of characters.
    int Count() const;
    // Code-unit offset where the 0-based character k starts; Offset(Count()) is the size.
    int Offset(int k) const;
    // True when a code-unit offset falls between two characters (or at either end).
    bool IsBoundary(int offset) const;
    // The 0-based character that starts at a boundary offset.
    int CharAt(int offset) const;

    // The first n characters (all of them when n is beyond the end; none when n <= 0).
    QString Left(int n) const;
    // The characters from the 1-based position on (empty beyond the end).
    QString Mid(int position) const;
    // The characters in reverse order, each character kept whole.
    QString Reversed() const;

    // True when every character is one code unit.
    bool IsSimple() const { return m_simple; }

private:
    QString m_text;
    bool m_simple = true;
    std::vector<int> m_starts; // offsets of character starts plus the end, when not simple
};

// True when the text needs no grapheme analysis: one code unit per character.
bool IsSimpleText(const QString &sText);
