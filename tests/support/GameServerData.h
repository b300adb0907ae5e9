#pragma once

#include <string>
#include <vector>

// The bytes of a file the game-server stand-in serves from its media and
// bundle root ("media/ios_velka/"), read straight from its data folder;
// empty when the file is missing.
std::vector<unsigned char> gameServerMediaFile(const std::string& name);
