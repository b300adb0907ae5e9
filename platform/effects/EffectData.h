#pragma once

#include <string>
#include <vector>

namespace fx {

// One effect file as read (the format is in platform/effects/README.md): its
// named animations with frame count, frame rate and per-frame user data, and
// its cell maps (the pictures a porter's player would draw from).
class EffectData {
public:
    struct UserDataFrame {
        int frameNo = 0;
        bool hasInteger = false;
        int integer = 0;
        std::string text;
    };

    struct Animation {
        std::string name;
        int frameCount = 0;
        double fps = 0.0;
        // In frame order; frames with several entries keep the file's order.
        std::vector<UserDataFrame> userData;
    };

    struct CellMap {
        std::string name;
        // Relative to the effect's image folder.
        std::string image;
    };

    // Reads an effect description. False with a reason ("animations[2]:
    // \"frames\" must be a whole number from 1") for text that is not one; the
    // object is then left empty.
    bool parse(const std::string& text, std::string* error);

    // Null when the effect has no animation of that name.
    const Animation* findAnimation(const std::string& name) const;
    const std::vector<Animation>& getAnimations() const;
    // Null when the effect has no cell map of that name.
    const CellMap* findCellMap(const std::string& name) const;
    const std::vector<CellMap>& getCellMaps() const;

private:
    std::vector<Animation> m_animations;
    std::vector<CellMap> m_cellMaps;
};

} // namespace fx
