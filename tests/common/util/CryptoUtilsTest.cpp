/*
 * Checks digests, request signatures, hex, URL encoding and Base64 against fixed vectors or
 * against results worked out separately in the test. SHA-1 results for longer or non-ASCII text
 * are compared with OpenSSL, so the code is not measured against itself. The signature tests load
 * the settings first, because the expected value is built from the salt found there. Several cases
 * carry zero bytes, since the functions differ in whether they stop at one.
 */
#include "common/util/CryptoUtils.h"
#include "support/SourceTree.h"

#include "platform/settings/Settings.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>

namespace {

using corvane::CryptoUtils;

// An SHA-1 that owes nothing to the code under test.
std::string opensslSha1Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // EXPECT is used because ASSERT returns without a value and so works only in void functions.
    EXPECT_EQ(EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha1(), nullptr), 1);
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, then the low half: the byte 0xA9 becomes "a9".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

TEST(CryptoUtilsTest, Md5MatchesTheRfcVectors)
{
    // The last row expects an empty string for empty text, not the digest that MD5 defines for
    // zero bytes. Callers can therefore get a result that is not 32 characters long.
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CryptoUtils::md5(c.text), c.digest) << "text: \"" << c.text << "\"";
    }
}

TEST(CryptoUtilsTest, Sha1GivesLowercaseHexAndNothingForEmptyText)
{
    EXPECT_EQ(CryptoUtils::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 bytes do not fit in one 64-byte block once the end marker and the 8-byte length are
    // added, so the padding spills into a second block.
    EXPECT_EQ(CryptoUtils::sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(CryptoUtils::sha1(""), "");
    // Five characters, 15 bytes in UTF-8, with the high bit set in each byte. Treating them as
    // signed values would show up here.
    const std::string japanese = "あいうえお";
    EXPECT_EQ(CryptoUtils::sha1(japanese), opensslSha1Hex(japanese));
}

TEST(CryptoUtilsTest, DigestsReadTheTextUpToItsFirstZeroByte)
{
    // The explicit length keeps the bytes after the zero; built from the literal alone, the string
    // would already end at "abc" and prove nothing.
    const std::string withZero("abc\0def", 7);
    EXPECT_EQ(CryptoUtils::sha1(withZero), CryptoUtils::sha1("abc"));
    EXPECT_EQ(CryptoUtils::md5(withZero), CryptoUtils::md5("abc"));
    // A leading zero byte makes the text count as empty, which gives the empty result and not a
    // digest.
    EXPECT_EQ(CryptoUtils::sha1(std::string("\0x", 2)), "");
}

// Loads the default settings before a test body runs, since signing reads its salt from the shared
// settings object. A failed load stops the test with the loader's message.
class SignatureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = testsupport::sourcePath(settings::Settings::defaultPath());
        std::string error;
        ASSERT_TRUE(settings::Settings::getInstance()->load(path, &error)) << error;
    }
};

TEST_F(SignatureTest, SignsSaltAmpersandAndTheText)
{
    const std::string& salt = settings::Settings::getInstance()->getSigningSalt();
    // The expected values are built from whatever salt is loaded, so a different one passes too as
    // long as it has 32 characters.
    ASSERT_EQ(salt.size(), 32u);
    const char* texts[] = {
        "",
        "{}",
        "{\"user_id\":\"12\",\"name\":\"ほげ\"}",
        "key1=aaa&key2=222&key3=444&key4=100&key5=7897789789789789789789789789789445454545&key6=222gfdf",
    };
    for (const char* text : texts) {
        const std::string signature = CryptoUtils::sha1Corvane(text);
        // 20 digest bytes written as hex. This holds for empty text too: unlike sha1(""), the salt
        // and ampersand still leave something to hash.
        EXPECT_EQ(signature.size(), 40u);
        EXPECT_EQ(signature, opensslSha1Hex(salt + "&" + text)) << "text: \"" << text << "\"";
    }
    // The salt is in front: the signature is not the plain digest of the text.
    EXPECT_NE(CryptoUtils::sha1Corvane("{}"), CryptoUtils::sha1("{}"));
    // Up to the first zero byte, and over many blocks after the salt's 33 bytes.
    EXPECT_EQ(CryptoUtils::sha1Corvane(std::string("{}\0{\"x\":\"1\"}", 12)), opensslSha1Hex(salt + "&{}"));
    std::string longText;
    for (int i = 0; i < 1000; ++i) {
        // 1000 letters after 33 bytes of salt and ampersand make 1033 bytes, which take 17 blocks
        // of 64 with padding.
        longText += static_cast<char>('a' + i % 26);
    }
    EXPECT_EQ(CryptoUtils::sha1Corvane(longText), opensslSha1Hex(salt + "&" + longText));
}

TEST(CryptoUtilsTest, GetHexWritesTheHighHalfFirst)
{
    // 0x0F must keep its leading zero as "0f"; dropping it would shift the digits after it. The
    // count decides how much is read, so 2 gives "00ab" and 0 gives an empty string.
    const unsigned char bytes[] = {0x00, 0xAB, 0x0F, 0xF0, 0x7E};
    EXPECT_EQ(CryptoUtils::getHex(bytes, 2), "00ab");
    EXPECT_EQ(CryptoUtils::getHex(bytes, 5), "00ab0ff07e");
    EXPECT_EQ(CryptoUtils::getHex(bytes, 0), "");
}

