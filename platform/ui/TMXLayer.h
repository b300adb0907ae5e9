#pragma once

#include "platform/engine/nodes/Node.h"
#include "platform/ui/TMXOrientation.h"
#include "platform/ui/TMXTilesetInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {
class Sprite;
}

namespace ui {

// One tile layer of a tile map: a grid of global tile ids (0: no tile).
// Tile coordinates count from the top-left tile, x to the right and y down,
// as in the map file; positions are in the layer's space, y up. A tile's
// sprite is made when it is first asked for (getTileAt) and is a child of the
// layer from then on, anchored at its bottom-left corner.
class TMXLayer : public eng::Node {
public:
    // The flip bits a tile id may carry in the map file.
    static const std::uint32_t kFlippedHorizontally = 0x80000000u;
    static const std::uint32_t kFlippedVertically = 0x40000000u;
    static const std::uint32_t kFlippedDiagonally = 0x20000000u;
    static const std::uint32_t kFlipMask = 0xE0000000u;

    // Autoreleased; `gids` holds width x height ids, row by row from the top.
    // Null when the count does not match the size.
    static TMXLayer* create(const std::string& name, const eng::Size& layerSize, const eng::Size& mapTileSize,
                            TMXOrientation orientation, std::vector<std::uint32_t> gids,
                            const std::vector<TMXTilesetInfo>& tilesets);

    TMXLayer();
    ~TMXLayer() override;
    bool init() override;
    bool init(const std::string& name, const eng::Size& layerSize, const eng::Size& mapTileSize,
              TMXOrientation orientation, std::vector<std::uint32_t> gids, const std::vector<TMXTilesetInfo>& tilesets);

    const std::string& getLayerName() const;
    // In tiles.
    const eng::Size& getLayerSize() const;
    const eng::Size& getMapTileSize() const;
    TMXOrientation getLayerOrientation() const;

    // The tile id at the coordinate without its flip bits (in `flags` when
    // given); 0 for no tile or a coordinate outside the layer.
    std::uint32_t getTileGIDAt(const eng::Vec2& tileCoordinate, std::uint32_t* flags = nullptr) const;
    // Puts a tile id (flip bits allowed; 0 removes the tile); its sprite, when
    // made, follows. Outside the layer: nothing (logged).
    void setTileGID(std::uint32_t gid, const eng::Vec2& tileCoordinate);
    void removeTileAt(const eng::Vec2& tileCoordinate);
    // The tile's sprite; null for no tile or a coordinate outside the layer.
    // Flip bits flip the sprite (the diagonal one is only kept in the id).
    eng::Sprite* getTileAt(const eng::Vec2& tileCoordinate);
    // The bottom-left corner of the tile's cell in the layer's space.
    eng::Vec2 getPositionAt(const eng::Vec2& tileCoordinate) const;

    // The layer's properties from the map file; "" when missing.
    std::string getProperty(const std::string& name) const;
    const std::map<std::string, std::string>& getProperties() const;
    void setProperties(const std::map<std::string, std::string>& properties);
    // The tileset that holds the id (null when none does).
    const TMXTilesetInfo* getTilesetForGID(std::uint32_t gid) const;

    std::string getDescription() const override;
    std::string describe() const override;

private:
    // -1 outside the layer.
    long indexOf(const eng::Vec2& tileCoordinate) const;
    void showTile(eng::Sprite* sprite, std::uint32_t gid, const eng::Vec2& tileCoordinate) const;

    std::string m_name;
    eng::Size m_layerSize;
    eng::Size m_mapTileSize;
    TMXOrientation m_orientation = TMXOrientation::ORTHOGONAL;
    std::vector<std::uint32_t> m_gids;
    std::vector<TMXTilesetInfo> m_tilesets; // their textures retained
    std::map<std::string, std::string> m_properties;
    std::map<long, eng::Sprite*> m_tiles; // retained, also children
};

} // namespace ui
