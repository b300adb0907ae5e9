#pragma once

#include <string>

namespace gameserver {

// The request signature, computed here on its own (OpenSSL) so that the
// server checks the client's SHA-1 rather than sharing it.
class Signature {
public:
    // SHA-1 of salt, "&" and the raw JSON text, as 40 lowercase hex digits.
    static std::string compute(const std::string& salt, const std::string& json);
    // True when signature is exactly compute(salt, json).
    static bool matches(const std::string& salt, const std::string& json, const std::string& signature);
};

} // namespace gameserver
