#include "common/util/CryptoUtils.h"

#include "modules/sha1/Sha1.h"
#include "platform/settings/Settings.h"

#include <openssl/evp.h>

#include <cstring>

namespace corvane {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The digests and the decoder take their text as C strings do.
std::size_t lengthUpToZero(const std::string& text)
{
    const std::string::size_type zero = text.find('\0');
    return zero == std::string::npos ? text.size() : zero;
}

std::string upToZero(const std::string& text)
{
    return text.substr(0, lengthUpToZero(text));
}

std::string hexDigest(Sha1* sha1)
{
    unsigned char digest[Sha1::kDigestSize];
    sha1->getDigest(digest);
    return CryptoUtils::getHex(digest, sizeof digest);
}

// Bytes a form body puts around one percent-encoded field: "json_data=",
// "&key=" and its key, "&signature=" and 40 hex digits, with room to spare.
const std::size_t kFramingRoom = 160;

// What urlEncode writes for each byte: the byte itself or "%" and two hex
// digits, padded to four bytes so that every byte is one fixed-size copy.
struct PercentTable {
    char text[256][4];
    unsigned char length[256];
};

constexpr PercentTable makePercentTable()
{
    PercentTable table{};
    for (int c = 0; c < 256; ++c) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || c == '.' || c == '~';
        if (plain) {
            table.text[c][0] = static_cast<char>(c);
            table.length[c] = 1;
        } else {
            table.text[c][0] = '%';
            table.text[c][1] = kHexDigits[c >> 4];
            table.text[c][2] = kHexDigits[c & 0x0f];
            table.length[c] = 3;
        }
    }
    return table;
}

constexpr PercentTable kPercent = makePercentTable();

int base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : 63;
}

} // namespace

std::string CryptoUtils::md5(const std::string& text)
{
    const std::size_t length = lengthUpToZero(text);
    if (length == 0) {
        return "";
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), length, digest, &size, EVP_md5(), nullptr) != 1) {
        return "";
    }
    return getHex(digest, size);
}

std::string CryptoUtils::sha1(const std::string& text)
{
    const std::size_t length = lengthUpToZero(text);
    if (length == 0) {
        return "";
    }
    Sha1 sha1;
    sha1.update(text.data(), length);
    return hexDigest(&sha1);
}

std::string CryptoUtils::sha1Corvane(const std::string& text)
{
    // Three pieces into one digest: the signed text is never put together.
    const std::string& salt = settings::Settings::getInstance()->getSigningSalt();
    Sha1 sha1;
    sha1.update(salt.data(), salt.size());
    sha1.update("&", 1);
    sha1.update(text.data(), lengthUpToZero(text));
    return hexDigest(&sha1);
}

std::string CryptoUtils::getHex(const unsigned char* bytes, std::size_t count)
{
    std::string hex;
    hex.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        hex += kHexDigits[bytes[i] >> 4];
        hex += kHexDigits[bytes[i] & 0x0f];
    }
    return hex;
}

std::string CryptoUtils::urlEncode(const std::string& text)
{
    const unsigned char* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t count = text.size();
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i) {
        size += kPercent.length[bytes[i]];
    }
    // Three bytes to spare for the last four-byte copy, cut off at the end;
    // room beyond them for the framing of a form field (its name before the
    // text, the fields after it), which then moves the text instead of
    // copying it into a new buffer.
    std::string encoded;
    encoded.reserve(size + kFramingRoom);
    encoded.resize(size + 3);
    char* out = &encoded[0];
    for (std::size_t i = 0; i < count; ++i) {
        // Read once: the copy below could alias the text for all the
        // compiler knows.
        const unsigned char c = bytes[i];
        const unsigned char length = kPercent.length[c];
        std::memcpy(out, kPercent.text[c], 4);
        out += length;
    }
    encoded.resize(size);
    return encoded;
}

std::string CryptoUtils::base64Encode(const std::string& text)
{
    return base64_encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string CryptoUtils::base64Decode(const std::string& text)
{
    return base64_decode(upToZero(text));
}

std::string CryptoUtils::base64_encode(const unsigned char* bytes, std::size_t count)
{
    std::string encoded;
    encoded.reserve((count + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const unsigned int group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        encoded += kBase64Alphabet[(group >> 18) & 63];
        encoded += kBase64Alphabet[(group >> 12) & 63];
        encoded += kBase64Alphabet[(group >> 6) & 63];
        encoded += kBase64Alphabet[group & 63];
    }
    const std::size_t rest = count - i;
    if (rest == 1) {
        const unsigned int group = bytes[i] << 16;
        encoded += kBase64Alphabet[(group >> 18) & 63];
        encoded += kBase64Alphabet[(group >> 12) & 63];
        encoded += "==";
    } else if (rest == 2) {
        const unsigned int group = (bytes[i] << 16) | (bytes[i + 1] << 8);
        encoded += kBase64Alphabet[(group >> 18) & 63];
        encoded += kBase64Alphabet[(group >> 12) & 63];
        encoded += kBase64Alphabet[(group >> 6) & 63];
        encoded += '=';
    }
    return encoded;
}

std::string CryptoUtils::base64_decode(const std::string& text)
{
    std::string decoded;
    unsigned int group = 0;
    int collected = 0;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '=' || !is_base64(c)) {
            break;
        }
        group = (group << 6) | static_cast<unsigned int>(base64Value(c));
        if (++collected == 4) {
            decoded += static_cast<char>((group >> 16) & 0xff);
            decoded += static_cast<char>((group >> 8) & 0xff);
            decoded += static_cast<char>(group & 0xff);
            group = 0;
            collected = 0;
        }
    }
    if (collected == 2) {
        decoded += static_cast<char>((group >> 4) & 0xff);
    } else if (collected == 3) {
        decoded += static_cast<char>((group >> 10) & 0xff);
        decoded += static_cast<char>((group >> 2) & 0xff);
    }
    return decoded;
}

bool CryptoUtils::is_base64(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace corvane
