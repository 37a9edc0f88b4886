// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/MetaFacts.h"

#include "tags/BothTags.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <array>

namespace {

// clang-format off
constexpr MetaKey kKeys[] = {
    {MetaSource::Exif, u"EXIF", u"DateTaken", u"date taken (original, else digitized, else DateTime); date letters"},
    {MetaSource::Exif, u"EXIF", u"Make", u"camera make"},
    {MetaSource::Exif, u"EXIF", u"Model", u"camera model"},
    {MetaSource::Exif, u"EXIF", u"Lens", u"lens model"},
    {MetaSource::Exif, u"EXIF", u"ISO", u"ISO speed; width"},
    {MetaSource::Exif, u"EXIF", u"Exposure", u"exposure time, 1-250 for 1/250 s"},
    {MetaSource::Exif, u"EXIF", u"FocalLength", u"focal length in mm; decimals"},
    {MetaSource::Exif, u"EXIF", u"Width", u"width as shown (after orientation); width"},
    {MetaSource::Exif, u"EXIF", u"Height", u"height as shown (after orientation); width"},
    {MetaSource::Exif, u"EXIF", u"Orientation", u"orientation, 1 to 8"},
    {MetaSource::Exif, u"EXIF", u"Latitude", u"GPS latitude in degrees; decimals"},
    {MetaSource::Exif, u"EXIF", u"Longitude", u"GPS longitude in degrees; decimals"},
    {MetaSource::File, u"File", u"Modified", u"last modified; date letters"},
    {MetaSource::File, u"File", u"Changed", u"last status change; date letters"},
    {MetaSource::File, u"File", u"Accessed", u"last access; date letters"},
    {MetaSource::File, u"File", u"Created", u"birth time where the file system keeps it; date letters"},
    {MetaSource::File, u"File", u"Size", u"size in bytes; width"},
    {MetaSource::File, u"File", u"Folder", u"name of the folder that holds it"},
    {MetaSource::File, u"File", u"Extension", u"extension"},
    {MetaSource::Audio, u"Audio", u"Duration", u"length; h, m, s letters"},
    {MetaSource::Audio, u"Audio", u"Bitrate", u"bit rate in kbit/s (VBR: average); width"},
    {MetaSource::Audio, u"Audio", u"SampleRate", u"sample rate in Hz"},
    {MetaSource::Audio, u"Audio", u"Channels", u"channels"},
    {MetaSource::Tag, u"Tag", u"Artist", u"artist"},
    {MetaSource::Tag, u"Tag", u"AlbumArtist", u"album artist"},
    {MetaSource::Tag, u"Tag", u"Title", u"title"},
    {MetaSource::Tag, u"Tag", u"Album", u"album"},
    {MetaSource::Tag, u"Tag", u"Track", u"track number; width"},
    {MetaSource::Tag, u"Tag", u"Disc", u"disc number; width"},
    {MetaSource::Tag, u"Tag", u"Year", u"year"},
    {MetaSource::Tag, u"Tag", u"Genre", u"genre"},
    {MetaSource::Tag, u"Tag", u"Comment", u"comment"},
    {MetaSource::Video, u"Video", u"Created", u"creation time (UTC); date letters"},
    {MetaSource::Video, u"Video", u"Duration", u"length; h, m, s letters"},
};
// clang-format on

bool HasExtension(const QString &sPath, std::initializer_list<QLatin1StringView> extensions)
{
    const qsizetype dot = sPath.lastIndexOf(u'.');
    if (dot < 0 || sPath.indexOf(u'/', dot) >= 0)
        return false;
    const QStringView ext = QStringView(sPath).mid(dot + 1);
    for (QLatin1StringView e : extensions)
        if (ext.compare(e, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsMp3(const QString &sPath) { return HasExtension(sPath, {QLatin1StringView("mp3")}); }

bool IsVideo(const QString &sPath)
{
    return HasExtension(sPath, {QLatin1StringView("mp4"), QLatin1StringView("mov"), QLatin1StringView("m4v"),
                                QLatin1StringView("3gp"), QLatin1StringView("3g2"), QLatin1StringView("qt")});
}

// The formats TagLib reads besides MP3.
bool IsTagLibAudio(const QString &sPath)
{
    return HasExtension(sPath, {QLatin1StringView("flac"), QLatin1StringView("ogg"), QLatin1StringView("oga"),
                                QLatin1StringView("opus"), QLatin1StringView("m4a"), QLatin1StringView("m4b"),
                                QLatin1StringView("aac"), QLatin1StringView("wma"), QLatin1StringView("asf"),
                                QLatin1StringView("wav"), QLatin1StringView("aif"), QLatin1StringView("aiff"),
                                QLatin1StringView("aifc"), QLatin1StringView("ape"), QLatin1StringView("wv"),
                                QLatin1StringView("mpc"), QLatin1StringView("spx"), QLatin1StringView("tta")});
}

// A tag's text without the NULs that pad ID3v1's fixed fields, and without blanks around it.
QString Clean(QString s)
{
    s.remove(QChar(0));
    return s.trimmed();
}

QString Either(const QString &v2, const QString &v1)
{
    const QString t = Clean(v2);
    return t.isEmpty() ? Clean(v1) : t;
}

QString NumberPart(const QString &sText)
{
    const qsizetype slash = sText.indexOf(u'/');
    return (slash < 0 ? sText : sText.left(slash)).trimmed();
}

// The tags of an MP3 through the program's own ID3 readers: the ID3v2 value, else the
// ID3v1 one.
AudioTagFacts Mp3Tags(const QString &sPath)
{
    AudioTagFacts f;
    Id3v1Tag v1;
    Id3v2Tag v2;
    if (!ReadBothTags(sPath, v1, v2))
        return f;
    f.read = true;
    f.artist = Either(v2.Artist(), v1.Artist());
    f.albumArtist = Clean(v2.FrameValues(QStringLiteral("TPE2:1")));
    f.title = Either(v2.Title(), v1.Title());
    f.album = Either(v2.Album(), v1.Album());
    f.track = NumberPart(Either(v2.Track(), v1.Track() ? QString::number(v1.Track()) : QString()));
    f.disc = NumberPart(v2.FrameValues(QStringLiteral("TPOS:1")));
    f.year = Either(v2.Year(), v1.Year());
    const QString v2Genre = !v2.OtherGenreName().trimmed().isEmpty() ? v2.OtherGenreName()
                            : v2.Genre() != 255                      ? Id3v2Tag::GenreName(v2.Genre())
                                                                     : QString();
    f.genre = Either(v2Genre, v1.Genre() != 255 ? Id3v1Tag::GenreName(v1.Genre()) : QString());
    // The ID3v2 comments are joined by U+0000 and CR LF, each its language, its
    // description, U+0000 and its text: the first one's text.
    const QString first = v2.Comment().section(QChar(0) + QStringLiteral("\r\n"), 0, 0);
    const QString comment = first.size() > 3 ? first.mid(3).section(QChar(0), 1) : QString();
    f.comment = Either(comment, v1.Comment());
    return f;
}

MetaValue Text(const QString &s) { return s.isEmpty() ? MetaValue{} : MetaValue{s}; }
MetaValue Time(const QDateTime &t) { return t.isValid() ? MetaValue{t} : MetaValue{}; }
template <typename T> MetaValue Opt(const std::optional<T> &v) { return v ? MetaValue{*v} : MetaValue{}; }
MetaValue Duration(const std::optional<qint64> &ms) { return ms && *ms > 0 ? MetaValue{MetaDuration{*ms}} : MetaValue{}; }

MetaValue PhotoValue(QStringView name, const PhotoFacts &p)
{
    if (name == u"DateTaken") return Time(p.taken);
    if (name == u"Make") return Text(p.make);
    if (name == u"Model") return Text(p.model);
    if (name == u"Lens") return Text(p.lens);
    if (name == u"ISO") return Opt(p.iso);
    if (name == u"Exposure") return Text(p.exposure);
    if (name == u"FocalLength") return Opt(p.focalLength);
    if (name == u"Width") return Opt(p.width);
    if (name == u"Height") return Opt(p.height);
    if (name == u"Orientation") return Opt(p.orientation);
    if (name == u"Latitude") return Opt(p.latitude);
    if (name == u"Longitude") return Opt(p.longitude);
    return {};
}

MetaValue FileValue(QStringView name, const FileFacts &f)
{
    if (name == u"Modified") return Time(f.modified);
    if (name == u"Changed") return Time(f.changed);
    if (name == u"Accessed") return Time(f.accessed);
    if (name == u"Created") return Time(f.birth);
    if (name == u"Size") return Opt(f.size);
    if (name == u"Folder") return Text(f.folder);
    if (name == u"Extension") return Text(f.extension);
    return {};
}

MetaValue AudioValue(QStringView name, const AudioFacts &a)
{
    if (name == u"Duration") return Duration(a.durationMs);
    const std::optional<qint64> v = name == u"Bitrate" ? a.bitrate : name == u"SampleRate" ? a.sampleRate
                                  : name == u"Channels" ? a.channels : std::nullopt;
    return v && *v > 0 ? MetaValue{*v} : MetaValue{};
}

MetaValue TagValue(QStringView name, const AudioTagFacts &t)
{
    if (name == u"Artist") return Text(t.artist);
    if (name == u"AlbumArtist") return Text(t.albumArtist);
    if (name == u"Title") return Text(t.title);
    if (name == u"Album") return Text(t.album);
    if (name == u"Track") return Text(t.track);
    if (name == u"Disc") return Text(t.disc);
    if (name == u"Year") return Text(t.year);
    if (name == u"Genre") return Text(t.genre);
    if (name == u"Comment") return Text(t.comment);
    return {};
}

// A length of time by h, m, s and z letters; without an hour letter the minutes go on
// counting past 59.
QString FormatDuration(qint64 ms, QStringView format)
{
    const bool hours = format.contains(u'h');
    const qint64 h = ms / 3600000;
    const qint64 m = hours ? ms / 60000 % 60 : ms / 60000;
    const qint64 s = ms / 1000 % 60;
    const qint64 z = ms % 1000;
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        const auto put = [&](qint64 v, int width) { out += QString::number(v).rightJustified(width, u'0'); };
        if (c == u'h') put(h, int(run));
        else if (c == u'm') put(m, int(run));
        else if (c == u's') put(s, int(run));
        else if (c == u'z') put(run >= 3 ? z : z / 100, run >= 3 ? 3 : 1);
        else out += QString(run, c);
        i += run;
    }
    return out;
}

int SmallNumber(QStringView format, int most)
{
    bool ok = false;
    const int n = format.toInt(&ok);
    return ok && n >= 0 ? std::min(n, most) : -1;
}

} // namespace

bool IsEmptyMeta(const MetaValue &value)
{
    if (std::holds_alternative<std::monostate>(value))
        return true;
    if (const QString *s = std::get_if<QString>(&value))
        return s->trimmed().isEmpty();
    return false;
}

std::span<const MetaKey> MetaKeys() { return kKeys; }

const MetaKey *FindMetaKey(QStringView sourceName, QStringView name)
{
    for (const MetaKey &k : kKeys)
        if (k.sourceName == sourceName && k.name == name)
            return &k;
    return nullptr;
}

QString MetaTokenText(const MetaKey &key)
{
    return QLatin1Char('<') + key.sourceName.toString() + QLatin1Char('!') + key.name.toString() + QLatin1Char('>');
}

MetaFacts ReadMetaFacts(const QString &sPath, MetaSources sources)
{
    MetaFacts facts;
    const bool mp3 = IsMp3(sPath);
    const bool video = IsVideo(sPath);
    if (sources & SourceBit(MetaSource::Exif))
        facts.photo = video || mp3 ? PhotoFacts{} : ReadPhotoFile(sPath);
    if (sources & SourceBit(MetaSource::File))
        facts.file = ReadFileFacts(sPath);
    const bool wantsAudio = sources & SourceBit(MetaSource::Audio);
    if (sources & SourceBit(MetaSource::Tag) || (wantsAudio && !mp3)) {
        if (mp3)
            facts.tags = Mp3Tags(sPath);
        else if (IsTagLibAudio(sPath) || (video && wantsAudio))
            facts.tags = ReadAudioTags(sPath, wantsAudio);
        else
            facts.tags = AudioTagFacts{};
    }
    if (wantsAudio)
        facts.audio = mp3 ? ReadMp3Audio(sPath) : facts.tags->audio;
    if (sources & SourceBit(MetaSource::Video))
        facts.video = video ? ReadVideoFile(sPath) : VideoFacts{};
    return facts;
}

MetaValue MetaValueOf(const MetaKey &key, const MetaFacts &facts)
{
    switch (key.source) {
    case MetaSource::Exif: return facts.photo ? PhotoValue(key.name, *facts.photo) : MetaValue{};
    case MetaSource::File: return facts.file ? FileValue(key.name, *facts.file) : MetaValue{};
    case MetaSource::Audio: return facts.audio ? AudioValue(key.name, *facts.audio) : MetaValue{};
    case MetaSource::Tag: return facts.tags ? TagValue(key.name, *facts.tags) : MetaValue{};
    case MetaSource::Video:
        if (!facts.video)
            return {};
        return key.name == u"Created" ? Time(facts.video->created) : Duration(facts.video->durationMs);
    }
    return {};
}

QString FormatMetaValue(const MetaValue &value, QStringView format, const QLocale &locale)
{
    if (const QString *s = std::get_if<QString>(&value)) {
        // A number kept as text (a track, a disc) takes a width as numbers do.
        const int width = SmallNumber(format, 32);
        bool number = false;
        s->toLongLong(&number);
        return number && width > 0 ? s->rightJustified(width, u'0') : *s;
    }
    if (const qint64 *n = std::get_if<qint64>(&value)) {
        const int width = SmallNumber(format, 32);
        const QString digits = QString::number(std::abs(*n)).rightJustified(std::max(width, 0), u'0');
        return *n < 0 ? QLatin1Char('-') + digits : digits;
    }
    if (const double *d = std::get_if<double>(&value)) {
        const int decimals = SmallNumber(format, 12);
        return decimals >= 0 ? QString::number(*d, 'f', decimals) : QString::number(*d, 'g', 10);
    }
    if (const QDateTime *t = std::get_if<QDateTime>(&value))
        return locale.toString(*t, format.isEmpty() ? QStringLiteral("yyyy-MM-dd HH.mm.ss") : format.toString());
    if (const MetaDuration *d = std::get_if<MetaDuration>(&value))
        return FormatDuration(d->ms, format.isEmpty() ? QStringView(u"m.ss") : format);
    return {};
}
