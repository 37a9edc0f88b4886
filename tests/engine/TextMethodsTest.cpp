// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/InsertDeleteMethod.h"
#include "engine/Preview.h"
#include "engine/ReplaceMethod.h"

#include <gtest/gtest.h>

namespace {

// One method run on one name, driven from the tab's texts as Preview drives it.
struct TextCase
{
    const char *label;
    const char *tab;
    PreviewInputs inputs;
    const char *name;
    const char *expected; // nullptr: the run fails
    const char *error = "";
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.label;
}

PreviewInputs Insert(const char *text, const char *position)
{
    PreviewInputs in;
    in.insertDelete.txtInsText = QString::fromUtf8(text);
    in.insertDelete.txtInsCharPos = QString::fromUtf8(position);
    return in;
}

PreviewInputs Delete(const char *from, const char *count)
{
    PreviewInputs in;
    in.insertDelete.optInsert = false;
    in.insertDelete.txtDelFromChar = QString::fromUtf8(from);
    in.insertDelete.txtDelNoOfChars = QString::fromUtf8(count);
    return in;
}

PreviewInputs Replace(const char *find, const char *with, const char *start, const char *count, bool all = false,
                      bool caseSensitive = true)
{
    PreviewInputs in;
    in.replaceRemove.txtReplaceThis = QString::fromUtf8(find);
    in.replaceRemove.txtReplaceWith = QString::fromUtf8(with);
    in.replaceRemove.txtStartOnOccurance = QString::fromUtf8(start);
    in.replaceRemove.txtOccuranceCount = QString::fromUtf8(count);
    in.replaceRemove.chkAllOccurance = all;
    in.replaceRemove.chkCaseSensitive = caseSensitive;
    return in;
}

PreviewInputs Remove(const char *find, bool all)
{
    PreviewInputs in = Replace(find, "ignored", "", "", all);
    in.replaceRemove.optReplace = false;
    return in;
}

PreviewInputs PrefixSuffix(const char *prefix, const char *suffix)
{
    PreviewInputs in;
    in.prefixSuffix.txtPrefix = QString::fromUtf8(prefix);
    in.prefixSuffix.txtSuffix = QString::fromUtf8(suffix);
    return in;
}

} // namespace

class TextMethods : public testing::TestWithParam<TextCase> {};

TEST_P(TextMethods, GiveTheNameOfTheCase)
{
    const TextCase &c = GetParam();
    MethodBench b(CheckedRows({QString::fromUtf8(c.name)}));
    const PreviewRunResult r = RunPreviewMethod(QString::fromUtf8(c.tab), c.inputs, b.ctx);
    if (!c.expected) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.error));
        return;
    }
    ASSERT_TRUE(r.ok) << r.errorMessage;
    EXPECT_EQ(b.Names(), QStringList({QString::fromUtf8(c.expected)}));
}

