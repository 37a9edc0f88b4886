// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagnames/Id3Mask.h"

#include "engine/RunTime.h"
#include "search/GridRow.h"
#include "tags/TagFile.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <exception>

namespace {

// The token table. A token is "<" tag "!" field ">"; these are the names it may use.
struct TagNameEntry
{
    QStringView name;
    Id3Version version;
};
constexpr TagNameEntry kTagNames[] = {
    {u"ID3V1", Id3Version::V1}, {u"ID3V2", Id3Version::V2}, {u"ID3", Id3Version::Either}};

struct FieldNameEntry
{
    QStringView name;
    Id3Field field;
};
constexpr FieldNameEntry kFieldNames[] = {
    {u"Artist", Id3Field::Artist}, {u"Album", Id3Field::Album}, {u"Title", Id3Field::Title},
    {u"Year", Id3Field::Year},     {u"Genre", Id3Field::Genre}, {u"Comment", Id3Field::Comment},
    {u"Track", Id3Field::Track},
};

// The widest track number a token asks for.
constexpr int kMaxTrackWidth = 9;

// No token of the table is longer; a "<" further from its ">" starts no token, which keeps
// the pass over a mask full of "<" linear.
constexpr qsizetype kMaxTokenLength = 64;

std::optional<Id3Version> LookUpTag(QStringView name)
{
    for (const TagNameEntry &e : kTagNames)
        if (e.name == name)
            return e.version;
    return std::nullopt;
}

std::optional<Id3Field> LookUpField(QStringView name)
{
    for (const FieldNameEntry &e : kFieldNames)
        if (e.name == name)
            return e.field;
    return std::nullopt;
}

// Appends text without its U+0000 characters, which never go into a name.
void AppendWithoutNul(QString &out, QStringView text)
{
    qsizetype from = 0;
    for (qsizetype nul = text.indexOf(QChar(0)); nul >= 0; nul = text.indexOf(QChar(0), from)) {
        out.append(text.mid(from, nul - from));
        from = nul + 1;
    }
    out.append(text.mid(from));
}

// One file's tags, each read on its first use.
class LazyTagSource : public IId3TagSource
{
public:
    LazyTagSource(IId3TagReader &reader, QString sPath) : m_reader(reader), m_path(std::move(sPath)) {}

    const Id3TagFields &Fields(Id3Version version) override
    {
        std::optional<Id3TagFields> &slot = version == Id3Version::V1 ? m_v1 : m_v2;
        if (!slot)
            slot = m_reader.Read(m_path, version);
        return *slot;
    }

private:
    IId3TagReader &m_reader;
    QString m_path;
    std::optional<Id3TagFields> m_v1;
    std::optional<Id3TagFields> m_v2;
};

bool IsMp3Row(const GridRow &row)
{
    return row.extension.text().compare(QLatin1String("MP3"), Qt::CaseInsensitive) == 0;
}

QString TrackText(const Id3v1Tag &tag) { return tag.Track() == 0 ? QString() : QString::number(tag.Track()); }
QString TrackText(const Id3v2Tag &tag) { return tag.Track(); }

template <typename Tag> Id3TagFields FieldsOf(const Tag &tag)
{
    return Id3TagFields{tag.Artist(), tag.Album(), tag.Title(), tag.Year(), tag.Comment(), tag.Genre(),
                        TrackText(tag)};
}

// The field name with an optional ":width" for the track.
std::optional<std::pair<Id3Field, int>> LookUpFieldWithWidth(QStringView name)
{
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0) {
        const std::optional<Id3Field> field = LookUpField(name);
        return field ? std::optional(std::pair(*field, 0)) : std::nullopt;
    }
    if (LookUpField(name.left(colon)) != Id3Field::Track)
        return std::nullopt;
    const QStringView digits = name.mid(colon + 1);
    if (digits.size() != 1 || digits[0].unicode() < u'1' || digits[0].unicode() > u'0' + kMaxTrackWidth)
        return std::nullopt;
    return std::pair(Id3Field::Track, digits[0].unicode() - '0');
}

// The value of one field of one tag.
QString FieldValue(Id3Field field, Id3Version version, const Id3TagFields &fields, int iWidth)
{
    switch (field) {
    case Id3Field::Artist: return TrimSpaces(fields.artist);
    case Id3Field::Album: return TrimSpaces(fields.album);
    case Id3Field::Title: return TrimSpaces(fields.title);
    case Id3Field::Year: return TrimSpaces(fields.year);
    case Id3Field::Genre: return QString::number(fields.genre);
    case Id3Field::Comment:
        // The ID3v2 comment goes in as it stands; only ID3v1's fixed field is trimmed.
        return version == Id3Version::V1 ? TrimSpaces(fields.comment) : fields.comment;
    case Id3Field::Track: return Id3TrackNumber(fields.track, iWidth);
    }
    return {};
}

bool IsEmptyValue(Id3Field field, const Id3TagFields &fields, const QString &sValue)
{
    if (field == Id3Field::Genre)
        return fields.genre == 255;
    return TrimSpaces(sValue).isEmpty();
}

} // namespace

QString Id3FieldName(Id3Field field)
{
    for (const FieldNameEntry &e : kFieldNames)
        if (e.field == field)
            return e.name.toString();
    return {};
}

