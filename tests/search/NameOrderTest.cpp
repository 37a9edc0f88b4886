// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/NameOrder.h"

#include <QStringList>

#include <numeric>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

QStringList sorted(QStringList names, const NameOrder &order)
{
    std::vector<QString> items(names.begin(), names.end());
    order.sort(items, [](const QString &s) { return s; });
    return QStringList(items.begin(), items.end());
}

const QLocale English(QLocale::English, QLocale::UnitedStates);

} // namespace

TEST(NameOrder, NumbersByValueWithoutRegardToCaseInTheLocalesCollation)
{
    struct Case
    {
        const char *what;
        QLocale locale;
        QStringList in;
        QStringList out;
    };
    const QList<Case> cases = {
        {"digit runs by value", English, {"a10", "a2", "a1"}, {"a1", "a2", "a10"}},
        {"case does not count", English, {"b1", "B0", "a9", "A10"}, {"a9", "A10", "B0", "b1"}},
        {"accented letters among their base letters", English,
         {"Zeta", "Ångström", "B1", "a10", "a2"}, {"a2", "a10", "Ångström", "B1", "Zeta"}},
        {"the locale's alphabet", QLocale(QLocale::Swedish, QLocale::Sweden),
         {"Zeta", "Ångström", "B1"}, {"B1", "Zeta", "Ångström"}},
        {"leading dots and digits come first", English,
         {"b", ".b10", ".b9", "10 x", "9 x"}, {".b9", ".b10", "9 x", "10 x", "b"}},
        {"numbers in the middle and leading zeros", English,
         {"doc_10.txt", "doc_2.txt", "doc_02.txt", "doc_1.txt"},
         {"doc_1.txt", "doc_02.txt", "doc_2.txt", "doc_10.txt"}},
        {"equal but for case: upper case first, always the same way", English,
         {"a.txt", "A.txt", "a.txt"}, {"A.txt", "a.txt", "a.txt"}},
        {"the C locale still sorts numbers by value", QLocale::c(), {"x10", "x9", "X1"}, {"X1", "x9", "x10"}},
    };
    for (const Case &c : cases) {
        const NameOrder order(true, c.locale);
        EXPECT_EQ(sorted(c.in, order), c.out) << c.what;
        for (qsizetype i = 0; i + 1 < c.out.size(); ++i)
            EXPECT_LE(order.compare(c.out[i], c.out[i + 1]), 0) << c.what << ": " << c.out[i].toStdString();
    }
}

TEST(NameOrder, PlainOrderComparesCharacterByCharacterWithoutRegardToCase)
{
    const NameOrder order(false, English);
    EXPECT_EQ(sorted({"a2", "a10", "B1", "a1"}, order), (QStringList{"a1", "a10", "a2", "B1"}));
    EXPECT_LT(order.compare(QStringLiteral("A"), QStringLiteral("a")), 0);
    EXPECT_EQ(order.compare(QStringLiteral("x"), QStringLiteral("x")), 0);
}

TEST(NameOrder, NamesWithEscapedBytesKeepAFixedPlace)
{
    // A name that is not UTF-8 on disk holds lone surrogates; it must sort without
    // losing or merging rows.
    const QString odd = QStringLiteral("caf") + QChar(0xDCE9);
    const NameOrder order(true, English);
    const QStringList out = sorted({odd, QStringLiteral("cafe"), QStringLiteral("b")}, order);
    EXPECT_EQ(out.size(), 3);
    EXPECT_EQ(out.first(), QStringLiteral("b"));
    EXPECT_TRUE(out.contains(odd));
    EXPECT_NE(order.compare(odd, QStringLiteral("cafe")), 0);
}

namespace {

// A collator set as the order of names sets it.
QCollator namesCollator(const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    collator.setIgnorePunctuation(false);
    return collator;
}

int sign(int v) { return (v > 0) - (v < 0); }

// Plain names of the kinds that trip an order up: every printable character, digit runs
// against each other and against punctuation, leading zeros, case, spaces.
QStringList trickyAsciiNames()
{
    QStringList names{"", "a", "A", "a1", "a01", "a001", "a1b", "a01b", "a10", "a9", "a 1", "a-1", "a_1", "a.1",
                      "a1.txt", "a1 .txt", "0", "00", "000", "007", "7", "70", "9", "10", "1 0", "1.0", "1,0",
                      "IMG_0042.JPG", "img_42.jpg", "IMG-0042.JPG", "IMG 0042.JPG", "~a", "_a", "-a", ".a", " a",
                      "a~", "a_", "a-", "a.", "a ", "ab", "a b", "a-b", "a_b", "a.b", "a'b", "a\"b", "a(b)", "a[b]",
                      "a{b}", "a@b", "a#b", "a$b", "a%b", "a^b", "a&b", "a*b", "a+b", "a=b", "a<b", "a>b", "a|b",
                      "a\\b", "a;b", "a:b", "a,b", "a!b", "a?b", "a`b", "Zeta", "zeta", "zETA", "z", "Z", "zz",
                      "12345678901234567890", "12345678901234567891", "0012345678901234567890", "2", "02", "a2b3",
                      "a2b03", "a02b3", "track 07 - intro.mp3", "Track 7 - Intro.MP3", "x.tar.gz", "x.tar", "x"};
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        names << QString(QChar(c)) << QStringLiteral("a") + QChar(c) + QStringLiteral("b")
              << QString(QChar(c)) + QStringLiteral("5");
    }
    return names;
}

} // namespace

