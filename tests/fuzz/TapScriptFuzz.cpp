// The host's tap script: any text is taken or refused with "NAME:LINE: why";
// a taken one then runs through its events and gives every step once.
#include "platform/host/TapScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TapScript script;
    std::string error;
    if (!script.parse(text, "fuzz.taps", &error)) {
        if (error.compare(0, 10, "fuzz.taps:") != 0) {
            std::abort();
        }
        return 0;
    }
    // Each anchor happens as often as steps wait on it, a second apart.
    double now = 0.0;
    for (const TapScript::Step& step : script.getSteps()) {
        if (!step.anchor.empty()) {
            now += 1.0;
            script.noteEvent(step.anchor, now);
        }
    }
    std::size_t taken = 0;
    for (double at = 0.0; at <= 1e6 && script.hasPending(); at = at * 2.0 + 1.0) {
        taken += script.takeDue(at).size();
    }
    taken += script.takeDue(std::numeric_limits<double>::max()).size();
    if (script.hasPending() || taken != script.getSteps().size()) {
        std::abort();
    }
    return 0;
}
