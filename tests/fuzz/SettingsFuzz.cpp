// The settings file: any text is taken or refused with a reason, and a
// refused one leaves the settings as they were.
#include "platform/settings/Settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    settings::Settings settings;
    std::string error;
    if (!settings.loadFromText(text, &error)) {
        if (error.empty() || settings.isLoaded() || !settings.getSigningSalt().empty()) {
            std::abort();
        }
        return 0;
    }
    settings.getDebugPlaceholderImageRoot();
    settings.getDebugJsonTestUrl();
    for (const auto& entry : settings.getDevice()) {
        settings.getDeviceValue(entry.first);
    }
    return 0;
}
