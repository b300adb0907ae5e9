/*
 * Loads Tiled map files through ui::TMXTiledMap::create and checks the map, its layers and the
 * tile sprites made from them. Good maps come from a fixture file, from the packaged resources and
 * from small files written to a temporary folder. Layers are found by name, cells are addressed
 * with row 0 at the top, and sprite positions are checked with y running up. Bad maps must give
 * null and one log line with the reason, so those tests clear the shared log before a load and
 * read it afterwards.
 */
#include "UiTestScene.h"

#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/TMXLayer.h"
#include "platform/ui/TMXTiledMap.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

class TMXTiledMapTest : public UiTestScene {
protected:
    // Builds the path from the source tree, not from the Resources/ root that SetUp sets for names
    // such as map/desert.tmx.
    static std::string fixture(const std::string& name)
    {
        return testsupport::sourcePath("tests/platform/ui/fixtures/map/" + name);
    }
};

TEST_F(TMXTiledMapTest, FixtureMapGivesItsLayersSizesAndTiles)
{
    ui::TMXTiledMap* map = ui::TMXTiledMap::create(fixture("small.tmx"));
    ASSERT_NE(map, nullptr) << eng::Log::getInstance()->getLines().size();
    EXPECT_EQ(map->getMapSize(), eng::Size(5, 4));
    EXPECT_EQ(map->getTileSize(), eng::Size(16, 16));
    EXPECT_EQ(map->getMapOrientation(), ui::TMXOrientation::ORTHOGONAL);
    // Content size is cells times tile size: 5 * 16 = 80 wide and 4 * 16 = 64 high.
    EXPECT_EQ(map->getContentSize(), eng::Size(80, 64));
    EXPECT_EQ(map->getProperty("music"), "bgm/battle_user1");
    EXPECT_EQ(map->getProperty("note"), "two\nlines");
    // An unknown property reads as an empty string, so a caller cannot tell it from one that is
    // present but empty.
    EXPECT_EQ(map->getProperty("none"), "");

    // Tile layers in file order (the object group is not one).
    ASSERT_EQ(map->getLayers().size(), 3u);
    EXPECT_EQ(map->getLayers()[1]->getLayerName(), "Trees");
    ui::TMXLayer* ground = map->getLayer("Ground");
    ui::TMXLayer* trees = map->getLayer("Trees");
    ui::TMXLayer* roads = map->getLayer("Roads");
    ASSERT_TRUE(ground && trees && roads);
    // "Spots" is the object group: asking for it as a tile layer gives null, not a layer without
    // tiles.
    EXPECT_EQ(map->getLayer("Spots"), nullptr);
    EXPECT_EQ(map->getChildByName("Ground"), ground);
    EXPECT_EQ(ground->getLayerSize(), eng::Size(5, 4));
    EXPECT_EQ(ground->getMapTileSize(), eng::Size(16, 16));
    EXPECT_EQ(ground->getProperty("kind"), "ground");
    EXPECT_TRUE(ground->isVisible());
    EXPECT_FALSE(trees->isVisible());
    EXPECT_EQ(trees->getOpacity(), 128);
    EXPECT_EQ(trees->getPosition(), eng::Vec2(8, -4)) << "the file's offsets run y down";

    // Ids from each data encoding: csv, XML tiles, base64 with gzip.
    struct Case {
        ui::TMXLayer* layer;
        float x;
        float y;
        std::uint32_t gid;
        std::uint32_t flags;
    };
    // The rows cover plain ids, empty cells (id 0) and flipped tiles, whose flip bits must come
    // back in flags and not as part of the id. Columns 5 and -1 lie outside the 5 columns and 0.5
    // falls between two cells; all three read as empty instead of being rounded or clamped to a
    // neighbour.
    const Case cases[] = {
        {ground, 0, 0, 1, 0},
        {ground, 2, 0, 3, 0},
        {ground, 2, 1, 6, 0},
        {ground, 1, 2, 0, 0},
        {ground, 0, 3, 3, ui::TMXLayer::kFlippedHorizontally},
        {ground, 4, 3, 7, 0},
        {ground, 5, 0, 0, 0},
        {ground, -1, 0, 0, 0},
        {ground, 0.5f, 0, 0, 0},
        {trees, 2, 1, 8, 0},
        {trees, 0, 0, 0, 0},
        {roads, 4, 3, 9, 0},
        {roads, 0, 0, 7, ui::TMXLayer::kFlippedVertically},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer->getLayerName() + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        // Starts as 1 so that a lookup which returns without writing flags fails the rows that
        // expect 0, out-of-range cells included.
        std::uint32_t flags = 1;
        EXPECT_EQ(c.layer->getTileGIDAt(eng::Vec2(c.x, c.y), &flags), c.gid);
        EXPECT_EQ(flags, c.flags);
        // A sprite must exist exactly where the id is not 0, so callers can use a null tile as the
        // test for an empty cell.
        EXPECT_EQ(c.layer->getTileAt(eng::Vec2(c.x, c.y)) != nullptr, c.gid != 0);
    }

    // A tile's sprite: its cell (y up) and its part of the tileset picture
    // (margin 1, spacing 2, three tiles a row).
    eng::Sprite* tile = ground->getTileAt(eng::Vec2(2, 1));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(ground->getTileAt(eng::Vec2(2, 1)), tile) << "made once";
    EXPECT_EQ(tile->getParent(), ground);
    // Cell (2, 1) is the second of 4 rows from the top, so x = 2 * 16 = 32 and y = (4 - 1 - 1) *
    // 16 = 32.
    EXPECT_EQ(tile->getPosition(), eng::Vec2(32, 32));
    EXPECT_EQ(tile->getAnchorPoint(), eng::Vec2(0, 0));
    // Id 6 is the sixth tile, index 5, which is column 2 of row 1 in the picture. With margin 1
    // and a step of 16 + 2 = 18, x = 1 + 2 * 18 = 37 and y = 1 + 18 = 19.
    EXPECT_EQ(tile->getTextureRect(), eng::Rect(37, 19, 16, 16));
    ASSERT_NE(tile->getTexture(), nullptr);
    // Three tiles, two gaps and two margins give 48 + 4 + 2 = 54 across; two rows give 32 + 2 + 2
    // = 36 down.
    EXPECT_EQ(tile->getTexture()->getContentSize(), eng::Size(54, 36));
    EXPECT_EQ(tile->getBoundingBox(), eng::Rect(32, 32, 16, 16));
    EXPECT_TRUE(ground->getTileAt(eng::Vec2(0, 3))->isFlippedX());
    // Id 7 is the first tile of the external tileset, drawn 2 points lower.
    eng::Sprite* fromTsx = ground->getTileAt(eng::Vec2(4, 3));
    EXPECT_EQ(ground->getTilesetForGID(7)->name, "extra");
    EXPECT_EQ(fromTsx->getTextureRect(), eng::Rect(1, 1, 16, 16));
    // The bottom row would put this tile at y = (4 - 3 - 1) * 16 = 0, and the tileset's own
    // drawing offset takes it down to -2.
    EXPECT_EQ(fromTsx->getPosition(), eng::Vec2(64, -2));

    // Changing the id updates the sprite already handed out, so a pointer kept from getTileAt
    // stays current. Id 5 is index 4, column 1 of row 1, hence x = 1 + 18 = 19 with the same y as
    // before.
    ground->setTileGID(5, eng::Vec2(2, 1));
    EXPECT_EQ(tile->getTextureRect(), eng::Rect(19, 19, 16, 16)) << "the sprite follows its id";
    // Removal both detaches the sprite and empties the cell. If the id stayed behind, the next
    // getTileAt would make a new sprite for it.
    ground->removeTileAt(eng::Vec2(2, 1));
    EXPECT_EQ(tile->getParent(), nullptr);
    EXPECT_EQ(ground->getTileAt(eng::Vec2(2, 1)), nullptr);
    // Cell (9, 9) lies outside the 5x4 layer: the call is refused with a log line that names the
    // cell and the layer.
    ground->setTileGID(4, eng::Vec2(9, 9));
    EXPECT_TRUE(eng::Log::getInstance()->contains("TMXLayer: no tile (9, 9) in layer Ground"));
}

