/*
 * Loads a map in two stages. Reader first checks the XML and fills a plain MapData without
 * touching the node, then TMXTiledMap::init() turns that data into retained textures and layer
 * children. Reader keeps one error text, and an empty text means success, so its helpers can
 * return a placeholder after a failure and init() asks ok() once before using the result. Tilesets
 * have to be finished before the layers are built, because each layer is created from the map's
 * tileset list. The destructor gives back the references that init() took.
 */
#include "platform/ui/TMXTiledMap.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/ui/TMXLayer.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace ui {

namespace {

using tinyxml2::XMLElement;

// Bounds that keep a damaged or hostile file from asking for huge memory.
const unsigned int kMaxTilesPerSide = 4096;
// 4194304 tiles, for example 4096 x 1024. The side limit alone would still let through 4096 x
// 4096, four times as many.
const std::size_t kMaxTilesPerLayer = std::size_t(1) << 22;
// Over all layers: a small file of many compressed layers must not cost
// gigabytes (16 MB of tile ids at most).
const std::size_t kMaxTilesPerMap = kMaxTilesPerLayer;
// Shared by the map's grid cell and the tiles of a tileset, which are checked separately and may
// differ in size.
const unsigned int kMaxTilePixels = 4096;

// One layer as read, before any node exists. The ids keep their flip bits, and init() moves them
// out, so gids must not be read after the layer is created.
struct LayerData {
    std::string name;
    unsigned int width = 0;
    unsigned int height = 0;
    bool visible = true;
    float opacity = 1.0f;
    eng::Vec2 offset;
    std::map<std::string, std::string> properties;
    std::vector<std::uint32_t> gids;
};

// Everything Reader takes from the file. The tilesets' texture pointers stay null here; init()
// loads the pictures once the whole file has been accepted.
struct MapData {
    TMXOrientation orientation = TMXOrientation::ORTHOGONAL;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int tileWidth = 0;
    unsigned int tileHeight = 0;
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<LayerData> layers;
    std::map<std::string, std::string> properties;
};

// "a/b.tmx" -> "a/"; "b.tmx" -> "".
std::string folderOf(const std::string& path)
{
    // The slash is kept so that a relative name can be appended directly. Only '/' counts as a
    // separator.
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Base64 with white space between the characters (Tiled breaks its lines);
// false for any other character or a bad length.
bool decodeBase64(const char* text, std::vector<unsigned char>& out)
{
    // Collects four characters of 6 bits each into 24 bits, then writes up to three bytes.
    // "AQAAAA==" gives 1, 0, 0, 0: the first group "AQAA" makes 0x010000 and the second, with two
    // paddings, adds a single byte.
    unsigned int bits = 0;
    int count = 0;
    int padding = 0;
    for (const char* c = text; *c; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') {
            continue;
        }
        int value = -1;
        if (ch >= 'A' && ch <= 'Z') {
            value = ch - 'A';
        } else if (ch >= 'a' && ch <= 'z') {
            value = ch - 'a' + 26;
        } else if (ch >= '0' && ch <= '9') {
            value = ch - '0' + 52;
        } else if (ch == '+') {
            value = 62;
        } else if (ch == '/') {
            value = 63;
        } else if (ch == '=') {
            ++padding;
            value = 0;
        }
        // Rejects unknown characters, data after a '=' and a third '='. Padding is therefore only
        // accepted at the very end of the text.
        if (value < 0 || (padding > 0 && ch != '=') || padding > 2) {
            return false;
        }
        bits = (bits << 6) | static_cast<unsigned int>(value);
        if (++count == 4) {
            out.push_back(static_cast<unsigned char>(bits >> 16));
            // One '=' drops the last byte of the group and two drop the last two, since those bits
            // are only filler.
            if (padding < 2) {
                out.push_back(static_cast<unsigned char>(bits >> 8));
            }
            if (padding < 1) {
                out.push_back(static_cast<unsigned char>(bits));
            }
            bits = 0;
            count = 0;
        }
    }
    // A group left incomplete means the text was cut short. Empty text passes with no bytes, and
    // the caller's size check then refuses it.
    return count == 0;
}

// zlib or gzip data that must inflate to exactly `expected` bytes.
bool inflateExactly(const std::vector<unsigned char>& in, std::size_t expected, std::vector<unsigned char>& out)
{
    out.assign(expected + 1, 0);
    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    // 15 window bits, +32: either header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<unsigned char*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    // One byte more than expected, to see a longer stream.
    stream.avail_out = static_cast<uInt>(out.size());
    // A single call is enough because the output buffer already has room for the whole expected
    // result. Data that would need more space does not end as Z_STREAM_END with the right size.
    const int result = inflate(&stream, Z_FINISH);
    // Taken before the buffer is resized, as avail_out counts the unused part of its present size.
    // A stream of 17 bytes where 16 are expected fills all 17 and fails the comparison below.
    const std::size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    out.resize(produced);
    return result == Z_STREAM_END && produced == expected;
}

// Serves for one map only: the error and the running tile total are never reset. Methods report
// problems through fail() and still return a value, which is meaningful only while ok() holds.
class Reader {
public:
    explicit Reader(std::string folder) : m_folder(std::move(folder)) {}

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    void fail(const std::string& what)
    {
        // The first error wins. Later ones are often mere consequences, such as a tile count of 0
        // after a bad width, and would hide the cause.
        if (m_error.empty()) {
            m_error = what;
        }
    }

