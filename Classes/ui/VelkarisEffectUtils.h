#pragma once

#include <string>

namespace fx {
class Player;
struct UserData;
} // namespace fx

namespace velkaris {

// The effect helpers of the battle and the screens around it. An effect is
// named by one word, both its folder and its file:
// "effects/ssbp/<name>/<name>.ssbp". Main thread only.
class VelkarisEffectUtils {
public:
    // Registers the effect file with the process-wide resource manager once,
    // whoever asks first. False (logged) when the file is missing.
    static bool loadEffectProject(const std::string& name);
    // A player of the effect, autoreleased and not playing, whose user data
    // plays sounds; null when the file cannot be registered, so the caller
    // plays nothing and goes on.
    static fx::Player* createEffectPlayer(const std::string& name);
    // A frame's user data with a text of at least one byte plays the sound
    // effect "se/<text>".
    static void onEffectUserData(fx::Player* player, const fx::UserData* userData);
    // The path resolves through the search paths to an existing file;
    // otherwise logs "このファイル存在しないぞー >> <path>".
    static bool isEffectFileExists(const std::string& path);
};

} // namespace velkaris
