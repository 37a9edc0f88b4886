// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/KeyFilter.h"

#include <gtest/gtest.h>

namespace {

quint16 Code(char c) { return static_cast<quint16>(static_cast<unsigned char>(c)); }

TEST(KeyFilter, FileNameFilterRefusesOnlySlashAndNul)
{
    // What Windows refuses besides (" * : < > ? \ |) is a name here: "2024: x", "a\b".
    for (quint16 code = 0; code < 0x3000; ++code) {
        const bool expected = code == '/' || code == 0;
        EXPECT_EQ(IsInvalidFileNameChar(code), expected) << code;
        EXPECT_EQ(FilterFileNameKey(code), expected ? 0 : code) << code;
    }
}

TEST(KeyFilter, DigitFilterAdmitsDigitsBackspaceAndEnter)
{
    for (char c : {'0', '5', '9'})
        EXPECT_EQ(FilterDigitKey(Code(c)), Code(c));
    EXPECT_EQ(FilterDigitKey(KeyBackspace), KeyBackspace);
    EXPECT_EQ(FilterDigitKey(KeyEnter), KeyEnter);
    for (char c : {'/', ':', 'a', 'Z', ' ', '-', '+', '.'})
        EXPECT_EQ(FilterDigitKey(Code(c)), 0) << c;
    EXPECT_EQ(FilterDigitKey(0x0663), 0); // an Arabic-Indic digit is not "0" to "9"
}

TEST(KeyFilter, LimitIsTestedOnTheCombinedText)
{
    struct Case { const char *combined; char key; int limit; bool admitted; };
    const Case cases[] = {
        {"25", '5', 256, true},    {"257", '7', 256, false}, {"256", '6', 256, true},
        {"2560", '0', 256, false}, {"26", '6', 26, true},    {"27", '7', 26, false},
        {"99999", '9', 256, false}, // beyond the 16-bit range: refused, never an overflow
        {"0001", '1', 26, true},
    };
    for (const Case &c : cases) {
        const quint16 result = FilterDigitKeyWithLimit(Code(c.key), QString::fromLatin1(c.combined), c.limit);
        EXPECT_EQ(result, c.admitted ? Code(c.key) : 0) << c.combined;
    }
    EXPECT_EQ(FilterDigitKeyWithLimit(KeyBackspace, QStringLiteral("999"), 256), KeyBackspace);
    EXPECT_EQ(FilterDigitKeyWithLimit(KeyEnter, QStringLiteral("999"), 256), KeyEnter);
    EXPECT_EQ(FilterDigitKeyWithLimit(Code('x'), QStringLiteral("1x"), 256), 0);
}

TEST(KeyFilter, AlphabeticFilterTurnsCapitalsIntoSmallLetters)
{
    EXPECT_EQ(FilterAlphabeticKey(Code('Q')), Code('q'));
    EXPECT_EQ(FilterAlphabeticKey(Code('A')), Code('a'));
    EXPECT_EQ(FilterAlphabeticKey(Code('Z')), Code('z'));
    EXPECT_EQ(FilterAlphabeticKey(Code('m')), Code('m'));
    EXPECT_EQ(FilterAlphabeticKey(KeyBackspace), KeyBackspace);
    EXPECT_EQ(FilterAlphabeticKey(KeyEnter), KeyEnter);
    for (char c : {'1', '@', '[', '`', '{', ' '})
        EXPECT_EQ(FilterAlphabeticKey(Code(c)), 0) << c;
    EXPECT_EQ(FilterAlphabeticKey(0x00E9), 0); // letters outside "a" to "z" are refused
}

} // namespace