    void readMap(const XMLElement* map, MapData& out)
    {
        const char* orientation = map->Attribute("orientation");
        // A map without the attribute is taken as orthogonal.
        if (!orientation || std::strcmp(orientation, "orthogonal") == 0) {
            out.orientation = TMXOrientation::ORTHOGONAL;
        } else if (std::strcmp(orientation, "isometric") == 0) {
            out.orientation = TMXOrientation::ISOMETRIC;
        } else {
            fail(std::string("orientation \"") + orientation + "\" is not supported");
            return;
        }
        if (map->BoolAttribute("infinite", false)) {
            fail("infinite maps are not supported");
            return;
        }
        // The sizes come before the children because layer() falls back to the map's width and
        // height. If one is bad, count() has recorded an error and the loop below does not start.
        out.width = count(map, "width", kMaxTilesPerSide, "map");
        out.height = count(map, "height", kMaxTilesPerSide, "map");
        out.tileWidth = count(map, "tilewidth", kMaxTilePixels, "map");
        out.tileHeight = count(map, "tileheight", kMaxTilePixels, "map");
        // Stops after the first child that fails. That child's partial entry is already in the
        // list, but init() discards the whole MapData in this case.
        for (const XMLElement* child = map->FirstChildElement(); child && ok(); child = child->NextSiblingElement()) {
            const std::string name = child->Name();
            if (name == "tileset") {
                out.tilesets.push_back(tileset(child));
            } else if (name == "layer") {
                out.layers.push_back(layer(child, out));
            } else if (name == "properties") {
                out.properties = properties(child);
            }
            // Object groups, image layers and groups are not read.
        }
    }

private:
    // A whole number from 1 to `limit`.
    unsigned int count(const XMLElement* element, const char* name, unsigned int limit, const std::string& where)
    {
        unsigned int value = 0;
        // A missing attribute fails like a malformed one. Zero is refused too, so after a
        // successful read tile sizes can be used as divisors.
        if (element->QueryUnsignedAttribute(name, &value) != tinyxml2::XML_SUCCESS || value == 0 || value > limit) {
            fail(where + ": \"" + name + "\" must be a whole number from 1 to " + std::to_string(limit));
            return 0;
        }
        return value;
    }

    // For attributes that may be absent: only absence gives the fallback. One that is present but
    // not a number, or above 268435456, is an error, so a typing mistake is not silently read as
    // 0.
    unsigned int optional(const XMLElement* element, const char* name, unsigned int fallback, const std::string& where)
    {
        if (!element->Attribute(name)) {
            return fallback;
        }
        unsigned int value = 0;
        if (element->QueryUnsignedAttribute(name, &value) != tinyxml2::XML_SUCCESS || value > (1u << 28)) {
            fail(where + ": \"" + name + "\" must be a whole number");
        }
        return value;
    }

    // If a name occurs twice, the later value replaces the earlier one. A property with neither a
    // value nor text is stored as "", which getProperty() cannot tell from a missing one.
    std::map<std::string, std::string> properties(const XMLElement* element)
    {
        std::map<std::string, std::string> result;
        for (const XMLElement* p = element->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
            const char* name = p->Attribute("name");
            if (!name) {
                fail("a property needs a name");
                break;
            }
            // Tiled writes texts with line breaks as the element's content.
            const char* value = p->Attribute("value");
            if (!value) {
                value = p->GetText();
            }
            result[name] = value ? value : "";
        }
        return result;
    }

