#include "platform/effects/EffectData.h"

#include "platform/json/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace fx {

namespace {

using Object = picojson::object;
using Array = picojson::array;

const char* const kFormat = "velkaris-effect";
const int kMaxFrames = 100000;
const double kMaxFps = 1000.0;

// Keeps the first error; each step checks ok() and stops.
class Reader {
public:
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    void fail(const std::string& where, const std::string& what)
    {
        if (m_error.empty()) {
            m_error = where.empty() ? what : where + ": " + what;
        }
    }

    // A misspelt key must not pass unnoticed.
    void checkKeys(const Object& object, const std::set<std::string>& allowed, const std::string& where)
    {
        for (const auto& entry : object) {
            if (!allowed.count(entry.first)) {
                fail(where, "unknown key \"" + entry.first + "\"");
            }
        }
    }

    static const picojson::value* find(const Object& object, const std::string& key)
    {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &found->second;
    }

    std::string text(const Object& object, const std::string& key, const std::string& where)
    {
        const picojson::value* value = find(object, key);
        if (!value || !value->is<std::string>()) {
            fail(where, "\"" + key + "\" must be a text");
            return std::string();
        }
        return value->get<std::string>();
    }

    // A whole number in [low, high]; `fallback` when the key is missing and
    // not required.
    int integer(const Object& object, const std::string& key, bool required, int fallback, int low, int high,
                const std::string& where)
    {
        const picojson::value* value = find(object, key);
        if (!value && !required) {
            return fallback;
        }
        const bool whole = value && value->is<double>() && std::isfinite(value->get<double>()) &&
                           value->get<double>() == std::floor(value->get<double>());
        if (!whole || value->get<double>() < low || value->get<double>() > high) {
            fail(where, "\"" + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                            std::to_string(high));
            return fallback;
        }
        return static_cast<int>(value->get<double>());
    }

    const Array* list(const Object& object, const std::string& key, bool required, const std::string& where)
    {
        const picojson::value* value = find(object, key);
        if (!value && !required) {
            return nullptr;
        }
        if (!value || !value->is<Array>()) {
            fail(where, "\"" + key + "\" must be a list");
            return nullptr;
        }
        return &value->get<Array>();
    }

    const Object* object(const picojson::value& value, const std::string& where)
    {
        if (!value.is<Object>()) {
            fail(where, "must be an object");
            return nullptr;
        }
        return &value.get<Object>();
    }

private:
    std::string m_error;
};

EffectData::UserDataFrame readUserData(Reader& reader, const picojson::value& value, int frameCount,
                                       const std::string& where)
{
    EffectData::UserDataFrame frame;
    const Object* object = reader.object(value, where);
    if (!object) {
        return frame;
    }
    reader.checkKeys(*object, {"frame", "string", "integer"}, where);
    frame.frameNo = reader.integer(*object, "frame", true, 0, 0, frameCount - 1, where);
    const bool hasString = Reader::find(*object, "string") != nullptr;
    frame.hasInteger = Reader::find(*object, "integer") != nullptr;
    if (!hasString && !frame.hasInteger) {
        reader.fail(where, "needs \"string\" or \"integer\"");
    }
    if (hasString) {
        frame.text = reader.text(*object, "string", where);
    }
    if (frame.hasInteger) {
        frame.integer = reader.integer(*object, "integer", true, 0, -2147483647 - 1, 2147483647, where);
    }
    return frame;
}

EffectData::Animation readAnimation(Reader& reader, const picojson::value& value, const std::string& where)
{
    EffectData::Animation animation;
    const Object* object = reader.object(value, where);
    if (!object) {
        return animation;
    }
    reader.checkKeys(*object, {"name", "frames", "fps", "userData"}, where);
    animation.name = reader.text(*object, "name", where);
    if (reader.ok() && animation.name.empty()) {
        reader.fail(where, "\"name\" must not be empty");
    }
    animation.frameCount = reader.integer(*object, "frames", true, 1, 1, kMaxFrames, where);
    animation.fps = 30.0;
    if (const picojson::value* fps = Reader::find(*object, "fps")) {
        if (!fps->is<double>() || !(fps->get<double>() > 0.0) || fps->get<double>() > kMaxFps) {
            reader.fail(where, "\"fps\" must be a number above 0 and up to 1000");
        } else {
            animation.fps = fps->get<double>();
        }
    }
    if (const Array* userData = reader.list(*object, "userData", false, where)) {
        for (std::size_t i = 0; i < userData->size() && reader.ok(); ++i) {
            animation.userData.push_back(readUserData(reader, (*userData)[i], animation.frameCount,
                                                      where + ".userData[" + std::to_string(i) + "]"));
        }
    }
    std::stable_sort(animation.userData.begin(), animation.userData.end(),
                     [](const EffectData::UserDataFrame& a, const EffectData::UserDataFrame& b) {
                         return a.frameNo < b.frameNo;
                     });
    return animation;
}

EffectData::CellMap readCellMap(Reader& reader, const picojson::value& value, const std::string& where)
{
    EffectData::CellMap cellMap;
    const Object* object = reader.object(value, where);
    if (!object) {
        return cellMap;
    }
    reader.checkKeys(*object, {"name", "image"}, where);
    cellMap.name = reader.text(*object, "name", where);
    cellMap.image = reader.text(*object, "image", where);
    if (reader.ok() && cellMap.name.empty()) {
        reader.fail(where, "\"name\" must not be empty");
    }
    return cellMap;
}

} // namespace

