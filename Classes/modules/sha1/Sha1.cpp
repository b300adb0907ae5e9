#include "modules/sha1/Sha1.h"

#include <cstring>

namespace corvane {

namespace {

inline uint32_t rotateLeft(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

inline uint32_t loadBigEndian(const unsigned char* bytes)
{
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    word = __builtin_bswap32(word);
#endif
    return word;
}

inline void storeBigEndian(uint32_t word, unsigned char* bytes)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    word = __builtin_bswap32(word);
#endif
    std::memcpy(bytes, &word, sizeof word);
}

} // namespace

// The 80 steps written out, so that every schedule index is a constant and
// the five state words only change names from step to step instead of
// moving. Macros rather than inline functions: the compiler keeps them
// flat at every optimisation level.
//
// Word t of the schedule from t = 16 on, written over word t - 16 in the
// 16-word window.
#define SHA1_NEXT(t) \
    (w[(t) & 15] = rotateLeft(w[((t) + 13) & 15] ^ w[((t) + 8) & 15] ^ w[((t) + 2) & 15] ^ w[(t) & 15], 1))
#define SHA1_LOAD(t) (w[t] = loadBigEndian(block + 4 * (t)))
#define SHA1_CHOOSE(b, c, d) ((d) ^ ((b) & ((c) ^ (d))))
#define SHA1_PARITY(b, c, d) ((b) ^ (c) ^ (d))
// The two halves never share a set bit, so "+" may stand for "|" and the
// compiler may fold it into the step's other additions.
#define SHA1_MAJORITY(b, c, d) (((b) & (c)) + ((d) & ((b) ^ (c))))
#define SHA1_STEP(f, k, word, a, b, c, d, e) \
    e += rotateLeft(a, 5) + f(b, c, d) + (k) + (word); \
    b = rotateLeft(b, 30);
// Five steps; the names are back in their own roles after them.
#define SHA1_FIVE(f, k, word, t) \
    SHA1_STEP(f, k, word(t), a, b, c, d, e) \
    SHA1_STEP(f, k, word((t) + 1), e, a, b, c, d) \
    SHA1_STEP(f, k, word((t) + 2), d, e, a, b, c) \
    SHA1_STEP(f, k, word((t) + 3), c, d, e, a, b) \
    SHA1_STEP(f, k, word((t) + 4), b, c, d, e, a)

void Sha1::processBlocks(const unsigned char* block, std::size_t count)
{
    uint32_t a = m_state[0];
    uint32_t b = m_state[1];
    uint32_t c = m_state[2];
    uint32_t d = m_state[3];
    uint32_t e = m_state[4];
    for (; count > 0; --count, block += 64) {
        uint32_t w[16];
        const uint32_t a0 = a;
        const uint32_t b0 = b;
        const uint32_t c0 = c;
        const uint32_t d0 = d;
        const uint32_t e0 = e;
        SHA1_FIVE(SHA1_CHOOSE, 0x5A827999u, SHA1_LOAD, 0)
        SHA1_FIVE(SHA1_CHOOSE, 0x5A827999u, SHA1_LOAD, 5)
        SHA1_FIVE(SHA1_CHOOSE, 0x5A827999u, SHA1_LOAD, 10)
        SHA1_STEP(SHA1_CHOOSE, 0x5A827999u, SHA1_LOAD(15), a, b, c, d, e)
        SHA1_STEP(SHA1_CHOOSE, 0x5A827999u, SHA1_NEXT(16), e, a, b, c, d)
        SHA1_STEP(SHA1_CHOOSE, 0x5A827999u, SHA1_NEXT(17), d, e, a, b, c)
        SHA1_STEP(SHA1_CHOOSE, 0x5A827999u, SHA1_NEXT(18), c, d, e, a, b)
        SHA1_STEP(SHA1_CHOOSE, 0x5A827999u, SHA1_NEXT(19), b, c, d, e, a)
        SHA1_FIVE(SHA1_PARITY, 0x6ED9EBA1u, SHA1_NEXT, 20)
        SHA1_FIVE(SHA1_PARITY, 0x6ED9EBA1u, SHA1_NEXT, 25)
        SHA1_FIVE(SHA1_PARITY, 0x6ED9EBA1u, SHA1_NEXT, 30)
        SHA1_FIVE(SHA1_PARITY, 0x6ED9EBA1u, SHA1_NEXT, 35)
        SHA1_FIVE(SHA1_MAJORITY, 0x8F1BBCDCu, SHA1_NEXT, 40)
        SHA1_FIVE(SHA1_MAJORITY, 0x8F1BBCDCu, SHA1_NEXT, 45)
        SHA1_FIVE(SHA1_MAJORITY, 0x8F1BBCDCu, SHA1_NEXT, 50)
        SHA1_FIVE(SHA1_MAJORITY, 0x8F1BBCDCu, SHA1_NEXT, 55)
        SHA1_FIVE(SHA1_PARITY, 0xCA62C1D6u, SHA1_NEXT, 60)
        SHA1_FIVE(SHA1_PARITY, 0xCA62C1D6u, SHA1_NEXT, 65)
        SHA1_FIVE(SHA1_PARITY, 0xCA62C1D6u, SHA1_NEXT, 70)
        SHA1_FIVE(SHA1_PARITY, 0xCA62C1D6u, SHA1_NEXT, 75)
        a += a0;
        b += b0;
        c += c0;
        d += d0;
        e += e0;
    }
    m_state[0] = a;
    m_state[1] = b;
    m_state[2] = c;
    m_state[3] = d;
    m_state[4] = e;
}

#undef SHA1_FIVE
#undef SHA1_STEP
#undef SHA1_MAJORITY
#undef SHA1_PARITY
#undef SHA1_CHOOSE
#undef SHA1_LOAD
#undef SHA1_NEXT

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
        processBlocks(m_buffer, 1);
        m_buffered = 0;
    }
    // Whole blocks straight from the caller's memory, no copy.
    const std::size_t blocks = length / 64;
    if (blocks > 0) {
        processBlocks(bytes, blocks);
        bytes += blocks * 64;
        length -= blocks * 64;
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
        processBlocks(m_buffer, 1);
        m_buffered = 0;
    }
    std::memset(m_buffer + m_buffered, 0, 56 - m_buffered);
    storeBigEndian(static_cast<uint32_t>(bitLength >> 32), m_buffer + 56);
    storeBigEndian(static_cast<uint32_t>(bitLength), m_buffer + 60);
    processBlocks(m_buffer, 1);
    m_buffered = 0;
    for (int i = 0; i < 5; ++i) {
        storeBigEndian(m_state[i], digest + 4 * i);
    }
}

} // namespace corvane
