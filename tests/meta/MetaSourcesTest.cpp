// SPDX-License-Identifier: GPL-3.0-or-later
#include "MetaFixtures.h"

#include "meta/AudioFacts.h"
#include "meta/FileFacts.h"
#include "meta/MetaFacts.h"
#include "meta/PhotoMeta.h"
#include "meta/PlainExif.h"
#include "meta/VideoFacts.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTimeZone>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

namespace {

std::vector<TiffEntry> CameraImage()
{
    return {Ascii(0x010f, "Canon"), Ascii(0x0110, "Canon EOS 5D Mark IV"), Short(0x0112, 6),
            Ascii(0x0132, "2019:01:01 00:00:00")};
}

std::vector<TiffEntry> CameraPhoto()
{
    return {Ascii(0x9003, "2021:07:14 16:05:09"), Ascii(0x9291, "27"), Ascii(0x9011, "+02:00"),
            Ascii(0x9004, "2020:02:02 02:02:02"), Short(0x8827, 400), Rational(0x829a, 10, 2500),
            Rational(0x920a, 50, 1), Ascii(0xa434, "EF24-105mm f/4L IS USM")};
}

PhotoFacts Read(const QByteArray &bytes)
{
    return ReadPhotoBytes(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
}

TEST(PhotoMeta, DateTakenWithSubSecondsAndOffsetAndTheCameraValues)
{
    const PhotoFacts f = Read(JpegWithExif(TiffBlock(CameraImage(), CameraPhoto()), 640, 480));
    ASSERT_TRUE(f.read);
    EXPECT_EQ(f.taken, QDateTime(QDate(2021, 7, 14), QTime(16, 5, 9, 270), QTimeZone(7200)));
    EXPECT_EQ(f.taken.offsetFromUtc(), 7200);
    EXPECT_EQ(f.make, "Canon");
    EXPECT_EQ(f.model, "Canon EOS 5D Mark IV");
    EXPECT_EQ(f.lens, "EF24-105mm f/4L IS USM");
    EXPECT_EQ(f.iso, 400);
    EXPECT_EQ(f.exposure, "1-250");
    EXPECT_EQ(f.focalLength, 50.0);
    EXPECT_EQ(f.orientation, 6);
    // Orientation 6 turns the picture: it is shown 480 wide.
    EXPECT_EQ(f.width, 480);
    EXPECT_EQ(f.height, 640);
    EXPECT_FALSE(f.latitude);
}

TEST(PhotoMeta, FallsBackToDigitizedThenToDateTime)
{
    const PhotoFacts digitized = Read(JpegWithExif(TiffBlock(CameraImage(), {Ascii(0x9004, "2020:02:02 02:02:02")})));
    EXPECT_EQ(digitized.taken, QDateTime(QDate(2020, 2, 2), QTime(2, 2, 2)));
    const PhotoFacts only = Read(JpegWithExif(TiffBlock({Ascii(0x0132, "2018:03:04 05:06:07")})));
    ASSERT_TRUE(only.read);
    EXPECT_EQ(only.taken, QDateTime(QDate(2018, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(only.taken.timeSpec(), Qt::LocalTime);
    EXPECT_TRUE(only.model.isEmpty());
    // A camera that never had its clock set writes blanks or zeros: no date.
    const PhotoFacts unset = Read(JpegWithExif(TiffBlock({Ascii(0x0132, "0000:00:00 00:00:00")})));
    EXPECT_FALSE(unset.taken.isValid());
}

TEST(PhotoMeta, GpsCoordinatesWithTheirHemispheres)
{
    const std::vector<TiffEntry> gps{Ascii(0x0001, "S"), Rationals(0x0002, {{33, 1}, {51, 1}, {3600, 100}}),
                                     Ascii(0x0003, "E"), Rationals(0x0004, {{151, 1}, {12, 1}, {0, 1}})};
    const PhotoFacts f = Read(JpegWithExif(TiffBlock(CameraImage(), {}, gps)));
    ASSERT_TRUE(f.latitude && f.longitude);
    EXPECT_NEAR(*f.latitude, -(33 + 51 / 60.0 + 36 / 3600.0), 1e-9);
    EXPECT_NEAR(*f.longitude, 151.2, 1e-9);
}

TEST(PhotoMeta, PngWithAnExifChunk)
{
    const PhotoFacts f = Read(PngWithExif(TiffBlock(CameraImage(), CameraPhoto()), 30, 20));
    ASSERT_TRUE(f.read);
    EXPECT_EQ(f.model, "Canon EOS 5D Mark IV");
    EXPECT_EQ(f.taken.date(), QDate(2021, 7, 14));
    EXPECT_EQ(f.width, 20); // turned by orientation 6
}

TEST(PhotoMeta, ABrokenDirectoryOffsetGivesNoValuesAndNoFailure)
{
    QByteArray tiff = TiffBlock(CameraImage(), CameraPhoto());
    // IFD0 said to start far beyond the block.
    tiff[4] = '\xF0';
    tiff[5] = '\xFF';
    tiff[6] = '\xFF';
    tiff[7] = '\x7F';
    const PhotoFacts f = Read(JpegWithExif(tiff));
    EXPECT_TRUE(f.model.isEmpty());
    EXPECT_FALSE(f.taken.isValid());
    // The EXIF pointer of IFD0 aimed past the end: the image values stay, the photo's go.
    QByteArray pointer = TiffBlock(CameraImage(), CameraPhoto());
    const qsizetype at = pointer.indexOf(QByteArray("\x69\x87\x04\x00", 4));
    ASSERT_GT(at, 0);
    pointer.replace(at + 8, 4, QByteArray("\xFF\xFF\x00\x10", 4));
    const PhotoFacts g = Read(JpegWithExif(pointer));
    EXPECT_EQ(g.model, "Canon EOS 5D Mark IV");
    EXPECT_FALSE(g.iso);
}

TEST(PhotoMeta, AFileThatMakesExiv2ThrowGivesNothing)
{
    // An APP1 segment whose Exif block claims more than the file holds.
    QByteArray crafted = JpegWithExif(TiffBlock(CameraImage(), CameraPhoto()));
    crafted[4] = '\x7F';
    crafted[5] = '\xFF';
    crafted.truncate(200);
    // Exiv2 itself throws on these bytes...
    bool threw = false;
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(crafted.constData()), long(crafted.size()));
        image->readMetadata();
    } catch (...) {
        threw = true;
    }
    EXPECT_TRUE(threw);
    // ...and the wrapper gives an empty record.
    const PhotoFacts f = Read(crafted);
    EXPECT_FALSE(f.read);
    EXPECT_TRUE(f.make.isEmpty());
}

// The program's own reader takes the plain JPEGs and leaves every other layout to Exiv2;
// either way the values are Exiv2's.
TEST(PhotoMeta, TheOwnReaderTakesPlainJpegsOnlyAndAgreesWithExiv2)
{
    const QByteArray camera = TiffBlock(CameraImage(), CameraPhoto());
    const std::vector<TiffEntry> gps{Ascii(0x0001, "N"), Rationals(0x0002, {{48, 1}, {51, 1}, {2400, 100}}),
                                     Ascii(0x0003, "W"), Rationals(0x0004, {{2, 1}, {21, 1}, {0, 0}})};
    auto withSegment = [](QByteArray jpeg, const QByteArray &segment) { return jpeg.insert(2, segment); };
    QByteArray byteModel = camera;
    byteModel.replace(QByteArray("\x10\x01\x02\x00", 4), QByteArray("\x10\x01\x01\x00", 4)); // Model as BYTE
    QByteArray twice = camera; // DateTime given twice in IFD0
    twice.replace(QByteArray("\x12\x01", 2), QByteArray("\x32\x01", 2));
    QByteArray shared = TiffBlock(CameraImage(), CameraPhoto(), gps); // GPS pointer = EXIF pointer
    const qsizetype exifAt = shared.indexOf(QByteArray("\x69\x87\x04\x00", 4));
    const qsizetype gpsAt = shared.indexOf(QByteArray("\x25\x88\x04\x00", 4));
    ASSERT_GT(exifAt, 0);
    ASSERT_GT(gpsAt, 0);
    shared.replace(gpsAt + 8, 4, shared.mid(exifAt + 8, 4));
    const QByteArray app0("\xFF\xE0\x00\x10JFIF\x00\x01\x02\x00\x00\x01\x00\x01\x00\x00", 18);
    struct Case
    {
        const char *what;
        QByteArray jpeg;
        bool plain;
    };
    // A big-endian block: IFD0 with the model, the orientation and the EXIF pointer; the
    // EXIF directory with the date taken and the exposure.
    const QByteArray bigEndian = [] {
        QByteArray b("MM\0*", 4);
        auto put16 = [&](quint16 v) { b.append(char(v >> 8)).append(char(v & 0xFF)); };
        auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
            put16(tag);
            put16(type);
            PutBig32(b, count);
            PutBig32(b, value);
        };
        PutBig32(b, 8);
        put16(3);
        entry(0x0110, 2, 4, 0x454F5300); // "EOS\0" in place
        entry(0x0112, 3, 1, 8u << 16);   // a SHORT sits in the first two bytes
        entry(0x8769, 4, 1, 50);
        PutBig32(b, 0);
        put16(2);
        entry(0x829a, 5, 1, 100);
        entry(0x9003, 2, 20, 80);
        PutBig32(b, 0);
        b.append("2022:05:06 07:08:09", 20);
        PutBig32(b, 1);
        PutBig32(b, 500);
        return b;
    }();
    QByteArray exifSegment = JpegWithExif(camera).mid(2);
    exifSegment.truncate(exifSegment.indexOf(QByteArray("\xFF\xC0", 2)));
    const Case cases[] = {
        {"camera values", JpegWithExif(camera, 640, 480), true},
        {"a big-endian block", JpegWithExif(bigEndian, 640, 480), true},
        {"only a DateTime", JpegWithExif(TiffBlock({Ascii(0x0132, "2018:03:04 05:06:07")})), true},
        {"GPS with a zero denominator", JpegWithExif(TiffBlock(CameraImage(), {}, gps)), true},
        {"a JFIF segment first", withSegment(JpegWithExif(camera), app0), true},
        {"no frame header",
         [&] {
             QByteArray j = JpegWithExif(camera);
             const qsizetype sof = j.indexOf(QByteArray("\xFF\xC0", 2));
             return j.remove(sof, 2 + 11);
         }(),
         true},
        {"the model as bytes", JpegWithExif(byteModel), false},
        {"a tag twice", JpegWithExif(twice), false},
        {"two pointers to one directory", JpegWithExif(shared), false},
        {"a second Exif segment", withSegment(JpegWithExif(camera), exifSegment), false},
        {"a fill byte before a marker", withSegment(JpegWithExif(camera), QByteArray("\xFF", 1)), false},
        {"the Exif segment cut", JpegWithExif(camera).left(60), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto *p = reinterpret_cast<const unsigned char *>(c.jpeg.constData());
        PlainExif plain;
        EXPECT_EQ(plain.readJpeg(p, size_t(c.jpeg.size())), c.plain);
        const PhotoFacts ours = ReadPhotoBytes(p, size_t(c.jpeg.size()));
        const PhotoFacts exiv2 = ReadPhotoBytesWithExiv2(p, size_t(c.jpeg.size()));
        EXPECT_EQ(ours, exiv2);
        EXPECT_EQ(ours.taken.offsetFromUtc(), exiv2.taken.offsetFromUtc());
        if (c.plain) {
            EXPECT_TRUE(ours.read);
            EXPECT_TRUE(ours.taken.isValid());
        }
    }
}

TEST(PhotoMeta, AReadPastItsTimeGivesNothing)
{
    const QByteArray jpeg = JpegWithExif(TiffBlock(CameraImage(), CameraPhoto()));
    EXPECT_TRUE(ReadPhotoBytes(reinterpret_cast<const unsigned char *>(jpeg.constData()), size_t(jpeg.size())).read);
    EXPECT_FALSE(ReadPhotoBytes(reinterpret_cast<const unsigned char *>(jpeg.constData()), size_t(jpeg.size()), -1).read);
}

TEST(PhotoMeta, JpegHeaderRegionEndsAtTheScan)
{
    const QByteArray jpeg = JpegWithExif(TiffBlock(CameraImage()));
    const auto *p = reinterpret_cast<const unsigned char *>(jpeg.constData());
    const qint64 length = JpegHeaderLength(p, size_t(jpeg.size()));
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    EXPECT_EQ(length, sos + 2 + 8);
    EXPECT_EQ(JpegHeaderLength(p, size_t(sos)), -1); // cut inside the segments: read on
    EXPECT_EQ(JpegHeaderLength(reinterpret_cast<const unsigned char *>("GIF89a"), 6), 0);
}

TEST(PhotoMeta, FilesAreReadFromTheirHeaderAndOthersAreLeftAlone)
{
    QTemporaryDir dir;
    const QString jpeg = dir.path() + QStringLiteral("/a.jpg");
    // A megabyte of scan after the header is never read.
    WriteTestFile(jpeg, JpegWithExif(TiffBlock(CameraImage(), CameraPhoto())) + QByteArray(1 << 20, '\x55'));
    EXPECT_EQ(ReadPhotoFile(jpeg).model, "Canon EOS 5D Mark IV");
    const QString tiff = dir.path() + QStringLiteral("/b.tif");
    WriteTestFile(tiff, TiffBlock(CameraImage(), CameraPhoto()));
    EXPECT_EQ(ReadPhotoFile(tiff).iso, 400);
    const QString text = dir.path() + QStringLiteral("/c.jpg");
    WriteTestFile(text, "not a picture at all");
    EXPECT_FALSE(ReadPhotoFile(text).read);
    EXPECT_FALSE(ReadPhotoFile(dir.path()).read);
    EXPECT_FALSE(ReadPhotoFile(dir.path() + QStringLiteral("/missing.jpg")).read);
    const QString fifo = dir.path() + QStringLiteral("/pipe.jpg");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(ReadPhotoFile(fifo).read); // never waits for a writer
}

TEST(VideoFacts, MovieHeadersOfBothVersions)
{
    // 2020-05-06 07:08:09 UTC in seconds since 1904.
    const quint64 created = 1588748889ULL + 2082844800ULL;
    const VideoFacts v0 = ParseMovieHeader(MovieHeader(0, created, 600, 600 * 95 + 300));
    ASSERT_TRUE(v0.read);
    EXPECT_EQ(v0.created, QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9), QTimeZone::utc()));
    EXPECT_EQ(v0.durationMs, 95500);
    const VideoFacts v1 = ParseMovieHeader(MovieHeader(1, created, 90000, 90000ULL * 3600 * 30));
    ASSERT_TRUE(v1.read);
    EXPECT_EQ(v1.created, v0.created);
    EXPECT_EQ(v1.durationMs, 3600LL * 30 * 1000);
    // Unknown duration, no creation time, a scale of 0, an unknown version, a short body.
    const VideoFacts unknown = ParseMovieHeader(MovieHeader(0, 0, 600, 0xFFFFFFFFULL));
    EXPECT_TRUE(unknown.read);
    EXPECT_FALSE(unknown.created.isValid());
    EXPECT_FALSE(unknown.durationMs);
    EXPECT_FALSE(ParseMovieHeader(MovieHeader(0, created, 0, 100)).read);
    EXPECT_FALSE(ParseMovieHeader(MovieHeader(2, created, 600, 100)).read);
    EXPECT_FALSE(ParseMovieHeader(MovieHeader(1, created, 600, 100).left(28)).read);
}

TEST(VideoFacts, FilesWithTheMovieBoxFirstOrLastAndBrokenBoxes)
{
    QTemporaryDir dir;
    const QByteArray body = MovieHeader(0, 3000000000ULL, 1000, 12345);
    for (bool last : {false, true}) {
        const QString path = dir.path() + (last ? QStringLiteral("/last.mov") : QStringLiteral("/first.mp4"));
        WriteTestFile(path, Mp4File(body, last));
        EXPECT_EQ(ReadVideoFile(path).durationMs, 12345) << last;
    }
    // A box that claims more than the file holds ends the walk.
    QByteArray broken = Mp4File(body, true);
    broken[28 + 3] = '\x7F'; // the size of mdat, after the 28-byte ftyp
    broken[28] = '\x7F';
    const QString path = dir.path() + QStringLiteral("/broken.mp4");
    WriteTestFile(path, broken);
    EXPECT_FALSE(ReadVideoFile(path).read);
}

TEST(AudioFacts, XingHeaderGivesTheFramesOfAVariableStream)
{
    // 1000 frames of 1152 samples at 44.1 kHz: 26.122 s; 300,000 bytes in that time is an
    // average of 91.9 kbit/s.
    const AudioFacts vbr = Mp3AudioFacts(Mp3Stream(4, 1000, 300000), 300000);
    ASSERT_TRUE(vbr.read);
    EXPECT_EQ(vbr.durationMs, 26122);
    EXPECT_EQ(vbr.bitrate, 92);
    EXPECT_EQ(vbr.sampleRate, 44100);
    EXPECT_EQ(vbr.channels, 2);
    // Without one the stream is constant: its bytes at the header's rate.
    const QByteArray cbr = Mp3Stream(100, 0, 0);
    const AudioFacts c = Mp3AudioFacts(cbr, cbr.size());
    EXPECT_EQ(c.bitrate, 128);
    EXPECT_EQ(c.durationMs, qint64(cbr.size()) * 8 / 128);
    // A VBRI header (the Fraunhofer encoder's) 32 bytes after the frame header.
    QByteArray vbri = Mp3Stream(3, 0, 0);
    QByteArray counts("VBRI\x00\x01\x00\x00\x00\x4B", 10);
    PutBig32(counts, 250000);
    PutBig32(counts, 2000);
    vbri.replace(4 + 32, counts.size(), counts);
    const AudioFacts v = Mp3AudioFacts(vbri, 250000);
    EXPECT_EQ(v.durationMs, 52244); // 2000 * 1152 / 44100 s
    EXPECT_EQ(v.bitrate, 38);
    EXPECT_FALSE(Mp3AudioFacts(QByteArray(4096, 'x'), 4096).read);
}

TEST(AudioFacts, Mp3FileSkipsItsTags)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/a.mp3");
    // A 100-byte ID3v2 tag in front, an ID3v1 tag behind.
    QByteArray tag("ID3\x03\x00\x00\x00\x00\x00\x64", 10);
    tag.append(QByteArray(100, '\0'));
    const QByteArray stream = Mp3Stream(50, 0, 0);
    WriteTestFile(path, tag + stream + "TAG" + QByteArray(125, ' '));
    const AudioFacts f = ReadMp3Audio(path);
    EXPECT_EQ(f.durationMs, qint64(stream.size()) * 8 / 128);
}