bool EffectData::parse(const std::string& text, std::string* error)
{
    m_animations.clear();
    m_cellMaps.clear();
    Reader reader;
    picojson::value document;
    std::string syntax;
    if (!json::JsonReader::parse(text, &document, &syntax)) {
        reader.fail("", "not JSON (" + syntax + ")");
    }
    const Object* root = reader.ok() ? reader.object(document, "document") : nullptr;
    if (root) {
        reader.checkKeys(*root, {"format", "version", "animations", "cellMaps"}, "document");
        if (reader.ok() && reader.text(*root, "format", "document") != kFormat) {
            reader.fail("document", std::string("\"format\" must be \"") + kFormat + "\"");
        }
        reader.integer(*root, "version", true, 1, 1, 1, "document");
    }
    std::vector<Animation> animations;
    std::vector<CellMap> cellMaps;
    const Array* animationList = reader.ok() ? reader.list(*root, "animations", true, "document") : nullptr;
    if (animationList && animationList->empty()) {
        reader.fail("document", "\"animations\" must not be empty");
    }
    std::set<std::string> names;
    for (std::size_t i = 0; animationList && i < animationList->size() && reader.ok(); ++i) {
        const std::string where = "animations[" + std::to_string(i) + "]";
        animations.push_back(readAnimation(reader, (*animationList)[i], where));
        if (reader.ok() && !names.insert(animations.back().name).second) {
            reader.fail(where, "\"" + animations.back().name + "\" named twice");
        }
    }
    const Array* cellMapList = reader.ok() ? reader.list(*root, "cellMaps", false, "document") : nullptr;
    names.clear();
    for (std::size_t i = 0; cellMapList && i < cellMapList->size() && reader.ok(); ++i) {
        const std::string where = "cellMaps[" + std::to_string(i) + "]";
        cellMaps.push_back(readCellMap(reader, (*cellMapList)[i], where));
        if (reader.ok() && !names.insert(cellMaps.back().name).second) {
            reader.fail(where, "\"" + cellMaps.back().name + "\" named twice");
        }
    }
    if (!reader.ok()) {
        if (error) {
            *error = reader.error();
        }
        return false;
    }
    m_animations = std::move(animations);
    m_cellMaps = std::move(cellMaps);
    return true;
}

const EffectData::Animation* EffectData::findAnimation(const std::string& name) const
{
    for (const Animation& animation : m_animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

const std::vector<EffectData::Animation>& EffectData::getAnimations() const { return m_animations; }

const EffectData::CellMap* EffectData::findCellMap(const std::string& name) const
{
    for (const CellMap& cellMap : m_cellMaps) {
        if (cellMap.name == name) {
            return &cellMap;
        }
    }
    return nullptr;
}

const std::vector<EffectData::CellMap>& EffectData::getCellMaps() const { return m_cellMaps; }

} // namespace fx
