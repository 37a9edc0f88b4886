// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MethodPresets.h"

#include "settings/KeyFilter.h"

#include <QDate>

#include <functional>

namespace {

using TextCheck = std::function<bool(const QString &)>;

bool EveryKey(const QString &sText, quint16 (*filter)(quint16))
{
    for (QChar c : sText)
        if (filter(c.unicode()) != c.unicode())
            return false;
    return true;
}

// The checks of the boxes, as their key filters and lists have them.
bool AnyText(const QString &) { return true; }
bool FileNameText(const QString &s) { return EveryKey(s, FilterFileNameKey); }
bool DigitText(const QString &s) { return EveryKey(s, FilterDigitKey); }
bool SmallLetters(const QString &s) { return EveryKey(s, FilterAlphabeticKey); }
TextCheck DigitsUpTo(int iLimit)
{
    return [iLimit](const QString &s) { return s.isEmpty() || (DigitText(s) && IsWithinLimit(s, iLimit)); };
}
TextCheck OneOf(const QStringList &items)
{
    return [&items](const QString &s) { return items.contains(s); };
}
TextCheck AtMost(qsizetype iChars, TextCheck check)
{
    return [iChars, check](const QString &s) { return (iChars == 0 || s.size() <= iChars) && check(s); };
}

QString BoolText(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
QString DateText(const QDate &d) { return d.toString(Qt::ISODate); }

// Writes every control's value.
class Writer
{
public:
    PresetValues values;
    void Bool(const char *name, bool &b) { values.emplace_back(QLatin1String(name), BoolText(b)); }
    void Text(const char *name, QString &s, const TextCheck &) { values.emplace_back(QLatin1String(name), s); }
    void Date(const char *name, QDate &d) { values.emplace_back(QLatin1String(name), DateText(d)); }
};

// Takes back the values that pass their checks and notes the others.
class Reader
{
public:
    explicit Reader(const PresetValues &values) : m_values(values), m_used(values.size(), false) {}

    void Bool(const char *name, bool &b)
    {
        take(name, [&](const QString &v) {
            if (v != QLatin1String("0") && v != QLatin1String("1"))
                return false;
            b = v == QLatin1String("1");
            return true;
        });
    }
    void Text(const char *name, QString &s, const TextCheck &check)
    {
        take(name, [&](const QString &v) {
            if (!check(v))
                return false;
            s = v;
            return true;
        });
    }
    void Date(const char *name, QDate &d)
    {
        take(name, [&](const QString &v) {
            const QDate parsed = QDate::fromString(v, Qt::ISODate);
            if (!parsed.isValid())
                return false;
            d = parsed;
            return true;
        });
    }
    // The dropped values, with every name the tab does not know.
    QStringList Dropped()
    {
        for (size_t i = 0; i < m_values.size(); ++i)
            if (!m_used[i])
                drop(m_values[i]);
        return m_dropped;
    }

private:
    const PresetValues &m_values;
    std::vector<bool> m_used;
    QStringList m_dropped;

    void take(const char *name, const std::function<bool(const QString &)> &apply)
    {
        for (size_t i = 0; i < m_values.size(); ++i) {
            if (m_used[i] || m_values[i].first.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
                continue;
            m_used[i] = true;
            if (!apply(m_values[i].second))
                drop(m_values[i]);
            return;
        }
    }
    void drop(const std::pair<QString, QString> &v)
    {
        m_dropped << QStringLiteral("%1 = \"%2\"").arg(v.first, v.second);
    }
};

template <typename V> void Visit(V &v, NumberingParams &p)
{
    v.Bool("optIncrement", p.optIncrement);
    v.Bool("optNumeric", p.optNumeric);
    // The padding mask limits the length of the start and the step, as it does typing.
    v.Text("txtPadding", p.txtPadding, FileNameText);
    const qsizetype width = p.txtPadding.size();
    v.Text("txtStartWith", p.txtStartWith, AtMost(width, p.optNumeric ? TextCheck(DigitText) : SmallLetters));
    v.Text("txtIncrement", p.txtIncrement, AtMost(width, p.optNumeric ? TextCheck(DigitText) : DigitsUpTo(26)));
    v.Bool("chkInsertBefore", p.chkInsertBefore);
    v.Bool("chkInsertAfter", p.chkInsertAfter);
}

template <typename V> void Visit(V &v, InsertDeleteParams &p)
{
    v.Bool("optInsert", p.optInsert);
    v.Text("txtInsText", p.txtInsText, FileNameText);
    v.Text("txtInsCharPos", p.txtInsCharPos, DigitsUpTo(256));
    v.Text("txtDelFromChar", p.txtDelFromChar, DigitsUpTo(256));
    v.Text("txtDelNoOfChars", p.txtDelNoOfChars, DigitText);
}

template <typename V> void Visit(V &v, ReplaceParams &p)
{
    v.Bool("optReplace", p.optReplace);
    // Read before the boxes: a pattern admits what a plain text may not hold.
    v.Bool("chkRegularExpression", p.chkRegularExpression);
    const bool regex = p.chkRegularExpression;
    v.Text("txtReplaceThis", p.txtReplaceThis, regex ? TextCheck(AnyText) : FileNameText);
    v.Text("txtReplaceWith", p.txtReplaceWith,
           regex ? TextCheck([](const QString &s) { return !s.contains(u'/'); }) : FileNameText);
    v.Bool("chkCaseSensitive", p.chkCaseSensitive);
    v.Bool("chkAllOccurance", p.chkAllOccurance);
    v.Text("txtStartOnOccurance", p.txtStartOnOccurance, DigitText);
    v.Text("txtOccuranceCount", p.txtOccuranceCount, DigitText);
    v.Bool("chkIncludeExtension", p.chkIncludeExtension);
}

template <typename V> void Visit(V &v, PrefixSuffixParams &p)
{
    v.Text("txtPrefix", p.txtPrefix, FileNameText);
    v.Text("txtSuffix", p.txtSuffix, FileNameText);
}

template <typename V> void Visit(V &v, DateParams &p)
{
    v.Date("dtpStartDate", p.dtpStartDate);
    v.Bool("optDtIncrement", p.optDtIncrement);
    v.Text("txtDtIncrementBy", p.txtDtIncrementBy, DigitText);
    v.Text("cmbPeriod", p.cmbPeriod, OneOf(DatePeriodItems()));
    v.Text("cmbDtPart1", p.format.cmbDtPart1, OneOf(DatePartItems()));
    v.Text("txtSep1", p.format.txtSep1, FileNameText);
    v.Text("cmbDtPart2", p.format.cmbDtPart2, OneOf(DatePartItems()));
    v.Text("txtSep2", p.format.txtSep2, FileNameText);
    v.Text("cmbDtPart3", p.format.cmbDtPart3, OneOf(DatePartItems()));
    v.Text("txtDtPrefix", p.txtDtPrefix, FileNameText);
    v.Text("txtDtSuffix", p.txtDtSuffix, FileNameText);
}

template <typename V> void Visit(V &v, GeneralParams &p)
{
    v.Text("cmbNewFileNameFormat", p.cmbNewFileNameFormat, OneOf(CaseFormatItems()));
    v.Text("cmbExtensionFormat", p.cmbExtensionFormat, OneOf(CaseFormatItems()));
    v.Bool("chkReverseFileName", p.chkReverseFileName);
    v.Bool("chkRemoveExtension", p.chkRemoveExtension);
    v.Bool("chkAddChangeExtension", p.chkAddChangeExtension);
    v.Text("txtAddChangeExtension", p.txtAddChangeExtension, FileNameText);
}

template <typename V> void Visit(V &v, Id3MaskParams &p)
{
    // The mask box takes every character: tag values may hold any.
    v.Text("txtMaskPreview", p.txtMaskPreview, AnyText);
}

template <typename V> void Visit(V &v, MetaMaskParams &p)
{
    v.Text("txtMetaMask", p.txtMetaMask, AnyText);
}

template <typename P> PresetValues Write(P p)
{
    Writer w;
    Visit(w, p);
    return std::move(w.values);
}

template <typename P> QStringList Read(const PresetValues &values, P &p)
{
    Reader r(values);
    Visit(r, p);
    return r.Dropped();
}

} // namespace

PresetValues PresetValuesOf(const NumberingParams &p) { return Write(p); }
PresetValues PresetValuesOf(const InsertDeleteParams &p) { return Write(p); }
PresetValues PresetValuesOf(const ReplaceParams &p) { return Write(p); }
PresetValues PresetValuesOf(const PrefixSuffixParams &p) { return Write(p); }
PresetValues PresetValuesOf(const DateParams &p) { return Write(p); }
PresetValues PresetValuesOf(const GeneralParams &p) { return Write(p); }
PresetValues PresetValuesOf(const Id3MaskParams &p) { return Write(p); }
PresetValues PresetValuesOf(const MetaMaskParams &p) { return Write(p); }

QStringList ApplyPresetValues(const PresetValues &values, NumberingParams &p) { return Read(values, p); }
QStringList ApplyPresetValues(const PresetValues &values, InsertDeleteParams &p) { return Read(values, p); }
QStringList ApplyPresetValues(const PresetValues &values, ReplaceParams &p) { return Read(values, p); }
QStringList ApplyPresetValues(const PresetValues &values, PrefixSuffixParams &p) { return Read(values, p); }
QStringList ApplyPresetValues(const PresetValues &values, DateParams &p) { return Read(values, p); }
QStringList ApplyPresetValues(const PresetValues &values, GeneralParams &p) { return Read(values, p); }
QStringList ApplyPresetValues(const PresetValues &values, Id3MaskParams &p) { return Read(values, p); }
QStringList ApplyPresetValues(const PresetValues &values, MetaMaskParams &p) { return Read(values, p); }

QString PresetDroppedText(const QString &sName, const QStringList &dropped)
{
    return QStringLiteral("The preset \"%1\" was loaded without these values, which the tab cannot take:\r\n\r\n%2")
        .arg(sName, dropped.join(QStringLiteral("\r\n")));
}
