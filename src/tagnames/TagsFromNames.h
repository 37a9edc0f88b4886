// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagnames/Id3Mask.h"
#include "tags/WriteTag.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

#include <optional>
#include <vector>

class GridRows;

// Tags From Names: the mask in reverse. A mask such as '<Track> - <Artist> - <Title>'
// is matched against a file's name without its extension; what each field token covers
// becomes that field of the tag.
//
// Tokens are the field names of the ID3 mask in angle brackets, "<Artist>", "<Title>",
// "<Album>", "<Year>", "<Genre>", "<Comment>", "<Track>" (a mask's "<ID3V2!Artist>" style
// is taken as well: only the field counts). The rest of the mask is text that the name
// must hold just so. A field takes as little of the name as lets the rest match, so a
// separator inside a value is passed over only when the mask's text cannot stand there:
// '<Artist> - <Title>' on 'AC-DC - Back - Live' gives 'AC-DC' and 'Back - Live'. A track
// is a number, a year four digits; a genre is a name of the genre table or a number up to
// 255. Values are trimmed of spaces; a field that would be blank makes no match.

// One field found in a name, as the preview shows it.
struct NameTagValue
{
    Id3Field field;
    QString value;
};

// What a name gave: the fields found, or nothing with the reason.
struct NameMatch
{
    bool matched = false;
    QString reason;                   // when not matched
    std::vector<NameTagValue> values; // in the mask's order
    TagFieldChanges changes;          // the fields to write; the others keep the file's own
};

class NameMask
{
public:
    // Nothing, with the reason in sProblem, for a mask without a field token or with a
    // field twice.
    static std::optional<NameMask> Parse(const QString &sMask, QString *sProblem = nullptr);

    // The fields of the mask, in its order (the preview's columns).
    const std::vector<Id3Field> &Fields() const { return m_fields; }
    NameMatch Match(const QString &sBase) const;

private:
    std::vector<Id3Field> m_fields;
    QRegularExpression m_re;
};

// One checked MP3 row of the grid with what its name gave.
struct NameTagsRow
{
    int gridRow = 0; // 0-based row of the grid model
    QString name;    // column 0
    NameMatch match;
};

// Writes a row's fields into its file (the safe write of Set Tag, or a test's own);
// returns the error text, empty on success.
using NameTagWriter = std::function<QString(const QString &sPath, const QString &sKind, const TagFieldChanges &)>;

// Matches the name (without extension) of every checked row whose extension is MP3, in
// grid order.
std::vector<NameTagsRow> MatchCheckedNames(const NameMask &mask, const GridRows &grid);
