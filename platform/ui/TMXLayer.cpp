/*
 * Stores a tile map layer as a flat list of tile ids and creates a sprite for a cell only when
 * getTileAt asks for one. indexOf turns a coordinate into the index shared by m_gids and m_tiles,
 * and showTile gives a sprite the texture, place and flips of its id. The upper flag bits travel
 * with the stored id and are masked off for lookups. The layer holds a reference to each sprite in
 * m_tiles and to each tileset texture until they are replaced or it is destroyed.
 */
#include "platform/ui/TMXLayer.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace ui {

TMXLayer* TMXLayer::create(const std::string& name, const eng::Size& layerSize, const eng::Size& mapTileSize,
                           TMXOrientation orientation, std::vector<std::uint32_t> gids,
                           const std::vector<TMXTilesetInfo>& tilesets)
{
    return eng::createObject<TMXLayer>(name, layerSize, mapTileSize, orientation, std::move(gids), tilesets);
}

TMXLayer::TMXLayer() = default;

TMXLayer::~TMXLayer()
{
    for (auto& entry : m_tiles) {
        entry.second->release();
    }
    for (TMXTilesetInfo& tileset : m_tilesets) {
        if (tileset.texture) {
            tileset.texture->release();
        }
    }
}

bool TMXLayer::init()
{
    return init("", eng::Size(), eng::Size(), TMXOrientation::ORTHOGONAL, {}, {});
}

bool TMXLayer::init(const std::string& name, const eng::Size& layerSize, const eng::Size& mapTileSize,
                    TMXOrientation orientation, std::vector<std::uint32_t> gids,
                    const std::vector<TMXTilesetInfo>& tilesets)
{
    // A 10x8 layer needs exactly 80 ids. Negative sizes are refused before the casts, as
    // converting a negative float to an unsigned type is undefined. Nothing is stored or retained
    // until these tests pass.
    if (!Node::init() || layerSize.width < 0.0f || layerSize.height < 0.0f ||
        gids.size() != static_cast<std::size_t>(layerSize.width) * static_cast<std::size_t>(layerSize.height)) {
        return false;
    }
    m_name = name;
    setName(name);
    m_layerSize = layerSize;
    m_mapTileSize = mapTileSize;
    m_orientation = orientation;
    m_gids = std::move(gids);
    m_tilesets = tilesets;
    // Copying the list copies only the texture pointers, so each one needs a reference that the
    // destructor gives back.
    for (TMXTilesetInfo& tileset : m_tilesets) {
        if (tileset.texture) {
            tileset.texture->retain();
        }
    }
    return true;
}

const std::string& TMXLayer::getLayerName() const
{
    return m_name;
}

const eng::Size& TMXLayer::getLayerSize() const
{
    return m_layerSize;
}

const eng::Size& TMXLayer::getMapTileSize() const
{
    return m_mapTileSize;
}

TMXOrientation TMXLayer::getLayerOrientation() const
{
    return m_orientation;
}

long TMXLayer::indexOf(const eng::Vec2& tileCoordinate) const
{
    // Whole coordinates only; NaN fails these tests too.
    const float x = tileCoordinate.x;
    const float y = tileCoordinate.y;
    // Fractions are refused, not rounded, so (1.5, 0) names no tile.
    if (!(x >= 0.0f && y >= 0.0f && x < m_layerSize.width && y < m_layerSize.height) || std::floor(x) != x ||
        std::floor(y) != y) {
        return -1;
    }
    // Rows follow one another, y 0 first: in a layer 10 wide, (3, 2) is index 2 * 10 + 3 = 23.
    return static_cast<long>(y) * static_cast<long>(m_layerSize.width) + static_cast<long>(x);
}

std::uint32_t TMXLayer::getTileGIDAt(const eng::Vec2& tileCoordinate, std::uint32_t* flags) const
{
    const long index = indexOf(tileCoordinate);
    // A coordinate outside the layer reads as id 0, the same as an empty cell, and its flags are 0
    // too.
    const std::uint32_t gid = index < 0 ? 0 : m_gids[static_cast<std::size_t>(index)];
    if (flags) {
        *flags = gid & kFlipMask;
    }
    return gid & ~kFlipMask;
}

void TMXLayer::setTileGID(std::uint32_t gid, const eng::Vec2& tileCoordinate)
{
    const long index = indexOf(tileCoordinate);
    if (index < 0) {
        eng::log("TMXLayer: no tile (%g, %g) in layer %s", static_cast<double>(tileCoordinate.x),
                 static_cast<double>(tileCoordinate.y), m_name.c_str());
        return;
    }
    // Stored with its flip bits. A cell without a sprite needs no more, as getTileAt reads the id
    // when it creates one.
    m_gids[static_cast<std::size_t>(index)] = gid;
    const auto found = m_tiles.find(index);
    if (found == m_tiles.end()) {
        return;
    }
    eng::Sprite* sprite = found->second;
    // An id that has only flip bits set counts as empty.
    if ((gid & ~kFlipMask) == 0) {
        m_tiles.erase(found);
        // The caller may have moved the sprite to another parent, in which case it is left there.
        // The reference from m_tiles is released last, so the sprite stays valid through
        // removeChild.
        if (sprite->getParent() == this) {
            removeChild(sprite, true);
        }
        sprite->release();
        return;
    }
    showTile(sprite, gid, tileCoordinate);
}

