/*
 * Tests whether a global id belongs to a tileset and finds its picture rectangle by counting cells
 * from firstGid.
 */
#include "platform/ui/TMXTilesetInfo.h"

namespace ui {

bool TMXTilesetInfo::containsGid(unsigned int gid) const
{
    return gid >= firstGid && (tileCount == 0 || gid - firstGid < tileCount);
}

eng::Rect TMXTilesetInfo::getRectForGid(unsigned int gid) const
{
    const unsigned int id = gid >= firstGid ? gid - firstGid : 0;
    const unsigned int perRow = columns > 0 ? columns : 1;
    const float step = static_cast<float>(spacing);
    // With margin 1, spacing 2, 16-pixel tiles and 4 columns, id 5 lies at x 19, y 19.
    const float x = static_cast<float>(margin) + static_cast<float>(id % perRow) * (tileSize.width + step);
    const float y = static_cast<float>(margin) + static_cast<float>(id / perRow) * (tileSize.height + step);
    return eng::Rect(x, y, tileSize.width, tileSize.height);
}

} // namespace ui