QString Id3TokenText(Id3Version version, Id3Field field)
{
    QString tag;
    switch (version) {
    case Id3Version::V1: tag = QStringLiteral("<ID3V1!"); break;
    case Id3Version::V2: tag = QStringLiteral("<ID3V2!"); break;
    case Id3Version::Either: tag = QStringLiteral("<ID3!"); break;
    }
    return tag + Id3FieldName(field) + QLatin1Char('>');
}

QString Id3TrackNumber(const QString &sTrack, int iWidth)
{
    const qsizetype slash = sTrack.indexOf(u'/');
    const QString number = TrimSpaces(slash < 0 ? sTrack : sTrack.left(slash));
    if (iWidth <= 0 || number.isEmpty())
        return number;
    for (QChar c : number)
        if (c < u'0' || c > u'9')
            return number; // not a number: no padding makes sense
    return number.rightJustified(iWidth, QLatin1Char('0'));
}

std::optional<Id3ParsedToken> ParseId3Token(QStringView text)
{
    if (!text.startsWith(u'<'))
        return std::nullopt;
    const qsizetype close = text.left(kMaxTokenLength).indexOf(u'>');
    if (close < 0)
        return std::nullopt;
    const QStringView body = text.mid(1, close - 1);
    const qsizetype bang = body.indexOf(u'!');
    if (bang < 0)
        return std::nullopt;
    const std::optional<Id3Version> version = LookUpTag(body.left(bang));
    const auto field = LookUpFieldWithWidth(body.mid(bang + 1));
    if (!version || !field)
        return std::nullopt;
    return Id3ParsedToken{Id3Token{*version, field->first, field->second}, close + 1};
}

QString Id3TokenValue(const Id3Token &token, IId3TagSource &tags)
{
    if (token.version != Id3Version::Either)
        return FieldValue(token.field, token.version, tags.Fields(token.version), token.width);
    const Id3TagFields &v2 = tags.Fields(Id3Version::V2);
    const QString value = FieldValue(token.field, Id3Version::V2, v2, token.width);
    if (!IsEmptyValue(token.field, v2, value))
        return value;
    return FieldValue(token.field, Id3Version::V1, tags.Fields(Id3Version::V1), token.width);
}

QString BuildNameFromMask(const QString &sMask, IId3TagSource &tags, const QString &sSlashWith)
{
    QString name;
    name.reserve(qMin(sMask.size(), kMaxBuiltNameLength + 1));
    const QStringView mask(sMask);
    qsizetype pos = 0;
    while (pos < mask.size() && name.size() <= kMaxBuiltNameLength) {
        const qsizetype open = mask.indexOf(u'<', pos);
        const qsizetype textEnd = open < 0 ? mask.size() : open;
        AppendWithoutNul(name, mask.mid(pos, textEnd - pos));
        if (open < 0)
            break;
        if (const std::optional<Id3ParsedToken> parsed = ParseId3Token(mask.mid(open))) {
            QString value = Id3TokenValue(parsed->token, tags);
            if (!sSlashWith.isEmpty())
                value.replace(u'/', sSlashWith);
            AppendWithoutNul(name, value);
            pos = open + parsed->length;
        } else {
            name.append(u'<');
            pos = open + 1;
        }
    }
    name.truncate(kMaxBuiltNameLength + 1);
    return name;
}

struct Id3FileTagReader::Readers
{
    Id3v1Tag v1;
    Id3v2Tag v2;
    // The file of the last path asked for, kept open for the other tag of the same file
    // (a mask that names both tags reads them through one open, as ReadBothTags does).
    QString path;
    TagFile file;
};

Id3FileTagReader::Id3FileTagReader() : m_readers(std::make_unique<Readers>()) {}

Id3FileTagReader::~Id3FileTagReader() = default;

Id3TagFields Id3FileTagReader::Read(const QString &sPath, Id3Version version)
{
    Readers &r = *m_readers;
    if (sPath != r.path || !r.file.IsOpen()) {
        r.path = sPath;
        r.file.Open(sPath, false);
    }
    if (version == Id3Version::V1) {
        r.v1.setMP3File(sPath, r.file);
        return FieldsOf(r.v1);
    }
    r.v2.setMP3File(sPath, r.file);
    return FieldsOf(r.v2);
}

bool RenameByID3Mask(const QString &sMask, RenameContext &ctx, IId3TagReader &reader)
{
    ctx.state.setLastErrorText(QString());
    if (TrimSpaces(sMask).isEmpty()) {
        ctx.state.setLastErrorText(QStringLiteral("ID3 Mask String must be entered."));
        return false;
    }
    try {
        ctx.state.NewRenameList();
        ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 lRow) {
            QString name = row.name;
            if (IsMp3Row(row)) {
                LazyTagSource tags(reader, RowPath(row));
                name = BuildNameFromMask(sMask, tags, ctx.settings.TagSlashReplacement);
            }
            AddNamedEntry(ctx.state, row, lRow, name);
        });
    } catch (const RunTimeError &e) {
        ctx.state.setLastErrorText(FailureText(e.Description()));
        return false;
    } catch (const std::exception &e) {
        ctx.state.setLastErrorText(FailureText(QString::fromLocal8Bit(e.what())));
        return false;
    }
    return true;
}

bool RenameByID3Mask(const QString &sMask, RenameContext &ctx)
{
    Id3FileTagReader reader;
    return RenameByID3Mask(sMask, ctx, reader);
}
