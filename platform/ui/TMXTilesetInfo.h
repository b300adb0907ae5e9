#pragma once

#include "platform/engine/base/Rect.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/base/Vec2.h"

#include <string>

namespace eng {
class Texture2D;
}

namespace ui {

// One tileset of a tile map: a picture cut into tiles of one size, whose
// tiles have the global ids firstGid, firstGid + 1, ... from the top-left,
// row by row.
struct TMXTilesetInfo {
    std::string name;
    unsigned int firstGid = 1;
    eng::Size tileSize;
    unsigned int spacing = 0;
    unsigned int margin = 0;
    // Tiled's "tileoffset" (y down): where each tile is drawn off its cell.
    eng::Vec2 tileOffset;
    // The picture as the map names it, resolved against the map's folder.
    std::string imageSource;
    eng::Size imageSize;
    // Tiles per row; 0 when the picture's width is unknown.
    unsigned int columns = 0;
    // Tiles in the set; 0 when unknown (then every id from firstGid is its own).
    unsigned int tileCount = 0;
    // The picture (null when it could not be loaded); owned by whoever holds
    // the info (the map and each layer retain it).
    eng::Texture2D* texture = nullptr;

    // True when the id (flip bits removed) is one of this set's tiles.
    bool containsGid(unsigned int gid) const;
    // The tile's rectangle in the picture, in pixels from its top-left corner.
    eng::Rect getRectForGid(unsigned int gid) const;
};

} // namespace ui
