// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberingMethod.h"

#include "engine/CharText.h"

#include <optional>

namespace {

using Wide = Decimal28::Wide;

// How many jumps or trial steps one advance may take before the run is ended: far more
// than any reachable value needs, and few enough to end in a fraction of a second.
constexpr int kAdvanceBudget = 1000000;

bool DefaultNumberLimits(const SharedSettings &s)
{
    return s.MinNumVal == 0 && s.MaxNumVal == 9;
}

bool DefaultAlphaLimits(const SharedSettings &s)
{
    return s.MinAlphVal == QLatin1String("a") && s.MaxAlphVal == QLatin1String("z");
}

QString SettingsHint()
{
    return QStringLiteral("Change them in the Settings dialog (\"Settings...\" on the AlphaNumeric tab).");
}

RunTimeError NoFurtherNumber(const SharedSettings &s)
{
    return RunTimeError(QStringLiteral("No further number has all its digits within the numbering limits "
                                       "MinNumVal %1 and MaxNumVal %2. ")
                            .arg(s.MinNumVal)
                            .arg(s.MaxNumVal)
        + SettingsHint());
}

RunTimeError NoFurtherLetters(const SharedSettings &s)
{
    return RunTimeError(QStringLiteral("No further letter sequence lies within the alphabetic limits "
                                       "MinAlphVal \"%1\" and MaxAlphVal \"%2\". ")
                            .arg(s.MinAlphVal, s.MaxAlphVal)
        + SettingsHint());
}

// The code of a limit's first character; the classic code function fails on "".
uint FirstCode(const QString &sLimit)
{
    if (sLimit.isEmpty())
        throw RunTimeError::InvalidCall();
    return sLimit.toUcs4().constFirst();
}

// The character codes of a text, c(1..n) with c(0) = 0, as the letter arithmetic uses them.
struct Codes
{
    qint64 c[257];
    int n = 0;
};

void ReadCodes(const QString &sText, Codes &codes)
{
    codes.c[0] = 0;
    int n = 0;
    for (qsizetype i = 0; i < sText.size(); ++i) {
        char32_t u = sText.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < sText.size() && sText.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(sText.at(i), sText.at(i + 1));
            ++i;
        }
        if (n == 255) // the length is held in an unsigned 8-bit value
            throw RunTimeError::Overflow();
        codes.c[++n] = u;
    }
    codes.n = n;
}

// The text of codes given from the last character to the first.
QString FromCodesReversed(const char32_t *reversed, int count)
{
    char32_t buffer[257];
    for (int i = 0; i < count; ++i) {
        const char32_t code = reversed[count - 1 - i];
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            throw RunTimeError::InvalidCall();
        buffer[i] = code;
    }
    return QString::fromUcs4(buffer, count);
}

char32_t ToCode(qint64 code)
{
    if (code < 0 || code > 0x10FFFF)
        throw RunTimeError::InvalidCall();
    return static_cast<char32_t>(code);
}

// ---- The nearest run whose every character lies within bounds ----

// The nearest text to s of the same length whose every character lies within [lo, hi]:
// the first at or after s (up) or the last at or before it (down), in the order in which
// texts of one length count, the last character fastest. Nothing when every such text
// lies on the other side of s; the caller then goes on to the next length.
std::optional<QString> NearestWithin(QString s, char16_t lo, char16_t hi, bool up)
{
    const int n = static_cast<int>(s.size());
    int i = 0;
    while (i < n && s[i].unicode() >= lo && s[i].unicode() <= hi)
        ++i;
    if (i == n)
        return s;
    const QChar fill(up ? lo : hi);
    if (up ? s[i].unicode() < lo : s[i].unicode() > hi) {
        // The first character out of bounds is below them (up) or above them (down): it
        // moves onto the bound, and what follows starts over.
        s[i] = fill;
    } else {
        // Otherwise the nearest character before it that can still move, moves by one.
        int j = i - 1;
        while (j >= 0 && (up ? s[j].unicode() >= hi : s[j].unicode() <= lo))
            --j;
        if (j < 0)
            return std::nullopt;
        s[j] = QChar(s[j].unicode() + (up ? 1 : -1));
        i = j;
    }
    for (int k = i + 1; k < n; ++k)
        s[k] = fill;
    return s;
}

// ---- Digit runs: the smallest or largest number whose digits lie within [a, b] ----

