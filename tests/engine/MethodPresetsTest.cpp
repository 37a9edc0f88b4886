// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MethodPresets.h"
#include "settings/PresetFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Value(const PresetValues &values, const char *name)
{
    for (const auto &[key, value] : values)
        if (key == QLatin1String(name))
            return value;
    return QStringLiteral("<missing>");
}

} // namespace

TEST(MethodPresets, EveryTabComesBackAsItWasSaved)
{
    ReplaceParams replace;
    replace.optReplace = false;
    replace.chkRegularExpression = true;
    replace.txtReplaceThis = QStringLiteral("^(\\d+) *\\| (.*)$");
    replace.txtReplaceWith = QStringLiteral("\\2 \\1");
    replace.chkCaseSensitive = true;
    replace.txtStartOnOccurance = QStringLiteral("2");
    replace.txtOccuranceCount = QStringLiteral("3");
    ReplaceParams replaceBack;
    EXPECT_TRUE(ApplyPresetValues(PresetValuesOf(replace), replaceBack).isEmpty());
    EXPECT_EQ(PresetValuesOf(replaceBack), PresetValuesOf(replace));

    NumberingParams numbering;
    numbering.optNumeric = false;
    numbering.optIncrement = false;
    numbering.txtStartWith = QStringLiteral("aa");
    numbering.txtIncrement = QStringLiteral("26");
    numbering.txtPadding = QStringLiteral("000");
    numbering.chkInsertAfter = true;
    NumberingParams numberingBack;
    EXPECT_TRUE(ApplyPresetValues(PresetValuesOf(numbering), numberingBack).isEmpty());
    EXPECT_EQ(PresetValuesOf(numberingBack), PresetValuesOf(numbering));

    DateParams date;
    date.dtpStartDate = QDate(2024, 2, 29);
    date.cmbPeriod = QStringLiteral("Month");
    date.format.cmbDtPart2 = QStringLiteral("None");
    date.format.txtSep1 = QStringLiteral(" - ");
    date.txtDtPrefix = QStringLiteral("IMG ");
    DateParams dateBack;
    EXPECT_TRUE(ApplyPresetValues(PresetValuesOf(date), dateBack).isEmpty());
    EXPECT_EQ(dateBack.dtpStartDate, date.dtpStartDate);
    EXPECT_EQ(PresetValuesOf(dateBack), PresetValuesOf(date));
    EXPECT_EQ(Value(PresetValuesOf(date), "dtpStartDate"), "2024-02-29");
}

