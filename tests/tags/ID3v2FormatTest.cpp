// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ID3v2Format.h"
#include "tags/ID3v2Text.h"
#include "tags/MpegFrameHeader.h"
#include "TagTestData.h"

#include <gtest/gtest.h>

using namespace ID3v2;

namespace {

QByteArray bytes(const char *p, int n)
{
    return QByteArray(p, n);
}

Tag parse(const QByteArray &baTag)
{
    Header h;
    EXPECT_TRUE(ParseHeader(baTag, h));
    return ParseTag(h, baTag.mid(kHeaderSize, h.size));
}

} // namespace

TEST(ID3v2FormatTest, SizeFields)
{
    EXPECT_EQ(ReadSyncsafe("\x00\x00\x02\x01"), 257u);
    QByteArray b(4, '\0');
    WriteSize32(b, 0, 70000);
    EXPECT_EQ(b, bytes("\x00\x01\x11\x70", 4));
    WriteSyncsafe(b, 0, 257);
    EXPECT_EQ(b, bytes("\x00\x00\x02\x01", 4));
    EXPECT_EQ(RemoveUnsynchronisation(bytes("\xFF\x00\xFE\xFF\x00\x00\xFF", 7)), bytes("\xFF\xFE\xFF\x00\xFF", 5));
}