TEST(FileFacts, TimesSizeFolderAndExtension)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Holiday 2020/img.JPG");
    WriteTestFile(path, QByteArray(1234, 'a'));
    const struct timeval times[2] = {{1500000000, 0}, {1600000000, 500000}};
    ASSERT_EQ(::utimes(path.toLocal8Bit().constData(), times), 0);
    const FileFacts f = ReadFileFacts(path);
    ASSERT_TRUE(f.read);
    EXPECT_EQ(f.modified.toMSecsSinceEpoch(), 1600000000500LL);
    EXPECT_EQ(f.accessed.toMSecsSinceEpoch(), 1500000000000LL);
    EXPECT_TRUE(f.changed.isValid());
    EXPECT_EQ(f.size, 1234);
    EXPECT_EQ(f.folder, "Holiday 2020");
    EXPECT_EQ(f.extension, "JPG");
    const FileFacts missing = ReadFileFacts(dir.path() + QStringLiteral("/none.txt"));
    EXPECT_FALSE(missing.read);
    EXPECT_EQ(missing.extension, "txt");
}

TEST(MetaValues, FormatsOfEachKind)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QDateTime t(QDate(2021, 7, 14), QTime(16, 5, 9, 270));
    EXPECT_EQ(FormatMetaValue(t, u"", en), "2021-07-14 16.05.09");
    EXPECT_EQ(FormatMetaValue(t, u"yyyyMMdd-HHmmsszzz", en), "20210714-160509270");
    EXPECT_EQ(FormatMetaValue(t, u"d MMM yyyy", en), "14 Jul 2021");
    EXPECT_EQ(FormatMetaValue(MetaDuration{3723400}, u"", en), "62.03");
    EXPECT_EQ(FormatMetaValue(MetaDuration{3723400}, u"mm.ss", en), "62.03");
    EXPECT_EQ(FormatMetaValue(MetaDuration{3723400}, u"h.mm.ss", en), "1.02.03");
    EXPECT_EQ(FormatMetaValue(MetaDuration{65000}, u"mm.ss", en), "01.05");
    EXPECT_EQ(FormatMetaValue(qint64(7), u"3", en), "007");
    EXPECT_EQ(FormatMetaValue(QStringLiteral("7"), u"2", en), "07");
    EXPECT_EQ(FormatMetaValue(QStringLiteral("Live"), u"2", en), "Live");
    EXPECT_EQ(FormatMetaValue(4.26, u"1", en), "4.3");
    EXPECT_EQ(FormatMetaValue(50.0, u"", en), "50");
}

} // namespace

