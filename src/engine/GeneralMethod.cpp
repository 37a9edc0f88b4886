// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GeneralMethod.h"

#include "engine/CharText.h"
#include "engine/RunTime.h"

namespace {

bool ContinuesWord(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('\'') || c == QChar(0x2019);
}

// Languages whose case rules differ from the common Unicode ones (dotted and dotless i,
// the Lithuanian dot); every other locale converts with the common rules, which is fast.
bool HasOwnCaseRules(const QLocale &locale)
{
    const QLocale::Language l = locale.language();
    return l == QLocale::Turkish || l == QLocale::Azerbaijani || l == QLocale::Lithuanian;
}

// A byte of a name that is not UTF-8 is a lone surrogate, which QString::toUpper turns
// into U+FFFD: the text between such characters is converted, and they stay as they are,
// so that the new name keeps the very bytes.
template <typename Convert>
QString KeepingLoneSurrogates(const QString &s, Convert convert)
{
    QString out;
    qsizetype from = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            ++i; // a pair: one character like any other
            continue;
        }
        if (!c.isSurrogate())
            continue;
        out += convert(s.mid(from, i - from));
        out += c;
        from = i + 1;
    }
    if (from == 0)
        return convert(s);
    out += convert(s.mid(from));
    return out;
}

QString Upper(const QString &s, const QLocale &locale)
{
    return KeepingLoneSurrogates(s, [&locale](const QString &t) {
        return HasOwnCaseRules(locale) ? locale.toUpper(t) : t.toUpper();
    });
}

QString Lower(const QString &s, const QLocale &locale)
{
    return KeepingLoneSurrogates(s, [&locale](const QString &t) {
        return HasOwnCaseRules(locale) ? locale.toLower(t) : t.toLower();
    });
}

} // namespace

QString ProperCase(const QString &sText, const QLocale &locale)
{
    if (!HasOwnCaseRules(locale) && IsSimpleText(sText)) {
        // One code unit to a letter: convert in place.
        QString out = sText.toLower();
        bool wordStart = true;
        for (QChar &c : out) {
            if (c.isLetter() && wordStart) {
                const QString up = QString(c).toUpper();
                if (up.size() == 1)
                    c = up.front();
            }
            wordStart = !ContinuesWord(c);
        }
        return out;
    }
    QString out;
    out.reserve(sText.size());
    bool wordStart = true;
    qsizetype i = 0;
    while (i < sText.size()) {
        // One code point at a time, so that letters beyond the basic plane convert too.
        const qsizetype len = sText.at(i).isHighSurrogate() && i + 1 < sText.size() ? 2 : 1;
        const QString piece = sText.mid(i, len);
        const QChar first = sText.at(i);
        const bool letter = len == 2 ? QChar::isLetter(QChar::surrogateToUcs4(first, sText.at(i + 1)))
                                     : first.isLetter();
        if (letter)
            out += wordStart ? Upper(piece, locale) : Lower(piece, locale);
        else
            out += piece;
        wordStart = !(letter || ContinuesWord(first));
        i += len;
    }
    return out;
}

QString ConvertCase(const QString &sText, const QString &sFormat, const QLocale &locale)
{
    if (sFormat == QLatin1String("Upper Case"))
        return Upper(sText, locale);
    if (sFormat == QLatin1String("Lower Case"))
        return Lower(sText, locale);
    if (sFormat == QLatin1String("Proper Case"))
        return ProperCase(sText, locale);
    return sText;
}

QString GeneralNewName(const QString &sName, const QString &sExt, const GeneralParams &params,
                       const QLocale &locale)
{
    QString newExt = params.chkAddChangeExtension ? params.txtAddChangeExtension : sExt;
    QString base = BaseOfName(sName, sExt);
    if (params.chkReverseFileName)
        base = CharText(base).Reversed();
    base = ConvertCase(base, params.cmbNewFileNameFormat, locale);
    newExt = ConvertCase(newExt, params.cmbExtensionFormat, locale);
    if (!params.chkRemoveExtension && !newExt.isEmpty())
        return base + QLatin1Char('.') + newExt;
    return base;
}

bool RenameGeneral(const GeneralParams &params, RenameContext &ctx)
{
    ctx.state.setLastErrorText(QString());
    ctx.state.NewRenameList();
    ctx.state.RenameList().Reserve(ctx.rows.count());
    ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 lRow) {
        AddNamedEntry(ctx.state, row, lRow, GeneralNewName(row.name, row.extension, params, ctx.locale));
    });
    return true;
}

const QStringList &CaseFormatItems()
{
    static const QStringList items = {QStringLiteral("None"), QStringLiteral("Upper Case"),
                                      QStringLiteral("Lower Case"), QStringLiteral("Proper Case")};
    return items;
}