    // firstgid is read from the map's own element even when the tileset lives in another file,
    // because the number depends on the map. Its limit of 0x1FFFFFFF keeps the id below the three
    // flip bits, the lowest of which is 0x20000000.
    TMXTilesetInfo tileset(const XMLElement* element)
    {
        TMXTilesetInfo info;
        info.firstGid = count(element, "firstgid", 0x1FFFFFFFu, "tileset");
        const char* source = element->Attribute("source");
        if (source && ok()) {
            // A tileset of its own file (.tsx), beside the map.
            const std::string path = m_folder + source;
            const std::string text = eng::FileUtils::getInstance()->getStringFromFile(path);
            tinyxml2::XMLDocument document;
            if (text.empty() || document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS ||
                !document.FirstChildElement("tileset")) {
                fail("tileset " + path + " cannot be read");
                return info;
            }
            // The picture's name is relative to the tileset file, not the map. For "maps/a.tmx"
            // with source "sets/b.tsx" the folder becomes "maps/sets/".
            readTileset(document.FirstChildElement("tileset"), folderOf(path), info);
        } else if (ok()) {
            readTileset(element, m_folder, info);
        }
        return info;
    }

    // Reads what an embedded and an external tileset have in common. `folder` is where the element
    // was found and is put before the image's name; firstGid is already set by tileset().
    void readTileset(const XMLElement* element, const std::string& folder, TMXTilesetInfo& info)
    {
        const char* name = element->Attribute("name");
        info.name = name ? name : "";
        const std::string where = "tileset " + info.name;
        info.tileSize = eng::Size(static_cast<float>(count(element, "tilewidth", kMaxTilePixels, where)),
                                  static_cast<float>(count(element, "tileheight", kMaxTilePixels, where)));
        // All four may be missing and are then 0. For columns and tileCount 0 means unknown:
        // init() works out the columns, while containsGid() drops its upper bound.
        info.spacing = optional(element, "spacing", 0, where);
        info.margin = optional(element, "margin", 0, where);
        info.tileCount = optional(element, "tilecount", 0, where);
        info.columns = optional(element, "columns", 0, where);
        if (const XMLElement* offset = element->FirstChildElement("tileoffset")) {
            info.tileOffset = eng::Vec2(static_cast<float>(offset->IntAttribute("x", 0)),
                                        static_cast<float>(offset->IntAttribute("y", 0)));
        }
        const XMLElement* image = element->FirstChildElement("image");
        const char* imageSource = image ? image->Attribute("source") : nullptr;
        if (!imageSource) {
            // Collections of single pictures are another matter.
            fail(where + ": no image");
            return;
        }
        info.imageSource = folder + imageSource;
        // Stays 0 when the file gives no size; init() then takes the size of the loaded texture.
        info.imageSize = eng::Size(static_cast<float>(optional(image, "width", 0, where)),
                                   static_cast<float>(optional(image, "height", 0, where)));
    }

