#include "modules/sha1/Sha1.h"

#include <cstring>

namespace corvane {

namespace {

inline uint32_t rotateLeft(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

inline uint32_t readBigEndian(const unsigned char* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16)
        | (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
}

} // namespace

Sha1::Sha1()
{
    reset();
}

void Sha1::reset()
{
    m_state[0] = 0x67452301u;
    m_state[1] = 0xEFCDAB89u;
    m_state[2] = 0x98BADCFEu;
    m_state[3] = 0x10325476u;
    m_state[4] = 0xC3D2E1F0u;
    m_length = 0;
    m_buffered = 0;
}

void Sha1::update(const void* data, std::size_t length)
{
    if (length == 0) {
        return;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    m_length += length;
    if (m_buffered > 0) {
        const std::size_t take = length < 64 - m_buffered ? length : 64 - m_buffered;
        std::memcpy(m_buffer + m_buffered, bytes, take);
        m_buffered += take;
        bytes += take;
        length -= take;
        if (m_buffered < 64) {
            return;
        }
        processBlock(m_buffer);
        m_buffered = 0;
    }
    // Whole blocks straight from the caller's memory, no copy.
    while (length >= 64) {
        processBlock(bytes);
        bytes += 64;
        length -= 64;
    }
    if (length > 0) {
        std::memcpy(m_buffer, bytes, length);
        m_buffered = length;
    }
}

void Sha1::getDigest(unsigned char digest[kDigestSize])
{
    const uint64_t bitLength = m_length * 8;
    m_buffer[m_buffered++] = 0x80;
    if (m_buffered > 56) {
        std::memset(m_buffer + m_buffered, 0, 64 - m_buffered);
        processBlock(m_buffer);
        m_buffered = 0;
    }
    std::memset(m_buffer + m_buffered, 0, 56 - m_buffered);
    for (int i = 0; i < 8; ++i) {
        m_buffer[56 + i] = static_cast<unsigned char>(bitLength >> (56 - 8 * i));
    }
    processBlock(m_buffer);
    m_buffered = 0;
    for (int i = 0; i < 5; ++i) {
        digest[4 * i] = static_cast<unsigned char>(m_state[i] >> 24);
        digest[4 * i + 1] = static_cast<unsigned char>(m_state[i] >> 16);
        digest[4 * i + 2] = static_cast<unsigned char>(m_state[i] >> 8);
        digest[4 * i + 3] = static_cast<unsigned char>(m_state[i]);
    }
}

void Sha1::processBlock(const unsigned char* block)
{
    // The message schedule kept as a rolling window of 16 words.
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) {
        w[i] = readBigEndian(block + 4 * i);
    }
    uint32_t a = m_state[0];
    uint32_t b = m_state[1];
    uint32_t c = m_state[2];
    uint32_t d = m_state[3];
    uint32_t e = m_state[4];
    auto word = [&w](int t) {
        if (t < 16) {
            return w[t];
        }
        const uint32_t next = rotateLeft(w[(t + 13) & 15] ^ w[(t + 8) & 15] ^ w[(t + 2) & 15] ^ w[t & 15], 1);
        w[t & 15] = next;
        return next;
    };
    auto round = [&](uint32_t f, uint32_t k, uint32_t x) {
        const uint32_t temp = rotateLeft(a, 5) + f + e + k + x;
        e = d;
        d = c;
        c = rotateLeft(b, 30);
        b = a;
        a = temp;
    };
    // One loop per round function, so the rounds carry no branch.
    for (int t = 0; t < 20; ++t) {
        round((b & c) | (~b & d), 0x5A827999u, word(t));
    }
    for (int t = 20; t < 40; ++t) {
        round(b ^ c ^ d, 0x6ED9EBA1u, word(t));
    }
    for (int t = 40; t < 60; ++t) {
        round((b & c) | (b & d) | (c & d), 0x8F1BBCDCu, word(t));
    }
    for (int t = 60; t < 80; ++t) {
        round(b ^ c ^ d, 0xCA62C1D6u, word(t));
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
}

} // namespace corvane
