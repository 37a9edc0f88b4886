// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/RenameLogHeader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

QStringList lines(const QString &key, const PreviewInputs &inputs)
{
    return LogParameterLines(key, inputs, QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

TEST(RenameLogHeader, NumberingLinesAreLedInByTwoBlanksAndFollowTheOptions)
{
    PreviewInputs in;
    in.alphaNumeric.optIncrement = false;
    in.alphaNumeric.optNumeric = false;
    in.alphaNumeric.txtStartWith = QStringLiteral("a");
    in.alphaNumeric.txtIncrement = QStringLiteral("2");
    in.alphaNumeric.chkInsertAfter = true;
    EXPECT_EQ(lines(TabKey::AlphaNumeric, in),
              (QStringList{QStringLiteral("  >> Increment/Decrement : Decrement"),
                           QStringLiteral("  >> Numeric/Alphabetic : Alphabetic"),
                           QStringLiteral("  >> Padding Mask : "), QStringLiteral("  >> Start With : a"),
                           QStringLiteral("  >> Decrement By : 2"), QStringLiteral("  >> Insert Before : No"),
                           QStringLiteral("  >> Insert After : Yes")}));
}

TEST(RenameLogHeader, ReplaceLinesDependOnAllOccuranceAndRemove)
{
    PreviewInputs in;
    in.replaceRemove.txtReplaceThis = QStringLiteral("IMG");
    in.replaceRemove.txtReplaceWith = QStringLiteral("Photo");
    in.replaceRemove.chkAllOccurance = true;
    EXPECT_EQ(lines(TabKey::ReplaceRemove, in),
              (QStringList{QStringLiteral("\tReplace/Remove : Replace"), QStringLiteral("\tThis : IMG"),
                           QStringLiteral("\tWith : Photo"), QStringLiteral("\tCase Sensitive : No"),
                           QStringLiteral("\tAll Occurance : Yes")}));

    in.replaceRemove.optReplace = false;
    in.replaceRemove.chkAllOccurance = false;
    EXPECT_EQ(lines(TabKey::ReplaceRemove, in),
              (QStringList{QStringLiteral("\tReplace/Remove : Remove"), QStringLiteral("\tThis : IMG"),
                           QStringLiteral("\tCase Sensitive : No"), QStringLiteral("\tAll Occurance : No"),
                           QStringLiteral("\tStart On Occurance : "), QStringLiteral("\tOccurance Count : ")}));

    // A pattern says so after the case line; a plain text keeps the lines above.
    in.replaceRemove.chkRegularExpression = true;
    EXPECT_EQ(lines(TabKey::ReplaceRemove, in).at(3), QStringLiteral("\tRegular Expression : Yes"));
    EXPECT_EQ(lines(TabKey::ReplaceRemove, in).size(), 7);
}

TEST(RenameLogHeader, InsertDeleteDateGeneralAndMaskLines)
{
    PreviewInputs in;
    in.insertDelete.optInsert = false;
    in.insertDelete.txtDelFromChar = QStringLiteral("3");
    EXPECT_EQ(lines(TabKey::InsertDelete, in),
              (QStringList{QStringLiteral("\tInser/Delete : Delete"), QStringLiteral("\tFrom Character Position : 3"),
                           QStringLiteral("\tNumber of Characters : ")}));

    in.date.dtpStartDate = QDate(2026, 12, 5);
    in.date.optDtIncrement = false;
    in.date.txtDtIncrementBy = QStringLiteral("2");
    in.date.cmbPeriod = QStringLiteral("Month");
    in.date.format.txtSep1 = QStringLiteral("-");
    EXPECT_EQ(lines(TabKey::Date, in),
              (QStringList{QStringLiteral("\tIncrement/Decrement : Decrement"), QStringLiteral("\tStart From : 05-Dec-2026"),
                           QStringLiteral("\tDecrement By : 2 Month"), QStringLiteral("\tDate Format : DD-MMMYYYY"),
                           QStringLiteral("\tPrefix : "), QStringLiteral("\tSuffix : ")}));

    // Without "Add/Change Extension" the section ends with the "Remove Extenion" line.
    EXPECT_EQ(lines(TabKey::General, in).last(), QStringLiteral("\tRemove Extenion : No"));
    in.general.chkAddChangeExtension = true;
    in.general.txtAddChangeExtension = QStringLiteral("jpg");
    EXPECT_EQ(lines(TabKey::General, in).last(), QStringLiteral("\tAdd/Change Extension : jpg"));

    in.txtMaskPreview = QStringLiteral("<ID3V1!Artist>.mp3");
    EXPECT_EQ(lines(TabKey::Id3Tag, in), QStringList{QStringLiteral("\tID3 Mask : <ID3V1!Artist>.mp3")});
    EXPECT_TRUE(lines(QStringLiteral("Other"), in).isEmpty());
}

TEST(RenameLogHeader, TheHeadOfAPrefixSuffixRun)
{
    PreviewInputs in;
    in.prefixSuffix.txtPrefix = QStringLiteral("new_");
    const QString rule(85, QLatin1Char('='));
    EXPECT_EQ(BuildLogHeader(TabKey::PrefixSuffix, QStringLiteral("Prefix/Suffix"), in, QLocale::c()),
              QStringLiteral("Tessaly 3.0  File Rename Log... \r\n\r\n") + rule
                  + QStringLiteral("\r\nMETHOD : Prefix/Suffix\r\n\r\nPARAMETER VALUE : \r\n\tPrefix : new_\r\n\tSuffix : \r\n")
                  + rule);
}
