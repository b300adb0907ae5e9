#pragma once

namespace eng {

// Which glyphs a TTF label prepares (recorded only: nothing is rasterised).
enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

} // namespace eng
