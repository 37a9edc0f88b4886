// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagnames/TagsFromNames.h"

#include "engine/RegexReplace.h"
#include "engine/RenameList.h"
#include "engine/RunTime.h"
#include "search/GridRows.h"
#include "tags/GenreTable.h"

namespace {

constexpr qsizetype kMaxTokenLength = 64;

// A token at the start of the text: "<Field>" or a mask token such as "<ID3V2!Field>".
std::optional<std::pair<Id3Field, qsizetype>> ParseNameToken(QStringView text)
{
    if (const std::optional<Id3ParsedToken> parsed = ParseId3Token(text))
        return std::pair(parsed->token.field, parsed->length);
    if (!text.startsWith(u'<'))
        return std::nullopt;
    const qsizetype close = text.left(kMaxTokenLength).indexOf(u'>');
    if (close < 0)
        return std::nullopt;
    const QString asToken = QStringLiteral("<ID3!") + text.mid(1, close).toString();
    if (const std::optional<Id3ParsedToken> parsed = ParseId3Token(asToken))
        return std::pair(parsed->token.field, close + 1);
    return std::nullopt;
}

QString FieldPattern(Id3Field field)
{
    switch (field) {
    case Id3Field::Track: return QStringLiteral("\\s*(\\d+)\\s*");
    case Id3Field::Year: return QStringLiteral("\\s*(\\d{4})\\s*");
    default: return QStringLiteral("(.+?)");
    }
}

// An escaped byte of a name that is not UTF-8 goes into a tag as the Latin-1 character of
// that byte, the most likely reading of such names (and ID3's own single-byte encoding).
QString TagTextOfName(QString sText)
{
    for (QChar &c : sText)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            c = QChar(char16_t(c.unicode() - 0xDC00));
    return sText;
}

// Puts one found value into the changes; false with the reason when the field cannot take it.
bool SetChange(TagFieldChanges &changes, Id3Field field, const QString &sValue, QString &sReason)
{
    switch (field) {
    case Id3Field::Artist: changes.artist = sValue; return true;
    case Id3Field::Album: changes.album = sValue; return true;
    case Id3Field::Title: changes.title = sValue; return true;
    case Id3Field::Year: changes.year = sValue; return true;
    case Id3Field::Comment: changes.comment = sValue; return true;
    case Id3Field::Track: changes.track = QString::number(sValue.toUInt()); return true;
    case Id3Field::Genre: {
        bool isNumber = false;
        const uint number = sValue.toUInt(&isNumber);
        const int genre = isNumber ? (number <= 255 ? int(number) : -1) : GenreNumberOfName(sValue);
        if (genre < 0) {
            sReason = QStringLiteral("No genre \"%1\"").arg(sValue);
            return false;
        }
        changes.genre = qint16(genre);
        return true;
    }
    }
    return false;
}

NameMatch NoMatch(const QString &sReason)
{
    NameMatch m;
    m.reason = sReason;
    return m;
}

} // namespace

std::optional<NameMask> NameMask::Parse(const QString &sMask, QString *sProblem)
{
    NameMask mask;
    QString pattern = QStringLiteral("^");
    const QStringView text(sMask);
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'<', pos);
        const qsizetype literalEnd = open < 0 ? text.size() : open;
        QString literal = text.mid(pos, literalEnd - pos).toString();
        std::optional<std::pair<Id3Field, qsizetype>> token;
        if (open >= 0) {
            token = ParseNameToken(text.mid(open));
            if (!token)
                literal += u'<';
        }
        pattern += QRegularExpression::escape(literal);
        if (open < 0)
            break;
        if (!token) {
            pos = open + 1;
            continue;
        }
        const Id3Field field = token->first;
        if (std::find(mask.m_fields.begin(), mask.m_fields.end(), field) != mask.m_fields.end()) {
            if (sProblem)
                *sProblem = QStringLiteral("The mask names the field <%1> twice.").arg(Id3FieldName(field));
            return std::nullopt;
        }
        mask.m_fields.push_back(field);
        pattern += FieldPattern(field);
        pos = open + token->second;
    }
    if (mask.m_fields.empty()) {
        if (sProblem)
            *sProblem = QStringLiteral("The mask must hold at least one field, such as <Artist> or <Title>.");
        return std::nullopt;
    }
    mask.m_re = QRegularExpression(pattern + QLatin1Char('$'), QRegularExpression::UseUnicodePropertiesOption);
    mask.m_re.optimize();
    return mask;
}

NameMatch NameMask::Match(const QString &sBase) const
{
    const QRegularExpressionMatch found = m_re.match(RegexSubject(sBase), 0, QRegularExpression::NormalMatch,
                                                     QRegularExpression::DontCheckSubjectStringMatchOption);
    // The engine's match or depth limit ends the search with an error, not with "no match":
    // the row gets the rename method's reason for it.
    if (!found.isValid())
        return NoMatch(RegexGaveUpReason());
    if (!found.hasMatch())
        return NoMatch(QStringLiteral("The name does not match the mask"));
    NameMatch m;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const int group = int(i) + 1;
        // Taken from the name itself, whose escaped bytes the engine did not see.
        const QString value =
            TrimSpaces(TagTextOfName(sBase.mid(found.capturedStart(group), found.capturedLength(group))));
        if (value.isEmpty())
            return NoMatch(QStringLiteral("<%1> would be blank").arg(Id3FieldName(m_fields[i])));
        QString reason;
        if (!SetChange(m.changes, m_fields[i], value, reason))
            return NoMatch(reason);
        m.values.push_back(NameTagValue{m_fields[i], value});
    }
    m.matched = true;
    return m;
}

std::vector<NameTagsRow> MatchCheckedNames(const NameMask &mask, const GridRows &grid)
{
    std::vector<NameTagsRow> rows;
    for (int i = 0; i < grid.count(); ++i) {
        const GridRow &row = grid.row(i);
        if (!row.checked || row.extension.text().compare(QLatin1String("MP3"), Qt::CaseInsensitive) != 0)
            continue;
        rows.push_back(NameTagsRow{i, row.name, mask.Match(BaseOfName(row.name, row.extension))});
    }
    return rows;
}
