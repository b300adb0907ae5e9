#pragma once

#include <string>
#include <vector>

// The bytes of a file of the game-server stand-in's data folder, path as the
// server serves it (e.g. "staticjson/debug/Title2/TitleUi_2.json"), read
// straight from the folder; empty when the file is missing.
std::vector<unsigned char> gameServerDataFile(const std::string& path);
// The same for a file of its media and bundle root ("media/ios_velka/").
std::vector<unsigned char> gameServerMediaFile(const std::string& name);