    // Checks the size and the map's tile budget before touching the data, so an oversized layer
    // costs no decoding. `map` must already hold its width and height.
    LayerData layer(const XMLElement* element, const MapData& map)
    {
        LayerData layer;
        const char* name = element->Attribute("name");
        layer.name = name ? name : "";
        const std::string where = "layer " + layer.name;
        layer.width = element->Attribute("width") ? count(element, "width", kMaxTilesPerSide, where) : map.width;
        layer.height = element->Attribute("height") ? count(element, "height", kMaxTilesPerSide, where) : map.height;
        layer.visible = element->IntAttribute("visible", 1) != 0;
        layer.opacity = element->FloatAttribute("opacity", 1.0f);
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well.
        if (!(layer.opacity >= 0.0f && layer.opacity <= 1.0f)) {
            fail(where + ": \"opacity\" must be from 0 to 1");
        }
        layer.offset = eng::Vec2(element->FloatAttribute("offsetx", 0.0f), element->FloatAttribute("offsety", 0.0f));
        if (!std::isfinite(layer.offset.x) || !std::isfinite(layer.offset.y)) {
            fail(where + ": bad offset");
        }
        if (const XMLElement* list = element->FirstChildElement("properties")) {
            layer.properties = properties(list);
        }
        const std::size_t tiles = static_cast<std::size_t>(layer.width) * layer.height;
        // After an earlier failure a side may be 0, so the data is not read at all. The message
        // given here is then dropped by fail(), which keeps the earlier one.
        if (!ok() || tiles > kMaxTilesPerLayer) {
            fail(where + ": too many tiles");
            return layer;
        }
        // Compares with what is left of the budget. The subtraction cannot go below zero, because
        // m_mapTiles grows only after this test. With 4000000 tiles read, a layer of 200000 is
        // refused, as only 194304 remain.
        if (tiles > kMaxTilesPerMap - m_mapTiles) {
            fail(where + ": the layers hold more than " + std::to_string(kMaxTilesPerMap) + " tiles in all");
            return layer;
        }
        m_mapTiles += tiles;
        const XMLElement* data = element->FirstChildElement("data");
        if (!data) {
            fail(where + ": no data");
            return layer;
        }
        readData(data, tiles, where, layer.gids);
        // The final check for the XML and csv forms, whose readers only collect ids. It also
        // guarantees the count that TMXLayer::create() demands.
        if (ok() && layer.gids.size() != tiles) {
            fail(where + ": " + std::to_string(layer.gids.size()) + " tiles for a " + std::to_string(layer.width) +
                 "x" + std::to_string(layer.height) + " layer");
        }
        return layer;
    }

    // Appends the ids to `gids`, flip bits included. Compression is considered only together with
    // base64; for the other encodings the attribute is ignored.
    void readData(const XMLElement* data, std::size_t tiles, const std::string& where, std::vector<std::uint32_t>& gids)
    {
        const char* encodingValue = data->Attribute("encoding");
        const char* compressionValue = data->Attribute("compression");
        const std::string encoding = encodingValue ? encodingValue : "";
        const std::string compression = compressionValue ? compressionValue : "";
        if (data->FirstChildElement("chunk")) {
            fail(where + ": chunks (infinite maps) are not supported");
        } else if (encoding.empty()) {
            // `<=` lets one surplus tile in and then stops: a layer of 4 tiles ends with 5 ids at
            // most, enough for layer() to see the mismatch without storing an endless list. Tiles
            // without a gid count as empty.
            for (const XMLElement* tile = data->FirstChildElement("tile"); tile && gids.size() <= tiles;
                 tile = tile->NextSiblingElement("tile")) {
                gids.push_back(tile->UnsignedAttribute("gid", 0));
            }
        } else if (encoding == "csv") {
            readCsv(data->GetText() ? data->GetText() : "", tiles, where, gids);
        } else if (encoding == "base64") {
            std::vector<unsigned char> bytes;
            if (!decodeBase64(data->GetText() ? data->GetText() : "", bytes)) {
                fail(where + ": bad base64 data");
                return;
            }
            if (compression == "zlib" || compression == "gzip") {
                std::vector<unsigned char> inflated;
                if (!inflateExactly(bytes, tiles * 4, inflated)) {
                    fail(where + ": the " + compression + " data does not hold the layer's tiles");
                    return;
                }
                bytes.swap(inflated);
            } else if (!compression.empty()) {
                fail(where + ": compression \"" + compression + "\" is not supported");
                return;
            }
            // Needed for uncompressed data, since inflated data has the right size already. It
            // also makes the length a multiple of 4, so the loop below never reads past the end.
            if (bytes.size() != tiles * 4) {
                fail(where + ": " + std::to_string(bytes.size() / 4) + " tiles for " + std::to_string(tiles));
                return;
            }
            // Little-endian 32-bit ids.
            for (std::size_t i = 0; i < bytes.size(); i += 4) {
                // The bytes 1, 0, 0, 128 give 0x80000001, which is tile 1 flipped horizontally.
                // The casts come before the shifts so that the top byte does not reach the sign
                // bit of an int.
                gids.push_back(static_cast<std::uint32_t>(bytes[i]) | static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                               static_cast<std::uint32_t>(bytes[i + 2]) << 16 |
                               static_cast<std::uint32_t>(bytes[i + 3]) << 24);
            }
        } else {
            fail(where + ": encoding \"" + encoding + "\" is not supported");
        }
    }

