/*
 * Fetches SHA-1 and allocates one context at construction, then restarts that context for each
 * digest; if either could not be had, it shows only as false from digest.
 */
#include "OpensslSha1.h"

#include <openssl/evp.h>

OpensslSha1::OpensslSha1() : m_md(EVP_MD_fetch(nullptr, "SHA1", nullptr)), m_context(EVP_MD_CTX_new()) {}

OpensslSha1::~OpensslSha1()
{
    EVP_MD_CTX_free(m_context);
    EVP_MD_free(m_md);
}

bool OpensslSha1::digest(const void* data, std::size_t length, unsigned char out[20])
{
    unsigned int size = 0;
    return m_md != nullptr && m_context != nullptr && EVP_DigestInit_ex2(m_context, m_md, nullptr) == 1
        && EVP_DigestUpdate(m_context, data, length) == 1 && EVP_DigestFinal_ex(m_context, out, &size) == 1
        && size == 20;
}
