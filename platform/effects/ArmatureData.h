#pragma once

#include <string>
#include <vector>

namespace fx {

// One armature description file as read (the format is in
// platform/effects/README.md): the armatures it defines, each with its
// movements, their frame counts and whether they loop, at the file's frame
// rate.
class ArmatureData {
public:
    struct Movement {
        std::string name;
        int frameCount = 0;
        bool loop = false;
    };

    struct Armature {
        std::string name;
        // In file order: movement index 0 is the first.
        std::vector<Movement> movements;
    };

    // Reads an armature description. False with a reason
    // ("armatures[0].movements[1]: \"frames\" must be a whole number from 1 to
    // 100000") for text that is not one; the object is then left as it was.
    bool parse(const std::string& text, std::string* error);

    // Frames per second of every movement of the file.
    double getFps() const;
    const std::vector<Armature>& getArmatures() const;
    // Null when the file defines no armature of that name.
    const Armature* findArmature(const std::string& name) const;

private:
    double m_fps = 60.0;
    std::vector<Armature> m_armatures;
};

} // namespace fx
