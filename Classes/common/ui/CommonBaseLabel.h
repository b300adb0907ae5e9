#pragma once

#include "platform/engine/textures/Label.h"

#include <string>

namespace corvane {

// A system-font label whose size and font name follow the device class
// chosen at start-up (CommonAppManager's label adjustments). Callers set the
// font name ("Arial") and their design size, then use it like any label.
class CommonBaseLabel : public eng::Label {
public:
    // Autoreleased; null when init fails.
    static CommonBaseLabel* create();

    // Left and top aligned, system font "Arial".
    CommonBaseLabel();
    ~CommonBaseLabel() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // size plus the device class's font size addition.
    void setBaseSystemFontSize(float size);
    // The device class's replacement font when it names one, else name.
    void setBaseSystemFontName(std::string name);
};

} // namespace corvane