namespace {

TEST(AudioTags, FlacTagsAndStreamThroughTagLibAndMp3ThroughOurOwnCode)
{
    QTemporaryDir dir;
    const QString flac = dir.path() + QStringLiteral("/song.flac");
    WriteTestFile(flac, FlacFile(185, {QStringLiteral("ARTIST=Nina Simone"), QStringLiteral("ALBUMARTIST=Various"),
                                       QStringLiteral("TITLE=Sinnerman"), QStringLiteral("TRACKNUMBER=4/12"),
                                       QStringLiteral("DISCNUMBER=2"), QStringLiteral("DATE=1965-06-01"),
                                       QStringLiteral("GENRE=Jazz")}));
    const MetaFacts f = ReadMetaFacts(flac, SourceBit(MetaSource::Tag) | SourceBit(MetaSource::Audio));
    ASSERT_TRUE(f.tags && f.tags->read);
    EXPECT_EQ(f.tags->artist, QStringLiteral("Nina Simone"));
    EXPECT_EQ(f.tags->albumArtist, QStringLiteral("Various"));
    EXPECT_EQ(f.tags->track, QStringLiteral("4"));
    EXPECT_EQ(f.tags->disc, QStringLiteral("2"));
    EXPECT_EQ(f.tags->year, QStringLiteral("1965"));
    ASSERT_TRUE(f.audio && f.audio->durationMs);
    EXPECT_EQ(*f.audio->durationMs / 1000, 185);
    EXPECT_EQ(f.audio->sampleRate, 44100);
    EXPECT_EQ(f.audio->channels, 2);
    // Bytes that are no FLAC under a FLAC name give nothing.
    const QString fake = dir.path() + QStringLiteral("/fake.flac");
    WriteTestFile(fake, QByteArray(300, 'z'));
    EXPECT_FALSE(ReadMetaFacts(fake, SourceBit(MetaSource::Tag)).tags->read);
    // An MP3's tags come from the ID3 code: the ID3v1 record here.
    const QString mp3 = dir.path() + QStringLiteral("/a.mp3");
    QByteArray v1("TAG", 3);
    v1.append(QByteArray("Title").leftJustified(30, '\0')).append(QByteArray("Artist").leftJustified(30, '\0'));
    v1.append(QByteArray(30 + 4 + 28, '\0')).append('\0').append(char(7)).append(char(17));
    WriteTestFile(mp3, Mp3Stream(20, 0, 0) + v1);
    const MetaFacts m = ReadMetaFacts(mp3, SourceBit(MetaSource::Tag) | SourceBit(MetaSource::Audio));
    EXPECT_EQ(m.tags->artist, QStringLiteral("Artist"));
    EXPECT_EQ(m.tags->track, QStringLiteral("7"));
    EXPECT_EQ(m.tags->genre, QStringLiteral("Rock"));
    EXPECT_EQ(m.audio->bitrate, 128);
}

} // namespace
