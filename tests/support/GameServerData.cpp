#include "support/GameServerData.h"

#include "tools/gameserver/GameServer.h"

#include <fstream>
#include <iterator>

std::vector<unsigned char> gameServerMediaFile(const std::string& name)
{
    std::ifstream in(gameserver::GameServer::defaultDataDir() + "/media/ios_velka/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
