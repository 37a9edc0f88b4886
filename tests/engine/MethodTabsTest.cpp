// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MethodTabs.h"
#include "settings/SharedSettings.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(MethodTabs, EveryTabIsFoundByItsKeyOrCaptionInAnyCase)
{
    QSet<QString> keys;
    for (const MethodTab &tab : MethodTabs()) {
        keys.insert(tab.key);
        EXPECT_EQ(TabCaption(tab.key), tab.caption);
        EXPECT_EQ(TabKeyNamed(tab.key.toLower()), tab.key);
        EXPECT_EQ(TabKeyNamed(tab.caption.toUpper()), tab.key);
    }
    EXPECT_EQ(keys.size(), 8);
    EXPECT_EQ(TabCaption(TabKey::ReplaceRemove), QStringLiteral("Replace/Remove"));
    EXPECT_EQ(TabKeyNamed(QStringLiteral("prefix/suffix")), TabKey::PrefixSuffix);
    EXPECT_EQ(TabKeyNamed(QStringLiteral("id3 tag")), TabKey::Id3Tag);
    EXPECT_TRUE(TabCaption(QStringLiteral("Numbering")).isEmpty());
    EXPECT_TRUE(TabKeyNamed(QStringLiteral("Replace")).isEmpty());
    EXPECT_TRUE(TabKeyNamed(QString()).isEmpty());
}

TEST(MethodTabs, TheNumberingStartsFromTheLowestValueOfTheSettingsForEitherKind)
{
    SharedSettings settings;
    settings.MinNumVal = 3;
    settings.MinAlphVal = QStringLiteral("c");
    NumberingParams p = NumberingDefaults(settings);
    EXPECT_TRUE(p.optNumeric);
    EXPECT_TRUE(p.optIncrement);
    EXPECT_EQ(p.txtStartWith, QStringLiteral("3"));
    EXPECT_EQ(p.txtIncrement, QStringLiteral("1"));
    EXPECT_TRUE(p.txtPadding.isEmpty());

    p.txtStartWith = QStringLiteral("42");
    p.txtIncrement = QStringLiteral("5");
    ChooseAlphabetic(p, settings);
    EXPECT_FALSE(p.optNumeric);
    EXPECT_EQ(p.txtStartWith, QStringLiteral("c"));
    EXPECT_EQ(p.txtIncrement, QStringLiteral("5")); // a step given stays
    EXPECT_EQ(NumberingStepLimit(p.optNumeric), 26);

    p.txtIncrement = QStringLiteral("  ");
    ChooseNumeric(p, settings);
    EXPECT_TRUE(p.optNumeric);
    EXPECT_EQ(p.txtStartWith, QStringLiteral("3"));
    EXPECT_EQ(p.txtIncrement, QStringLiteral("1")); // a blank step becomes 1
    EXPECT_EQ(NumberingStepLimit(p.optNumeric), 99999);
}

TEST(MethodTabs, InsertAndDeleteFillAnEmptyPositionWithOne)
{
    InsertDeleteParams p = InsertDeleteDefaults();
    EXPECT_TRUE(p.optInsert);
    EXPECT_EQ(p.txtInsCharPos, QStringLiteral("1"));
    EXPECT_EQ(p.txtDelFromChar, QStringLiteral("1"));
    EXPECT_TRUE(p.txtDelNoOfChars.isEmpty());

    p.txtInsCharPos.clear();
    p.txtDelFromChar = QStringLiteral(" ");
    ChooseDelete(p);
    EXPECT_FALSE(p.optInsert);
    EXPECT_EQ(p.txtDelFromChar, QStringLiteral("1"));
    EXPECT_TRUE(p.txtInsCharPos.isEmpty()); // the other option's box is left alone
    ChooseInsert(p);
    EXPECT_TRUE(p.optInsert);
    EXPECT_EQ(p.txtInsCharPos, QStringLiteral("1"));

    p.txtDelFromChar = QStringLiteral("7");
    ChooseDelete(p);
    EXPECT_EQ(p.txtDelFromChar, QStringLiteral("7"));
}