TEST(CryptoUtilsTest, UrlEncodeKeepsUnreservedBytesOnly)
{
    const struct {
        // A std::string, because one row holds a zero byte in the middle that a C string would cut
        // off. That byte must come out as %00.
        std::string text;
        const char* expected;
    } cases[] = {
        {"test123", "test123"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"*'()!+", "%2a%27%28%29%21%2b"},
        {"{\"k\":\"v\"}", "%7b%22k%22%3a%22v%22%7d"},
        {"&=%/?#", "%26%3d%25%2f%3f%23"},
        {"テ", "%e3%83%86"},
        {std::string("a\0b", 3), "a%00b"},
        {"\x7f\xff\n", "%7f%ff%0a"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CryptoUtils::urlEncode(c.text), c.expected) << "text: \"" << c.text << "\"";
    }
}

TEST(CryptoUtilsTest, UrlEncodeOfEveryByteAloneAndTogether)
{
    std::string all;
    std::string allEncoded;
    for (int c = 0; c < 256; ++c) {
        // Built with a count of one, so byte 0 also gives a string of length 1.
        const std::string byte(1, static_cast<char>(c));
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || c == '.' || c == '~';
        // Room for the percent sign, two hex digits and the terminator; c stays below 256, so two
        // digits suffice.
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02x", c);
        const std::string expected = plain ? byte : std::string(escaped);
        EXPECT_EQ(CryptoUtils::urlEncode(byte), expected) << "byte " << c;
        all += byte;
        allEncoded += expected;
    }
    // Encoding the 256 bytes in one go must equal the joined single results, so a byte's encoding
    // may not depend on its neighbours.
    EXPECT_EQ(CryptoUtils::urlEncode(all), allEncoded);
}

TEST(CryptoUtilsTest, Base64MatchesTheRfcVectorsBothWays)
{
    // The rows run through the three padding cases. "f" is 01100110: the first six bits are 25, Z,
    // the other two filled with zeros are 32, g, and two equals signs complete the group.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {"{\"hogekey\":\"ほげ\"}", "eyJob2dla2V5Ijoi44G744GSIn0="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CryptoUtils::base64Encode(c.text), c.encoded) << "text: \"" << c.text << "\"";
        EXPECT_EQ(CryptoUtils::base64Decode(c.encoded), c.text) << "encoded: \"" << c.encoded << "\"";
    }
}

TEST(CryptoUtilsTest, Base64EncodesEveryByte)
{
    // The first three bytes split into 0, 15, 63 and 62, which are A, P, / and +, so both special
    // characters appear. The zeros at the ends show that the given length counts, not a
    // terminator.
    const unsigned char bytes[] = {0x00, 0xff, 0xfe, 0x00};
    const std::string encoded = CryptoUtils::base64_encode(bytes, sizeof bytes);
    EXPECT_EQ(encoded, "AP/+AA==");
    EXPECT_EQ(CryptoUtils::base64Encode(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes)), encoded);
    EXPECT_EQ(CryptoUtils::base64_decode(encoded), std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

TEST(CryptoUtilsTest, Base64DecodeStopsAtTheFirstBadCharacter)
{
    // What was read before the bad character is still decoded, as far as it fills whole bytes. A
    // single left-over character holds 6 bits and is dropped, so "Zm9vY" gives "foo"; two hold 12
    // bits and give one byte, three hold 18 and give two. The minus sign of the URL variant counts
    // as bad, and an equals sign ends the text even when more follows.
    const struct {
        std::string encoded;
        std::string decoded;
    } cases[] = {
        {"Zm9v\nYmFy", "foo"},
        {"Zm9vYmFy", "foobar"},
        {"Zm9v YmFy", "foo"},
        {"Zm9=YmFy", "fo"},
        {"Zm9vY", "foo"},
        {"Zm9vYm", "foob"},
        {"Zm9vYmE", "fooba"},
        {"Zm-9v", "f"},
        {"*Zm9v", ""},
        {"Zg==Zm9v", "f"},
        {std::string("Zm9v\0YmFy", 9), "foo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CryptoUtils::base64Decode(c.encoded), c.decoded) << "encoded: \"" << c.encoded << "\"";
    }
    // The raw decoder does not stop at a zero byte by itself, but a zero is
    // outside the alphabet anyway.
    EXPECT_EQ(CryptoUtils::base64_decode(std::string("Zm9v\0YmFy", 9)), "foo");
}

TEST(CryptoUtilsTest, IsBase64AcceptsTheAlphabetOnly)
{
    // Runs through the values above 127 too, which must be refused. The padding sign is not part
    // of the alphabet either.
    for (int c = 0; c < 256; ++c) {
        const bool expected = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
            || c == '/';
        EXPECT_EQ(CryptoUtils::is_base64(static_cast<unsigned char>(c)), expected) << "byte " << c;
    }
}

} // namespace
