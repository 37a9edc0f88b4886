// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/PhotoMeta.h"

#include "meta/PlainExif.h"
#include "meta/ReadRegion.h"

#include <QTimeZone>

// Exiv2 0.27's headers still hand out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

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
    DeadlineIo(const Exiv2::byte *data, long size, Clock::time_point deadline) : MemIo(data, size), m_deadline(deadline) {}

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

std::optional<double> Number(const std::optional<std::pair<qint32, qint32>> &r)
{
    if (!r || r->second == 0)
        return std::nullopt;
    const double v = double(r->first) / double(r->second);
    return std::isfinite(v) ? std::optional(v) : std::nullopt;
}

int Digits(QStringView s, qsizetype at, qsizetype n)
{
    int v = 0;
    for (qsizetype i = at; i < at + n; ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return -1;
        v = v * 10 + (s[i].unicode() - u'0');
    }
    return v;
}

// "YYYY:MM:DD HH:MM:SS" with optional sub-seconds ("123") and offset ("+02:00").
QDateTime ExifTime(const QString &sTime, const QString &sSubSeconds, const QString &sOffset)
{
    if (sTime.size() < 19)
        return {};
    QDate date;
    QTime time;
    // Nearly every camera writes the digits in their places: read them as numbers; any
    // other text goes through Qt's parser.
    const int y = Digits(sTime, 0, 4), mo = Digits(sTime, 5, 2), d = Digits(sTime, 8, 2);
    const int h = Digits(sTime, 11, 2), mi = Digits(sTime, 14, 2), se = Digits(sTime, 17, 2);
    if (y >= 0 && mo >= 0 && d >= 0 && h >= 0 && mi >= 0 && se >= 0 && sTime[4] == u':' && sTime[7] == u':'
        && sTime[13] == u':' && sTime[16] == u':') {
        date = QDate(y, mo, d);
        time = QTime(h, mi, se);
    } else {
        date = QDate::fromString(sTime.left(10), QStringLiteral("yyyy:MM:dd"));
        time = QTime::fromString(sTime.mid(11, 8), QStringLiteral("HH:mm:ss"));
    }
    if (!date.isValid() || !time.isValid())
        return {};
    QString digits;
    for (QChar c : sSubSeconds)
        if (c.isDigit())
            digits.append(c);
    if (!digits.isEmpty())
        time = time.addMSecs(digits.left(3).leftJustified(3, QLatin1Char('0')).toInt());
    if (sOffset.size() == 6 && (sOffset[0] == u'+' || sOffset[0] == u'-') && sOffset[3] == u':') {
        bool okH = false, okM = false;
        const int oh = sOffset.mid(1, 2).toInt(&okH);
        const int om = sOffset.mid(4, 2).toInt(&okM);
        if (okH && okM && oh <= 14 && om < 60) {
            const int seconds = (oh * 3600 + om * 60) * (sOffset[0] == u'-' ? -1 : 1);
            return QDateTime(date, time, QTimeZone(seconds));
        }
    }
    return QDateTime(date, time);
}

template <typename Values> QDateTime TakenTime(const Values &exif)
{
    struct Source
    {
        uint16_t time;
        PlainExif::Group group;
        uint16_t subSeconds;
        uint16_t offset;
    };
    static const Source kSources[] = {
        {0x9003, PlainExif::Photo, 0x9291, 0x9011}, // DateTimeOriginal
        {0x9004, PlainExif::Photo, 0x9292, 0x9012}, // DateTimeDigitized
        {0x0132, PlainExif::Image, 0x9290, 0x9010}, // DateTime
    };
    for (const Source &s : kSources) {
        const QString when = exif.text(s.time, s.group);
        if (when.size() < 19)
            continue;
        const QDateTime t =
            ExifTime(when, exif.text(s.subSeconds, PlainExif::Photo), exif.text(s.offset, PlainExif::Photo));
        if (t.isValid())
            return t;
    }
    return {};
}

