#pragma once

#include <cstddef>

typedef struct evp_md_st EVP_MD;
typedef struct evp_md_ctx_st EVP_MD_CTX;

// OpenSSL's SHA-1 at its cheapest: the algorithm fetched once and one
// context reused, so a short message measures the digest and not the
// look-ups around it. The floor of every digest figure.
class OpensslSha1 {
public:
    OpensslSha1();
    ~OpensslSha1();
    OpensslSha1(const OpensslSha1&) = delete;
    OpensslSha1& operator=(const OpensslSha1&) = delete;

    // Writes the 20-byte digest of length bytes; false when OpenSSL fails.
    bool digest(const void* data, std::size_t length, unsigned char out[20]);

private:
    EVP_MD* m_md;
    EVP_MD_CTX* m_context;
};
