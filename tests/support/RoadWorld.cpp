/*
 * Turns a road's name into server state: a world chosen by name and, for one road, a fault on top
 * of it.
 */
#include "support/RoadWorld.h"

#include "tools/gameserver/Fault.h"
#include "tools/gameserver/GameServer.h"

namespace testsupport {

std::string worldOfRoad(const std::string& road)
{
    if (road == "defeat-item" || road == "defeat-coin" || road == "give-up") {
        return "defeat";
    }
    if (road == "script-error") {
        return "script-error";
    }
    if (road == "tutorial") {
        return "new-player";
    }
    // An empty or unknown name ends here too, without an error.
    return "battle";
}

bool prepareServerForRoad(gameserver::GameServer* server, const std::string& road, std::string* error,
                          const std::string& world)
{
    // A given world replaces only the world; the fault below still depends on the road's name.
    if (!server->setWorld(world.empty() ? worldOfRoad(road) : world, error)) {
        return false;
    }
    if (road == "defeat-coin") {
        // One answer per request.
        gameserver::Fault refused = gameserver::Fault::resultType("0");
        refused.setTimes(1);
        server->setFault("newquest/recovery_battle", refused);
    }
    return true;
}

} // namespace testsupport
