// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringView>

#include <array>
#include <memory>
#include <string>

// The collator's order of names made of plain ASCII characters, compared without the
// collator: most names in a folder are such (IMG_0042.JPG, track 07.mp3), and building a
// collation key for each takes longer than reading the folder.
//
// The order is taken from the collator itself, one character at a time, and holds only
// where the collator compares such names character by character: each character has one
// weight, upper and lower case the same, no two characters that count as one, and each
// run of digits by its value (leading zeros not counting). That is the root collation,
// which English uses; other locales may join letters ("ch" in Czech, "aa" in Danish)
// and get no AsciiOrder, nor does a collator that the check at the start finds to
// differ: their names all go to the collator.
class AsciiOrder
{
public:
    // The order for a collator set as NameOrder sets it (case-insensitive, numbers by
    // value, punctuation counted), or null; made once per locale and kept.
    static std::shared_ptr<const AsciiOrder> For(const QLocale &locale, const QCollator &collator);

    // Whether the name can be compared here: only characters with a weight of their
    // own, no digit run longer than the collator takes as one number.
    bool takes(QStringView name) const;

    // Below zero when a comes first, zero when the collator finds them equal.
    int compare(QStringView a, QStringView b) const;

    // Appends the sort key of a name that takes() takes: bytes that compare as compare()
    // does when compared byte by byte (unsigned, the shorter first where one key starts
    // the other), so that a folder's names sort by plain byte comparisons.
    void appendKey(QStringView name, std::string &key) const;

    // Made from the collator; For() keeps only one that holds.
    explicit AsciiOrder(const QCollator &collator);
    bool holds() const { return m_holds; }

private:
    static constexpr int NoWeight = -1;
    std::array<int, 128> m_weight{}; // by character; NoWeight where the fast path does not go
    int m_digitWeight = 0;           // where a number stands among the other characters
    bool m_holds = false;

    bool checkAgainst(const QCollator &collator) const;
};
