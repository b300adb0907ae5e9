#include "Signature.h"

#include <openssl/sha.h>

namespace gameserver {

std::string Signature::compute(const std::string& salt, const std::string& json)
{
    const std::string text = salt + "&" + json;
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : digest) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0f];
    }
    return hex;
}

bool Signature::matches(const std::string& salt, const std::string& json, const std::string& signature)
{
    return signature == compute(salt, json);
}

} // namespace gameserver
