#pragma once

#include <string>

namespace fx {
class Player;
struct UserData;
} // namespace fx

namespace velkaris {

// The effect helpers the quest screens share: the effect file
// "effects/ssbp/<name>/<name>.ssbp" registered once, the sound named in an
// effect's user data, the log line of a missing effect file, and the player
// factory built on them.
class QuestEffectHelper {
public:
    // False, after the log line, when no file is found at path.
    static bool isEffectFileExists(const std::string& path);
    // Registers the effect unless it is already; false when its file is missing.
    static bool loadEffectProject(const std::string& name);
    // A new player of the registered effect with the user-data sound set;
    // null when the effect file is missing.
    static fx::Player* createEffectPlayer(const std::string& name);
    // Plays "se/<text>" for a user-data entry that carries a text.
    static void onEffectUserData(fx::Player* player, const fx::UserData* userData);
};

} // namespace velkaris
