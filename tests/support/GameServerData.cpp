/*
 * Reads files from the game server's data folder without a running server, and can alter the quest
 * master in memory; the files themselves stay unchanged.
 */
#include "support/GameServerData.h"

#include "tools/gameserver/GameServer.h"

#include <picojson.h>

#include <fstream>
#include <iterator>

std::vector<unsigned char> gameServerDataFile(const std::string& path)
{
    std::ifstream in(gameserver::GameServer::defaultDataDir() + "/" + path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<unsigned char> gameServerMediaFile(const std::string& name)
{
    // Goes through gameServerDataFile, so a missing file gives empty bytes here too.
    return gameServerDataFile("media/ios_velka/" + name);
}

std::string questMasterWithoutStories(const std::string& questId)
{
    const std::vector<unsigned char> bytes = gameServerDataFile("api/newquest/quest.json");
    picojson::value quests;
    // picojson's parse returns an error text, so empty means success.
    if (!picojson::parse(quests, std::string(bytes.begin(), bytes.end())).empty() ||
        !quests.is<picojson::array>()) {
        return std::string();
    }
    for (picojson::value& row : quests.get<picojson::array>()) {
        // Comparing as text matches an id stored as a number or as a string.
        if (row.is<picojson::object>() && row.get("quest_id").to_str() == questId) {
            picojson::object& fields = row.get<picojson::object>();
            fields["start_story_id"] = picojson::value("None");
            fields["end_story_id"] = picojson::value("None");
        }
    }
    return quests.serialize();
}