TEST(ID3v2FormatTest, FrameTextByEncoding)
{
    struct Case { const char *id; QByteArray content; QString text; };
    const Case cases[] = {
        {"TIT2", bytes("\0Title", 6), QStringLiteral("Title")},
        {"TIT2", bytes("\0abc\0", 5), QStringLiteral("abc")},       // a terminator ends the text
        {"TPE1", bytes("\0a\0b", 4), QStringLiteral("b")},          // after the last terminator
        {"COMM", bytes("\0eng\0Note", 9), QStringLiteral("Note")},
        {"COMM", bytes("\0\0nt\0Note", 9), QStringLiteral("Note")},
        {"COMM", bytes("\0en", 3), QString()},
        {"WOAF", QByteArray("http://x"), QStringLiteral("http://x")},
        {"WXXX", bytes("\x01\xFF\xFE\x64\x00\x00\x00http://u", 15), QStringLiteral("http://u")},
        {"TIT2", bytes("\x01\xFF\xFE\x48\x00\x69\x00", 7), QStringLiteral("Hi")},
        {"TIT2", bytes("\x01\xFE\xFF\x00\x48\x00\x69\x00\x00", 9), QStringLiteral("Hi")},
        {"TIT2", bytes("\x02\x00\x48\x00\xE9", 5), QStringLiteral("H\u00e9")},
        {"TIT2", QByteArray("\x03h\xC3\xA4st"), QStringLiteral("h\u00e4st")},
        {"COMM", bytes("\x01" "eng\xFF\xFE\x00\x00\xFF\xFE\x78\x00", 12), QStringLiteral("x")},
        {"TIT2", bytes("\x01\xFF\xFE\x00\x01\x00", 6), QString(QChar(0x100))}, // 0x00 0x01 is no terminator
        {"PCNT", bytes("\x00\x00\x01\x00", 4), QStringLiteral("256")},
        {"PRIV", bytes("owner\0data", 10), QStringLiteral("data")},
        {"TIT2", QByteArray(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FrameText(QLatin1String(c.id), c.content), c.text) << c.id << " " << c.content.toHex().constData();
}

TEST(ID3v2FormatTest, RenderedContentKeepsLatin1BytesAndFallsBackToUtf16)
{
    EXPECT_EQ(RenderContent(QStringLiteral("TIT2"), QStringLiteral("Caf\u00e9")), bytes("\0Caf\xE9", 5));
    EXPECT_EQ(RenderContent(QStringLiteral("COMM"), QString(QChar(0)) + QStringLiteral("nt") + QChar(0) + QStringLiteral("x")),
              bytes("\x00\x00\x6E\x74\x00x", 6));
    EXPECT_EQ(RenderContent(QStringLiteral("TIT2"), QStringLiteral("\u65e5")), bytes("\x01\xFF\xFE\xE5\x65", 5));
    const QByteArray comm = RenderContent(QStringLiteral("COMM"), QString(QChar(0)) + QStringLiteral("nt") + QChar(0) + QStringLiteral("\u65e5"));
    EXPECT_EQ(comm, bytes("\x01\x00nt\x00\x00\xFF\xFE\xE5\x65", 10));
    EXPECT_EQ(FrameText(QStringLiteral("COMM"), comm), QStringLiteral("\u65e5"));
    EXPECT_EQ(RenderContent(QStringLiteral("WOAR"), QStringLiteral("http://a")), QByteArray("http://a"));
    EXPECT_EQ(RenderContent(QStringLiteral("PCNT"), QStringLiteral("258")), bytes("\0\0\x01\x02", 4));
    const QByteArray frame = RenderFrame(QStringLiteral("TIT2"), QByteArray(70000, 'a'));
    EXPECT_EQ(frame.left(10), bytes("TIT2\x00\x01\x11\x70\x00\x00", 10));
}

TEST(ID3v2FormatTest, Version24ReadsSyncsafeSizesUnsynchronisationAndDataLength)
{
    const QByteArray big = '\0' + QByteArray(200, 'b');
    QByteArray unsync = bytes("\x01\xFF\x00\xFE\x48\x00\x69\x00", 8);  // FF FE stored as FF 00 FE
    QByteArray dli = bytes("\x00\x00\x00\x03" "\x00" "ab", 7);
    const Tag tag = parse(TestTag(4, TestFrame("TIT2", big, 4) + TestFrame("TPE1", unsync, 4, 0x0002)
                                           + TestFrame("TALB", dli, 4, 0x0001), 20));
    ASSERT_EQ(tag.frames.size(), 3);
    EXPECT_EQ(tag.frames[0].text, QString(200, QLatin1Char('b')));
    EXPECT_EQ(tag.frames[1].text, QStringLiteral("Hi"));
    EXPECT_EQ(tag.frames[1].content, bytes("\x01\xFF\xFE\x48\x00\x69\x00", 7));
    EXPECT_EQ(tag.frames[2].content, bytes("\0ab", 3));
    EXPECT_TRUE(tag.unwritable.isEmpty());
}

TEST(ID3v2FormatTest, Version24WithPlainSizesIsRecovered)
{
    const QByteArray big = '\0' + QByteArray(300, 'p');
    const Tag tag = parse(TestTag(4, TestFrame("APIC", big, 3) + TestFrame("TIT2", QByteArray("\0T", 2), 3)));
    ASSERT_EQ(tag.frames.size(), 2);
    EXPECT_EQ(tag.frames[1].text, QStringLiteral("T"));
}

TEST(ID3v2FormatTest, Version23TagUnsynchronisationAndExtendedHeaders)
{
    const QByteArray frame = TestFrame("TIT2", bytes("\x01\xFF\xFE\x41\x00", 5));
    QByteArray unsynced = frame;
    unsynced.replace(QByteArray("\xFF\xFE"), QByteArray("\xFF\x00\xFE", 3));
    EXPECT_EQ(parse(TestTag(3, unsynced, 0, 0x80)).frames.value(0).text, QStringLiteral("A"));

    const QByteArray ext3 = bytes("\x00\x00\x00\x06\x00\x00\x00\x00\x00\x00", 10);
    EXPECT_EQ(parse(TestTag(3, ext3 + frame, 0, 0x40)).frames.value(0).text, QStringLiteral("A"));
    const QByteArray ext4 = bytes("\x00\x00\x00\x06\x01\x00", 6);
    EXPECT_EQ(parse(TestTag(4, ext4 + frame, 0, 0x40)).frames.value(0).text, QStringLiteral("A"));
    // The flag set without an extended header: the frames start right after the header.
    EXPECT_EQ(parse(TestTag(4, frame, 0, 0x40)).frames.value(0).text, QStringLiteral("A"));
}

TEST(ID3v2FormatTest, Version22FramesBecomeTheirVersion23Forms)
{
    QByteArray frames = QByteArray("TT2\x00\x00\x06\x00Title", 12);
    frames += QByteArray("PIC\x00\x00\x09\x00PNG\x03\x00\x89PN", 15);
    const Tag tag = parse(TestTag(2, frames, 10));
    ASSERT_EQ(tag.frames.size(), 2);
    EXPECT_EQ(tag.frames[0].id, QStringLiteral("TIT2"));
    EXPECT_EQ(tag.frames[0].text, QStringLiteral("Title"));
    EXPECT_EQ(tag.frames[1].id, QStringLiteral("APIC"));
    EXPECT_EQ(tag.frames[1].content, bytes("\x00image/png\x00\x03\x00\x89PN", 16));
    EXPECT_TRUE(tag.unwritable.isEmpty());

    EXPECT_FALSE(parse(TestTag(2, QByteArray("CRM\x00\x00\x02\x00x", 9))).unwritable.isEmpty());
}

TEST(ID3v2FormatTest, OnlyEncryptedFramesMakeTheTagUnwritable)
{
    const Tag encrypted3 = parse(TestTag(3, TestFrame("APIC", QByteArray(12, 'z'), 3, 0x0040)));
    EXPECT_TRUE(encrypted3.unwritable.contains(QStringLiteral("holds an encrypted frame (APIC)")))
        << encrypted3.unwritable.toStdString();
    EXPECT_FALSE(parse(TestTag(4, TestFrame("APIC", QByteArray(12, 'z'), 4, 0x0004))).unwritable.isEmpty());
    EXPECT_TRUE(parse(TestTag(4, TestFrame("TENC", QByteArray(1, '\0'), 4, 0x0001))).unwritable.isEmpty());
    EXPECT_TRUE(parse(TestTag(3, TestFrame("TALB", qCompress(QByteArray("\0Album")), 3, 0x0080))).unwritable.isEmpty());
}

// qCompress gives the decompressed size as four big-endian bytes, then the zlib data:
// the layout of a compressed version-2.3 frame.
TEST(ID3v2FormatTest, CompressedFramesAreReadAndKeptAsTheyWere)
{
    const QByteArray album("\0Album of the year", 19);
    const QByteArray packed = qCompress(album);
    // Version 2.3: kept byte for byte, with its compression and grouping flags.
    const QByteArray grouped = packed.left(4) + '\x07' + packed.mid(4);
    const Tag v3 = parse(TestTag(3, TestFrame("TALB", packed, 3, 0x0080) + TestFrame("TIT2", grouped, 3, 0x00A0)));
    ASSERT_EQ(v3.frames.size(), 2);
    EXPECT_EQ(v3.frames[0].text, QStringLiteral("Album of the year"));
    EXPECT_EQ(v3.frames[0].content, packed);
    EXPECT_EQ(v3.frames[0].flags, 0x0080);
    EXPECT_EQ(v3.frames[1].text, QStringLiteral("Album of the year"));
    EXPECT_EQ(RenderFrame(v3.frames[1].id, v3.frames[1].content, v3.frames[1].flags),
              TestFrame("TIT2", grouped, 3, 0x00A0));

    // Version 2.4: group byte, syncsafe data length, zlib data; tag-alter status bit.
    QByteArray data24("\x07", 1);
    data24 += bytes("\x00\x00\x00\x13", 4) + packed.mid(4);
    const Tag v4 = parse(TestTag(4, TestFrame("TALB", data24, 4, 0x4049)));
    ASSERT_EQ(v4.frames.size(), 1);
    EXPECT_EQ(v4.frames[0].text, QStringLiteral("Album of the year"));
    EXPECT_EQ(v4.frames[0].content, grouped);
    EXPECT_EQ(v4.frames[0].flags, 0x80A0);

    // Damaged data and a declared size beyond the limit: no text, the bytes kept.
    QByteArray damaged = packed;
    damaged[8] = char(damaged[8] ^ 0x55);
    QByteArray huge = packed;
    huge[0] = char(0x7F);
    for (const QByteArray &content : {damaged, huge}) {
        const Tag t = parse(TestTag(3, TestFrame("TALB", content, 3, 0x0080)));
        ASSERT_EQ(t.frames.size(), 1);
        EXPECT_EQ(t.frames[0].text, QString());
        EXPECT_EQ(t.frames[0].content, content);
        EXPECT_TRUE(t.unwritable.isEmpty());
    }
}

TEST(ID3v2FormatTest, Version24ContentBecomesVersion23WithoutLoss)
{
    const QByteArray frames = TestFrame("TPE1", bytes("\x03piman\0jzig\0", 12), 4)
        + TestFrame("TDRC", bytes("\x03" "2004-05-06T10:20", 17), 4)
        + TestFrame("COMM", bytes("\x00" "engdesc\0first\0second", 21), 4)
        + TestFrame("TXXX", bytes("\x00key\0a\0b", 8), 4);
    const Tag tag = parse(TestTag(4, frames));
    QStringList seen;
    for (const Frame &f : tag.frames)
        seen << f.id + QLatin1Char('=') + QString(f.text).replace(QChar(0), QLatin1Char('|'));
    EXPECT_EQ(seen, QStringList({"TPE1=piman/jzig", "TYER=2004", "TDAT=0605", "TIME=1020", "COMM=first/second",
                                 "TXXX=a/b"}));
    EXPECT_EQ(tag.frames[0].content, bytes("\0piman/jzig", 11));
    EXPECT_EQ(tag.frames[4].content, bytes("\0engdesc\0first/second", 21));
    EXPECT_EQ(tag.frames[5].content, bytes("\0key\0a/b", 8));

    // A date the three frames cannot hold whole, or a tag with a year of its own, keeps TDRC.
    for (const QByteArray &frames2 : {TestFrame("TDRC", bytes("\x00" "2004-05", 8), 4),
                                      TestFrame("TDRC", bytes("\x00" "2004-05-06T10:20:30", 20), 4),
                                      TestFrame("TYER", bytes("\x00" "1999", 5), 4) + TestFrame("TDRC", bytes("\x00" "2004", 5), 4)}) {
        const Tag t = parse(TestTag(4, frames2));
        EXPECT_EQ(t.frames.last().id, QStringLiteral("TDRC"));
    }
    // Version 2.3 content stays as it is.
    EXPECT_EQ(parse(TestTag(3, TestFrame("TPE1", bytes("\0a\0b", 4)))).frames[0].content, bytes("\0a\0b", 4));
}

TEST(ID3v2FormatTest, AFrameWithAnInvalidIdentifierIsSkippedWhenAFrameOrPaddingFollows)
{
    const QByteArray title = TestFrame("TIT2", bytes("\0T", 2));
    const QByteArray junk = TestFrame("TIT2", bytes("\0junk", 5)).replace(0, 4, "xyz1");
    const QByteArray album = TestFrame("TALB", bytes("\0Album", 6));
    const Tag skipped = parse(TestTag(3, title + junk + album, 20));
    ASSERT_EQ(skipped.frames.size(), 2);
    EXPECT_EQ(skipped.frames[1].text, QStringLiteral("Album"));
    EXPECT_TRUE(skipped.unwritable.isEmpty());
    EXPECT_EQ(skipped.framesEnd, title.size() + junk.size() + album.size());

    const Tag padded = parse(TestTag(3, title + junk, 20));
    EXPECT_EQ(padded.frames.size(), 1);
    EXPECT_TRUE(padded.unwritable.isEmpty());
    EXPECT_EQ(padded.framesEnd, title.size() + junk.size());

    const Tag stuck = parse(TestTag(3, title + junk + QByteArray("more bytes that are no frame"), 20));
    EXPECT_EQ(stuck.frames.size(), 1);
    EXPECT_TRUE(stuck.unwritable.contains(QStringLiteral("xyz1"))) << stuck.unwritable.toStdString();
}

TEST(ID3v2FormatTest, SizeBytesThatAreNotSyncsafeAreReadPlainWhenOnlyThatWalksTheFrames)
{
    const QByteArray frames = TestFrame("TIT2", bytes("\0Title", 6)) + TestFrame("TALB", bytes("\0Album of the year", 19));
    QByteArray tag = TestTag(3, frames, 160 - frames.size());
    tag.replace(6, 4, bytes("\x00\x00\x00\xA0", 4)); // 160 as a plain number, 32 masked
    Header h;
    ASSERT_TRUE(ParseHeader(tag, h));
    EXPECT_FALSE(h.sizeBytesValid);
    EXPECT_EQ(h.size, 32u);
    EXPECT_EQ(TagSize(h, tag.mid(kHeaderSize)), 160u);
    h.size = 160;
    EXPECT_EQ(ParseTag(h, tag.mid(kHeaderSize, 160)).frames.size(), 2);
    // When the masked reading walks to its end, it stays.
    QByteArray small = TestTag(3, TestFrame("TIT2", bytes("\0Title", 6)), 16) + QByteArray(200, 'x');
    small.replace(6, 4, bytes("\x00\x00\x80\x20", 4));
    ASSERT_TRUE(ParseHeader(small, h));
    EXPECT_EQ(TagSize(h, small.mid(kHeaderSize)), 32u);
}

TEST(ID3v2FormatTest, TheExtentEndsWhereFramesAndZeroPaddingEnd)
{
    const QByteArray frames = TestFrame("TIT2", bytes("\0Title", 6));
    const auto extent = [](const QByteArray &tag, qsizetype framesEnd) {
        Header h;
        ParseHeader(tag, h);
        return MeasureExtent(h, tag.mid(kHeaderSize), framesEnd);
    };
    // All tag: frames, then zeros to the declared end.
    Extent e = extent(TestTag(3, frames, 30) + TestAudio(500), frames.size());
    EXPECT_EQ(e.end, kHeaderSize + frames.size() + 30);
    EXPECT_TRUE(e.wholeArea);
    // Audio inside the declared area: the tag ends where the zeros stop.
    QByteArray intoAudio = TestTag(3, frames, 5) + TestAudio(500);
    intoAudio.replace(6, 4, TestTagHeader(3, quint32(frames.size() + 300)).mid(6));
    e = extent(intoAudio, frames.size());
    EXPECT_EQ(e.end, kHeaderSize + frames.size() + 5);
    EXPECT_FALSE(e.wholeArea);
    // A size past the end of the file: only what the file holds.
    const QByteArray cut = TestTag(3, frames, 800).left(200);
    e = extent(cut, frames.size());
    EXPECT_EQ(e.end, 200);
    EXPECT_FALSE(e.wholeArea);
    // A footer in its place belongs to the tag.
    const QByteArray withFooter = TestTag(4, TestFrame("TIT2", bytes("\0Title", 6), 4), 0, 0x10);
    QByteArray footer = withFooter.left(kHeaderSize);
    footer.replace(0, 3, "3DI");
    e = extent(withFooter + footer + TestAudio(100), frames.size());
    EXPECT_EQ(e.end, withFooter.size() + kHeaderSize);
    EXPECT_TRUE(e.wholeArea);
}

TEST(ID3v2FormatTest, MpegFrameHeaders)
{
    EXPECT_EQ(Mpeg::FrameLength("\xFF\xFB\x90\x64"), 417); // MPEG-1 layer III, 128 kbit/s, 44.1 kHz
    EXPECT_EQ(Mpeg::FrameLength("\xFF\xFB\x92\x64"), 418); // padded
    EXPECT_EQ(Mpeg::FrameLength("\xFF\xF3\x80\x00"), 208); // MPEG-2 layer III, 64 kbit/s, 22.05 kHz
    for (const char *bad : {"\xFF\xFB\xF0\x64", "\xFF\xFB\x0C\x64", "\xFF\xEB\x90\x64", "\xFF\xF9\x90\x64",
                            "\xFE\xFB\x90\x64", "\xFF\xFB\x00\x64"})
        EXPECT_EQ(Mpeg::FrameLength(bad), 0) << bad;
}

TEST(ID3v2FormatTest, Utf8AndUtf16BigEndianBecomeVersion23Encodings)
{
    EXPECT_EQ(ID3v2Text::ToVersion3(QStringLiteral("TIT2"), QByteArray("\x03h\xC3\xA4st")), bytes("\0h\xE4st", 5));
    EXPECT_EQ(ID3v2Text::ToVersion3(QStringLiteral("TIT2"), QByteArray("\x03\xE6\x97\xA5")), bytes("\x01\xFF\xFE\xE5\x65", 5));
    EXPECT_EQ(ID3v2Text::ToVersion3(QStringLiteral("COMM"), QByteArray("\x03" "eng" "d\0t", 7)), bytes("\0engd\0t", 7));
    EXPECT_EQ(ID3v2Text::ToVersion3(QStringLiteral("APIC"), bytes("\x03image/png\0\x03\xC3\xA4\0\x89PNG", 19)),
              bytes("\0image/png\0\x03\xE4\0\x89PNG", 18));
    EXPECT_EQ(ID3v2Text::ToVersion3(QStringLiteral("PRIV"), QByteArray("\x03xyz")), QByteArray("\x03xyz"));
}

TEST(ID3v2FormatTest, HostileInputStaysInsideTheBytes)
{
    // Sizes that run past the tag, garbage identifiers, a tag cut in the middle of a frame.
    const QByteArray frame = TestFrame("TIT2", QByteArray("\0abc", 4));
    QByteArray huge = frame;
    huge[4] = '\x7F';
    const QByteArray inputs[] = {
        TestTag(3, huge), TestTag(4, huge), TestTag(3, frame + "\x01\x02garbage!!!!"),
        TestTag(3, frame).left(15), TestTag(2, QByteArray("TT2\xFF\xFF\xFF", 6)),
        TestTag(3, bytes("\x7F\xFF\xFF\xFF", 4), 0, 0x40), TestTag(4, bytes("\x7F\x7F\x7F\x7F", 4), 0, 0x40),
    };
    for (const QByteArray &input : inputs) {
        Header h;
        ASSERT_TRUE(ParseHeader(input, h));
        const Tag tag = ParseTag(h, input.mid(kHeaderSize));
        EXPECT_LE(tag.frames.size(), 1);
    }
}
