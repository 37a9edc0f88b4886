// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/EntryStatus.h"
#include "engine/Preview.h"
#include "engine/RegexReplace.h"
#include "platform/FileNames.h"

#include <gtest/gtest.h>

namespace {

// One pattern run on one name through Preview's dispatch, from the tab's texts.
struct RegexCase
{
    const char *label;
    const char *pattern;
    const char *with;
    const char *start;   // "" for the default
    const char *count;   // "" for the default; nullptr for "All Occurance"
    bool caseSensitive;
    QString name;
    QString expected;
};

void PrintTo(const RegexCase &c, std::ostream *os)
{
    *os << c.label;
}

ReplaceParams RegexParams(const RegexCase &c)
{
    ReplaceParams p;
    p.chkRegularExpression = true;
    p.txtReplaceThis = QString::fromUtf8(c.pattern);
    p.txtReplaceWith = QString::fromUtf8(c.with);
    p.txtStartOnOccurance = QString::fromUtf8(c.start);
    p.chkAllOccurance = c.count == nullptr;
    p.txtOccuranceCount = c.count ? QString::fromUtf8(c.count) : QString();
    p.chkCaseSensitive = c.caseSensitive;
    return p;
}

// A name as the folder search gives it for these bytes.
QString Bytes(const char *bytes) { return DecodeFileName(QByteArrayView(bytes)); }

} // namespace

class RegexReplace : public testing::TestWithParam<RegexCase> {};

TEST_P(RegexReplace, GivesTheNameOfTheCase)
{
    const RegexCase &c = GetParam();
    MethodBench b(CheckedRows({c.name}));
    PreviewInputs in;
    in.replaceRemove = RegexParams(c);
    ASSERT_TRUE(ValidateInput(TabKey::ReplaceRemove, in, b.settings).ok);
    const PreviewRunResult r = RunPreviewMethod(TabKey::ReplaceRemove, in, b.ctx);
    ASSERT_TRUE(r.ok) << r.errorMessage;
    EXPECT_EQ(b.Names(), QStringList({c.expected}));
}