Wide WideFromDigits(const QString &digits)
{
    Wide v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - '0');
    return v;
}

char16_t DigitChar(int digit)
{
    return char16_t(u'0' + digit);
}

// The smallest number >= x (x >= 0) whose every digit lies within [a, b].
std::optional<Wide> NextValidDigits(const Decimal28 &x, int a, int b)
{
    const QString d = x.ToString();
    if (const std::optional<QString> same = NearestWithin(d, DigitChar(a), DigitChar(b), true))
        return WideFromDigits(*same);
    // One digit more: the lowest leading digit that is not 0, then the lowest digits.
    const int lead = std::max(a, 1);
    if (lead > b)
        return std::nullopt;
    return WideFromDigits(QChar(DigitChar(lead)) + QString(d.size(), QChar(DigitChar(a))));
}

// The largest number <= x (x >= 0) whose every digit lies within [a, b], if any.
std::optional<Wide> PrevValidDigits(const Decimal28 &x, int a, int b)
{
    const QString d = x.ToString();
    // A leading 0 left by the borrow simply drops away.
    if (const std::optional<QString> same = NearestWithin(d, DigitChar(a), DigitChar(b), false))
        return WideFromDigits(*same);
    // One digit fewer: the highest digits.
    if (d.size() > 1)
        return WideFromDigits(QString(d.size() - 1, QChar(DigitChar(b))));
    return std::nullopt;
}

Wide CeilDiv(Wide num, Wide den)
{
    return (num + den - 1) / den;
}

// ---- Letter runs in the order that a step of 1 visits all-lowercase texts ----

bool AllLowercase(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return false;
    return true;
}

// The first text at or after s (all lowercase) whose letters lie within [lo, hi].
std::optional<QString> NextValidLetters(const QString &s, char16_t lo, char16_t hi)
{
    if (std::optional<QString> same = NearestWithin(s, lo, hi, true))
        return same;
    // One letter more, all the lowest; a run holds at most 255 letters.
    if (s.size() >= 255)
        return std::nullopt;
    return QString(s.size() + 1, QChar(lo));
}

// The last text at or before s (all lowercase) whose letters lie within [lo, hi].
std::optional<QString> PrevValidLetters(const QString &s, char16_t lo, char16_t hi)
{
    if (std::optional<QString> same = NearestWithin(s, lo, hi, false))
        return same;
    // One letter fewer, all the highest.
    if (s.size() > 1)
        return QString(s.size() - 1, QChar(hi));
    return std::nullopt;
}

Decimal28 ClampToMin(const Decimal28 &v, const SharedSettings &s)
{
    return v < Decimal28(s.MinNumVal) ? Decimal28(s.MinNumVal) : v;
}

// One trial step of the letter run, as the advance loop takes it.
QString AlphaStep(const QString &current, qint16 iStep, bool bDecrement, const SharedSettings &s)
{
    if (!bDecrement)
        return IncrementAlpha(current, iStep > 0 ? iStep : 1);
    if (iStep <= 0)
        return DecrementAlpha(current, 1);
    const QString next = DecrementAlpha(current, iStep);
    return next.isEmpty() ? s.MinAlphVal : next;
}

} // namespace

QString IncrementAlpha(const QString &sText, qint16 iStep)
{
    Codes codes;
    ReadCodes(sText, codes);
    qint64 *c = codes.c;
    const int n = codes.n;
    c[n] += iStep;
    char32_t out[257]; // characters from the last to the first
    int count = 0;
    for (int i = n; i >= 1; --i) {
        if (c[i] > 122) {
            c[i] = i == n ? 96 + iStep : 97;
            if (i == 1)
                c[0] = 97;
            else
                c[i - 1] += 1;
        }
        out[count++] = ToCode(c[i]);
    }
    if (c[0] > 0)
        out[count++] = ToCode(c[0]);
    return FromCodesReversed(out, count);
}

QString DecrementAlpha(const QString &sText, qint16 iStep)
{
    Codes codes;
    ReadCodes(sText, codes);
    qint64 *c = codes.c;
    const int n = codes.n;
    c[n] -= iStep;
    char32_t out[257];
    int count = 0;
    for (int i = n; i >= 1; --i) {
        if (c[i] < 97) {
            c[i] = i == n ? 123 - iStep : 122;
            if (i == 1)
                c[1] = 0; // the leading position disappears
            else
                c[i - 1] -= 1;
        }
        if (c[i] > 0)
            out[count++] = ToCode(c[i]);
    }
    return FromCodesReversed(out, count);
}

