// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RoundTrip
{
    const char *label;
    QByteArray bytes;
};

class FileNamesRoundTrip : public testing::TestWithParam<RoundTrip>
{};

// Every byte string maps to text and back to exactly the same bytes.
TEST_P(FileNamesRoundTrip, KeepsEveryByte)
{
    const QByteArray &bytes = GetParam().bytes;
    EXPECT_EQ(EncodeFileName(DecodeFileName(bytes)), bytes);
    QByteArray line("x\t");
    AppendEncodedFileName(line, DecodeFileName(bytes));
    EXPECT_EQ(line, "x\t" + bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNamesRoundTrip,
    testing::Values(RoundTrip{"ascii", "holiday.jpg"}, RoundTrip{"utf8", "caf\xC3\xA9 \xE6\x97\xA5.txt"},
                    RoundTrip{"latin1", "caf\xE9.txt"}, RoundTrip{"onlyInvalid", "\xFF\xFE\x80"},
                    RoundTrip{"truncatedSequence", "a\xE6\x97"}, RoundTrip{"overlongSlash", "\xC0\xAF"},
                    RoundTrip{"encodedSurrogate", "\xED\xA0\x80"}, RoundTrip{"aboveUnicode", "\xF4\x90\x80\x80"},
                    RoundTrip{"emoji", "\xF0\x9F\x8E\xB5.mp3"}, RoundTrip{"empty", ""},
                    RoundTrip{"escapeLookalike", "\xED\xB2\x80"},
                    RoundTrip{"utf8Edges", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
                    RoundTrip{"pairAndByte", "\xF0\x9F\x8E\xB5\xE9"}),
    [](const testing::TestParamInfo<RoundTrip> &info) { return std::string(info.param.label); });

TEST(FileNames, DecodesValidUtf8AsText)
{
    EXPECT_EQ(DecodeFileName(QByteArray("caf\xC3\xA9.txt")), QStringLiteral("caf\u00e9.txt"));
    EXPECT_FALSE(HasEscapedBytes(DecodeFileName(QByteArray("caf\xC3\xA9.txt"))));
}

// Each byte string decodes to these UTF-16 units: valid sequences to their code points
// (a byte order mark, even at the start, and noncharacters included), every byte of an invalid one escaped.
TEST(FileNames, DecodesEachSequenceByTheUtf8Rules)
{
    const struct
    {
        QByteArray bytes;
        std::vector<char16_t> units;
    } cases[] = {
        {"\xEF\xBB\xBF" "a", {0xFEFF, 'a'}}, // a byte order mark starts the name and stays
        {"a\xEF\xBB\xBF", {'a', 0xFEFF}},
        {"\xEF\xBF\xBF\xEF\xBF\xBE", {0xFFFF, 0xFFFE}},
        {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
        {"\xC3\xA9\xE0\x80\xAF", {0xE9, 0xDCE0, 0xDC80, 0xDCAF}},
        {"\xED\xA0\x80\xC3\xA9", {0xDCED, 0xDCA0, 0xDC80, 0xE9}},
        {"\xF4\x90\x80\x80", {0xDCF4, 0xDC90, 0xDC80, 0xDC80}},
        {"\xF8\x88\x80\x80\x80", {0xDCF8, 0xDC88, 0xDC80, 0xDC80, 0xDC80}},
        {"\xC3\xA9\xC3", {0xE9, 0xDCC3}},
        {"\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeFileName(c.bytes), QString(reinterpret_cast<const QChar *>(c.units.data()), qsizetype(c.units.size())))
            << c.bytes.toHex().constData();
}

TEST(FileNames, EscapesInvalidBytesAsLoneSurrogates)
{
    const QString name = DecodeFileName(QByteArray("caf\xE9.txt"));
    ASSERT_EQ(name.size(), 8);
    EXPECT_EQ(name.at(3).unicode(), 0xDCE9);
    EXPECT_TRUE(HasEscapedBytes(name));
    EXPECT_EQ(ShownFileName(name), QStringLiteral("caf\ufffd.txt"));
}

TEST(FileNames, TypedTextEncodesAsUtf8)
{
    EXPECT_EQ(EncodeFileName(u"n_caf\u00e9"), QByteArray("n_caf\xC3\xA9"));
    // A lone surrogate that no name decodes to cannot become a byte of its own.
    EXPECT_EQ(EncodeFileName(QString(QChar(0xD800))), QByteArray("\xEF\xBF\xBD"));
    QByteArray appended;
    AppendEncodedFileName(appended, QString(QChar(0xD800)) + QStringLiteral("a\u00e9"));
    EXPECT_EQ(appended, QByteArray("\xEF\xBF\xBD" "a\xC3\xA9"));
}

TEST(FileNames, KeptPartsOfANameKeepTheirBytes)
{
    // A prefix added to a name with an invalid byte keeps that byte on disk.
    const QString name = DecodeFileName(QByteArray("caf\xE9.txt"));
    EXPECT_EQ(EncodeFileName(QStringLiteral("n_") + name), QByteArray("n_caf\xE9.txt"));
}

} // namespace