TEST_F(TMXTiledMapTest, TheDeveloperPagesDesertMapHasItsGroundTiles)
{
    ui::TMXTiledMap* map = ui::TMXTiledMap::create("map/desert.tmx");
    ASSERT_NE(map, nullptr);
    ui::TMXLayer* ground = map->getLayer("Ground");
    ASSERT_NE(ground, nullptr);
    // The fixture's design resolution is 640x1136, so there is room to drag in both directions.
    EXPECT_GT(map->getContentSize().width, 640) << "wider and taller than the screen, to drag it";
    EXPECT_GT(map->getContentSize().height, 1136);
    for (const eng::Vec2& at : {eng::Vec2(4, 13), eng::Vec2(18, 25), eng::Vec2(0, 13)}) {
        eng::Sprite* tile = ground->getTileAt(at);
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(tile->getTexture(), nullptr);
        // The sprite must stand where getPositionAt says. The check after the loop pins one of
        // these positions to a number, so the two cannot be wrong together unnoticed.
        EXPECT_EQ(tile->getPosition(), ground->getPositionAt(at));
    }
    // 40 rows of 32 points, counted from the bottom: (40 - 13 - 1) * 32 = 832.
    EXPECT_EQ(ground->getPositionAt(eng::Vec2(0, 13)), eng::Vec2(0, (40 - 13 - 1) * 32));
}