TEST(MethodTabs, AllOccurrencesEmptiesBothCountsAndClearingItKeepsThem)
{
    ReplaceParams p = ReplaceRemoveDefaults();
    p.txtStartOnOccurance = QStringLiteral("2");
    p.txtOccuranceCount = QStringLiteral("3");
    SetAllOccurrences(p, false);
    EXPECT_EQ(p.txtStartOnOccurance, QStringLiteral("2"));
    EXPECT_EQ(p.txtOccuranceCount, QStringLiteral("3"));
    SetAllOccurrences(p, true);
    EXPECT_TRUE(p.chkAllOccurance);
    EXPECT_TRUE(p.txtStartOnOccurance.isEmpty());
    EXPECT_TRUE(p.txtOccuranceCount.isEmpty());
}

TEST(MethodTabs, TheTwoExtensionBoxesExcludeEachOther)
{
    GeneralParams p = GeneralDefaults();
    SetAddChangeExtension(p, true);
    p.txtAddChangeExtension = QStringLiteral("jpg");
    SetRemoveExtension(p, true);
    EXPECT_TRUE(p.chkRemoveExtension);
    EXPECT_FALSE(p.chkAddChangeExtension);
    EXPECT_TRUE(p.txtAddChangeExtension.isEmpty()); // clearing the box's check empties it

    SetAddChangeExtension(p, true);
    EXPECT_TRUE(p.chkAddChangeExtension);
    EXPECT_FALSE(p.chkRemoveExtension);
    p.txtAddChangeExtension = QStringLiteral("png");
    SetRemoveExtension(p, false); // clearing "Remove" leaves the other as it is
    EXPECT_TRUE(p.chkAddChangeExtension);
    EXPECT_EQ(p.txtAddChangeExtension, QStringLiteral("png"));
}

TEST(MethodTabs, DateDefaultsAndTheStepLimitOfEachPeriod)
{
    const QDate today(2026, 12, 5);
    const DateParams p = DateDefaults(today);
    EXPECT_EQ(p.dtpStartDate, today);
    EXPECT_TRUE(p.optDtIncrement);
    EXPECT_EQ(p.txtDtIncrementBy, QStringLiteral("1"));
    EXPECT_EQ(p.cmbPeriod, QStringLiteral("Day"));
    EXPECT_EQ(BuildDatePattern(p.format), QStringLiteral("DDMMMYYYY"));
    EXPECT_EQ(DateStepLimit(QStringLiteral("Day")), 31);
    EXPECT_EQ(DateStepLimit(QStringLiteral("Month")), 12);
    EXPECT_EQ(DateStepLimit(QStringLiteral("Year")), 9999);
}

TEST(MethodTabs, DefaultsOfOneTabLeaveTheOthersAndTheMaskAlone)
{
    SharedSettings settings;
    settings.MinNumVal = 4;
    PreviewInputs in;
    in.replaceRemove.txtReplaceThis = QStringLiteral("x");
    in.txtMaskPreview = QStringLiteral("<ID3V2!Title>");
    SetTabDefaults(TabKey::AlphaNumeric, settings, QDate(2026, 1, 1), in);
    EXPECT_EQ(in.alphaNumeric.txtStartWith, QStringLiteral("4"));
    EXPECT_EQ(in.replaceRemove.txtReplaceThis, QStringLiteral("x"));
    SetTabDefaults(TabKey::ReplaceRemove, settings, QDate(2026, 1, 1), in);
    EXPECT_TRUE(in.replaceRemove.txtReplaceThis.isEmpty());
    SetTabDefaults(TabKey::Id3Tag, settings, QDate(2026, 1, 1), in);
    EXPECT_EQ(in.txtMaskPreview, QStringLiteral("<ID3V2!Title>"));

    EXPECT_TRUE(ReadsResetOnEachFolder(TabKey::AlphaNumeric));
    EXPECT_TRUE(ReadsResetOnEachFolder(TabKey::Date));
    EXPECT_FALSE(ReadsResetOnEachFolder(TabKey::General));
    EXPECT_FALSE(ReadsResetOnEachFolder(TabKey::Id3Tag));
}
