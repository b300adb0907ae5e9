#pragma once

#include <cstddef>
#include <string>

namespace corvane {

// Digests and text encodings. Texts are byte strings; nothing here looks at
// character encodings. Static, stateless, never fail.
class CryptoUtils {
public:
    // The MD5 digest of the text's bytes up to its first zero byte, as 32
    // lowercase hex digits; "" for an empty text.
    static std::string md5(const std::string& text);
    // The SHA-1 digest of the text's bytes up to its first zero byte, as 40
    // lowercase hex digits; "" for an empty text.
    static std::string sha1(const std::string& text);
    // The request signature: SHA-1 of the signing salt (from the settings
    // file), "&" and text (up to its first zero byte); always 40 hex digits.
    static std::string sha1Corvane(const std::string& text);
    // 2 * count lowercase hex digits, high half of each byte first.
    static std::string getHex(const unsigned char* bytes, std::size_t count);
    // Percent-encoding of every byte (zero bytes included): letters, digits
    // and "-_.~" as they are, every other byte as "%" and two lowercase hex
    // digits (a blank is "%20"). The result has room for a field's name
    // before it and a few short fields after it without being copied again.
    static std::string urlEncode(const std::string& text);
    // Base64 (RFC 4648, padded, no line breaks) of every byte of text.
    static std::string base64Encode(const std::string& text);
    // base64_decode of text up to its first zero byte.
    static std::string base64Decode(const std::string& text);
    // Base64 of count bytes.
    static std::string base64_encode(const unsigned char* bytes, std::size_t count);
    // The bytes encoded by text, read up to the first "=" or other character
    // outside the alphabet; what follows is ignored. A last group of 2 or 3
    // characters gives 1 or 2 bytes, a lone character nothing.
    static std::string base64_decode(const std::string& text);
    // True for an ASCII letter or digit, "+" or "/".
    static bool is_base64(unsigned char c);
};

} // namespace corvane