// A map of `layers` layers of 2048x512 empty tiles, each as zlib data:
// a few kilobytes that hold 4 MB of tile ids.
std::string manyLayers(int layers)
{
    // An id takes 4 bytes, so one layer is 2048 * 512 = 1,048,576 ids in 4,194,304 bytes.
    const std::vector<unsigned char> ids(std::size_t(2048) * 512 * 4, 0);
    // compressBound gives the worst-case packed size, so compress2 has room for any input of this
    // length. packedSize goes in as the capacity and comes out as the real length; the loop must
    // stop at that length, not at packed.size().
    std::vector<unsigned char> packed(compressBound(ids.size()));
    uLongf packedSize = packed.size();
    compress2(packed.data(), &packedSize, ids.data(), ids.size(), Z_BEST_COMPRESSION);
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string base64;
    // Base64 by hand: 3 bytes form a 24-bit group that is written as four 6-bit digits. In the
    // last group, left keeps the code from reading past the packed data, absent bytes count as 0
    // and their digits become '='. A single last byte of 1 gives the group 0x010000 and so "AQ==".
    for (uLongf i = 0; i < packedSize; i += 3) {
        const unsigned long left = packedSize - i;
        const unsigned long group = (unsigned long)packed[i] << 16 | (left > 1 ? packed[i + 1] << 8 : 0) |
                                    (left > 2 ? packed[i + 2] : 0);
        base64 += digits[group >> 18 & 63];
        base64 += digits[group >> 12 & 63];
        base64 += left > 1 ? digits[group >> 6 & 63] : '=';
        base64 += left > 2 ? digits[group & 63] : '=';
    }
    // The layers carry no width or height of their own and rely on the map's 2048x512. No tileset
    // is needed, since id 0 means an empty cell.
    std::string text = R"(<?xml version="1.0"?><map orientation="orthogonal" width="2048" height="512" )"
                       R"(tilewidth="8" tileheight="8">)";
    for (int i = 0; i < layers; ++i) {
        text += "<layer name=\"L" + std::to_string(i) + R"("><data encoding="base64" compression="zlib">)" + base64 +
                "</data></layer>";
    }
    return text + "</map>";
}

