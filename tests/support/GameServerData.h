#pragma once

#include <string>
#include <vector>

// The bytes of a file of the game-server stand-in's data folder, path as the
// server serves it (e.g. "staticjson/debug/Title2/TitleUi_2.json"), read
// straight from the folder; empty when the file is missing.
std::vector<unsigned char> gameServerDataFile(const std::string& path);
// The same for a file of its media and bundle root ("media/ios_velka/").
std::vector<unsigned char> gameServerMediaFile(const std::string& name);
// The stand-in's quest master ("api/newquest/quest.json") with the quest
// questId telling no story ("start_story_id" and "end_story_id" "None"), for
// a test about a quest without stories; empty when the master does not parse.
std::string questMasterWithoutStories(const std::string& questId);
