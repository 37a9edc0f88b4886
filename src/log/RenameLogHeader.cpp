// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/RenameLogHeader.h"

#include "log/RenameLog.h"

namespace {

QString yesNo(bool checked) { return checked ? QStringLiteral("Yes") : QStringLiteral("No"); }

// Lines of a tab whose parameters are led in by a TAB.
class Lines
{
public:
    explicit Lines(QString leadIn) : m_leadIn(std::move(leadIn)) {}
    Lines &add(const char *label, const QString &value)
    {
        m_lines << m_leadIn + QLatin1String(label) + value;
        return *this;
    }
    QStringList take() { return std::move(m_lines); }

private:
    QString m_leadIn;
    QStringList m_lines;
};

QStringList numberingLines(const NumberingParams &p)
{
    Lines l(QStringLiteral("  "));
    l.add(">> Increment/Decrement : ", p.optIncrement ? QStringLiteral("Increment") : QStringLiteral("Decrement"));
    l.add(">> Numeric/Alphabetic : ", p.optNumeric ? QStringLiteral("Numeric") : QStringLiteral("Alphabetic"));
    l.add(">> Padding Mask : ", p.txtPadding);
    l.add(">> Start With : ", p.txtStartWith);
    l.add(p.optIncrement ? ">> Increment By : " : ">> Decrement By : ", p.txtIncrement);
    l.add(">> Insert Before : ", yesNo(p.chkInsertBefore));
    l.add(">> Insert After : ", yesNo(p.chkInsertAfter));
    return l.take();
}

QStringList insertDeleteLines(const InsertDeleteParams &p)
{
    Lines l(QStringLiteral("\t"));
    l.add("Inser/Delete : ", p.optInsert ? QStringLiteral("Insert") : QStringLiteral("Delete"));
    if (p.optInsert)
        l.add("Insert : ", p.txtInsText).add("At Character Position : ", p.txtInsCharPos);
    else
        l.add("From Character Position : ", p.txtDelFromChar).add("Number of Characters : ", p.txtDelNoOfChars);
    return l.take();
}

QStringList replaceLines(const ReplaceParams &p)
{
    Lines l(QStringLiteral("\t"));
    l.add("Replace/Remove : ", p.optReplace ? QStringLiteral("Replace") : QStringLiteral("Remove"));
    l.add("This : ", p.txtReplaceThis);
    if (p.optReplace)
        l.add("With : ", p.txtReplaceWith);
    l.add("Case Sensitive : ", yesNo(p.chkCaseSensitive));
    // Only a pattern says so: a plain replace keeps the head it always had.
    if (p.chkRegularExpression)
        l.add("Regular Expression : Yes", QString());
    if (p.chkAllOccurance)
        return l.add("All Occurance : Yes", QString()).take();
    l.add("All Occurance : No", QString());
    l.add("Start On Occurance : ", p.txtStartOnOccurance).add("Occurance Count : ", p.txtOccuranceCount);
    return l.take();
}

QStringList dateLines(const DateParams &p, const QLocale &locale)
{
    Lines l(QStringLiteral("\t"));
    l.add("Increment/Decrement : ", p.optDtIncrement ? QStringLiteral("Increment") : QStringLiteral("Decrement"));
    l.add("Start From : ", LogDate(p.dtpStartDate, locale));
    l.add(p.optDtIncrement ? "Increment By : " : "Decrement By : ", p.txtDtIncrementBy + QLatin1Char(' ') + p.cmbPeriod);
    const DateFormatParts &f = p.format;
    l.add("Date Format : ", f.cmbDtPart1 + f.txtSep1 + f.cmbDtPart2 + f.txtSep2 + f.cmbDtPart3);
    l.add("Prefix : ", p.txtDtPrefix).add("Suffix : ", p.txtDtSuffix);
    return l.take();
}

QStringList generalLines(const GeneralParams &p)
{
    Lines l(QStringLiteral("\t"));
    l.add("Convert File To : ", p.cmbNewFileNameFormat).add("Convert Extension To : ", p.cmbExtensionFormat);
    l.add("Reverse File Name : ", yesNo(p.chkReverseFileName)).add("Remove Extenion : ", yesNo(p.chkRemoveExtension));
    if (p.chkAddChangeExtension)
        l.add("Add/Change Extension : ", p.txtAddChangeExtension);
    return l.take();
}

} // namespace

QStringList LogParameterLines(const QString &sTabKey, const PreviewInputs &inputs, const QLocale &locale)
{
    if (sTabKey == TabKey::AlphaNumeric)
        return numberingLines(inputs.alphaNumeric);
    if (sTabKey == TabKey::InsertDelete)
        return insertDeleteLines(inputs.insertDelete);
    if (sTabKey == TabKey::ReplaceRemove)
        return replaceLines(inputs.replaceRemove);
    if (sTabKey == TabKey::PrefixSuffix)
        return Lines(QStringLiteral("\t")).add("Prefix : ", inputs.prefixSuffix.txtPrefix)
            .add("Suffix : ", inputs.prefixSuffix.txtSuffix).take();
    if (sTabKey == TabKey::Date)
        return dateLines(inputs.date, locale);
    if (sTabKey == TabKey::General)
        return generalLines(inputs.general);
    if (sTabKey == TabKey::Id3Tag)
        return Lines(QStringLiteral("\t")).add("ID3 Mask : ", inputs.txtMaskPreview).take();
    return {};
}

QString BuildLogHeader(const QString &sTabKey, const QString &sTabCaption, const PreviewInputs &inputs,
                       const QLocale &locale)
{
    return BuildLogHead(sTabCaption, LogParameterLines(sTabKey, inputs, locale));
}
