#pragma once

#include <string>

namespace eng {

// The font file and size of a TTF label.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(const std::string& path, float size, int outline = 0)
        : fontFilePath(path), fontSize(size), outlineSize(outline)
    {
    }
};

} // namespace eng
