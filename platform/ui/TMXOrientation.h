#pragma once

namespace ui {

// How a tile map lays its tiles out (the "orientation" of a TMX map). Only
// these two are read; other orientations are refused.
enum class TMXOrientation { ORTHOGONAL, ISOMETRIC };

} // namespace ui
