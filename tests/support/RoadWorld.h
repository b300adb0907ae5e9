#pragma once

#include <string>

namespace gameserver {
class GameServer;
}

namespace testsupport {

// The stand-in's world a road needs, as tools/run picks it (its --world):
// "defeat" for defeat-item, defeat-coin and give-up, "script-error",
// "new-player" for the tutorial, "battle" for the others.
std::string worldOfRoad(const std::string& road);
// The server set as tools/run sets it for the road: its world (world when
// given, else the road's own) and, for defeat-coin, the item continue
// refused once so that the premium currency buys the item. False with a
// message when the world cannot be set.
bool prepareServerForRoad(gameserver::GameServer* server, const std::string& road, std::string* error,
                          const std::string& world = "");

} // namespace testsupport
