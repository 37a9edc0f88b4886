#include "platform/Sha256.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>


// The digests of the standard's examples, of a large input fed in uneven pieces, and of
// one call for all of it.
TEST(Sha256Test, GivesTheStandardDigests)
{
    EXPECT_EQ(Sha256::Of(QByteArray()).toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Of(QByteArray("abc")).toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    QByteArray big;
    for (int i = 0; i < 3 * 65536 + 17; ++i)
        big += char(i * 31 % 251);
    Sha256 pieces;
    for (qsizetype at = 0, step = 1; at < big.size(); at += step, step = step * 3 % 70001 + 1)
        pieces.Add(big.constData() + at, qMin(step, big.size() - at));
    const QByteArray expected = QCryptographicHash::hash(big, QCryptographicHash::Sha256);
    EXPECT_EQ(pieces.Result(), expected);
    EXPECT_EQ(Sha256::Of(big), expected);
}
