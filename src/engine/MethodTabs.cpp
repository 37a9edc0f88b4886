// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MethodTabs.h"

#include "settings/SharedSettings.h"

const std::array<MethodTab, 8> &MethodTabs()
{
    static const std::array<MethodTab, 8> tabs{{
        {TabKey::AlphaNumeric, QStringLiteral("AlphaNumeric")},
        {TabKey::InsertDelete, QStringLiteral("Insert/Delete")},
        {TabKey::ReplaceRemove, QStringLiteral("Replace/Remove")},
        {TabKey::PrefixSuffix, QStringLiteral("Prefix/Suffix")},
        {TabKey::Date, QStringLiteral("Date")},
        {TabKey::General, QStringLiteral("General")},
        {TabKey::Id3Tag, QStringLiteral("ID3 Tag")},
        {TabKey::Metadata, QStringLiteral("Metadata")},
    }};
    return tabs;
}

QString TabCaption(const QString &sTabKey)
{
    for (const MethodTab &tab : MethodTabs())
        if (tab.key == sTabKey)
            return tab.caption;
    return {};
}

QString TabKeyNamed(const QString &sText)
{
    for (const MethodTab &tab : MethodTabs())
        if (sText.compare(tab.key, Qt::CaseInsensitive) == 0 || sText.compare(tab.caption, Qt::CaseInsensitive) == 0)
            return tab.key;
    return {};
}

bool ReadsResetOnEachFolder(const QString &sTabKey)
{
    return sTabKey == TabKey::AlphaNumeric || sTabKey == TabKey::Date;
}

NumberingParams NumberingDefaults(const SharedSettings &settings)
{
    NumberingParams p;
    p.txtStartWith = QString::number(settings.MinNumVal);
    p.txtIncrement = QStringLiteral("1");
    return p;
}

InsertDeleteParams InsertDeleteDefaults()
{
    InsertDeleteParams p;
    p.txtInsCharPos = QStringLiteral("1");
    p.txtDelFromChar = QStringLiteral("1");
    return p;
}

ReplaceParams ReplaceRemoveDefaults()
{
    return {};
}

PrefixSuffixParams PrefixSuffixDefaults()
{
    return {};
}

DateParams DateDefaults(const QDate &today)
{
    DateParams p;
    p.dtpStartDate = today;
    return p;
}

GeneralParams GeneralDefaults()
{
    return {};
}

void SetTabDefaults(const QString &sTabKey, const SharedSettings &settings, const QDate &today,
                    PreviewInputs &inputs)
{
    if (sTabKey == TabKey::AlphaNumeric)
        inputs.alphaNumeric = NumberingDefaults(settings);
    else if (sTabKey == TabKey::InsertDelete)
        inputs.insertDelete = InsertDeleteDefaults();
    else if (sTabKey == TabKey::ReplaceRemove)
        inputs.replaceRemove = ReplaceRemoveDefaults();
    else if (sTabKey == TabKey::PrefixSuffix)
        inputs.prefixSuffix = PrefixSuffixDefaults();
    else if (sTabKey == TabKey::Date)
        inputs.date = DateDefaults(today);
    else if (sTabKey == TabKey::General)
        inputs.general = GeneralDefaults();
}

namespace {

void stepOfOneWhenEmpty(NumberingParams &p)
{
    if (p.txtIncrement.trimmed().isEmpty())
        p.txtIncrement = QStringLiteral("1");
}

} // namespace

void ChooseNumeric(NumberingParams &p, const SharedSettings &settings)
{
    p.optNumeric = true;
    p.txtStartWith = QString::number(settings.MinNumVal);
    stepOfOneWhenEmpty(p);
}

void ChooseAlphabetic(NumberingParams &p, const SharedSettings &settings)
{
    p.optNumeric = false;
    p.txtStartWith = settings.MinAlphVal;
    stepOfOneWhenEmpty(p);
}

int NumberingStepLimit(bool bNumeric)
{
    return bNumeric ? 99999 : 26;
}

void ChooseInsert(InsertDeleteParams &p)
{
    p.optInsert = true;
    if (p.txtInsCharPos.isEmpty())
        p.txtInsCharPos = QStringLiteral("1");
}

void ChooseDelete(InsertDeleteParams &p)
{
    p.optInsert = false;
    if (p.txtDelFromChar.trimmed().isEmpty())
        p.txtDelFromChar = QStringLiteral("1");
}

void SetAllOccurrences(ReplaceParams &p, bool bAll)
{
    p.chkAllOccurance = bAll;
    if (bAll) {
        p.txtStartOnOccurance.clear();
        p.txtOccuranceCount.clear();
    }
}

void SetAddChangeExtension(GeneralParams &p, bool bOn)
{
    p.chkAddChangeExtension = bOn;
    if (bOn)
        p.chkRemoveExtension = false;
    else
        p.txtAddChangeExtension.clear();
}

void SetRemoveExtension(GeneralParams &p, bool bOn)
{
    p.chkRemoveExtension = bOn;
    if (bOn)
        SetAddChangeExtension(p, false);
}

int DateStepLimit(const QString &sPeriod)
{
    if (sPeriod == QLatin1String("Day"))
        return 31;
    if (sPeriod == QLatin1String("Month"))
        return 12;
    return 9999;
}
