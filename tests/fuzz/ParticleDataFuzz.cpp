// The particle description reader: any text is read or refused with a reason.
#include "platform/effects/ParticleData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    fx::ParticleData description;
    std::string error;
    if (!description.parse(text, &error) && error.empty()) {
        std::abort();
    }
    return 0;
}
