// The one JSON reader: any bytes give a value or an error, never a crash, a
// throw or a stack overflow; what it reads serializes and reads back alike.
#include "platform/json/JsonReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    picojson::value value;
    std::string error;
    if (!json::JsonReader::parse(text, &value, &error)) {
        if (error.empty() || !value.is<picojson::null>()) {
            std::abort();
        }
        return 0;
    }
    picojson::value again;
    if (!json::JsonReader::parse(value.serialize(), &again, &error) || again.serialize() != value.serialize()) {
        std::abort();
    }
    return 0;
}
