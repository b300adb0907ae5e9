#pragma once

#include "platform/engine/textures/GlyphCollection.h"

#include <string>

namespace eng {

// The font file and settings of a TTF label.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
    GlyphCollection glyphs = GlyphCollection::DYNAMIC;
    // The letters of a CUSTOM collection ("" otherwise).
    std::string customGlyphs;
    bool distanceFieldEnabled = false;
    int outlineSize = 0;

    TTFConfig() = default;
    TTFConfig(const std::string& path, float size, int outline = 0)
        : fontFilePath(path), fontSize(size), outlineSize(outline)
    {
    }
    // customGlyphs may be null.
    TTFConfig(const std::string& path, float size, GlyphCollection glyphCollection, const char* custom = nullptr,
              bool distanceField = false, int outline = 0)
        : fontFilePath(path), fontSize(size), glyphs(glyphCollection), customGlyphs(custom ? custom : ""),
          distanceFieldEnabled(distanceField), outlineSize(outline)
    {
    }
};

} // namespace eng