void TMXLayer::removeTileAt(const eng::Vec2& tileCoordinate)
{
    setTileGID(0, tileCoordinate);
}

eng::Sprite* TMXLayer::getTileAt(const eng::Vec2& tileCoordinate)
{
    const long index = indexOf(tileCoordinate);
    if (index < 0) {
        return nullptr;
    }
    const std::uint32_t gid = m_gids[static_cast<std::size_t>(index)];
    if ((gid & ~kFlipMask) == 0) {
        return nullptr;
    }
    const auto found = m_tiles.find(index);
    if (found != m_tiles.end()) {
        // The reference in m_tiles keeps this pointer valid even after the sprite has been removed
        // from the layer.
        if (found->second->getParent() == this) {
            return found->second;
        }
        // Someone took the sprite off the layer: make the tile anew.
        found->second->release();
        m_tiles.erase(found);
    }
    eng::Sprite* sprite = eng::Sprite::create();
    showTile(sprite, gid, tileCoordinate);
    // getPositionAt gives the bottom-left corner of a cell, so the sprite is anchored there.
    sprite->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    sprite->retain();
    m_tiles[index] = sprite;
    // The index serves as both z order and tag, so tiles further along a row or in a later row get
    // a higher z order.
    addChild(sprite, static_cast<int>(index), static_cast<int>(index));
    return sprite;
}

void TMXLayer::showTile(eng::Sprite* sprite, std::uint32_t gid, const eng::Vec2& tileCoordinate) const
{
    const std::uint32_t id = gid & ~kFlipMask;
    const TMXTilesetInfo* tileset = getTilesetForGID(id);
    eng::Vec2 position = getPositionAt(tileCoordinate);
    if (tileset) {
        if (sprite->getTexture() != tileset->texture) {
            sprite->setTexture(tileset->texture);
        }
        sprite->setTextureRect(tileset->getRectForGid(id));
        // Tileset offsets count downwards while y grows upwards here, so an offset of (0, 8)
        // lowers the tile by 8.
        position += eng::Vec2(tileset->tileOffset.x, -tileset->tileOffset.y);
    } else {
        // An id of no tileset: an empty cell-sized tile.
        sprite->setTexture(static_cast<eng::Texture2D*>(nullptr));
        sprite->setTextureRect(eng::Rect(eng::Vec2(), m_mapTileSize));
    }
    sprite->setPosition(position);
    // Both flips are written each time, so a reused sprite loses those of its former id.
    sprite->setFlippedX((gid & kFlippedHorizontally) != 0);
    sprite->setFlippedY((gid & kFlippedVertically) != 0);
}

eng::Vec2 TMXLayer::getPositionAt(const eng::Vec2& tileCoordinate) const
{
    const float tw = m_mapTileSize.width;
    const float th = m_mapTileSize.height;
    const float x = tileCoordinate.x;
    const float y = tileCoordinate.y;
    // With 64x32 tiles in a 4x4 layer, (0, 0) lands at (96, 96), (0, 3) at (0, 48) and (3, 3) at
    // (96, 0), so no cell gets a negative position.
    if (m_orientation == TMXOrientation::ISOMETRIC) {
        // Diamonds: x runs down to the right, y down to the left, the top
        // tile's cell touching the top edge of the layer.
        return eng::Vec2(tw * 0.5f * (x - y + m_layerSize.height - 1.0f),
                         th * 0.5f * (m_layerSize.width + m_layerSize.height - x - y - 2.0f));
    }
    // Used for every orientation but ISOMETRIC. Rows count from the top, so with 10 rows of height
    // 32 row 0 is at y 288 and row 9 at y 0.
    return eng::Vec2(x * tw, (m_layerSize.height - y - 1.0f) * th);
}

std::string TMXLayer::getProperty(const std::string& name) const
{
    const auto found = m_properties.find(name);
    // A missing property and one stored as an empty string look the same to the caller.
    return found == m_properties.end() ? std::string() : found->second;
}

const std::map<std::string, std::string>& TMXLayer::getProperties() const
{
    return m_properties;
}

void TMXLayer::setProperties(const std::map<std::string, std::string>& properties)
{
    m_properties = properties;
}

const TMXTilesetInfo* TMXLayer::getTilesetForGID(std::uint32_t gid) const
{
    const std::uint32_t id = gid & ~kFlipMask;
    const TMXTilesetInfo* best = nullptr;
    // The set with the highest first id at or below the id.
    for (const TMXTilesetInfo& tileset : m_tilesets) {
        // With sets starting at 1 and 101, id 150 picks the second. If two sets start at the same
        // id, the earlier one wins.
        if (tileset.firstGid <= id && (!best || tileset.firstGid > best->firstGid)) {
            best = &tileset;
        }
    }
    // The nearest set may end before the id, which then belongs to no set and gives null. The
    // pointer refers into m_tilesets and must not outlive the layer.
    return best && best->containsGid(id) ? best : nullptr;
}

std::string TMXLayer::getDescription() const
{
    return "TMXLayer";
}

std::string TMXLayer::describe() const
{
    char text[64];
    std::snprintf(text, sizeof(text), " %gx%g", static_cast<double>(m_layerSize.width),
                  static_cast<double>(m_layerSize.height));
    // The name is joined outside the fixed buffer because its length has no limit.
    return "layer=" + m_name + text;
}

} // namespace ui
