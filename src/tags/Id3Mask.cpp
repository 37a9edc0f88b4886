#include "tags/Id3Mask.h"

#include "engine/RunTime.h"
#include "search/GridRow.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <exception>
#include <optional>

namespace {

constexpr Id3Field kFieldOrder[] = {Id3Field::Artist, Id3Field::Album, Id3Field::Title,
                                    Id3Field::Year,   Id3Field::Genre, Id3Field::Comment};

std::array<Id3Token, 12> MakeTokenTable()
{
    std::array<Id3Token, 12> table{};
    int i = 0;
    for (Id3Version version : {Id3Version::V1, Id3Version::V2})
        for (Id3Field field : kFieldOrder)
            table[size_t(i++)] = Id3Token{version, field};
    return table;
}

// The token texts in table order, made once.
const std::array<QString, 12> &TokenTexts()
{
    static const std::array<QString, 12> texts = [] {
        std::array<QString, 12> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = Id3TokenText(Id3Tokens()[i]);
        return out;
    }();
    return texts;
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
    return row.extension.compare(QLatin1String("MP3"), Qt::CaseInsensitive) == 0;
}

template <typename Tag> Id3TagFields FieldsOf(const Tag &tag)
{
    return Id3TagFields{tag.Artist(), tag.Album(), tag.Title(), tag.Year(), tag.Comment(), tag.Genre()};
}

} // namespace

const std::array<Id3Token, 12> &Id3Tokens()
{
    static const std::array<Id3Token, 12> table = MakeTokenTable();
    return table;
}

QString Id3FieldName(Id3Field field)
{
    switch (field) {
    case Id3Field::Artist: return QStringLiteral("Artist");
    case Id3Field::Album: return QStringLiteral("Album");
    case Id3Field::Title: return QStringLiteral("Title");
    case Id3Field::Year: return QStringLiteral("Year");
    case Id3Field::Genre: return QStringLiteral("Genre");
    case Id3Field::Comment: return QStringLiteral("Comment");
    }
    return {};
}

QString Id3TokenText(Id3Version version, Id3Field field)
{
    return (version == Id3Version::V1 ? QStringLiteral("<ID3V1!") : QStringLiteral("<ID3V2!"))
        + Id3FieldName(field) + QLatin1Char('>');
}

QString Id3TokenValue(const Id3Token &token, const Id3TagFields &fields)
{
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
    // Each replacement works on the result of the one before, so a tag value that spells
    // a later token is replaced in its turn, as the order of the table has it.
    QString name = sMask;
    const auto &tokens = Id3Tokens();
    const auto &texts = TokenTexts();
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!name.contains(texts[i]))
            continue;
        name.replace(texts[i], Id3TokenValue(tokens[i], tags.Fields(tokens[i].version)));
    }
    name.remove(QChar(0));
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
