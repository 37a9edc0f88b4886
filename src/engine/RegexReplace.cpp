// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RegexReplace.h"

#include "engine/RunTime.h"

namespace {

constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char16_t kPrivateBase = 0xF780; // U+F780..U+F7FF stand for U+DC80..U+DCFF

bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }
bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

bool HasSurrogates(const QString &sText)
{
    for (QChar c : sText)
        if (IsSurrogate(c.unicode()))
            return true;
    return false;
}

// What the engine sees in place of a lone surrogate.
char16_t StandIn(char16_t u)
{
    if (u >= kFirstEscape && u <= kLastEscape)
        return char16_t(kPrivateBase + (u - kFirstEscape));
    return 0xFFFD; // cannot come from a name; any valid character keeps the length
}

} // namespace

QRegularExpression MakeReplacePattern(const QString &sPattern, bool bCaseSensitive)
{
    // Unicode properties, so that \w, \d and \b know the letters of every script, as
    // names are written in all of them.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!bCaseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(sPattern, options);
}

QString RegexPatternProblem(const QRegularExpression &re)
{
    if (re.isValid())
        return {};
    // The engine counts code units; a person counts characters, from 1.
    const QString pattern = re.pattern();
    const qsizetype offset = std::clamp<qsizetype>(re.patternErrorOffset(), 0, pattern.size());
    const qsizetype position = QStringView(pattern).left(offset).toUcs4().size() + 1;
    return QStringLiteral("The regular expression is not valid: %1 (at character %2).")
        .arg(re.errorString())
        .arg(position);
}

QString RegexReplacementProblem(const QString &sReplacement, const QRegularExpression &re)
{
    const RegexReplacement replacement(sReplacement);
    const QStringList known = re.namedCaptureGroups();
    for (const QString &name : replacement.GroupNames())
        if (!known.contains(name))
            return QStringLiteral("The With text refers to the group ${%1}, but the regular expression has no group of "
                                  "that name.")
                .arg(name);
    const int highest = replacement.HighestGroup();
    const int groups = re.captureCount();
    if (highest <= groups)
        return {};
    return QStringLiteral("The With text refers to group \\%1, but the regular expression has %2.")
        .arg(highest)
        .arg(groups == 1 ? QStringLiteral("only 1 group") : QStringLiteral("%1 groups").arg(groups));
}

namespace {

bool isNameCharacter(QChar c, bool first)
{
    return c == QLatin1Char('_') || (c.unicode() < 128 && (c.isLetter() || (!first && c.isDigit())));
}

} // namespace

RegexReplacement::RegexReplacement(const QString &sReplacement)
{
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            m_pieces.push_back(Piece{std::move(literal), -1, {}});
        literal.clear();
    };
    auto group = [&](int number) {
        flush();
        m_pieces.push_back(Piece{QString(), number, {}});
        m_highest = std::max(m_highest, number);
    };
    for (qsizetype i = 0; i < sReplacement.size(); ++i) {
        const QChar c = sReplacement.at(i);
        const QChar next = i + 1 < sReplacement.size() ? sReplacement.at(i + 1) : QChar();
        const bool digit = next >= QLatin1Char('0') && next <= QLatin1Char('9');
        if ((c == QLatin1Char('\\') || c == QLatin1Char('$')) && digit) {
            // \0 and $0 are the whole match, \1 to \9 and $1 to $9 the groups.
            group(next.unicode() - '0');
            ++i;
        } else if (c == QLatin1Char('$') && next == QLatin1Char('{')) {
            qsizetype end = i + 2;
            while (end < sReplacement.size() && isNameCharacter(sReplacement.at(end), end == i + 2))
                ++end;
            if (end > i + 2 && end < sReplacement.size() && sReplacement.at(end) == QLatin1Char('}')) {
                flush();
                const QString name = sReplacement.mid(i + 2, end - i - 2);
                m_pieces.push_back(Piece{QString(), -2, name});
                if (!m_names.contains(name))
                    m_names.append(name);
                i = end;
            } else {
                literal += c; // no group name: the text stays as it is
            }
        } else if (c == QLatin1Char('\\') && next == QLatin1Char('\\')) {
            literal += c;
            ++i;
        } else {
            literal += c;
        }
    }
    flush();
}