bool IsValidNumber(const QString &sText, const SharedSettings &settings)
{
    if (DefaultNumberLimits(settings))
        return true;
    for (QChar c : sText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw RunTimeError::TypeMismatch();
        const int digit = c.unicode() - '0';
        if (digit < settings.MinNumVal || digit > settings.MaxNumVal)
            return false;
    }
    return true;
}

bool IsValidAlpha(const QString &sText, const SharedSettings &settings)
{
    if (DefaultAlphaLimits(settings))
        return true;
    const uint lo = FirstCode(settings.MinAlphVal);
    const uint hi = FirstCode(settings.MaxAlphVal);
    for (uint code : sText.toUcs4())
        if (code < lo || code > hi)
            return false;
    return true;
}

QString ShapeWithMask(const QString &sSeq, const QString &sMask)
{
    if (sMask.isEmpty())
        return sSeq;
    const CharText mask(sMask);
    const CharText seq(sSeq);
    if (seq.Count() > mask.Count())
        return seq.Left(mask.Count());
    return mask.Left(mask.Count() - seq.Count()) + sSeq;
}

QString PlaceSequence(const QString &sBase, const QString &sSeq, const NumberPlacement &placement)
{
    QString seq = sSeq;
    if (placement.insertAfter)
        seq = seq + sBase;
    if (placement.insertBefore)
        seq = sBase + seq;
    return seq;
}

Decimal28 AdvanceNumber(const Decimal28 &current, const Decimal28 &step, bool bDecrement,
                        const SharedSettings &s)
{
    const Decimal28 stepUsed = step > Decimal28(0) ? step : Decimal28(1);
    Decimal28 x = ClampToMin(bDecrement ? current - stepUsed : current + stepUsed, s);
    const int a = std::max<int>(s.MinNumVal, 0);
    const int b = std::min<int>(s.MaxNumVal, 9);
    for (int jumps = 0; jumps < kAdvanceBudget; ++jumps) {
        if (IsValidNumber(x.ToString(), s))
            return x;
        // Every value of the run between x and the next (or previous) number with valid
        // digits is refused, so the run jumps straight to the first of its values there.
        if (bDecrement) {
            const std::optional<Wide> v = PrevValidDigits(x, a, b);
            if (!v || *v < s.MinNumVal)
                return Decimal28(s.MinNumVal);
            x = ClampToMin(Decimal28::FromWide(x.Value() - CeilDiv(x.Value() - *v, stepUsed.Value()) * stepUsed.Value()), s);
        } else {
            const std::optional<Wide> v = NextValidDigits(x, a, b);
            if (!v)
                throw NoFurtherNumber(s);
            x = Decimal28::FromWide(x.Value() + CeilDiv(*v - x.Value(), stepUsed.Value()) * stepUsed.Value());
        }
    }
    throw NoFurtherNumber(s);
}

QString AdvanceAlpha(const QString &sCurrent, qint16 iStep, bool bDecrement, const SharedSettings &s)
{
    // A step of 1 (also the step used for 0 or less) walks all-lowercase texts in order.
    const bool unitStep = iStep <= 1;
    const bool restart = bDecrement && iStep > 0;
    QString x = sCurrent;
    for (int trials = 0; trials < kAdvanceBudget; ++trials) {
        x = AlphaStep(x, iStep, bDecrement, s);
        if (IsValidAlpha(x, s))
            return x;
        if (!unitStep || !AllLowercase(x))
            continue;
        // The first valid text of the walk is found directly instead of stepping through
        // every text in between.
        const uint lo = std::max<uint>(FirstCode(s.MinAlphVal), 'a');
        const uint hi = std::min<uint>(FirstCode(s.MaxAlphVal), 'z');
        std::optional<QString> found;
        if (lo <= hi)
            found = bDecrement ? PrevValidLetters(x, char16_t(lo), char16_t(hi))
                               : NextValidLetters(x, char16_t(lo), char16_t(hi));
        if (found)
            return *found;
        if (!bDecrement)
            throw NoFurtherLetters(s); // lowercase texts only ever grow into lowercase texts
        // Counting down, no lowercase text is left before the run comes to its start again.
        x = restart ? s.MinAlphVal : QString();
        if (IsValidAlpha(x, s))
            return x;
    }
    throw NoFurtherLetters(s);
}