INSTANTIATE_TEST_SUITE_P(Table, RegexReplace, testing::Values(
    RegexCase{"SwapsTwoGroups", "^(\\w+)_(\\d+)$", "\\2-\\1", "", nullptr, true, "IMG_0042.jpg", "0042-IMG.jpg"},
    RegexCase{"WholeMatch", "\\d+", "[$0]", "", nullptr, true, "a1b22c.txt", "a[1]b[22]c.txt"},
    RegexCase{"DoubledBackslashIsOne", "-", "\\\\", "", nullptr, true, "a-b", "a\\b"},
    RegexCase{"GroupThatTookNoPartIsEmpty", "(x)?b", "<\\1>", "", nullptr, true, "ab", "a<>"},
    RegexCase{"DollarGroupsAsBackslashGroups", "^(\\w+)_(\\d+)$", "$2-$1", "", nullptr, true, "IMG_0042.jpg", "0042-IMG.jpg"},
    RegexCase{"NamedGroup", "(?<num>\\d+)", "#${num}", "", nullptr, true, "a12.txt", "a#12.txt"},
    RegexCase{"BackslashZeroIsTheWholeMatch", "\\d+", "<\\0>", "", nullptr, true, "a12", "a<12>"},
    RegexCase{"DollarBeforeOtherTextStays", "a", "$x${}${1a}", "", nullptr, true, "a", "$x${}${1a}"},
    RegexCase{"CaseSensitiveMisses", "img", "P", "", nullptr, true, "IMG_img.jpg", "IMG_P.jpg"},
    RegexCase{"CaseInsensitiveMatchesAll", "img", "P", "", nullptr, false, "IMG_Img.jpg", "P_P.jpg"},
    RegexCase{"CaseInsensitiveBeyondAscii", "É", "e", "", nullptr, false, "café.txt", "cafe.txt"},
    RegexCase{"DefaultsAreTheFirstMatchOnce", "\\d", "#", "", "", true, "a1b2c3", "a#b2c3"},
    RegexCase{"SecondMatchTwice", "\\d", "#", "2", "2", true, "a1b2c3d4", "a1b#c#d4"},
    RegexCase{"StartBeyondTheMatches", "\\d", "#", "5", "1", true, "a1b2", "a1b2"},
    RegexCase{"CountZeroChangesNothing", "\\d", "#", "1", "0", true, "a1", "a1"},
    RegexCase{"AnchorsHoldForTheBaseOnly", "^|$", "_", "", nullptr, true, "name.txt", "_name_.txt"},
    RegexCase{"ExtensionIsNeverSearched", "txt", "doc", "", nullptr, true, "txt.txt", "doc.txt"},
    RegexCase{"EmptyMatchesStepOn", "x*", "-", "", nullptr, true, "abc", "-a-b-c-"},
    RegexCase{"EmptyMatchAfterAMatch", "b*", "-", "", nullptr, true, "abb", "-a--"},
    RegexCase{"SecondEmptyMatch", "x?", "-", "2", "1", true, "ab", "a-b"},
    RegexCase{"UnicodeWordCharacters", "\\w+", "W", "", nullptr, true, "日本語 café", "W W"},
    RegexCase{"AnEmojiIsOneCharacter", "^.", "X", "", "", true, "\U0001F600b.txt", "Xb.txt"},
    RegexCase{"RemovesTheWholeBase", ".*", "", "", "", true, "photo.jpg", ".jpg"},
    RegexCase{"AnEscapedByteIsACharacter", "^(.*)-(.*)$", "\\2-\\1", "", nullptr, true, Bytes("ab\xff-cd.mp3"),
              Bytes("cd-ab\xff.mp3")},
    RegexCase{"AnEscapedByteKeepsItsPlace", "[a-z]", "X", "", nullptr, true, Bytes("a\xe9z"), Bytes("X\xe9X")},
    RegexCase{"AnEscapedByteCanBeMatched", "[^\\x00-\\x7f]", "", "", nullptr, true, Bytes("caf\xe9.txt"),
              "caf.txt"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(RegexReplace, RemoveUsesTheEmptyText)
{
    MethodBench b(CheckedRows({QStringLiteral("track 01 (live).mp3")}));
    PreviewInputs in;
    in.replaceRemove.chkRegularExpression = true;
    in.replaceRemove.optReplace = false;
    in.replaceRemove.txtReplaceThis = QStringLiteral("\\s*\\(.*\\)");
    in.replaceRemove.txtReplaceWith = QStringLiteral("\\9"); // ignored for Remove: no group check either
    in.replaceRemove.chkAllOccurance = true;
    ASSERT_TRUE(ValidateInput(TabKey::ReplaceRemove, in, b.settings).ok);
    ASSERT_TRUE(RunPreviewMethod(TabKey::ReplaceRemove, in, b.ctx).ok);
    EXPECT_EQ(b.Names(), QStringList({"track 01.mp3"}));
}

TEST(RegexReplace, PreviewRefusesAnInvalidPatternNamingTheProblemAndThePlace)
{
    struct Refusal
    {
        const char *pattern;
        const char *with;
        const char *message;
        const char *focus;
    };
    const Refusal cases[] = {
        {"ab(c", "", "The regular expression is not valid: missing closing parenthesis (at character 5).",
         "txtReplaceThis"},
        {"日本[", "", "The regular expression is not valid: missing terminating ] for character class "
                      "(at character 4).", "txtReplaceThis"},
        {"*a", "", "The regular expression is not valid: quantifier does not follow a repeatable item "
                   "(at character 1).", "txtReplaceThis"},
        {"(a)(b)", "\\3", "The With text refers to group \\3, but the regular expression has 2 groups.",
         "txtReplaceWith"},
        {"(a)", "\\2", "The With text refers to group \\2, but the regular expression has only 1 group.",
         "txtReplaceWith"},
        {"(a)", "$2", "The With text refers to group \\2, but the regular expression has only 1 group.",
         "txtReplaceWith"},
        {"(?<x>a)", "${y}", "The With text refers to the group ${y}, but the regular expression has no group of that "
                            "name.", "txtReplaceWith"},
    };
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.pattern);
        PreviewInputs in;
        in.replaceRemove.chkRegularExpression = true;
        in.replaceRemove.txtReplaceThis = QString::fromUtf8(c.pattern);
        in.replaceRemove.txtReplaceWith = QString::fromUtf8(c.with);
        const ValidationResult v = ValidateInput(TabKey::ReplaceRemove, in, SharedSettings{});
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.message, QString::fromUtf8(c.message));
        EXPECT_EQ(v.focusControl, QString::fromUtf8(c.focus));
    }
}

TEST(RegexReplace, TheSamePatternIsPlainTextWithoutTheCheckBox)
{
    MethodBench b(CheckedRows({QStringLiteral("a.b(c.txt")}));
    PreviewInputs in;
    in.replaceRemove.txtReplaceThis = QStringLiteral(".b(");
    in.replaceRemove.txtReplaceWith = QStringLiteral("\\1");
    in.replaceRemove.chkAllOccurance = true;
    ASSERT_TRUE(ValidateInput(TabKey::ReplaceRemove, in, b.settings).ok);
    ASSERT_TRUE(RunPreviewMethod(TabKey::ReplaceRemove, in, b.ctx).ok);
    EXPECT_EQ(b.Names(), QStringList({"a\\1c.txt"}));
}