    // Accepts numbers separated by single commas with white space around them. A comma after the
    // last number is allowed, but "1,,2" and "1 2" are errors. Like the tile loop, it stops one id
    // past the expected count.
    void readCsv(const char* text, std::size_t tiles, const std::string& where, std::vector<std::uint32_t>& gids)
    {
        const char* c = text;
        while (*c && gids.size() <= tiles) {
            while (*c == ' ' || *c == '\n' || *c == '\r' || *c == '\t') {
                ++c;
            }
            if (!*c) {
                break;
            }
            // Tested before strtoul(), which would accept a sign and turn "-1" into a huge number.
            if (*c < '0' || *c > '9') {
                fail(where + ": bad csv data");
                return;
            }
            char* end = nullptr;
            // strtoul() reports overflow only through errno and never clears it, so an old value
            // would look like an error. Where long has 32 bits, errno is the only sign; with 64
            // bits the comparison catches the rest.
            errno = 0;
            const unsigned long value = std::strtoul(c, &end, 10);
            if (errno != 0 || value > 0xFFFFFFFFul) {
                fail(where + ": a tile id out of range");
                return;
            }
            gids.push_back(static_cast<std::uint32_t>(value));
            c = end;
            while (*c == ' ' || *c == '\n' || *c == '\r' || *c == '\t') {
                ++c;
            }
            if (*c == ',') {
                ++c;
            } else if (*c) {
                fail(where + ": bad csv data");
                return;
            }
        }
    }

    std::string m_folder;
    std::string m_error;
    // Tiles of the layers read so far.
    std::size_t m_mapTiles = 0;
};

} // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile)
{
    return eng::createObject<TMXTiledMap>(tmxFile);
}

TMXTiledMap::TMXTiledMap() = default;

TMXTiledMap::~TMXTiledMap()
{
    // The map's own references, apart from those the child list holds. Textures are null for
    // pictures that failed to load.
    for (TMXLayer* layer : m_layers) {
        layer->release();
    }
    for (TMXTilesetInfo& tileset : m_tilesets) {
        if (tileset.texture) {
            tileset.texture->release();
        }
    }
}

// Without a file the node is an empty map: sizes of zero, no layers and no tilesets.
bool TMXTiledMap::init()
{
    return Node::init();
}

