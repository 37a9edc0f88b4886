// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/NumberingMethod.h"
#include "engine/Preview.h"

#include <gtest/gtest.h>

namespace {

struct NumberingCase
{
    const char *label;
    NumberingParams params;
    int rows;
    QStringList expected;
    qint16 minNum = 0;
    qint16 maxNum = 9;
    const char *minAlpha = "a";
    const char *maxAlpha = "z";
};

NumberingParams Numeric(const char *start, const char *step, const char *mask = "", bool decrement = false)
{
    NumberingParams p;
    p.txtStartWith = QString::fromUtf8(start);
    p.txtIncrement = QString::fromUtf8(step);
    p.txtPadding = QString::fromUtf8(mask);
    p.optIncrement = !decrement;
    return p;
}

NumberingParams Alpha(const char *start, const char *step, bool decrement = false)
{
    NumberingParams p = Numeric(start, step, "", decrement);
    p.optNumeric = false;
    return p;
}

NumberingParams Placed(NumberingParams p, bool before, bool after)
{
    p.chkInsertBefore = before;
    p.chkInsertAfter = after;
    return p;
}

QStringList Files(int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QString(QLatin1Char(char('a' + i))) + QStringLiteral(".txt");
    return names;
}

// Runs a numbering case as Preview would, from the tab's texts.
PreviewRunResult RunNumbering(MethodBench &b, const NumberingParams &p)
{
    PreviewInputs in;
    in.alphaNumeric = p;
    return RunPreviewMethod(TabKey::AlphaNumeric, in, b.ctx);
}

} // namespace

class NumberingTable : public testing::TestWithParam<NumberingCase> {};