TEST(RegexReplace, TheMethodItselfRefusesAPatternThatDoesNotCompile)
{
    MethodBench b(CheckedRows({QStringLiteral("a.txt")}));
    EXPECT_FALSE(RenameByRegex(QStringLiteral("("), QString(), 1, -1, true, b.ctx));
    EXPECT_TRUE(b.state.LastErrorText().startsWith(QStringLiteral("The regular expression is not valid: ")));
    EXPECT_FALSE(RenameByRegex(QString(), QString(), 1, -1, true, b.ctx));
}

TEST(RegexReplace, SubjectStandsInForLoneSurrogatesAndKeepsItsLength)
{
    const QString name = Bytes("a\x80\xff") + QString::fromUtf16(u"\U0001F600");
    const QString subject = RegexSubject(name);
    EXPECT_EQ(subject.size(), name.size());
    EXPECT_EQ(subject, QString::fromUtf16(u"a\uF780\uF7FF\U0001F600"));
    EXPECT_TRUE(subject.isValidUtf16());
    const QString plain = QString::fromLatin1("plain");
    EXPECT_TRUE(RegexSubject(plain).isSharedWith(plain));
}

// `(a+)+b|c` makes the engine give up on 25 a's (with 20 it finds the c): that name is
// invalid with the reason, counted as a conflict of the preview, never shown unchanged.
TEST(RegexReplace, ANameTheEngineGivesUpOnIsInvalidNotUnchanged)
{
    const QString hard = QString(25, QLatin1Char('a')) + QStringLiteral("!c.txt");
    const QString easy = QString(20, QLatin1Char('a')) + QStringLiteral("!c.txt");
    MethodBench b(CheckedRows({hard, easy, QStringLiteral("plain.txt")}));
    PreviewInputs in;
    in.replaceRemove.chkRegularExpression = true;
    in.replaceRemove.txtReplaceThis = QStringLiteral("(a+)+b|c");
    in.replaceRemove.txtReplaceWith = QStringLiteral("C");
    in.replaceRemove.chkAllOccurance = true;
    ASSERT_TRUE(RunPreviewMethod(TabKey::ReplaceRemove, in, b.ctx).ok);
    const CFiles &list = b.state.RenameList();
    EXPECT_EQ(NewNames(list), QStringList({hard, QString(20, QLatin1Char('a')) + QStringLiteral("!C.txt"), "plain.txt"}));
    EXPECT_EQ(list.Item(1).Failure(), QStringLiteral("the pattern is too complex for this name"));
    EXPECT_TRUE(list.Item(2).Failure().isEmpty());

    std::vector<StatusQuery> queries;
    for (const CFile &f : list)
        queries.push_back({f.Folder(), f.OriginalFile(), f.NewFile(), false, f.Failure()});
    const std::vector<StatusOfEntry> statuses =
        WorkOutStatuses(queries, true, [](const QString &) { return FolderFacts{}; });
    EXPECT_EQ(statuses[0].status, EntryStatus::Invalid);
    EXPECT_EQ(statuses[0].reason, QStringLiteral("the pattern is too complex for this name"));
    EXPECT_EQ(statuses[2].status, EntryStatus::Unchanged);
    const StatusCounts counts = CountStatuses(statuses);
    EXPECT_EQ(counts.conflicts, 1);
    EXPECT_EQ(PreviewSummary(counts), QStringLiteral("Done. 1 to rename, 1 unchanged, 1 conflict"));

    bool gaveUp = false;
    const QRegularExpression re = MakeReplacePattern(QStringLiteral("(a+)+b|c"), true);
    EXPECT_EQ(RegexReplaceInBase(QString(25, QLatin1Char('a')) + QStringLiteral("!c"), re, RegexReplacement("C"), 1, -1,
                                 &gaveUp),
              QString(25, QLatin1Char('a')) + QStringLiteral("!c"));
    EXPECT_TRUE(gaveUp);
}

// Once a run has taken its time, the rows after it are not matched: they keep their names
// and are invalid with the reason, so that a preview of many rows ends.
TEST(RegexReplace, TheRowsAfterTheRunsTimeKeepTheirNamesAsInvalid)
{
    MethodBench b(CheckedRows({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    ASSERT_TRUE(RenameByRegex(QStringLiteral("[ab]"), QStringLiteral("x"), 1, -1, true, b.ctx, QDeadlineTimer(0)));
    const CFiles &list = b.state.RenameList();
    EXPECT_EQ(NewNames(list), QStringList({"a.txt", "b.txt"}));
    EXPECT_EQ(list.Item(2).Failure(), RegexOutOfTimeReason());
    ASSERT_TRUE(RenameByRegex(QStringLiteral("[ab]"), QStringLiteral("x"), 1, -1, true, b.ctx));
    EXPECT_EQ(NewNames(b.state.RenameList()), QStringList({"x.txt", "x.txt"}));
    EXPECT_TRUE(b.state.RenameList().Item(1).Failure().isEmpty());
}
