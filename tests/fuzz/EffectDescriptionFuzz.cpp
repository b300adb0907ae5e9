// The readers of the effect descriptions (FUZZ_DESCRIPTION names one:
// EffectData, ParticleData or ArmatureData): any text is read or refused
// with a reason.
#include "platform/effects/ArmatureData.h"
#include "platform/effects/EffectData.h"
#include "platform/effects/ParticleData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    fx::FUZZ_DESCRIPTION description;
    std::string error;
    if (!description.parse(text, &error) && error.empty()) {
        std::abort();
    }
    return 0;
}
