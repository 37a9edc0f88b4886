#include "platform/Sha256.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <dlfcn.h>

namespace {

// The functions of libcrypto that a digest needs, found once for the whole process.
struct Crypto
{
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) final = nullptr;
    decltype(&EVP_Digest) digest = nullptr;
    // The algorithm, fetched once: looking it up on every hash takes a lock that the
    // threads of a tag batch would share.
    EVP_MD *md = nullptr;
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
        decltype(&EVP_MD_fetch) fetch = nullptr;
        c.loaded = find(library, "EVP_MD_CTX_new", c.newContext) && find(library, "EVP_MD_CTX_free", c.freeContext)
            && find(library, "EVP_DigestInit_ex", c.init) && find(library, "EVP_DigestUpdate", c.update)
            && find(library, "EVP_DigestFinal_ex", c.final) && find(library, "EVP_Digest", c.digest)
            && find(library, "EVP_MD_fetch", fetch);
        c.md = c.loaded ? fetch(nullptr, "SHA256", nullptr) : nullptr;
        c.loaded = c.md != nullptr;
        return c;
    }();
    return functions;
}

} // namespace

Sha256::Sha256()
{
    const Crypto &c = crypto();
    if (c.loaded) {
        EVP_MD_CTX *context = c.newContext();
        m_context = context;
        m_failed = !context || c.init(context, c.md, nullptr) != 1;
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
    else if (!m_failed)
        m_failed = crypto().update(static_cast<EVP_MD_CTX *>(m_context), pData, size_t(iSize)) != 1;
}

QByteArray Sha256::Result()
{
    if (m_fallback)
        return m_fallback->result();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (m_failed || crypto().final(static_cast<EVP_MD_CTX *>(m_context), digest, &length) != 1)
        return {};
    m_failed = true; // a context gives one digest
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

QByteArray Sha256::Of(const char *pData, qsizetype iSize)
{
    const Crypto &c = crypto();
    if (!c.loaded)
        return QCryptographicHash::hash(QByteArrayView(pData, iSize), QCryptographicHash::Sha256);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (c.digest(pData, size_t(iSize), digest, &length, c.md, nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}
