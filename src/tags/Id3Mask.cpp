#include "tags/Id3Mask.h"

#include "engine/RunTime.h"
#include "search/GridRow.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <exception>

namespace {

// The token table. A token is "<" tag "!" field ">"; these are the names it may use.
struct TagNameEntry
{
    QStringView name;
    Id3Version version;
};
constexpr TagNameEntry kTagNames[] = {{u"ID3V1", Id3Version::V1}, {u"ID3V2", Id3Version::V2}};

struct FieldNameEntry
{
    QStringView name;
    Id3Field field;
};
constexpr FieldNameEntry kFieldNames[] = {
    {u"Artist", Id3Field::Artist}, {u"Album", Id3Field::Album}, {u"Title", Id3Field::Title},
    {u"Year", Id3Field::Year},     {u"Genre", Id3Field::Genre}, {u"Comment", Id3Field::Comment},
};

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

template <typename Tag> Id3TagFields FieldsOf(const Tag &tag)
{
    return Id3TagFields{tag.Artist(), tag.Album(), tag.Title(), tag.Year(), tag.Comment(), tag.Genre()};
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
    return (version == Id3Version::V1 ? QStringLiteral("<ID3V1!") : QStringLiteral("<ID3V2!"))
        + Id3FieldName(field) + QLatin1Char('>');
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
    const std::optional<Id3Field> field = LookUpField(body.mid(bang + 1));
    if (!version || !field)
        return std::nullopt;
    return Id3ParsedToken{Id3Token{*version, *field}, close + 1};
}

QString Id3TokenValue(const Id3Token &token, IId3TagSource &tags)
{
    const Id3TagFields &fields = tags.Fields(token.version);
    switch (token.field) {
    case Id3Field::Artist: return TrimSpaces(fields.artist);
    case Id3Field::Album: return TrimSpaces(fields.album);
    case Id3Field::Title: return TrimSpaces(fields.title);
    case Id3Field::Year: return TrimSpaces(fields.year);
    case Id3Field::Genre: return QString::number(fields.genre);
    case Id3Field::Comment:
        // The ID3v2 comment goes in as it stands; only ID3v1's fixed field is trimmed.
        return token.version == Id3Version::V1 ? TrimSpaces(fields.comment) : fields.comment;
    }
    return {};
}

QString BuildNameFromMask(const QString &sMask, IId3TagSource &tags)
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
            AppendWithoutNul(name, Id3TokenValue(parsed->token, tags));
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
    cMP3ID3v1 v1;
    cMP3ID3v2 v2;
};

Id3FileTagReader::Id3FileTagReader() : m_readers(std::make_unique<Readers>()) {}

Id3FileTagReader::~Id3FileTagReader() = default;

Id3TagFields Id3FileTagReader::Read(const QString &sPath, Id3Version version)
{
    if (version == Id3Version::V1) {
        m_readers->v1.setMP3File(sPath);
        return FieldsOf(m_readers->v1);
    }
    m_readers->v2.setMP3File(sPath);
    return FieldsOf(m_readers->v2);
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
        ForEachCheckedRow(ctx.grid, [&](const GridRow &row, qint32 lRow) {
            QString name = row.name;
            if (IsMp3Row(row)) {
                LazyTagSource tags(reader, RowPath(row));
                name = BuildNameFromMask(sMask, tags);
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
