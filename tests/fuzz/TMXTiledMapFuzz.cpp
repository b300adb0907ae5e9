// The tile map reader: any file gives a map or null. The map's folder holds
// the fixtures' tileset picture and outside tileset, so a map that names
// them gets them.
#include "fuzz/FuzzStage.h"
#include "platform/engine/nodes/SceneDump.h"
#include "platform/ui/TMXTiledMap.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzStage* stage = FuzzStage::getInstance();
    static bool prepared = false;
    if (!prepared) {
        stage->copyFromSource("tests/platform/ui/fixtures/map/tiles.png", "tiles.png");
        stage->copyFromSource("tests/platform/ui/fixtures/map/extra.tsx", "extra.tsx");
        prepared = true;
    }
    stage->writeFile("map.tmx", data, size);
    ui::TMXTiledMap* map = ui::TMXTiledMap::create("map.tmx");
    if (map != nullptr) {
        eng::SceneDump::dump(map);
    }
    stage->endInput();
    return 0;
}