TEST_F(TMXTiledMapTest, MapsThisReaderDoesNotTakeGiveNullAndALogLine)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::string dir = testing::TempDir() + "tmx-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dir);
    // Leaves the map element open: each case that starts with head adds its own content and the
    // closing tag.
    const std::string head = R"(<?xml version="1.0"?><map orientation="orthogonal" width="2" height="2" )"
                             R"(tilewidth="8" tileheight="8">)";
    const std::string csv = R"(<layer name="L" width="2" height="2"><data encoding="csv">)";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // reason is a fragment of the log line, enough to show that the load failed for the intended
    // cause and not for an earlier one. In the last row, layers L0 to L3 hold 4 * 1,048,576 =
    // 4,194,304 tiles, exactly the bound, so L4 is the first one too many.
    const Case cases[] = {
        {"not XML", "<map", "not XML"},
        {"no map", "<tileset/>", "no map element"},
        {"hexagonal", R"(<map orientation="hexagonal" width="2" height="2" tilewidth="8" tileheight="8"/>)",
         "orientation \"hexagonal\" is not supported"},
        {"infinite", R"(<map infinite="1" width="2" height="2" tilewidth="8" tileheight="8"/>)", "infinite"},
        {"no width", R"(<map height="2" tilewidth="8" tileheight="8"/>)", "\"width\""},
        {"huge", R"(<map width="100000" height="2" tilewidth="8" tileheight="8"/>)", "from 1 to 4096"},
        {"too few ids", head + csv + "1,2,3</data></layer></map>", "3 tiles for a 2x2 layer"},
        {"too many ids", head + csv + "1,2,3,4,5</data></layer></map>", "5 tiles for a 2x2 layer"},
        {"a word among ids", head + csv + "1,x,3,4</data></layer></map>", "bad csv data"},
        {"id out of range", head + csv + "1,2,3,99999999999</data></layer></map>", "out of range"},
        {"bad base64", head + R"(<layer name="L"><data encoding="base64">@@@@</data></layer></map>)",
         "bad base64"},
        {"short base64", head + R"(<layer name="L"><data encoding="base64">AQAAAA==</data></layer></map>)",
         "1 tiles for 4"},
        {"zlib that is not", head + R"(<layer name="L"><data encoding="base64" compression="zlib">AQAAAA==)"
                                    "</data></layer></map>",
         "zlib data does not hold"},
        {"zstd", head + R"(<layer name="L"><data encoding="base64" compression="zstd">AA==</data></layer></map>)",
         "compression \"zstd\""},
        {"no data", head + R"(<layer name="L"/></map>)", "no data"},
        {"missing tsx", head + R"(<tileset firstgid="1" source="none.tsx"/></map>)", "none.tsx cannot be read"},
        {"tileset without picture", head + R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8"/></map>)",
         "no image"},
        {"layers beyond the map's tiles", manyLayers(100), "layer L4: the layers hold more than 4194304 tiles in all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "bad.tmx";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before create reads the file. Opening it again truncates what the previous case wrote.
        std::ofstream(path) << c.text;
        eng::Log::getInstance()->clear();
        EXPECT_EQ(ui::TMXTiledMap::create(path), nullptr);
        // Exactly one line: a failed load must not log a second, follow-on error. ASSERT is needed
        // because the next statement reads element 0.
        ASSERT_EQ(eng::Log::getInstance()->getLines().size(), 1u);
        const std::string line = eng::Log::getInstance()->getLines()[0];
        // rfind from position 0 can match only at the start, which makes this a test for the
        // prefix.
        EXPECT_EQ(line.rfind("TMXTiledMap: cannot read " + path + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
    // Up to the bound, layers of any number load.
    std::ofstream(dir + "four.tmx") << manyLayers(4);
    // Four layers reach the 4,194,304 tiles of the bound without passing it, so the limit itself
    // is still accepted.
    ui::TMXTiledMap* four = ui::TMXTiledMap::create(dir + "four.tmx");
    ASSERT_NE(four, nullptr);
    EXPECT_NE(four->getLayer("L3"), nullptr);

    eng::Log::getInstance()->clear();
    EXPECT_EQ(ui::TMXTiledMap::create("map/none.tmx"), nullptr);
    // The message repeats the path as the caller gave it, without the resource root.
    EXPECT_TRUE(eng::Log::getInstance()->contains("TMXTiledMap: cannot read map/none.tmx: file not found"));

    // A missing tileset picture leaves tiles without a texture, of the
    // tileset's size.
    std::ofstream(dir + "nopicture.tmx")
        << head + R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" columns="2">)"
        << R"(<image source="none.png"/></tileset>)" << csv << "1,2,3,4</data></layer></map>";
    ui::TMXTiledMap* map = ui::TMXTiledMap::create(dir + "nopicture.tmx");
    ASSERT_NE(map, nullptr);
    // The image source is looked up beside the map file: "none.png" becomes dir + "none.png".
    EXPECT_TRUE(eng::Log::getInstance()->contains("TMXTiledMap: cannot load tileset image " + dir + "none.png"));
    // Cell (1, 1) is the last of the 2x2 csv list and holds id 4. The map still loads, so a lost
    // picture costs the drawing but not the layout.
    eng::Sprite* tile = map->getLayer("L")->getTileAt(eng::Vec2(1, 1));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getTexture(), nullptr);
    EXPECT_EQ(tile->getContentSize(), eng::Size(8, 8));
    std::filesystem::remove_all(dir);
}

TEST_F(TMXTiledMapTest, IsometricCellsFormADiamond)
{
    const std::string dir = testing::TempDir() + "tmx-iso-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dir);
    // No tileset is given although the cells hold id 1; the test asks for positions and makes no
    // sprites.
    std::ofstream(dir + "iso.tmx") << R"(<map orientation="isometric" width="3" height="2" tilewidth="64" )"
                                   << R"(tileheight="32"><layer name="L"><data encoding="csv">1,1,1,1,1,1)"
                                   << "</data></layer></map>";
    ui::TMXTiledMap* map = ui::TMXTiledMap::create(dir + "iso.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapOrientation(), ui::TMXOrientation::ISOMETRIC);
    // The diamond spans columns plus rows in half tiles: (3 + 2) * 32 = 160 wide and (3 + 2) * 16
    // = 80 high.
    EXPECT_EQ(map->getContentSize(), eng::Size(160, 80));
    ui::TMXLayer* layer = map->getLayer("L");
    // The values fit x = (column - row + rows - 1) * 32 and y = (columns + rows - column - row -
    // 2) * 16. For (0, 0) that is 1 * 32 = 32 and 3 * 16 = 48; adding the tile height of 32
    // reaches the map's top at 80.
    EXPECT_EQ(layer->getPositionAt(eng::Vec2(0, 0)), eng::Vec2(32, 48)) << "the top tile touches the top edge";
    EXPECT_EQ(layer->getPositionAt(eng::Vec2(2, 0)), eng::Vec2(96, 16)) << "x runs down to the right";
    EXPECT_EQ(layer->getPositionAt(eng::Vec2(0, 1)), eng::Vec2(0, 32)) << "y runs down to the left";
    EXPECT_EQ(layer->getPositionAt(eng::Vec2(2, 1)), eng::Vec2(64, 0)) << "the bottom tile touches the bottom edge";
    std::filesystem::remove_all(dir);
}

} // namespace
