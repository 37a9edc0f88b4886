// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/DateMethod.h"
#include "engine/GeneralMethod.h"
#include "engine/Preview.h"

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    const char *label;
    DateParams params;
    QStringList expected;
    const char *error = nullptr;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.label;
}

DateParams Dates(QDate start, const char *step, const char *period, const char *p1, const char *s1, const char *p2,
                 const char *s2, const char *p3, bool decrement = false)
{
    DateParams d;
    d.dtpStartDate = start;
    d.txtDtIncrementBy = QString::fromUtf8(step);
    d.cmbPeriod = QString::fromUtf8(period);
    d.format = {QString::fromUtf8(p1), QString::fromUtf8(s1), QString::fromUtf8(p2), QString::fromUtf8(s2),
                QString::fromUtf8(p3)};
    d.optDtIncrement = !decrement;
    return d;
}

DateParams WithTexts(DateParams d, const char *prefix, const char *suffix)
{
    d.txtDtPrefix = QString::fromUtf8(prefix);
    d.txtDtSuffix = QString::fromUtf8(suffix);
    return d;
}

const QDate kFeb5(2026, 2, 5);

} // namespace

class DateTable : public testing::TestWithParam<DateCase> {};

TEST_P(DateTable, GivesTheDatesOfTheCase)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const DateCase &c = GetParam();
    MethodBench b(CheckedRows({"a.jpg", "b.jpg", "c.jpg"}));
    PreviewInputs in;
    in.date = c.params;
    const PreviewRunResult r = RunPreviewMethod(TabKey::Date, in, b.ctx);
    if (c.error) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorMessage, Failure(c.error));
        return;
    }
    ASSERT_TRUE(r.ok) << r.errorMessage;
    EXPECT_EQ(b.Names(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Dates, DateTable, testing::Values(
    DateCase{"PrefixAndIsoDays", WithTexts(Dates(kFeb5, "1", "Day", "YYYY", "-", "MM", "-", "DD"), "IMG_", ""),
             {"IMG_2026-02-05.jpg", "IMG_2026-02-06.jpg", "IMG_2026-02-07.jpg"}},
    DateCase{"MonthsFromTheThirtyFirst", Dates(QDate(2026, 1, 31), "1", "Month", "DD", "-", "MM", "", "None"),
             {"31-01.jpg", "28-02.jpg", "28-03.jpg"}},
    DateCase{"DecrementByDays", Dates(kFeb5, "1", "Day", "D", " ", "MMMM", "", "None", true),
             {"5 February.jpg", "4 February.jpg", "3 February.jpg"}},
    DateCase{"YearsKeepTheDay", Dates(kFeb5, "1", "Year", "YYYY", "", "None", "", "None"),
             {"2026.jpg", "2027.jpg", "2028.jpg"}},
    DateCase{"LeapDayByYear", Dates(QDate(2024, 2, 29), "1", "Year", "YYYY", "", "MM", "", "DD"),
             {"20240229.jpg", "20250228.jpg", "20260228.jpg"}},
    DateCase{"AllPartsNone", WithTexts(Dates(kFeb5, "1", "Day", "None", "", "None", "", "None"), "p", "s"),
             {"ps.jpg", "ps.jpg", "ps.jpg"}},
    DateCase{"NamesAndDayOfYear", Dates(kFeb5, "0", "Day", "DDDD", " ", "MMM", " ", "YYY"),
             {"Thursday Feb 2636.jpg", "Thursday Feb 2636.jpg", "Thursday Feb 2636.jpg"}},
    DateCase{"AdjacentPartsRunTogether", Dates(kFeb5, "1", "Day", "DDD", "_", "Y", "", "YY"),
             {"Thu_2636.jpg", "Fri_2637.jpg", "Sat_2638.jpg"}},
    DateCase{"SlashIsTheLocaleSeparatorAndLettersAreCodes", Dates(kFeb5, "1", "Day", "M", "/", "D", "m", "None"),
             {"2/52.jpg", "2/62.jpg", "2/72.jpg"}},
    DateCase{"SeparatorStaysBesideNone", Dates(kFeb5, "1", "Day", "None", "x", "DD", "", "None"),
             {"x05.jpg", "x06.jpg", "x07.jpg"}},
    DateCase{"EmptyStepIsAConversionFailure", Dates(kFeb5, "", "Day", "DD", "", "None", "", "None"), {}, "Type mismatch"},
    DateCase{"BeyondTheLastYear", Dates(QDate(9999, 12, 30), "1", "Day", "DD", "", "None", "", "None"), {},
             "Invalid procedure call or argument"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(DateMethod, RestartsInEachFolder)
{
    MethodBench b({{"a.jpg", "/one"}, {"b.jpg", "/one"}, {"c.jpg", "/two"}});
    b.ctx.chkResetOnEachFolder = true;
    ASSERT_TRUE(RenameDate(kFeb5, 1, QStringLiteral("D"), {}, {}, false, {"DD", "", "None", "", "None"}, b.ctx));
    EXPECT_EQ(b.Names(), QStringList({"05.jpg", "06.jpg", "05.jpg"}));
}

// A folder starts wherever a row's location differs from the row above it, checked or
// not: an unchecked row can be the one that starts a folder.
TEST(DateMethod, TheResetFollowsTheLocationOfEveryRow)
{
    const std::vector<TestRow> rows{{"a.jpg", "/one"},        {"b.jpg", "/one"}, {"c.jpg", "/two", false},
                                    {"d.jpg", "/two"},        {"e.jpg", "/one"}, {"f.jpg", "/three", false},
                                    {"g.jpg", "/one"}};
    struct Case {
        bool reset;
        QStringList expected;
    };
    for (const Case &c : {Case{true, {"05.jpg", "06.jpg", "07.jpg", "05.jpg", "05.jpg"}},
                          Case{false, {"05.jpg", "06.jpg", "07.jpg", "08.jpg", "09.jpg"}}}) {
        MethodBench b(rows);
        b.ctx.chkResetOnEachFolder = c.reset;
        ASSERT_TRUE(RenameDate(kFeb5, 1, QStringLiteral("D"), {}, {}, false, {"DD", "", "None", "", "None"}, b.ctx));
        EXPECT_EQ(b.Names(), c.expected) << (c.reset ? "reset" : "no reset");
    }
}

TEST(DateMethod, NamesComeFromTheLocale)
{
    const DatePattern pattern(QStringLiteral("DDDD D MMMM YYYY"), QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(pattern.Format(kFeb5), QStringLiteral("Donnerstag 5 Februar 2026"));
    const DatePattern slashes(QStringLiteral("DD/MM"), QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(slashes.Format(kFeb5), QStringLiteral("05.02"));
}

struct GeneralCase
{
    const char *label;
    GeneralParams params;
    const char *name;
    const char *expected;
};

void PrintTo(const GeneralCase &c, std::ostream *os)
{
    *os << c.label;
}

GeneralParams Cases(const char *name, const char *ext)
{
    GeneralParams g;
    g.cmbNewFileNameFormat = QString::fromUtf8(name);
    g.cmbExtensionFormat = QString::fromUtf8(ext);
    return g;
}

GeneralParams Extension(const char *typed, bool remove = false)
{
    GeneralParams g;
    g.chkAddChangeExtension = typed != nullptr;
    g.txtAddChangeExtension = QString::fromUtf8(typed ? typed : "");
    g.chkRemoveExtension = remove;
    return g;
}

GeneralParams Reversed(GeneralParams g)
{
    g.chkReverseFileName = true;
    return g;
}

class GeneralTable : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralTable, GivesTheNameOfTheCase)
{
    const GeneralCase &c = GetParam();
    MethodBench b(CheckedRows({QString::fromUtf8(c.name)}));
    ASSERT_TRUE(RenameGeneral(c.params, b.ctx));
    EXPECT_EQ(b.Names(), QStringList({QString::fromUtf8(c.expected)}));
}

INSTANTIATE_TEST_SUITE_P(General, GeneralTable, testing::Values(
    GeneralCase{"LowerBoth", Cases("Lower Case", "Lower Case"), "My Photo.JPG", "my photo.jpg"},
    GeneralCase{"ProperAndUpper", Cases("Proper Case", "Upper Case"), "my photo.jpg", "My Photo.JPG"},
    GeneralCase{"ProperAfterPunctuation", Cases("Proper Case", "None"), "o'neil-the GREAT_one.txt", "O'neil-The Great_One.txt"},
    GeneralCase{"UpperUnicode", Cases("Upper Case", "None"), "straße é.txt", "STRASSE É.txt"},
    GeneralCase{"Reverse", Reversed(Cases("None", "None")), "abc.txt", "cba.txt"},
    GeneralCase{"ReverseKeepsAccentsWhole", Reversed(Cases("None", "None")), "cafe\u0301.txt", "e\u0301fac.txt"},
    GeneralCase{"ReverseKeepsSurrogatesWhole", Reversed(Cases("None", "None")), "a\U0001F600b", "b\U0001F600a"},
    GeneralCase{"ReverseThenUpper", Reversed(Cases("Upper Case", "None")), "abc.txt", "CBA.txt"},
    // Case first would give 'feD cbA'.
    GeneralCase{"ReverseBeforeProperCase", Reversed(Cases("Proper Case", "None")), "abc def", "Fed Cba"},
    GeneralCase{"TypedExtensionInUpperCase", [] { auto g = Extension("Bak"); g.cmbExtensionFormat = "Upper Case"; return g; }(),
                "notes.txt", "notes.BAK"},
    GeneralCase{"TypedExtensionInProperCase", [] { auto g = Extension("bAK"); g.cmbExtensionFormat = "Proper Case"; return g; }(),
                "notes", "notes.Bak"},
    GeneralCase{"TypedExtensionInLowerCase", [] { auto g = Extension("BAK"); g.cmbExtensionFormat = "Lower Case"; return g; }(),
                "notes.TXT", "notes.bak"},
    GeneralCase{"AddExtension", Extension("bak"), "notes", "notes.bak"},
    GeneralCase{"ChangeExtension", Extension("bak"), "notes.txt", "notes.bak"},
    GeneralCase{"TypedDotIsKept", Extension(".bak"), "notes", "notes..bak"},
    GeneralCase{"TypedBlanksAreKept", Extension(" bak"), "notes", "notes. bak"},
    GeneralCase{"RemoveExtension", Extension(nullptr, true), "notes.txt", "notes"},
    GeneralCase{"RemoveWinsOverChange", Extension("bak", true), "notes.txt", "notes"},
    GeneralCase{"LeadingDotReversed", Reversed(Cases("Upper Case", "None")), ".profile", ".profile"},
    GeneralCase{"LeadingDotExtensionCase", Cases("Upper Case", "Upper Case"), ".profile", ".PROFILE"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(GeneralMethod, CaseFollowsTheLocale)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    EXPECT_EQ(ConvertCase(QStringLiteral("istanbul"), QStringLiteral("Upper Case"), turkish), QStringLiteral("İSTANBUL"));
    EXPECT_EQ(ConvertCase(QStringLiteral("x"), QStringLiteral("Sideways"), turkish), QStringLiteral("x"));
}

// A name's bytes that are not UTF-8 are lone surrogates: every conversion keeps them, so
// that the new name still holds the very bytes (Qt's own conversion makes them U+FFFD).
TEST(GeneralMethod, CaseKeepsTheBytesOfANameThatAreNotUtf8)
{
    const QString name = QStringLiteral("bad") + QChar(0xDCFF) + QChar(0xDCFE) + QStringLiteral("name ") + QChar(0xDC80);
    const QLocale english(QLocale::English);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    struct Case { const char *format; const QLocale &locale; QString expected; };
    const Case cases[] = {
        {"Upper Case", english, QStringLiteral("BAD") + QChar(0xDCFF) + QChar(0xDCFE) + QStringLiteral("NAME ") + QChar(0xDC80)},
        {"Lower Case", english, name},
        {"Proper Case", english, QStringLiteral("Bad") + QChar(0xDCFF) + QChar(0xDCFE) + QStringLiteral("Name ") + QChar(0xDC80)},
        {"Upper Case", turkish, QStringLiteral("BAD") + QChar(0xDCFF) + QChar(0xDCFE) + QStringLiteral("NAME ") + QChar(0xDC80)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(ConvertCase(name, QString::fromLatin1(c.format), c.locale), c.expected);
    }
    // A surrogate pair is a character like any other.
    const QString emoji = QStringLiteral("a\U0001F600b");
    EXPECT_EQ(ConvertCase(emoji, QStringLiteral("Upper Case"), english), QStringLiteral("A\U0001F600B"));
}
