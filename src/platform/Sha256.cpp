// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sha256.h"

#include <QCryptographicHash>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <dlfcn.h>

namespace {

// The functions of libcrypto that a digest needs, found once for the whole process.
// SHA256_Init, _Update and _Final reach the same code as the EVP calls (with the SHA
// instructions), without the EVP layer: no provider to load and start (about a
// millisecond, once a process) and no lookups and allocations for each digest. The EVP
// calls are used where a library is built without them.
struct Crypto
{
    int (*lowInit)(SHA256_CTX *) = nullptr;
    int (*lowUpdate)(SHA256_CTX *, const void *, size_t) = nullptr;
    int (*lowFinal)(unsigned char *, SHA256_CTX *) = nullptr;
    bool low = false;
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) final = nullptr;
    // SHA-256 looked up once: EVP_sha256() makes every digest look the algorithm up again,
    // under a lock that the threads of a tag batch, each hashing a few small regions per
    // file, would share.
    EVP_MD *fetched = nullptr;
    bool loaded = false;
};

template <typename F> bool find(void *library, const char *name, F &function)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

const Crypto &crypto()
{
    static const Crypto functions = [] {
        Crypto c;
        void *library = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return c;
        // The library stays loaded for the rest of the process.
        c.low = find(library, "SHA256_Init", c.lowInit) && find(library, "SHA256_Update", c.lowUpdate)
            && find(library, "SHA256_Final", c.lowFinal);
        if (c.low) {
            c.loaded = true;
            return c;
        }
        // The EVP calls without the system's OpenSSL configuration, which their first
        // digest would read otherwise (three files, about as long as loading the library):
        // a hash needs none of it, and the default provider gives the same digest.
        decltype(&OPENSSL_init_crypto) initialize = nullptr;
        if (!find(library, "OPENSSL_init_crypto", initialize) || initialize(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) != 1)
            return c;
        c.loaded = find(library, "EVP_MD_CTX_new", c.newContext) && find(library, "EVP_MD_CTX_free", c.freeContext)
            && find(library, "EVP_sha256", c.sha256) && find(library, "EVP_DigestInit_ex", c.init)
            && find(library, "EVP_DigestUpdate", c.update) && find(library, "EVP_DigestFinal_ex", c.final);
        decltype(&EVP_MD_fetch) fetch = nullptr;
        if (c.loaded && find(library, "EVP_MD_fetch", fetch))
            c.fetched = fetch(nullptr, "SHA256", nullptr);
        return c;
    }();
    return functions;
}

} // namespace

Sha256::Sha256(Implementation implementation)
{
    const Crypto &c = implementation == Implementation::Qt ? Crypto() : crypto();
    if (c.low) {
        m_low = std::make_unique<SHA256_CTX>();
        m_failed = c.lowInit(m_low.get()) != 1;
    } else if (c.loaded) {
        EVP_MD_CTX *context = c.newContext();
        m_context = context;
        m_failed = !context || c.init(context, c.fetched ? c.fetched : c.sha256(), nullptr) != 1;
    } else {
        m_fallback = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    }
}

Sha256::~Sha256()
{
    if (m_context)
        crypto().freeContext(static_cast<EVP_MD_CTX *>(m_context));
}

void Sha256::Add(const char *pData, qsizetype iSize)
{
    if (m_fallback)
        m_fallback->addData(QByteArrayView(pData, iSize));
    else if (m_low && !m_failed)
        m_failed = crypto().lowUpdate(m_low.get(), pData, size_t(iSize)) != 1;
    else if (!m_failed)
        m_failed = crypto().update(static_cast<EVP_MD_CTX *>(m_context), pData, size_t(iSize)) != 1;
}

QByteArray Sha256::Result()
{
    if (m_fallback)
        return m_fallback->result();
    if (m_low) {
        unsigned char digest[SHA256_DIGEST_LENGTH];
        if (m_failed || crypto().lowFinal(digest, m_low.get()) != 1)
            return {};
        m_failed = true; // a context gives one digest
        return QByteArray(reinterpret_cast<const char *>(digest), int(sizeof digest));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (m_failed || crypto().final(static_cast<EVP_MD_CTX *>(m_context), digest, &length) != 1)
        return {};
    m_failed = true; // a context gives one digest
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

QByteArray Sha256::Of(const char *pData, qsizetype iSize)
{
    // Each thread keeps one context for all its digests, where the library is there: a
    // tag batch hashes two small regions of every file.
    const Crypto &c = crypto();
    if (c.low) {
        SHA256_CTX context;
        unsigned char digest[SHA256_DIGEST_LENGTH];
        if (c.lowInit(&context) != 1 || c.lowUpdate(&context, pData, size_t(iSize)) != 1
            || c.lowFinal(digest, &context) != 1)
            return {};
        return QByteArray(reinterpret_cast<const char *>(digest), int(sizeof digest));
    }
    if (c.loaded && c.fetched) {
        struct Context
        {
            EVP_MD_CTX *context = crypto().newContext();
            ~Context()
            {
                if (context)
                    crypto().freeContext(context);
            }
        };
        thread_local Context mine;
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!mine.context || c.init(mine.context, c.fetched, nullptr) != 1
            || c.update(mine.context, pData, size_t(iSize)) != 1 || c.final(mine.context, digest, &length) != 1)
            return {};
        return QByteArray(reinterpret_cast<const char *>(digest), int(length));
    }
    Sha256 hash;
    hash.Add(pData, iSize);
    return hash.Result();
}