TEST(MethodPresets, ValuesTheTabCannotTakeAreDroppedAndNamed)
{
    struct Case
    {
        const char *label;
        PresetValues values;
        QStringList dropped;
    };
    const auto v = [](const char *k, const char *value) {
        return std::pair<QString, QString>(QString::fromUtf8(k), QString::fromUtf8(value));
    };
    const Case cases[] = {
        {"letters in a digit box", {v("txtStartOnOccurance", "2x"), v("txtOccuranceCount", "4")},
         {"txtStartOnOccurance = \"2x\""}},
        {"a slash in a plain text", {v("txtReplaceThis", "a/b"), v("txtReplaceWith", "c")},
         {"txtReplaceThis = \"a/b\""}},
        {"the same character in a pattern", {v("chkRegularExpression", "1"), v("txtReplaceThis", "a/b")}, {}},
        {"a slash in a pattern's replacement", {v("chkRegularExpression", "1"), v("txtReplaceWith", "a/\\1")},
         {"txtReplaceWith = \"a/\\1\""}},
        {"a check box neither 0 nor 1", {v("chkCaseSensitive", "yes")}, {"chkCaseSensitive = \"yes\""}},
        {"a name the tab does not know", {v("txtPrefix", "x")}, {"txtPrefix = \"x\""}},
        {"names are found without regard to case", {v("TXTREPLACETHIS", "x")}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ReplaceParams p;
        p.txtReplaceWith = QStringLiteral("kept");
        EXPECT_EQ(ApplyPresetValues(c.values, p), c.dropped);
    }
    // A dropped value leaves the default; the others are taken.
    ReplaceParams p;
    ApplyPresetValues({v("txtStartOnOccurance", "2x"), v("txtOccuranceCount", "4")}, p);
    EXPECT_EQ(p.txtStartOnOccurance, QString());
    EXPECT_EQ(p.txtOccuranceCount, "4");
}

TEST(MethodPresets, OtherTabsCheckTheirListsRangesAndMasks)
{
    const auto v = [](const char *k, const char *value) {
        return std::pair<QString, QString>(QString::fromUtf8(k), QString::fromUtf8(value));
    };
    DateParams date;
    EXPECT_EQ(ApplyPresetValues({v("dtpStartDate", "2024-02-30"), v("cmbPeriod", "Week"), v("cmbDtPart1", "YYYY")},
                                date),
              QStringList({"dtpStartDate = \"2024-02-30\"", "cmbPeriod = \"Week\""}));
    EXPECT_EQ(date.format.cmbDtPart1, "YYYY");
    EXPECT_EQ(date.cmbPeriod, "Day");

    InsertDeleteParams insert;
    EXPECT_EQ(ApplyPresetValues({v("txtInsCharPos", "257"), v("txtDelFromChar", "256")}, insert),
              QStringList({"txtInsCharPos = \"257\""}));

    // The padding mask limits the start; letters are small in an alphabetic start.
    NumberingParams numbering;
    EXPECT_EQ(ApplyPresetValues({v("optNumeric", "1"), v("txtPadding", "00"), v("txtStartWith", "123")}, numbering),
              QStringList({"txtStartWith = \"123\""}));
    EXPECT_EQ(ApplyPresetValues({v("optNumeric", "0"), v("txtStartWith", "Ab"), v("txtIncrement", "27")}, numbering),
              QStringList({"txtStartWith = \"Ab\"", "txtIncrement = \"27\""}));

    GeneralParams general;
    EXPECT_EQ(ApplyPresetValues({v("cmbNewFileNameFormat", "Title Case"), v("cmbExtensionFormat", "Lower Case")},
                                general),
              QStringList({"cmbNewFileNameFormat = \"Title Case\""}));
    EXPECT_EQ(general.cmbExtensionFormat, "Lower Case");

    EXPECT_EQ(PresetDroppedText(QStringLiteral("Mine"), {QStringLiteral("a = \"b\""), QStringLiteral("c = \"d\"")}),
              "The preset \"Mine\" was loaded without these values, which the tab cannot take:\r\n\r\n"
              "a = \"b\"\r\nc = \"d\"");
}

TEST(PresetFile, KeepsPresetsPerTabInTheProfileFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PresetFile file(dir.filePath(QStringLiteral("Presets.ini")));
    EXPECT_TRUE(file.Names(QStringLiteral("ReplaceRemove")).isEmpty());

    PrefixSuffixParams p{QStringLiteral("  two blanks"), QStringLiteral("\"quoted\" ")};
    ASSERT_TRUE(file.Write(QStringLiteral("PrefixSuffix"), QStringLiteral("Blanks"), PresetValuesOf(p)));
    ASSERT_TRUE(file.Write(QStringLiteral("ReplaceRemove"), QStringLiteral("Dashes"), {{"txtReplaceThis", "-"}}));
    ASSERT_TRUE(file.Write(QStringLiteral("ReplaceRemove"), QStringLiteral("Dots"), {{"txtReplaceThis", "."}}));
    // Saving under a name that exists replaces that preset where it was.
    ASSERT_TRUE(file.Write(QStringLiteral("ReplaceRemove"), QStringLiteral("dashes"), {{"txtReplaceThis", "--"}}));
    EXPECT_EQ(file.Names(QStringLiteral("ReplaceRemove")), QStringList({"Dots", "dashes"}));
    EXPECT_EQ(file.Names(QStringLiteral("PrefixSuffix")), QStringList({"Blanks"}));
    EXPECT_TRUE(file.Contains(QStringLiteral("ReplaceRemove"), QStringLiteral("DOTS")));

    PresetValues back;
    ASSERT_TRUE(file.Read(QStringLiteral("PrefixSuffix"), QStringLiteral("Blanks"), back));
    EXPECT_EQ(back, PresetValuesOf(p));

    QFile raw(file.Path());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(raw.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[PrefixSuffix:Blanks]\ntxtPrefix=\"  two blanks\"\n"))) << text.toStdString();

    ASSERT_TRUE(file.Remove(QStringLiteral("ReplaceRemove"), QStringLiteral("Dots")));
    EXPECT_EQ(file.Names(QStringLiteral("ReplaceRemove")), QStringList({"dashes"}));
    EXPECT_FALSE(file.Read(QStringLiteral("ReplaceRemove"), QStringLiteral("Dots"), back));
}

TEST(PresetFile, RefusesNamesThatWouldBreakTheFile)
{
    for (const char *name : {"", "  ", " lead", "a]b", "a[b", "two\nlines"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PresetNameProblem(QString::fromUtf8(name)).isEmpty());
    }
    EXPECT_TRUE(PresetNameProblem(QStringLiteral("Photos: 2024 / día")).isEmpty());
}
