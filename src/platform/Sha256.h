// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <memory>

class QCryptographicHash;
struct SHA256state_st;

// SHA-256 through libcrypto, which uses the processor's SHA instructions where there are
// any. The library is loaded on the first hash, not when the program starts: loading it
// costs a command that hashes nothing (tags read, list, preview) a good part of its start.
// Where it cannot be loaded, Qt's own implementation gives the same digest, more slowly.
class Sha256
{
public:
    enum class Implementation {
        Fastest, // libcrypto where it can be loaded, else Qt's
        Qt,      // Qt's own, always
    };

    explicit Sha256(Implementation implementation = Implementation::Fastest);
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void Add(const char *pData, qsizetype iSize);
    // The 32 bytes of the digest of everything added; empty when the library failed.
    QByteArray Result();

    static QByteArray Of(const char *pData, qsizetype iSize);
    static QByteArray Of(const QByteArray &baData) { return Of(baData.constData(), baData.size()); }

private:
    void *m_context = nullptr; // libcrypto's digest context
    std::unique_ptr<SHA256state_st> m_low; // libcrypto's own context, without the EVP layer
    std::unique_ptr<QCryptographicHash> m_fallback;
    bool m_failed = false;
};
