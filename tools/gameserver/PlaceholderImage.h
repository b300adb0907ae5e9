#pragma once

#include <string>

namespace gameserver {

// The placeholder-image service of the developer build, below the root as
// "debug/placeholder/<W>x<H>.png": a PNG of W x H grey pixels, each side a
// decimal from 1 to kMaxSide.
class PlaceholderImage {
public:
    static const int kMaxSide = 2048;
    static const char* const kPrefix;

    // True for a name "<W>x<H>.png" within the bounds (no sign, no leading zero).
    static bool parseName(const std::string& name, int* width, int* height);
    // The PNG file (8-bit greyscale); "" when it cannot be made.
    static std::string encode(int width, int height);
};

} // namespace gameserver
