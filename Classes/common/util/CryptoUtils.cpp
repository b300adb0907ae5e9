#include "common/util/CryptoUtils.h"

#include "modules/sha1/Sha1.h"
#include "platform/settings/Settings.h"

#include <openssl/evp.h>

namespace corvane {

namespace {

const char kHexDigits[] = "0123456789abcdef";
const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The digests and the decoder take their text as C strings do.
std::string upToZero(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

std::string sha1Hex(const std::string& bytes)
{
    Sha1 sha1;
    sha1.update(bytes.data(), bytes.size());
    unsigned char digest[Sha1::kDigestSize];
    sha1.getDigest(digest);
    return CryptoUtils::getHex(digest, sizeof digest);
}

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
    const std::string bytes = upToZero(text);
    if (bytes.empty()) {
        return "";
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        return "";
    }
    return getHex(digest, size);
}

std::string CryptoUtils::sha1(const std::string& text)
{
    const std::string bytes = upToZero(text);
    if (bytes.empty()) {
        return "";
    }
    return sha1Hex(bytes);
}

std::string CryptoUtils::sha1Corvane(const std::string& text)
{
    return sha1Hex(settings::Settings::getInstance()->getSigningSalt() + "&" + upToZero(text));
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
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += kHexDigits[c >> 4];
            encoded += kHexDigits[c & 0x0f];
        }
    }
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