INSTANTIATE_TEST_SUITE_P(InsertDelete, TextMethods, testing::Values(
    TextCase{"InsertAtOne", "InsertDelete", Insert("2024_", "1"), "holiday.jpg", "2024_holiday.jpg"},
    TextCase{"InsertAtFour", "InsertDelete", Insert("-x", "4"), "holiday.jpg", "hol-xiday.jpg"},
    TextCase{"InsertBeyondTheEnd", "InsertDelete", Insert("X", "50"), "holiday.jpg", "holidayX.jpg"},
    TextCase{"InsertEmptyPositionIsOne", "InsertDelete", Insert("X", " "), "a.txt", "Xa.txt"},
    TextCase{"InsertKeepsTheLastExtension", "InsertDelete", Insert("X", "2"), "a.b.c", "aX.b.c"},
    TextCase{"InsertWithoutExtension", "InsertDelete", Insert("X", "3"), "notes", "noXtes"},
    TextCase{"InsertCountsCharacters", "InsertDelete", Insert("-", "4"), "cafe\u0301s.jpg", "caf-e\u0301s.jpg"},
    TextCase{"InsertIntoCjk", "InsertDelete", Insert("_", "2"), "日本語.txt", "日_本語.txt"},
    TextCase{"DeleteFirstThree", "InsertDelete", Delete("1", "3"), "holiday.jpg", "iday.jpg"},
    TextCase{"DeleteDefaultCount", "InsertDelete", Delete("5", ""), "holiday.jpg", "holi.jpg"},
    TextCase{"DeleteNothing", "InsertDelete", Delete("2", "0"), "holiday.jpg", "holiday.jpg"},
    TextCase{"DeleteTheWholeBase", "InsertDelete", Delete("", ""), "holiday.jpg", ".jpg"},
    TextCase{"DeleteKeepsAccentsWhole", "InsertDelete", Delete("4", "1"), "cafe\u0301.jpg", "caf.jpg"},
    TextCase{"DeleteEmoji", "InsertDelete", Delete("2", "1"), "a\U0001F600b", "ab"},
    TextCase{"InsertAtZeroIsRefused", "InsertDelete", Insert("X", "0"), "a.txt", nullptr,
             "Unable to generate new file name.\r\n\r\n"},
    TextCase{"DeleteFromZero", "InsertDelete", Delete("0", "1"), "a.txt", nullptr,
             "Unable to generate new file name.\r\n\r\nInvalid procedure call or argument"},
    TextCase{"DeleteSumOverflows", "InsertDelete", Delete("256", "32767"), "a.txt", nullptr,
             "Unable to generate new file name.\r\n\r\nOverflow"},
    TextCase{"PositionBeyond16Bits", "InsertDelete", Insert("X", "40000"), "a.txt", nullptr,
             "Unable to generate new file name.\r\n\r\nOverflow"},
    TextCase{"PositionNotANumber", "InsertDelete", Delete("x", "1"), "a.txt", nullptr,
             "Unable to generate new file name.\r\n\r\nType mismatch"}),
    [](const auto &info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(ReplaceRemove, TextMethods, testing::Values(
    TextCase{"AllOccurrences", "ReplaceRemove", Replace("-", "_", "", "", true), "a-b-c-d.txt", "a_b_c_d.txt"},
    TextCase{"SecondOnce", "ReplaceRemove", Replace("-", "_", "2", "1"), "a-b-c-d.txt", "a-b_c-d.txt"},
    TextCase{"SecondTwice", "ReplaceRemove", Replace("-", "_", "2", "2"), "a-b-c-d.txt", "a-b_c_d.txt"},
    TextCase{"FifthDoesNotExist", "ReplaceRemove", Replace("-", "_", "5", "1"), "a-b-c-d.txt", "a-b-c-d.txt"},
    TextCase{"DefaultsAreFirstOnce", "ReplaceRemove", Replace("-", "_", "", ""), "a-b-c-d", "a_b-c-d"},
    TextCase{"CountZeroChangesNothing", "ReplaceRemove", Replace("-", "_", "1", "0"), "a-b", "a-b"},
    TextCase{"RemoveAll", "ReplaceRemove", Remove("-", true), "a-b-c-d.txt", "abcd.txt"},
    TextCase{"RemoveTheWholeBase", "ReplaceRemove", Remove("photo", true), "photo.jpg", ".jpg"},
    TextCase{"NoOverlap", "ReplaceRemove", Replace("aa", "X", "", "", true), "aaaa", "XX"},
    TextCase{"SecondOccurrenceWithoutOverlap", "ReplaceRemove", Replace("aa", "X", "2", "1"), "aaaaa", "aaXa"},
    TextCase{"ReplacementIsNotSearchedAgain", "ReplaceRemove", Replace("a", "aa", "", "", true), "aba", "aabaa"},
    TextCase{"ExtensionIsNeverSearched", "ReplaceRemove", Replace("jpg", "png", "", "", true), "photo.jpg", "photo.jpg"},
    TextCase{"CaseSensitiveMissesOtherCase", "ReplaceRemove", Replace("IMG", "P", "", "", true), "img_1.jpg", "img_1.jpg"},
    TextCase{"CaseInsensitiveMatchesAll", "ReplaceRemove", Replace("IMG", "P", "", "", true, false), "img_Img_IMG.jpg", "P_P_P.jpg"},
    TextCase{"NeverSplitsACharacter", "ReplaceRemove", Replace("e", "E", "", "", true), "cafe\u0301 e.txt", "cafe\u0301 E.txt"},
    TextCase{"CountBelowMinusOne", "ReplaceRemove", Replace("-", "_", "1", "-2"), "a-b", nullptr,
             "Unable to generate new file name.\r\n\r\nInvalid procedure call or argument"}),
    [](const auto &info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(PrefixSuffix, TextMethods, testing::Values(
    TextCase{"Both", "PrefixSuffix", PrefixSuffix("old_", "_v2"), "report.doc", "old_report_v2.doc"},
    TextCase{"BlankBeforeTheNameStays", "PrefixSuffix", PrefixSuffix("Holiday ", ""), "budget.xlsx",
             "Holiday budget.xlsx"},
    TextCase{"BlankAfterTheNameStays", "PrefixSuffix", PrefixSuffix("", " copy"), "budget.xlsx", "budget copy.xlsx"},
    TextCase{"BlanksThatBeginOrEndTheNameAreDropped", "PrefixSuffix", PrefixSuffix("  x ", " y  "), "report.doc",
             "x report y.doc"},
    TextCase{"BlanksInsideStay", "PrefixSuffix", PrefixSuffix(" a b ", ""), "r.doc", "a b r.doc"},
    TextCase{"SuffixWithoutExtension", "PrefixSuffix", PrefixSuffix("", "_1"), "notes", "notes_1"},
    TextCase{"BothBlank", "PrefixSuffix", PrefixSuffix("  ", ""), "r.doc", nullptr,
             "Prefix or Suffix string must be entered."}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(ReplaceMethod, FindOccurrenceCountsWithoutOverlapAndInCharacters)
{
    EXPECT_EQ(FindOccurrence(QStringLiteral("aaaa"), QStringLiteral("aa"), 1, true), 1);
    EXPECT_EQ(FindOccurrence(QStringLiteral("aaaa"), QStringLiteral("aa"), 2, true), 3);
    EXPECT_EQ(FindOccurrence(QStringLiteral("aaaa"), QStringLiteral("aa"), 3, true), 0);
    EXPECT_EQ(FindOccurrence(QStringLiteral("Img img"), QStringLiteral("IMG"), 2, false), 5);
    EXPECT_EQ(FindOccurrence(QStringLiteral("日本-語-"), QStringLiteral("-"), 2, true), 5);
}

TEST(ReplaceMethod, RefusedArgumentsLeaveTheListAndTheTextAlone)
{
    MethodBench b(CheckedRows({QStringLiteral("a.txt")}));
    ASSERT_TRUE(RenameInsert(QStringLiteral("x"), 1, b.ctx));
    b.state.setLastErrorText(QStringLiteral("earlier"));
    EXPECT_FALSE(RenameByReplace(QString(), QStringLiteral("y"), 1, -1, true, b.ctx));
    EXPECT_FALSE(RenameInsert(QStringLiteral("x"), 0, b.ctx));
    EXPECT_EQ(b.state.LastErrorText(), QStringLiteral("earlier"));
    EXPECT_EQ(b.Names(), QStringList({"xa.txt"}));
}
