#pragma once

#include <string>
#include <vector>

namespace velkaris {

// The sounds preloaded at start-up, as names under their folder without an
// extension ("bgm/menu", "se/Decision"), letter for letter the packaged
// files' names. Screens may play other names; those load on first use.
class SoundConfig {
public:
    // Each call builds a new list, in the order the start-up preloads it.
    static std::vector<std::string> getBgmList();
    static std::vector<std::string> getSeList();
    static std::vector<std::string> getVoiceList();

    SoundConfig() = delete;
};

} // namespace velkaris
