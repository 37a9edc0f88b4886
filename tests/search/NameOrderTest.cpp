#include "search/NameOrder.h"

#include <QStringList>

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
