// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sha256.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>


namespace {

QByteArray digestOf(const QByteArray &data, Sha256::Implementation implementation)
{
    Sha256 hash(implementation);
    hash.Add(data.constData(), data.size());
    return hash.Result().toHex();
}

} // namespace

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

// Where libcrypto cannot be loaded, Qt's implementation gives the same digests through the
// same calls: fed in pieces, and one digest a hash.
TEST(Sha256Test, QtsImplementationGivesTheSameDigests)
{
    for (const QByteArray &data : {QByteArray(), QByteArray("abc"),
                                   QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
                                   QByteArray(1000003, 'a')})
        EXPECT_EQ(digestOf(data, Sha256::Implementation::Qt), digestOf(data, Sha256::Implementation::Fastest))
            << data.size();
    EXPECT_EQ(digestOf("abc", Sha256::Implementation::Qt),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    Sha256 pieces(Sha256::Implementation::Qt);
    pieces.Add("ab", 2);
    pieces.Add("c", 1);
    EXPECT_EQ(pieces.Result().toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
