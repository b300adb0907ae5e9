#pragma once

#include "tools/gameserver/GameServer.h"

#include <map>
#include <string>

// The game started inside the benchmark program, as the host starts it
// (resource root, a fresh writable folder, the app-init hook, launch
// finished), against a game-server stand-in of its own, so that frames of
// its screens can be measured where the start-up road shows them. A
// process starts the game once: later calls only go further along the road.
class InProcessStart {
public:
    static InProcessStart* getInstance();

    // The stand-in, for faults that hold a screen where it is.
    gameserver::GameServer& getServer() { return m_server; }

    // Starts the game on first use, then runs frames of 1/60 s until the
    // running scene's content is name, for at most seconds of real time.
    // False, with the reason, when the game cannot start or never gets
    // there; a screen once missed is not waited for again.
    bool reach(const std::string& name, double seconds, std::string* reason);

private:
    InProcessStart() = default;
    bool start(std::string* reason);

    gameserver::GameServer m_server;
    bool m_started = false;
    std::string m_startFailure;
    std::map<std::string, std::string> m_missed;
};
