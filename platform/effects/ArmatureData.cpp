/*
 * Turns the JSON text of an armature description into armatures with their movements, and answers
 * lookups on the result. parse hands the text to a DescriptionReader, which checks the root;
 * readArmature and readMovement then walk down the tree, building a path such as
 * "armatures[0].movements[2]" for error messages. The results collect in locals and reach the
 * members after the whole document has passed, so a failed parse changes nothing. The pointers and
 * references handed out point into m_armatures and last until the next successful parse.
 */
#include "platform/effects/ArmatureData.h"

#include "platform/effects/DescriptionReader.h"

#include <set>

namespace fx {

namespace {

const char* const kFormat = "velkaris-armature";
const int kMaxFrames = 100000;

// On an error the movement comes back partly filled or with fallback values; that is harmless
// because parse discards everything once the reader holds an error.
ArmatureData::Movement readMovement(DescriptionReader& reader, const picojson::value& value,
                                    const std::string& where)
{
    ArmatureData::Movement movement;
    const DescriptionReader::Object* object = reader.object(value, where);
    if (!object) {
        return movement;
    }
    reader.checkKeys(*object, {"name", "frames", "loop"}, where);
    movement.name = reader.name(*object, "name", where);
    movement.frameCount = reader.integer(*object, "frames", true, 1, 1, kMaxFrames, where);
    movement.loop = reader.boolean(*object, "loop", false, false, where);
    return movement;
}

ArmatureData::Armature readArmature(DescriptionReader& reader, const picojson::value& value,
                                    const std::string& where)
{
    ArmatureData::Armature armature;
    const DescriptionReader::Object* object = reader.object(value, where);
    if (!object) {
        return armature;
    }
    reader.checkKeys(*object, {"name", "movements"}, where);
    armature.name = reader.name(*object, "name", where);
    const DescriptionReader::Array* movements = reader.list(*object, "movements", true, where);
    // A missing or mistyped list gives null with the error already recorded, so just the empty
    // list needs its own message here.
    if (movements && movements->empty()) {
        reader.fail(where, "\"movements\" must not be empty");
    }
    // The set is local to one armature, so two armatures may each have a movement "walk". Within
    // one, "walk", "run", "walk" at index 0 of the file fails as "armatures[0].movements[2]:
    // "walk" named twice".
    std::set<std::string> names;
    for (std::size_t i = 0; movements && i < movements->size() && reader.ok(); ++i) {
        const std::string at = where + ".movements[" + std::to_string(i) + "]";
        armature.movements.push_back(readMovement(reader, (*movements)[i], at));
        if (reader.ok() && !names.insert(armature.movements.back().name).second) {
            reader.fail(at, "\"" + armature.movements.back().name + "\" named twice");
        }
    }
    return armature;
}

} // namespace

bool ArmatureData::parse(const std::string& text, std::string* error)
{
    DescriptionReader reader;
    const DescriptionReader::Object* root =
        reader.readRoot(text, kFormat, 1, {"format", "version", "fps", "armatures"});
    double fps = 60.0;
    std::vector<Armature> armatures;
    if (root) {
        // Optional, 60 when left out. The lower bound is excluded: 0 fails while 0.5 and 1000
        // pass, so a frame length of 1/fps can be computed.
        fps = reader.number(*root, "fps", false, 60.0, 0.0, true, 1000.0, "document");
        const DescriptionReader::Array* list = reader.list(*root, "armatures", true, "document");
        if (list && list->empty()) {
            reader.fail("document", "\"armatures\" must not be empty");
        }
        std::set<std::string> names;
        for (std::size_t i = 0; list && i < list->size() && reader.ok(); ++i) {
            const std::string where = "armatures[" + std::to_string(i) + "]";
            armatures.push_back(readArmature(reader, (*list)[i], where));
            if (reader.ok() && !names.insert(armatures.back().name).second) {
                reader.fail(where, "\"" + armatures.back().name + "\" named twice");
            }
        }
    }
    // One check covers all the reads above, since the reader keeps its first error.
    if (!reader.ok()) {
        if (error) {
            *error = reader.error();
        }
        return false;
    }
    m_fps = fps;
    m_armatures = std::move(armatures);
    return true;
}

double ArmatureData::getFps() const { return m_fps; }

const std::vector<ArmatureData::Armature>& ArmatureData::getArmatures() const { return m_armatures; }

const ArmatureData::Armature* ArmatureData::findArmature(const std::string& name) const
{
    for (const Armature& armature : m_armatures) {
        if (armature.name == name) {
            return &armature;
        }
    }
    return nullptr;
}

} // namespace fx
