// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameList.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

// Replace with a regular expression (Perl-compatible): the "Replace" text is a pattern,
// and the "With" text may name what the pattern caught: \1 to \9 or $1 to $9 for its
// groups, ${name} for a named group "(?<name>...)", \0 or $0 for the whole match, \\ for
// one backslash. A "$" that starts none of these is a "$". Occurrences are matches, counted left to right
// as the pattern finds them; a match of the empty text is one occurrence like any other
// and the search moves on past it.
//
// Names can hold lone surrogates U+DC80..U+DCFF (bytes that are not UTF-8). The pattern
// engine refuses such text, so it sees each of them as a private-use character in
// U+F780..U+F7FF, which `.` and character classes match like any other; the new name is
// put together from the name itself, so those bytes come back as they were.

// The pattern as the method compiles it.
QRegularExpression MakeReplacePattern(const QString &sPattern, bool bCaseSensitive);

// Empty when the pattern compiles; otherwise the message that says what is wrong and at
// which character of the pattern.
QString RegexPatternProblem(const QRegularExpression &re);
// Empty when the replacement names only groups (by number and by name) that the pattern
// has; otherwise the message.
QString RegexReplacementProblem(const QString &sReplacement, const QRegularExpression &re);

// A replacement cut into literal texts and references to groups, parsed once per run.
class RegexReplacement
{
public:
    explicit RegexReplacement(const QString &sReplacement);
    // The highest group that the replacement names (0 when none).
    int HighestGroup() const { return m_highest; }
    // The names of the groups that the replacement names, each once.
    const QStringList &GroupNames() const { return m_names; }
    // Appends the replacement for one match of the subject to out.
    void AppendTo(QString &out, const QString &sSubject, const QRegularExpressionMatch &match) const;

private:
    struct Piece
    {
        QString literal;
        int group = -1; // -1: the literal text; -2: the group named `name`
        QString name;
    };
    std::vector<Piece> m_pieces;
    QStringList m_names;
    int m_highest = 0;
};

// The text the pattern engine is given for a name: the same length, with every lone
// surrogate replaced by a character it accepts (see above). The same string when there is
// none.
QString RegexSubject(const QString &sText);

// The new base of one row: from the startOccurrence-th match on, count matches (all of
// them for -1) replaced. A count below -1 throws RunTimeError "Invalid procedure call or
// argument", as the plain replace does. When the engine gives up on the name (its match
// or depth limit, which bound each match) *pGaveUp is set and the base comes back as it
// was: that is no "no match".
QString RegexReplaceInBase(const QString &sBase, const QRegularExpression &re, const RegexReplacement &replacement,
                           qint16 iStartOccurrence, qint16 iCount, bool *pGaveUp = nullptr);

// The reason of an entry whose name the engine gave up on.
QString RegexGaveUpReason();
// The reason of the entries left unmatched once a run has taken its time (see below).
QString RegexOutOfTimeReason();
// What the matching of one run of the method may take in all: a pattern that is slow on
// every name would otherwise hold a preview of many rows for hours.
constexpr qint64 kRegexRunMilliseconds = 10000;

// The method over the checked rows. False at once, leaving `LastErrorText` and the rename
// list as they were, when the pattern is empty; false with `LastErrorText` set when it
// does not compile. A row whose name the engine gives up on keeps its name, with the
// entry's Failure set (its status is invalid); so do the rows after `deadline` has passed.
bool RenameByRegex(const QString &sPattern, const QString &sReplacement, qint16 iStartOccurrence, qint16 iCount,
                   bool bCaseSensitive, RenameContext &ctx,
                   QDeadlineTimer deadline = QDeadlineTimer(kRegexRunMilliseconds));
