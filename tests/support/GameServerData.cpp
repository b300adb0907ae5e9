#include "support/GameServerData.h"

#include "tools/gameserver/GameServer.h"

#include <fstream>
#include <iterator>

std::vector<unsigned char> gameServerDataFile(const std::string& path)
{
    std::ifstream in(gameserver::GameServer::defaultDataDir() + "/" + path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<unsigned char> gameServerMediaFile(const std::string& name)
{
    return gameServerDataFile("media/ios_velka/" + name);
}
