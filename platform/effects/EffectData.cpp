/*
 * Reads an effect description into animations and cell maps, and finds either by name. parse
 * empties the object, lets a DescriptionReader check the root, then reads each list through the
 * helpers into locals, which are moved into the members if no error was recorded. Each animation's
 * user data is checked against its frame count and sorted by frame, so a player can walk it in
 * order. Pointers from the find methods point into the member vectors and are invalid after any
 * further call of parse, failed ones included.
 */
#include "platform/effects/EffectData.h"

#include "platform/effects/DescriptionReader.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace fx {

namespace {

using Object = DescriptionReader::Object;
using Array = DescriptionReader::Array;
using Reader = DescriptionReader;

const char* const kFormat = "velkaris-effect";
const int kMaxFrames = 100000;
const double kMaxFps = 1000.0;

EffectData::UserDataFrame readUserData(Reader& reader, const picojson::value& value, int frameCount,
                                       const std::string& where)
{
    EffectData::UserDataFrame frame;
    const Object* object = reader.object(value, where);
    if (!object) {
        return frame;
    }
    reader.checkKeys(*object, {"frame", "string", "integer"}, where);
    // Frames count from 0, so the last one allowed is frameCount - 1: an animation of 30 frames
    // takes 0 to 29. readAnimation calls this while no error is recorded, so frameCount is at
    // least 1 here.
    frame.frameNo = reader.integer(*object, "frame", true, 0, 0, frameCount - 1, where);
    // Presence is asked for separately because a fallback could not show it: "integer": 0 is a
    // real value and must differ from no integer at all.
    const bool hasString = Reader::has(*object, "string");
    frame.hasInteger = Reader::has(*object, "integer");
    if (!hasString && !frame.hasInteger) {
        reader.fail(where, "needs \"string\" or \"integer\"");
    }
    if (hasString) {
        frame.text = reader.text(*object, "string", true, "", where);
    }
    if (frame.hasInteger) {
        // The full range of a 32-bit int. The lowest value is written as a difference because
        // 2147483648 does not fit an int, so its negation would have a wider type.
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
    animation.name = reader.name(*object, "name", where);
    // Read before the user data, whose frame numbers are checked against it.
    animation.frameCount = reader.integer(*object, "frames", true, 1, 1, kMaxFrames, where);
    animation.fps = reader.number(*object, "fps", false, 30.0, 0.0, true, kMaxFps, where);
    // A missing list gives null and leaves the animation without user data, which is not an error.
    if (const Array* userData = reader.list(*object, "userData", false, where)) {
        for (std::size_t i = 0; i < userData->size() && reader.ok(); ++i) {
            animation.userData.push_back(readUserData(reader, (*userData)[i], animation.frameCount,
                                                      where + ".userData[" + std::to_string(i) + "]"));
        }
    }
    // The file may list frames in any order. The sort must be stable to keep entries of one frame
    // in file order: frames 5, 2, 5 become 2, 5, 5 with the earlier 5 still first.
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
    cellMap.name = reader.name(*object, "name", where);
    // Required like the name, but read with text(), so an empty value is accepted here.
    cellMap.image = reader.text(*object, "image", true, "", where);
    return cellMap;
}

} // namespace

bool EffectData::parse(const std::string& text, std::string* error)
{
    // Cleared before reading, so that after a failure no animation or cell map of an earlier parse
    // is left.
    m_animations.clear();
    m_cellMaps.clear();
    Reader reader;
    const Object* root = reader.readRoot(text, kFormat, 1, {"format", "version", "animations", "cellMaps"});
    std::vector<Animation> animations;
    std::vector<CellMap> cellMaps;
    // readRoot returns null just when it has recorded an error, so testing ok() also protects the
    // dereference of root.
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
    // The set is reused for the second list; without clearing it, a cell map could not share its
    // name with an animation.
    names.clear();
    for (std::size_t i = 0; cellMapList && i < cellMapList->size() && reader.ok(); ++i) {
        const std::string where = "cellMaps[" + std::to_string(i) + "]";
        cellMaps.push_back(readCellMap(reader, (*cellMapList)[i], where));
        if (reader.ok() && !names.insert(cellMaps.back().name).second) {
            reader.fail(where, "\"" + cellMaps.back().name + "\" named twice");
        }
    }
    // An error in either list drops both, even if the animations were read completely.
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

// Compares names exactly, in file order; parse rejects duplicates, so there is at most one match.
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
