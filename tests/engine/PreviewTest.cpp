// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/Preview.h"

#include <gtest/gtest.h>

namespace {

struct ValidationCase
{
    const char *label;
    const char *tab;
    PreviewInputs inputs;
    const char *message; // nullptr: accepted
    const char *focus = "";
};

void PrintTo(const ValidationCase &c, std::ostream *os)
{
    *os << c.label;
}

PreviewInputs WithInsertText(const char *text, bool insert = true)
{
    PreviewInputs in;
    in.insertDelete.optInsert = insert;
    in.insertDelete.txtInsText = QString::fromUtf8(text);
    return in;
}

PreviewInputs WithFind(const char *find)
{
    PreviewInputs in;
    in.replaceRemove.txtReplaceThis = QString::fromUtf8(find);
    return in;
}

PreviewInputs WithExtension(bool checked, const char *text)
{
    PreviewInputs in;
    in.general.chkAddChangeExtension = checked;
    in.general.txtAddChangeExtension = QString::fromUtf8(text);
    return in;
}

} // namespace

class Validation : public testing::TestWithParam<ValidationCase> {};

TEST_P(Validation, RefusesWithItsMessageAndFocus)
{
    ValidationCase c = GetParam();
    const ValidationResult r = ValidateInput(QString::fromUtf8(c.tab), c.inputs, SharedSettings());
    EXPECT_EQ(r.ok, c.message == nullptr);
    if (c.message) {
        EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        EXPECT_EQ(r.focusControl, QString::fromUtf8(c.focus));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, Validation, testing::Values(
    ValidationCase{"InsertTextEmpty", "InsertDelete", WithInsertText(""), "Insert String must be entered.", "txtInsCharPos"},
    ValidationCase{"InsertTextBlankIsText", "InsertDelete", WithInsertText(" "), nullptr},
    ValidationCase{"DeleteNeedsNoText", "InsertDelete", WithInsertText("", false), nullptr},
    ValidationCase{"FindEmpty", "ReplaceRemove", WithFind(""), "Replace this text must be entered.", "txtReplaceThis"},
    ValidationCase{"FindGiven", "ReplaceRemove", WithFind("-"), nullptr},
    ValidationCase{"ExtensionBlank", "General", WithExtension(true, "  "), "Extension must be entered.", "txtAddChangeExtension"},
    ValidationCase{"ExtensionUnchecked", "General", WithExtension(false, ""), nullptr},
    ValidationCase{"PrefixSuffixHasNoCheck", "PrefixSuffix", PreviewInputs{}, nullptr},
    ValidationCase{"DateHasNoCheck", "Date", PreviewInputs{}, nullptr},
    ValidationCase{"Id3HasNoCheck", "ID3 Tag", PreviewInputs{}, nullptr}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Validation, ThePaddingMaskCutsTheStartAndStepBoxes)
{
    PreviewInputs in;
    in.alphaNumeric.txtPadding = QStringLiteral("000");
    in.alphaNumeric.txtStartWith = QStringLiteral("12345");
    in.alphaNumeric.txtIncrement = QStringLiteral("10");
    const ValidationResult r = ValidateInput(TabKey::AlphaNumeric, in, SharedSettings());
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.numberingBoxesCut);
    EXPECT_EQ(in.alphaNumeric.txtStartWith, QStringLiteral("123"));
    EXPECT_EQ(in.alphaNumeric.txtIncrement, QStringLiteral("10"));
}

TEST(Validation, LimitsThatAdmitNoValueAreRefusedBeforeARun)
{
    SharedSettings s;
    s.MinNumVal = 7;
    s.MaxNumVal = 2;
    PreviewInputs in;
    ValidationResult r = ValidateInput(TabKey::AlphaNumeric, in, s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.focusControl, QStringLiteral("cmdSettings"));
    EXPECT_TRUE(r.message.contains(QStringLiteral("MinNumVal (7)")));
    EXPECT_TRUE(r.message.contains(QStringLiteral("MaxNumVal (2)")));
    EXPECT_TRUE(r.message.contains(QStringLiteral("Settings dialog")));

    in.alphaNumeric.optNumeric = false; // the letter limits are fine
    EXPECT_TRUE(ValidateInput(TabKey::AlphaNumeric, in, s).ok);
    s.MinAlphVal = QStringLiteral("q");
    s.MaxAlphVal = QStringLiteral("b");
    r = ValidateInput(TabKey::AlphaNumeric, in, s);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("MinAlphVal (\"q\")")));
}