QString ExposureText(const std::optional<std::pair<qint32, qint32>> &r)
{
    if (!r || r->first <= 0 || r->second <= 0)
        return {};
    if (r->first < r->second) {
        // 10/2500 is 1/250.
        const double denominator = double(r->second) / double(r->first);
        return QStringLiteral("1-%1").arg(qRound64(denominator));
    }
    return QString::number(double(r->first) / double(r->second), 'g', 4);
}

template <typename Values> std::optional<double> Coordinate(const Values &exif, uint16_t refTag, uint16_t valueTag)
{
    const std::optional<double> deg = Number(exif.rational(valueTag, PlainExif::Gps, 0));
    if (!deg)
        return std::nullopt;
    const std::optional<double> min = Number(exif.rational(valueTag, PlainExif::Gps, 1));
    const std::optional<double> sec = Number(exif.rational(valueTag, PlainExif::Gps, 2));
    double v = *deg + min.value_or(0) / 60.0 + sec.value_or(0) / 3600.0;
    const QString ref = exif.text(refTag, PlainExif::Gps);
    if (ref.startsWith(u'S') || ref.startsWith(u'W'))
        v = -v;
    return v;
}

// The values from the entries of either reader; the size is the frame's, else the EXIF
// directory's pixel dimensions.
template <typename Values> void Fill(const Values &exif, qint64 w, qint64 h, PhotoFacts &f)
{
    using G = PlainExif::Group;
    f.taken = TakenTime(exif);
    f.make = exif.text(0x010f, G::Image);
    f.model = exif.text(0x0110, G::Image);
    f.lens = exif.text(0xa434, G::Photo);
    f.iso = exif.whole(0x8827, G::Photo);
    f.exposure = ExposureText(exif.rational(0x829a, G::Photo, 0));
    f.focalLength = Number(exif.rational(0x920a, G::Photo, 0));
    f.orientation = exif.whole(0x0112, G::Image);
    if (w <= 0 || h <= 0) {
        w = exif.whole(0xa002, G::Photo).value_or(0);
        h = exif.whole(0xa003, G::Photo).value_or(0);
    }
    if (w > 0 && h > 0) {
        const bool turned = f.orientation && *f.orientation >= 5 && *f.orientation <= 8;
        f.width = turned ? h : w;
        f.height = turned ? w : h;
    }
    f.latitude = Coordinate(exif, 0x0001, 0x0002);
    f.longitude = Coordinate(exif, 0x0003, 0x0004);
}

} // namespace

namespace {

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
        Fill(ExifIndex(image->exifData()), image->pixelWidth(), image->pixelHeight(), f);
        f.read = true;
    } catch (...) {
        // Exiv2 throws Exiv2::Error, std::exception and, on some damaged files, others: a
        // file it cannot read has no photo values.
        return PhotoFacts{};
    }
    return f;
}

bool Readable(const unsigned char *pData, size_t nSize)
{
    return pData && nSize >= 8 && nSize <= size_t(std::numeric_limits<long>::max());
}

} // namespace

PhotoFacts ReadPhotoBytes(const unsigned char *pData, size_t nSize, int iMilliseconds)
{
    if (!Readable(pData, nSize))
        return {};
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(iMilliseconds);
    // The plain JPEG of a camera is read here, in a time bounded by its few directories;
    // any other file goes to Exiv2. Both keep to the time given.
    PlainExif plain;
    if (plain.readJpeg(pData, nSize)) {
        PhotoFacts f;
        if (Clock::now() > deadline)
            return f;
        Fill(plain, plain.pixelWidth(), plain.pixelHeight(), f);
        f.read = true;
        return f;
    }
    return ReadWithExiv2(pData, nSize, deadline);
}

PhotoFacts ReadPhotoBytesWithExiv2(const unsigned char *pData, size_t nSize, int iMilliseconds)
{
    if (!Readable(pData, nSize))
        return {};
    return ReadWithExiv2(pData, nSize, Clock::now() + std::chrono::milliseconds(iMilliseconds));
}