bool TMXTiledMap::init(const std::string& tmxFile)
{
    if (!Node::init()) {
        return false;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The full path serves to find and read the file. Names inside the map are still resolved from
    // tmxFile, so they go through the same lookup.
    const std::string path = files->fullPathForFilename(tmxFile);
    if (path.empty()) {
        eng::log("TMXTiledMap: cannot read %s: file not found", tmxFile.c_str());
        return false;
    }
    const std::string text = files->getStringFromFile(path);
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        eng::log("TMXTiledMap: cannot read %s: not XML", tmxFile.c_str());
        return false;
    }
    const XMLElement* mapElement = document.FirstChildElement("map");
    // Tileset pictures are named from the map's folder, as the file names it.
    Reader reader(folderOf(tmxFile));
    MapData map;
    if (!mapElement) {
        reader.fail("no map element");
    } else {
        reader.readMap(mapElement, map);
    }
    // Up to here none of the map's own members has been set, so a refused file leaves them at
    // their defaults.
    if (!reader.ok()) {
        eng::log("TMXTiledMap: cannot read %s: %s", tmxFile.c_str(), reader.error().c_str());
        return false;
    }

    m_file = tmxFile;
    m_orientation = map.orientation;
    m_mapSize = eng::Size(static_cast<float>(map.width), static_cast<float>(map.height));
    m_tileSize = eng::Size(static_cast<float>(map.tileWidth), static_cast<float>(map.tileHeight));
    m_properties = map.properties;
    m_tilesets = map.tilesets;
    for (TMXTilesetInfo& tileset : m_tilesets) {
        // A picture that cannot be loaded is logged but does not fail the map. The tileset keeps
        // its place with a null texture, and anything using the list must allow for that.
        tileset.texture = eng::TextureCache::getInstance()->addImage(tileset.imageSource);
        if (!tileset.texture) {
            eng::log("TMXTiledMap: cannot load tileset image %s", tileset.imageSource.c_str());
            continue;
        }
        // One reference for each tileset entry, matched by the release in the destructor, even if
        // two entries share a picture.
        tileset.texture->retain();
        if (tileset.imageSize.width <= 0.0f || tileset.imageSize.height <= 0.0f) {
            tileset.imageSize = tileset.texture->getContentSize();
        }
    }
    for (TMXTilesetInfo& tileset : m_tilesets) {
        const float step = static_cast<float>(tileset.spacing);
        // The last column has no gap after it, so one spacing is added to make every column
        // equally wide. For a 72-pixel picture with margin 1, spacing 2 and 16-pixel tiles: 72 - 2
        // + 2 = 72, and 72 / 18 = 4 columns.
        const float usable = tileset.imageSize.width - 2.0f * static_cast<float>(tileset.margin) + step;
        if (tileset.columns == 0 && usable > 0.0f) {
            tileset.columns = static_cast<unsigned int>(usable / (tileset.tileSize.width + step));
        }
    }
    if (m_orientation == TMXOrientation::ISOMETRIC) {
        // Each step along either axis moves half a cell sideways and half a cell down. A 10 x 6
        // map of 64 x 32 cells therefore covers 512 x 256, where the orthogonal layout gives 640 x
        // 192.
        const float diagonal = m_mapSize.width + m_mapSize.height;
        setContentSize(eng::Size(diagonal * m_tileSize.width * 0.5f, diagonal * m_tileSize.height * 0.5f));
    } else {
        setContentSize(eng::Size(m_mapSize.width * m_tileSize.width, m_mapSize.height * m_tileSize.height));
    }
    for (std::size_t i = 0; i < map.layers.size(); ++i) {
        LayerData& data = map.layers[i];
        // Comes after the tileset loops so that the layer gets textures and column counts that are
        // already filled in.
        TMXLayer* layer = TMXLayer::create(
            data.name, eng::Size(static_cast<float>(data.width), static_cast<float>(data.height)), m_tileSize,
            m_orientation, std::move(data.gids), m_tilesets);
        if (!layer) {
            continue;
        }
        layer->setProperties(data.properties);
        layer->setVisible(data.visible);
        // Scales 0..1 to 0..255 with rounding: 0.5 becomes 127.5 and then 128.
        layer->setOpacity(static_cast<eng::GLubyte>(std::lround(data.opacity * 255.0f)));
        // Tiled's offsets run y down.
        layer->setPosition(data.offset.x, -data.offset.y);
        // create() returns an autoreleased layer. This reference keeps the pointers in m_layers
        // valid even if a layer is later removed from the map's children.
        layer->retain();
        m_layers.push_back(layer);
        // The file index is the z order, so later layers are drawn over earlier ones. Skipped
        // layers leave a gap, which does not change the order.
        addChild(layer, static_cast<int>(i), data.name);
    }
    return true;
}

const eng::Size& TMXTiledMap::getMapSize() const
{
    return m_mapSize;
}

const eng::Size& TMXTiledMap::getTileSize() const
{
    return m_tileSize;
}

TMXOrientation TMXTiledMap::getMapOrientation() const
{
    return m_orientation;
}

const std::string& TMXTiledMap::getTMXFileName() const
{
    return m_file;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const
{
    // Names need not be unique; the first match in file order is returned.
    for (TMXLayer* layer : m_layers) {
        if (layer->getLayerName() == layerName) {
            return layer;
        }
    }
    return nullptr;
}

std::vector<TMXLayer*> TMXTiledMap::getLayers() const
{
    // A copy of the list, but the layers are not retained for the caller.
    return m_layers;
}

const std::vector<TMXTilesetInfo>& TMXTiledMap::getTilesets() const
{
    return m_tilesets;
}

std::string TMXTiledMap::getProperty(const std::string& name) const
{
    const auto found = m_properties.find(name);
    return found == m_properties.end() ? std::string() : found->second;
}

const std::map<std::string, std::string>& TMXTiledMap::getProperties() const
{
    return m_properties;
}

std::string TMXTiledMap::getDescription() const
{
    return "TMXTiledMap";
}

std::string TMXTiledMap::describe() const
{
    char text[96];
    // %g prints whole sizes without decimals, as in "map=a.tmx 10x6 tiles of 64x32". The file name
    // is joined outside the fixed buffer, so its length does not matter.
    std::snprintf(text, sizeof(text), " %gx%g tiles of %gx%g", static_cast<double>(m_mapSize.width),
                  static_cast<double>(m_mapSize.height), static_cast<double>(m_tileSize.width),
                  static_cast<double>(m_tileSize.height));
    return "map=" + m_file + text;
}

} // namespace ui
