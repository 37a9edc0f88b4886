#include "EngineTestSupport.h"

#include "engine/Preview.h"

#include <QAbstractItemModelTester>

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

QString NewNameColumn(const FileGridModel &grid, int i)
{
    return grid.data(grid.index(i, ColNewName)).toString();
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

TEST(GeneratePreview, PutsTheNewNamesIntoTheirRowsAndEmptiesTheOthers)
{
    MethodBench b({{"a.txt"}, {"b.txt", "/photos", false}, {"c.txt"}});
    QAbstractItemModelTester tester(&b.grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
    b.grid.setNewName(1, QStringLiteral("old preview"));
    b.grid.setOutcome(2, RowOutcome::RenameError);
    PreviewInputs in;
    in.prefixSuffix.txtPrefix = QStringLiteral("new_");
    const PreviewRunResult r = GeneratePreview(TabKey::PrefixSuffix, in, b.ctx, b.grid);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.enableApply);
    EXPECT_EQ(NewNameColumn(b.grid, 0), QStringLiteral("new_a.txt"));
    EXPECT_EQ(NewNameColumn(b.grid, 1), QString());
    EXPECT_EQ(NewNameColumn(b.grid, 2), QStringLiteral("new_c.txt"));
    EXPECT_FALSE(b.grid.data(b.grid.index(2, ColNewName), FileGridModel::OutcomeIsErrorRole).toBool());
}

TEST(GeneratePreview, NoCheckedRowSucceedsWithoutOfferingApply)
{
    MethodBench b({{"a.txt", "/photos", false}});
    b.grid.setNewName(0, QStringLiteral("stale"));
    PreviewInputs in;
    in.prefixSuffix.txtPrefix = QStringLiteral("x");
    const PreviewRunResult r = GeneratePreview(TabKey::PrefixSuffix, in, b.ctx, b.grid);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.enableApply);
    EXPECT_EQ(NewNameColumn(b.grid, 0), QString());
}

TEST(GeneratePreview, AFailureLeavesTheColumnEmptyAndTheListInPlace)
{
    MethodBench b(CheckedRows({"a.txt"}));
    PreviewInputs in;
    in.prefixSuffix.txtPrefix = QStringLiteral("x");
    ASSERT_TRUE(GeneratePreview(TabKey::PrefixSuffix, in, b.ctx, b.grid).ok);
    in.prefixSuffix.txtPrefix = QStringLiteral("  ");
    const PreviewRunResult r = GeneratePreview(TabKey::PrefixSuffix, in, b.ctx, b.grid);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorMessage, QStringLiteral("Prefix or Suffix string must be entered."));
    EXPECT_EQ(NewNameColumn(b.grid, 0), QString());
    EXPECT_EQ(b.Names(), QStringList({"xa.txt"}));

    // A later refusal without a text of its own shows the generic sentence, not the old text.
    in.insertDelete.txtInsText = QStringLiteral("x");
    in.insertDelete.txtInsCharPos = QStringLiteral("0");
    EXPECT_EQ(RunPreviewMethod(TabKey::InsertDelete, in, b.ctx).errorMessage, Failure(""));
}

TEST(GeneratePreview, TheId3KeyGoesToTheMaskMethod)
{
    MethodBench b(CheckedRows({"song.mp3"}));
    PreviewInputs in;
    in.txtMaskPreview = QStringLiteral("<ID3V2!Artist>");
    QString seenMask;
    const Id3MaskMethod mask = [&](const QString &sMask, RenameContext &ctx) {
        seenMask = sMask;
        ctx.state.NewRenameList();
        ctx.state.RenameList().Add(CFile(QStringLiteral("song.mp3"), QStringLiteral("Artist.mp3"), 1));
        return true;
    };
    const PreviewRunResult r = GeneratePreview(TabKey::Id3Tag, in, b.ctx, b.grid, mask);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(seenMask, in.txtMaskPreview);
    EXPECT_EQ(NewNameColumn(b.grid, 0), QStringLiteral("Artist.mp3"));
    EXPECT_FALSE(RunPreviewMethod(TabKey::Id3Tag, in, b.ctx).ok); // no mask method given
}