// The order of plain names without the collator is the collator's, to the sign of
// every comparison, on tricky names and on many random ones.
TEST(NameOrder, PlainNamesCompareWithoutTheCollatorExactlyAsWithIt)
{
    for (const QLocale &locale : {English, QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        const QCollator collator = namesCollator(locale);
        const std::shared_ptr<const AsciiOrder> ascii = AsciiOrder::For(locale, collator);
        ASSERT_TRUE(ascii) << locale.name().toStdString();
        QStringList names = trickyAsciiNames();
        std::mt19937 random(7);
        const QString alphabet = QStringLiteral("aAbB0012789 ._-~()'zZ");
        for (int i = 0; i < 1500; ++i) {
            QString name;
            for (int n = int(random() % 9); n >= 0; --n)
                name += random() % 4 == 0 ? QChar(char16_t(0x20 + random() % 95)) : alphabet.at(qsizetype(random() % alphabet.size()));
            names << name;
        }
        std::vector<std::string> keys;
        for (const QString &name : names) {
            ASSERT_TRUE(ascii->takes(name)) << name.toStdString();
            ascii->appendKey(name, keys.emplace_back());
        }
        for (qsizetype i = 0; i < names.size(); ++i) {
            // Every tricky name against every name; the random ones against a few. The
            // names' keys compare as the names do.
            const qsizetype step = i < 400 ? 1 : 37;
            for (qsizetype j = i % step; j < names.size(); j += step) {
                const int byCollator = sign(collator.compare(names[i], names[j]));
                ASSERT_EQ(sign(ascii->compare(names[i], names[j])), byCollator)
                    << '"' << names[i].toStdString() << "\" against \"" << names[j].toStdString() << '"';
                ASSERT_EQ(sign(keys[size_t(i)].compare(keys[size_t(j)])), byCollator)
                    << "keys of \"" << names[i].toStdString() << "\" against \"" << names[j].toStdString() << '"';
            }
        }
    }
}

TEST(NameOrder, OnlyPlainNamesOfALocaleWithoutJoinedLettersGoWithoutTheCollator)
{
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic); // "ch" is one letter after "h"
    EXPECT_FALSE(AsciiOrder::For(czech, namesCollator(czech)));
    const std::shared_ptr<const AsciiOrder> ascii = AsciiOrder::For(English, namesCollator(English));
    ASSERT_TRUE(ascii);
    for (const QString &name : {QStringLiteral("caf\u00e9"), QStringLiteral("a\tb"), QStringLiteral("caf") + QChar(0xDCE9),
                                QStringLiteral("x") + QString(201, QLatin1Char('1'))})
        EXPECT_FALSE(ascii->takes(name)) << name.toStdString();
    EXPECT_TRUE(ascii->takes(QStringLiteral("x") + QString(200, QLatin1Char('1'))));
}

// Plain and other names sorted together stand exactly where the collator alone puts them.
TEST(NameOrder, MixedNamesSortAsByTheCollatorAlone)
{
    QStringList names = trickyAsciiNames();
    names << QStringLiteral("Ångström") << QStringLiteral("ångström 2") << QStringLiteral("résumé 10")
          << QStringLiteral("résumé 9") << QStringLiteral("写真_3") << QStringLiteral("φωτογραφία") << QStringLiteral("Ça va")
          << QStringLiteral("caf") + QChar(0xDCE9) << QStringLiteral("a\tb") << QStringLiteral("naïve") << QStringLiteral("Mötley 01");
    for (const QLocale &locale : {English, QLocale::c(), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        const NameOrder order(true, locale);
        const QCollator collator = namesCollator(locale.language() == QLocale::C ? English : locale);
        std::vector<QString> items(names.begin(), names.end());
        std::vector<int> expected(items.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int byCollator = collator.compare(items[size_t(a)], items[size_t(b)]);
            if (byCollator != 0)
                return byCollator < 0;
            const int text = items[size_t(a)].compare(items[size_t(b)], Qt::CaseSensitive);
            return text != 0 ? text < 0 : a < b;
        });
        EXPECT_EQ(order.sortedPositions(items), expected) << locale.name().toStdString();
    }
}