qint64 JpegHeaderLength(const unsigned char *p, size_t n)
{
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return 0;
    size_t at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF)
            return qint64(at); // no marker where one belongs: Exiv2 decides what that is
        const unsigned char marker = p[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) // end of image
            return qint64(at + 2);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        const size_t length = (size_t(p[at + 2]) << 8) | p[at + 3];
        if (marker == 0xDA) // start of scan: its length is the last thing Exiv2 reads
            return qint64(std::min(n, at + 2 + length));
        if (length < 2)
            return qint64(at + 4);
        at += 2 + length;
    }
    return -1;
}

namespace {

enum class PhotoKind { None, Jpeg, Tiff, Whole };

PhotoKind KindOf(const QByteArray &head)
{
    const auto *p = reinterpret_cast<const unsigned char *>(head.constData());
    const qsizetype n = head.size();
    if (n < 12)
        return PhotoKind::None;
    if (p[0] == 0xFF && p[1] == 0xD8)
        return PhotoKind::Jpeg;
    // TIFF and the raw formats built on it: "II*\0", "MM\0*", Olympus' "IIRO"/"IIRS"/"MMOR",
    // Panasonic's "IIU\0".
    if ((head.startsWith("II") || head.startsWith("MM")) &&
        (std::memcmp(p + 2, "*\0", 2) == 0 || std::memcmp(p + 2, "\0*", 2) == 0 || std::memcmp(p + 2, "RO", 2) == 0 ||
         std::memcmp(p + 2, "RS", 2) == 0 || std::memcmp(p + 2, "OR", 2) == 0 || std::memcmp(p + 2, "U\0", 2) == 0))
        return PhotoKind::Tiff;
    if (head.startsWith("\x89PNG\r\n\x1a\n") || (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        || head.mid(4, 4) == "ftyp")
        return PhotoKind::Whole;
    return PhotoKind::None;
}

// A camera's JPEG keeps its EXIF block (thumbnail included) in the first few kilobytes;
// the head read covers most of them in one go, and a longer header is read on as needed.
constexpr qint64 kHead = 24 * 1024;
constexpr qint64 kLargestJpegHeader = 4 * 1024 * 1024;
constexpr qint64 kTiffHead = 4 * 1024 * 1024;
constexpr qint64 kLargestWhole = 64 * 1024 * 1024;
constexpr qint64 kLargestTiff = 256 * 1024 * 1024;

QByteArray PhotoRegion(ReadOnlyFile &file)
{
    QByteArray bytes = file.read(0, kHead);
    switch (KindOf(bytes)) {
    case PhotoKind::None: return {};
    case PhotoKind::Jpeg:
        for (;;) {
            const qint64 length =
                JpegHeaderLength(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
            if (length >= 0)
                return bytes.left(length);
            // The segments go on: read as much again, as far as the file and the limit go.
            if (bytes.size() >= kLargestJpegHeader || bytes.size() >= file.size())
                return bytes;
            bytes.append(file.read(bytes.size(), std::min<qint64>(bytes.size(), kLargestJpegHeader - bytes.size())));
        }
    case PhotoKind::Tiff: {
        const bool little = bytes.startsWith("II");
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
        const quint32 first = little ? quint32(p[4]) | quint32(p[5]) << 8 | quint32(p[6]) << 16 | quint32(p[7]) << 24
                                     : quint32(p[7]) | quint32(p[6]) << 8 | quint32(p[5]) << 16 | quint32(p[4]) << 24;
        // The directories usually sit at the front; a writer that puts them after the
        // image data makes the whole file needed.
        const qint64 want = qint64(first) + 64 * 1024 > kTiffHead ? std::min(file.size(), kLargestTiff) : kTiffHead;
        return want > bytes.size() ? file.read(0, want) : bytes;
    }
    case PhotoKind::Whole: return file.size() > bytes.size() ? file.read(0, std::min(file.size(), kLargestWhole)) : bytes;
    }
    return {};
}

} // namespace

PhotoFacts ReadPhotoFile(const QString &sPath)
{
    ReadOnlyFile file(sPath);
    if (!file.isOpen())
        return {};
    const QByteArray region = PhotoRegion(file);
    if (region.isEmpty())
        return {};
    return ReadPhotoBytes(reinterpret_cast<const unsigned char *>(region.constData()), size_t(region.size()));
}
