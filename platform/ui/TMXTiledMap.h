#pragma once

#include "platform/engine/nodes/Node.h"
#include "platform/ui/TMXOrientation.h"
#include "platform/ui/TMXTilesetInfo.h"

#include <map>
#include <string>
#include <vector>

namespace ui {

class TMXLayer;

// A tile map read from a TMX file, the open XML format of the Tiled editor
// (see platform/ui/README.md for what is read). Each tile layer becomes a
// TMXLayer child, in file order, named after the layer; the map's content
// size is the area its tiles cover. Anchored at its bottom-left corner.
class TMXTiledMap : public eng::Node {
public:
    // The name is resolved by eng::FileUtils; tileset pictures are looked up
    // beside the map. Null and one log line
    // "TMXTiledMap: cannot read <file>: <reason>" for a missing file, text
    // that is not XML, or a map this reader does not take.
    static TMXTiledMap* create(const std::string& tmxFile);

    TMXTiledMap();
    ~TMXTiledMap() override;
    bool init() override;
    bool init(const std::string& tmxFile);

    // In tiles.
    const eng::Size& getMapSize() const;
    // In points: the map's grid cell.
    const eng::Size& getTileSize() const;
    TMXOrientation getMapOrientation() const;
    const std::string& getTMXFileName() const;

    // Null when the map has no tile layer of that name.
    TMXLayer* getLayer(const std::string& layerName) const;
    // In file order.
    std::vector<TMXLayer*> getLayers() const;
    const std::vector<TMXTilesetInfo>& getTilesets() const;

    // The map's properties; "" when missing.
    std::string getProperty(const std::string& name) const;
    const std::map<std::string, std::string>& getProperties() const;

    std::string getDescription() const override;
    std::string describe() const override;

private:
    std::string m_file;
    eng::Size m_mapSize;
    eng::Size m_tileSize;
    TMXOrientation m_orientation = TMXOrientation::ORTHOGONAL;
    std::vector<TMXTilesetInfo> m_tilesets; // their textures retained
    std::vector<TMXLayer*> m_layers;        // retained, also children
    std::map<std::string, std::string> m_properties;
};

} // namespace ui