TEST_P(NumberingTable, GivesTheSequenceOfTheCase)
{
    const NumberingCase &c = GetParam();
    MethodBench b(CheckedRows(Files(c.rows)));
    b.settings.MinNumVal = c.minNum;
    b.settings.MaxNumVal = c.maxNum;
    b.settings.MinAlphVal = QString::fromUtf8(c.minAlpha);
    b.settings.MaxAlphVal = QString::fromUtf8(c.maxAlpha);
    const PreviewRunResult r = RunNumbering(b, c.params);
    ASSERT_TRUE(r.ok) << r.errorMessage;
    EXPECT_EQ(b.Names(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Numeric, NumberingTable, testing::Values(
    NumberingCase{"MaskPads", Numeric("1", "1", "000"), 3, {"001.txt", "002.txt", "003.txt"}},
    NumberingCase{"InsertBefore", Placed(Numeric("1", "1", "000"), true, false), 3, {"a001.txt", "b002.txt", "c003.txt"}},
    NumberingCase{"InsertAfter", Placed(Numeric("1", "1", "000"), false, true), 3, {"001a.txt", "002b.txt", "003c.txt"}},
    NumberingCase{"InsertBoth", Placed(Numeric("1", "1"), true, true), 2, {"a1a.txt", "b2b.txt"}},
    NumberingCase{"MaskCuts", Numeric("123", "1", "00"), 1, {"12.txt"}},
    NumberingCase{"MaskCharactersPad", Numeric("7", "1", "AB##"), 1, {"AB#7.txt"}},
    NumberingCase{"MaskIsTrimmed", Numeric("7", "1", " 00 "), 1, {"07.txt"}},
    NumberingCase{"GrowsPastTheMaskWhichCuts", Numeric("999", "1", "000"), 2, {"999.txt", "100.txt"}},
    NumberingCase{"EmptyBoxesDefaultToOne", Numeric("", ""), 3, {"1.txt", "2.txt", "3.txt"}},
    NumberingCase{"LeadingZerosDrop", Numeric("007", "5"), 2, {"7.txt", "12.txt"}},
    NumberingCase{"StepZeroCountsByOne", Numeric("1", "0"), 3, {"1.txt", "2.txt", "3.txt"}},
    NumberingCase{"CountsDownToTheMinimum", Numeric("2", "1", "", true), 5, {"2.txt", "1.txt", "0.txt", "0.txt", "0.txt"}},
    NumberingCase{"StartBelowMinimumIsClamped", Numeric("0", "1"), 2, {"3.txt", "4.txt"}, 3, 9},
    NumberingCase{"Limits1To9SkipZeros", Numeric("9", "1"), 3, {"9.txt", "11.txt", "12.txt"}, 1, 9},
    NumberingCase{"Limits1To9From19", Numeric("19", "1"), 2, {"19.txt", "21.txt"}, 1, 9},
    NumberingCase{"Limits1To9From99", Numeric("99", "1"), 2, {"99.txt", "111.txt"}, 1, 9},
    NumberingCase{"Limits0To5", Numeric("4", "1"), 4, {"4.txt", "5.txt", "10.txt", "11.txt"}, 0, 5},
    NumberingCase{"StartIsUsedUnchecked", Numeric("10", "1"), 2, {"10.txt", "11.txt"}, 1, 9},
    NumberingCase{"OnlyOnesByOne", Numeric("1", "1"), 4, {"1.txt", "11.txt", "111.txt", "1111.txt"}, 1, 1},
    NumberingCase{"OnlyOnesByTwo", Numeric("1", "2"), 3, {"1.txt", "11.txt", "111.txt"}, 1, 1},
    NumberingCase{"DownSkipsToTheLastValid", Numeric("34", "1", "", true), 6, {"34.txt", "33.txt", "5.txt", "4.txt", "3.txt", "3.txt"}, 3, 5},
    NumberingCase{"DownOver10With1To9", Numeric("11", "1", "", true), 3, {"11.txt", "9.txt", "8.txt"}, 1, 9},
    NumberingCase{"TwentyEightDigits", Numeric("9999999999999999999999999998", "1"), 2,
                  {"9999999999999999999999999998.txt", "9999999999999999999999999999.txt"}}),
    [](const auto &info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(Alphabetic, NumberingTable, testing::Values(
    NumberingCase{"EmptyStartIsMinAlphVal", Alpha("", "1"), 3, {"a.txt", "b.txt", "c.txt"}},
    NumberingCase{"CarriesIntoANewLetter", Alpha("y", "1"), 3, {"y.txt", "z.txt", "aa.txt"}},
    NumberingCase{"StepTwoWrapsTo96PlusStep", Alpha("y", "2"), 2, {"y.txt", "ab.txt"}},
    NumberingCase{"CapitalsMoveUpTheCodes", Alpha("Z", "1"), 2, {"Z.txt", "[.txt"}},
    NumberingCase{"LimitsAToC", Alpha("a", "1"), 7, {"a.txt", "b.txt", "c.txt", "aa.txt", "ab.txt", "ac.txt", "ba.txt"}, 0, 9, "a", "c"},
    NumberingCase{"DownRestartsAtMinAlphVal", Alpha("b", "1", true), 3, {"b.txt", "a.txt", "a.txt"}},
    NumberingCase{"DownBorrows", Alpha("ba", "1", true), 2, {"ba.txt", "az.txt"}},
    NumberingCase{"DownWithLimitsAToC", Alpha("ca", "1", true), 3, {"ca.txt", "bc.txt", "bb.txt"}, 0, 9, "a", "c"},
    NumberingCase{"DownByZeroKeepsTheEmptyText", Alpha("a", "0", true), 2, {"a.txt", ".txt"}}),
    [](const auto &info) { return std::string(info.param.label); });

struct AlphaCase
{
    const char *label;
    const char *text;
    qint16 step;
    const char *up;
};

class AlphaArithmetic : public testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaArithmetic, WorksOnCharacterCodes)
{
    const AlphaCase &c = GetParam();
    EXPECT_EQ(IncrementAlpha(QString::fromUtf8(c.text), c.step), QString::fromUtf8(c.up));
}

INSTANTIATE_TEST_SUITE_P(Increment, AlphaArithmetic, testing::Values(
    AlphaCase{"AToB", "a", 1, "b"}, AlphaCase{"AzToBa", "az", 1, "ba"}, AlphaCase{"ZToAa", "z", 1, "aa"},
    AlphaCase{"ZzToAaa", "zz", 1, "aaa"}, AlphaCase{"ZPlus2", "z", 2, "ab"}, AlphaCase{"YPlus2", "y", 2, "ab"},
    AlphaCase{"CapitalZ", "Z", 1, "["}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(AlphaArithmetic, DecrementBorrowsAndDropsTheLeadingPosition)
{
    EXPECT_EQ(DecrementAlpha(QStringLiteral("b"), 1), QStringLiteral("a"));
    EXPECT_EQ(DecrementAlpha(QStringLiteral("ba"), 1), QStringLiteral("az"));
    EXPECT_EQ(DecrementAlpha(QStringLiteral("aa"), 1), QStringLiteral("z"));
    EXPECT_EQ(DecrementAlpha(QStringLiteral("a"), 1), QString());
}

TEST(AlphaArithmetic, ATextOver255CharactersOverflows)
{
    EXPECT_EQ(IncrementAlpha(QString(255, QLatin1Char('a')), 1).size(), 255);
    try {
        IncrementAlpha(QString(256, QLatin1Char('a')), 1);
        FAIL() << "no failure";
    } catch (const RunTimeError &e) {
        EXPECT_EQ(e.Description(), QStringLiteral("Overflow"));
    }
}

TEST(NumberingValidity, DigitAndLetterChecksFollowTheLimits)
{
    SharedSettings s;
    EXPECT_TRUE(IsValidNumber(QStringLiteral("-10"), s)); // the default limits accept anything
    s.MinNumVal = 1;
    EXPECT_FALSE(IsValidNumber(QStringLiteral("10"), s));
    EXPECT_TRUE(IsValidNumber(QStringLiteral("19"), s));
    EXPECT_THROW(IsValidNumber(QStringLiteral("-1"), s), RunTimeError);
    s.MinAlphVal = QStringLiteral("a");
    s.MaxAlphVal = QStringLiteral("c");
    EXPECT_TRUE(IsValidAlpha(QStringLiteral("cab"), s));
    EXPECT_FALSE(IsValidAlpha(QStringLiteral("cad"), s));
}

TEST(NumberingFolders, RestartsAtTheFirstRowOfEachFolderAndCountsUncheckedRowsAsTheRowAbove)
{
    MethodBench b({{QStringLiteral("a.jpg"), QStringLiteral("/one")},
                   {QStringLiteral("b.jpg"), QStringLiteral("/one")},
                   {QStringLiteral("c.jpg"), QStringLiteral("/two")},
                   {QStringLiteral("d.jpg"), QStringLiteral("/three"), false},
                   {QStringLiteral("e.jpg"), QStringLiteral("/three")}});
    b.ctx.chkResetOnEachFolder = true;
    ASSERT_TRUE(RenameNumeric(Decimal28(5), Decimal28(1), QString(), false, {}, b.ctx));
    EXPECT_EQ(b.Names(), QStringList({"5.jpg", "6.jpg", "5.jpg", "6.jpg"}));

    b.ctx.chkResetOnEachFolder = false;
    ASSERT_TRUE(RenameNumeric(Decimal28(5), Decimal28(1), QString(), false, {}, b.ctx));
    EXPECT_EQ(b.Names(), QStringList({"5.jpg", "6.jpg", "7.jpg", "8.jpg"}));
}

struct NumberingFailureCase
{
    const char *label;
    NumberingParams params;
    int rows;
    QString lastError;
    qint16 minNum = 0;
    qint16 maxNum = 9;
    const char *minAlpha = "a";
    const char *maxAlpha = "z";
};

class NumberingFailures : public testing::TestWithParam<NumberingFailureCase> {};

TEST_P(NumberingFailures, EndTheRunWithTheirText)
{
    const NumberingFailureCase &c = GetParam();
    MethodBench b(CheckedRows(Files(c.rows)));
    b.settings.MinNumVal = c.minNum;
    b.settings.MaxNumVal = c.maxNum;
    b.settings.MinAlphVal = QString::fromUtf8(c.minAlpha);
    b.settings.MaxAlphVal = QString::fromUtf8(c.maxAlpha);
    const PreviewRunResult r = RunNumbering(b, c.params);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorMessage, c.lastError);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberingFailures, testing::Values(
    NumberingFailureCase{"PastTwentyEightDigits", Numeric("9999999999999999999999999999", "1"), 2, Failure("Overflow")},
    NumberingFailureCase{"StartOfTwentyNineDigits", Numeric("10000000000000000000000000000", "1"), 1, Failure("Overflow")},
    NumberingFailureCase{"StepNotANumber", Numeric("1", "x"), 1, Failure("Type mismatch")},
    NumberingFailureCase{"AlphaStepBeyond16Bits", Alpha("a", "40000"), 1, Failure("Overflow")},
    NumberingFailureCase{"OnlyZeroCannotCountUp", Numeric("0", "1"), 2,
        Failure("No further number has all its digits within the numbering limits MinNumVal 0 and MaxNumVal 0. "
                "Change them in the Settings dialog (\"Settings...\" on the AlphaNumeric tab).") , 0, 0},
    NumberingFailureCase{"OnlyOnesRunOutOfDigits", Numeric("1", "1"), 29, Failure("Overflow"), 1, 1},
    NumberingFailureCase{"CapitalLimitsNeverComeBack", Alpha("A", "1"), 30,
        Failure("No further letter sequence lies within the alphabetic limits MinAlphVal \"A\" and MaxAlphVal \"Z\". "
                "Change them in the Settings dialog (\"Settings...\" on the AlphaNumeric tab)."), 0, 9, "A", "Z"},
    NumberingFailureCase{"DigitLimitsCrossed", Numeric("1", "1"), 1,
        Failure("The numbering limits admit no number: MinNumVal (5) must be a digit from 0 to 9 and not above "
                "MaxNumVal (3). Change them in the Settings dialog (\"Settings...\" on the AlphaNumeric tab)."), 5, 3}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(NumberingFailures, CapitalLimitsGiveTheirOwnLettersFirst)
{
    MethodBench b(CheckedRows(Files(3)));
    b.settings.MinAlphVal = QStringLiteral("A");
    b.settings.MaxAlphVal = QStringLiteral("Z");
    ASSERT_TRUE(RunNumbering(b, Alpha("X", "1")).ok);
    EXPECT_EQ(b.Names(), QStringList({"X.txt", "Y.txt", "Z.txt"}));
}
