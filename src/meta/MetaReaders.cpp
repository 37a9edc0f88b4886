// SPDX-License-Identifier: GPL-3.0-or-later
// libtessaly-meta.so: the readers that go through Exiv2 and TagLib, opened by
// LoadMetaModule on the first read that needs one of them. It uses Qt and the two
// libraries, and none of the program's own code but the headers of its records.
#include "meta/MetaModule.h"
#include "meta/PhotoValues.h"

// Exiv2 0.27's headers still hand out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#define TESSALY_META_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

using Clock = std::chrono::steady_clock;

// Exiv2's own log goes to standard error; a batch of damaged files would flood it. Its XMP
// toolkit must be set up once before threads parse XMP packets.
void SetUpExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

// Memory that Exiv2 reads through, with a clock: once the time of the read has passed,
// every further read and seek throws, which ends the parse. The bytes are the caller's.
class DeadlineIo : public Exiv2::MemIo
{
public:
    DeadlineIo(const Exiv2::byte *data, long size, Clock::time_point deadline)
        : MemIo(data, size)
        , m_deadline(deadline)
    { }

    Exiv2::DataBuf read(long rcount) override
    {
        check();
        return MemIo::read(rcount);
    }
    long read(Exiv2::byte *buf, long rcount) override
    {
        check();
        return MemIo::read(buf, rcount);
    }
    int getb() override
    {
        // getb runs once per byte of a marker search: look at the clock only now and then.
        if ((++m_calls & 0xFFF) == 0)
            check();
        return MemIo::getb();
    }
    int seek(int64_t offset, Position pos) override
    {
        check();
        return MemIo::seek(offset, pos);
    }

private:
    Clock::time_point m_deadline;
    unsigned m_calls = 0;

    void check() const
    {
        if (Clock::now() > m_deadline)
            throw Exiv2::Error(Exiv2::kerErrorMessage, "metadata read took too long");
    }
};

// The entries the readers use, found in one pass over the block by directory and tag:
// ExifData::findKey makes the text of every entry's key for every look-up. It answers as
// PlainExif does, so that the values are made by the same code from either.
class ExifIndex
{
public:
    explicit ExifIndex(const Exiv2::ExifData &exif)
    {
        for (const Exiv2::Exifdatum &d : exif) {
            if (d.count() == 0)
                continue;
            const std::string name = d.groupName();
            const int group = name == "Image" ? PlainExif::Image
                : name == "Photo"             ? PlainExif::Photo
                : name == "GPSInfo"           ? PlainExif::Gps
                                              : -1;
            if (group >= 0)
                m_entries.push_back({group, d.tag(), &d});
        }
    }

    QString text(uint16_t tag, PlainExif::Group group) const
    {
        const Exiv2::Exifdatum *d = find(tag, group);
        if (!d)
            return {};
        // ASCII values end at their first NUL and are often padded with blanks.
        const std::string s = d->toString();
        return QString::fromUtf8(s.c_str(), qsizetype(std::strlen(s.c_str()))).trimmed();
    }
    std::optional<std::pair<qint32, qint32>> rational(uint16_t tag, PlainExif::Group group, uint32_t n) const
    {
        const Exiv2::Exifdatum *d = find(tag, group);
        if (!d || d->count() <= long(n))
            return std::nullopt;
        const Exiv2::Rational r = d->toRational(long(n));
        return std::pair(qint32(r.first), qint32(r.second));
    }
    std::optional<qint64> whole(uint16_t tag, PlainExif::Group group) const
    {
        const Exiv2::Exifdatum *d = find(tag, group);
        if (!d)
            return std::nullopt;
        const long v = d->toLong(0);
        return d->value().ok() ? std::optional<qint64>(v) : std::nullopt;
    }

private:
    struct Entry
    {
        int group;
        uint16_t tag;
        const Exiv2::Exifdatum *datum;
    };
    std::vector<Entry> m_entries;

    const Exiv2::Exifdatum *find(uint16_t tag, PlainExif::Group group) const
    {
        for (const Entry &e : m_entries)
            if (e.group == group && e.tag == tag)
                return e.datum;
        return nullptr;
    }
};

PhotoFacts ReadWithExiv2(const unsigned char *pData, size_t nSize, Clock::time_point deadline)
{
    PhotoFacts f;
    SetUpExiv2();
    try {
        Exiv2::BasicIo::AutoPtr io(new DeadlineIo(pData, long(nSize), deadline));
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
        if (!image.get())
            return f;
        image->readMetadata();
        PhotoValues::Fill(ExifIndex(image->exifData()), image->pixelWidth(), image->pixelHeight(), f);
        f.read = true;
    } catch (...) {
        // Exiv2 throws Exiv2::Error, std::exception and, on some damaged files, others: a
        // file it cannot read has no photo values.
        return PhotoFacts{};
    }
    return f;
}

QString FromTagLib(const TagLib::String &s)
{
    return QString::fromStdWString(s.toWString()).trimmed();
}

QString Property(const TagLib::PropertyMap &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || it->second.isEmpty())
        return {};
    return FromTagLib(it->second.front());
}

// "3/12" gives "3".
QString NumberPart(const QString &sText)
{
    const qsizetype slash = sText.indexOf(u'/');
    return (slash < 0 ? sText : sText.left(slash)).trimmed();
}

AudioTagFacts ReadWithTagLib(int fd, bool withAudio)
{
    AudioTagFacts f;
    try {
        // The stream owns the descriptor from here and opens nothing for writing.
        TagLib::FileStream stream(fd, true);
        TagLib::FileRef ref(&stream, withAudio, TagLib::AudioProperties::Fast);
        if (ref.isNull() || !ref.tag())
            return f;
        const TagLib::PropertyMap map = ref.file()->properties();
        const TagLib::Tag *tag = ref.tag();
        f.read = true;
        f.artist = FromTagLib(tag->artist());
        f.albumArtist = Property(map, "ALBUMARTIST");
        f.title = FromTagLib(tag->title());
        f.album = FromTagLib(tag->album());
        f.track = NumberPart(Property(map, "TRACKNUMBER"));
        if (f.track.isEmpty() && tag->track() > 0)
            f.track = QString::number(tag->track());
        f.disc = NumberPart(Property(map, "DISCNUMBER"));
        f.year = tag->year() > 0 ? QString::number(tag->year()) : Property(map, "DATE").left(4);
        f.genre = FromTagLib(tag->genre());
        f.comment = FromTagLib(tag->comment());
        if (const TagLib::AudioProperties *a = withAudio ? ref.audioProperties() : nullptr) {
            f.audio.read = true;
            f.audio.durationMs = a->lengthInMilliseconds();
            f.audio.bitrate = a->bitrate();
            f.audio.sampleRate = a->sampleRate();
            f.audio.channels = a->channels();
        }
    } catch (...) {
        return AudioTagFacts{};
    }
    return f;
}

} // namespace

TESSALY_META_ENTRY int tessaly_meta_check(const char *version, size_t photoSize, size_t audioSize)
{
    return std::strcmp(version, TESSALY_VERSION) == 0 && photoSize == sizeof(PhotoFacts)
        && audioSize == sizeof(AudioTagFacts);
}

TESSALY_META_ENTRY void tessaly_read_photo(const unsigned char *data, size_t size, int64_t deadline, PhotoFacts *out)
{
    *out = ReadWithExiv2(
        data, size, Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(deadline))));
}

TESSALY_META_ENTRY void tessaly_read_audio(int fd, bool withAudio, AudioTagFacts *out)
{
    *out = ReadWithTagLib(fd, withAudio);
}
