/*
 * Checks a SHA-1 hasher against digests written out as hex and against OpenSSL's digest of the
 * same bytes. Raw digests go through one hex helper, so the comparisons are between lowercase
 * strings. The later tests keep the message's content and change how it arrives: in pieces, from
 * shifted addresses, or after a reset.
 */
#include "modules/sha1/Sha1.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

namespace {

using corvane::Sha1;

// Puts the high four bits first, so byte 0xa9 becomes "a9". The bytes are unsigned, which keeps
// both indexes between 0 and 15.
std::string hex(const unsigned char* bytes, std::size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::string digestOf(const std::string& message)
{
    Sha1 sha1;
    sha1.update(message.data(), message.size());
    unsigned char digest[Sha1::kDigestSize];
    sha1.getDigest(digest);
    return hex(digest, sizeof digest);
}

std::string opensslDigestOf(const std::string& message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // OpenSSL reports the real length in size, 20 for SHA-1. The buffer has room for its largest
    // digest, so the hex text must stop at size.
    EVP_Digest(message.data(), message.size(), digest, &size, EVP_sha1(), nullptr);
    return hex(digest, size);
}

TEST(Sha1Test, NistVectors)
{
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "a49b2446a02c645bf419f995b67091253a04a259"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digestOf(c.message), c.digest) << "message of " << c.message.size() << " bytes";
    }
}

TEST(Sha1Test, EveryLengthAroundTheBlockAndPaddingEdges)
{
    // Lengths 0..200 cover 55/56/63/64 (one or two padding blocks) and more.
    std::string message;
    for (int length = 0; length <= 200; ++length) {
        EXPECT_EQ(digestOf(message), opensslDigestOf(message)) << "length " << length;
        // Grown after the comparison, so the message holds exactly `length` bytes in each round.
        // Round 0 appends 11, round 1 appends 48.
        message += static_cast<char>((length * 37 + 11) & 0xff);
    }
}

TEST(Sha1Test, PiecesGiveTheSameDigestAsOneUpdate)
{
    std::string message;
    for (int i = 0; i < 1000; ++i) {
        message += static_cast<char>(i * 7);
    }
    const std::string whole = opensslDigestOf(message);
    for (std::size_t piece : {1u, 3u, 63u, 64u, 65u, 127u, 500u}) {
        Sha1 sha1;
        for (std::size_t at = 0; at < message.size(); at += piece) {
            // The last piece is cut to what is left: pieces of 63 give fifteen whole ones (945
            // bytes) and one of 55.
            sha1.update(message.data() + at, std::min(piece, message.size() - at));
        }
        // An empty update with a null pointer must leave the digest as it is.
        sha1.update(nullptr, 0);
        unsigned char digest[Sha1::kDigestSize];
        sha1.getDigest(digest);
        EXPECT_EQ(hex(digest, sizeof digest), whole) << "pieces of " << piece;
    }
}

TEST(Sha1Test, WholeBlocksAreReadFromAnyAddress)
{
    // Blocks are read in place from the caller's memory, which need not be
    // aligned for 32-bit words.
    std::string buffer;
    for (int i = 0; i < 64 * 9 + 8; ++i) {
        buffer += static_cast<char>(i * 13 + 5);
    }
    for (std::size_t offset = 0; offset < 8; ++offset) {
        // The copy ends with the buffer of 584 bytes: it has 579 bytes up to offset 5, 578 at 6
        // and 577 at 7. The update below takes its length from the copy and so stays inside the
        // buffer.
        const std::string message = buffer.substr(offset, 64 * 9 + 3);
        Sha1 sha1;
        sha1.update(buffer.data() + offset, message.size());
        unsigned char digest[Sha1::kDigestSize];
        sha1.getDigest(digest);
        EXPECT_EQ(hex(digest, sizeof digest), opensslDigestOf(message)) << "offset " << offset;
    }
}

TEST(Sha1Test, ResetStartsANewMessage)
{
    Sha1 sha1;
    sha1.update("garbage", 7);
    unsigned char digest[Sha1::kDigestSize];
    sha1.getDigest(digest);
    sha1.reset();
    sha1.update("abc", 3);
    sha1.getDigest(digest);
    EXPECT_EQ(hex(digest, sizeof digest), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

} // namespace