QString NumberingLimitsProblem(const SharedSettings &s, bool bNumeric)
{
    if (bNumeric) {
        if (s.MinNumVal < 0 || s.MinNumVal > 9 || s.MinNumVal > s.MaxNumVal)
            return QStringLiteral("The numbering limits admit no number: MinNumVal (%1) must be a digit "
                                  "from 0 to 9 and not above MaxNumVal (%2). ")
                       .arg(s.MinNumVal)
                       .arg(s.MaxNumVal)
                + SettingsHint();
        return {};
    }
    if (s.MinAlphVal.isEmpty() || s.MaxAlphVal.isEmpty()
        || FirstCode(s.MinAlphVal) > FirstCode(s.MaxAlphVal))
        return QStringLiteral("The alphabetic limits admit no letter: MinAlphVal (\"%1\") must not be "
                              "empty or above MaxAlphVal (\"%2\"). ")
                   .arg(s.MinAlphVal, s.MaxAlphVal)
            + SettingsHint();
    return {};
}

namespace {

// The loop over the grid shared by both numbering methods. The sequence value for the
// next row is worked out only when that row needs it, so a run never fails on a value
// that no file would have received.
template <typename Value, typename Start, typename Advance, typename Text>
bool NumberRows(const QString &sMask, const NumberPlacement &placement, RenameContext &ctx, Start start,
                Advance advance, Text text)
{
    const QString mask = TrimSpaces(sMask);
    ctx.state.NewRenameList();
    ctx.state.RenameList().Reserve(ctx.rows.count());
    Value current = start();
    bool advanceDue = false;
    QString previousFolder;
    for (int i = 0; i < ctx.rows.count(); ++i) {
        const GridRow &row = ctx.rows.row(i);
        if (row.checked) {
            if (ctx.chkResetOnEachFolder && row.location != previousFolder) {
                current = start();
                advanceDue = false;
            } else if (advanceDue) {
                current = advance(current);
            }
            const QString seq = ShapeWithMask(text(current), mask);
            AddRowEntry(ctx.state, row, i + 1, PlaceSequence(BaseOfName(row.name, row.extension), seq, placement));
            advanceDue = true;
        }
        previousFolder = row.location;
    }
    return true;
}

bool Fail(RenameContext &ctx, const RunTimeError &e)
{
    ctx.state.setLastErrorText(FailureText(e.Description()));
    return false;
}

} // namespace

bool RenameNumeric(const Decimal28 &start, const Decimal28 &step, const QString &sMask, bool bDecrement,
                   const NumberPlacement &placement, RenameContext &ctx)
{
    ctx.state.setLastErrorText(QString());
    try {
        const QString problem = NumberingLimitsProblem(ctx.settings, true);
        if (!problem.isEmpty())
            throw RunTimeError(problem);
        const SharedSettings &s = ctx.settings;
        return NumberRows<Decimal28>(
            sMask, placement, ctx, [&] { return ClampToMin(start, s); },
            [&](const Decimal28 &v) { return AdvanceNumber(v, step, bDecrement, s); },
            [](const Decimal28 &v) { return v.ToString(); });
    } catch (const RunTimeError &e) {
        return Fail(ctx, e);
    }
}

bool RenameAlphabetic(const QString &sStart, qint16 iStep, const QString &sMask, bool bDecrement,
                      const NumberPlacement &placement, RenameContext &ctx)
{
    ctx.state.setLastErrorText(QString());
    try {
        const QString problem = NumberingLimitsProblem(ctx.settings, false);
        if (!problem.isEmpty())
            throw RunTimeError(problem);
        const SharedSettings &s = ctx.settings;
        const QString first = TrimSpaces(sStart).isEmpty() ? s.MinAlphVal : TrimSpaces(sStart);
        return NumberRows<QString>(
            sMask, placement, ctx, [&] { return first; },
            [&](const QString &v) { return AdvanceAlpha(v, iStep, bDecrement, s); },
            [](const QString &v) { return v; });
    } catch (const RunTimeError &e) {
        return Fail(ctx, e);
    }
}