void RegexReplacement::AppendTo(QString &out, const QString &sSubject, const QRegularExpressionMatch &match) const
{
    for (const Piece &piece : m_pieces) {
        if (piece.group == -1) {
            out += piece.literal;
            continue;
        }
        // Taken from the name itself by position, never from the engine's text, so that
        // escaped bytes come back unchanged. A group that took no part is empty.
        const qsizetype start = piece.group == -2 ? match.capturedStart(piece.name) : match.capturedStart(piece.group);
        const qsizetype length = piece.group == -2 ? match.capturedLength(piece.name) : match.capturedLength(piece.group);
        if (start >= 0)
            out += QStringView(sSubject).mid(start, length);
    }
}

QString RegexSubject(const QString &sText)
{
    if (!HasSurrogates(sText))
        return sText;
    QString out = sText;
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (IsHigh(d[i]) && i + 1 < n && IsLow(d[i + 1])) {
            ++i; // a whole pair: a valid character
            continue;
        }
        if (IsSurrogate(d[i]))
            d[i] = StandIn(d[i]);
    }
    return out;
}

QString RegexGaveUpReason()
{
    return QStringLiteral("the pattern is too complex for this name");
}

QString RegexOutOfTimeReason()
{
    return QStringLiteral("the pattern took too long over the names before this one; this name was not matched");
}

QString RegexReplaceInBase(const QString &sBase, const QRegularExpression &re, const RegexReplacement &replacement,
                           qint16 iStartOccurrence, qint16 iCount, bool *pGaveUp)
{
    if (iCount < -1)
        throw RunTimeError::InvalidCall();
    if (iCount == 0)
        return sBase;
    const QString subject = RegexSubject(sBase);
    // The iterator steps past a match of the empty text (as Perl does), so an empty
    // match can never hold the search in one place.
    QRegularExpressionMatchIterator it = re.globalMatch(subject, 0, QRegularExpression::NormalMatch,
                                                        QRegularExpression::DontCheckSubjectStringMatchOption);
    QString out;
    qsizetype copied = 0;
    int done = 0;
    bool searchedToTheEnd = false;
    bool emptyAtTheEnd = false;
    for (int n = 1; iCount == -1 || done < iCount; ++n) {
        if (!it.hasNext()) {
            searchedToTheEnd = true;
            break;
        }
        const QRegularExpressionMatch match = it.next();
        emptyAtTheEnd = match.capturedLength(0) == 0 && match.capturedEnd(0) == subject.size();
        if (n < iStartOccurrence)
            continue;
        const qsizetype at = match.capturedStart(0);
        out += QStringView(sBase).mid(copied, at - copied);
        replacement.AppendTo(out, sBase, match);
        copied = match.capturedEnd(0);
        ++done;
    }
    // The iterator ends at an error of the engine as at the last match, but is no longer
    // valid after it; it is not valid either after an empty match at the end, where the
    // next search would start beyond the text.
    if (searchedToTheEnd && !it.isValid() && !emptyAtTheEnd) {
        if (pGaveUp)
            *pGaveUp = true;
        return sBase;
    }
    if (done == 0)
        return sBase;
    out += QStringView(sBase).mid(copied);
    return out;
}

bool RenameByRegex(const QString &sPattern, const QString &sReplacement, qint16 iStartOccurrence, qint16 iCount,
                   bool bCaseSensitive, RenameContext &ctx, QDeadlineTimer deadline)
{
    if (sPattern.isEmpty())
        return false;
    ctx.state.setLastErrorText(QString());
    const QRegularExpression re = MakeReplacePattern(sPattern, bCaseSensitive);
    if (const QString problem = RegexPatternProblem(re); !problem.isEmpty()) {
        ctx.state.setLastErrorText(problem);
        return false;
    }
    re.optimize();
    const RegexReplacement replacement(sReplacement);
    ctx.state.NewRenameList();
    try {
        ctx.state.RenameList().Reserve(ctx.rows.count());
        ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 lRow) {
            const QString base = BaseOfName(row.name, row.extension);
            if (deadline.hasExpired()) {
                AddRowEntry(ctx.state, row, lRow, base);
                ctx.state.RenameList().Item(ctx.state.RenameList().Count()).setFailure(RegexOutOfTimeReason());
                return;
            }
            bool gaveUp = false;
            AddRowEntry(ctx.state, row, lRow,
                        RegexReplaceInBase(base, re, replacement, iStartOccurrence, iCount, &gaveUp));
            if (gaveUp)
                ctx.state.RenameList().Item(ctx.state.RenameList().Count()).setFailure(RegexGaveUpReason());
        });
        return true;
    } catch (const RunTimeError &e) {
        ctx.state.setLastErrorText(FailureText(e.Description()));
        return false;
    }
}
