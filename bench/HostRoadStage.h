#pragma once

#include "ChildRun.h"

#include "tools/gameserver/GameServer.h"

#include <string>
#include <vector>

// The host as a child walking a road against the game-server stand-in of
// this process (so the stand-in's work is not counted), as fast as the
// clock can go, each run in its own writable folder below a temporary
// folder that goes with the stage.
class HostRoadStage {
public:
    HostRoadStage() = default;
    HostRoadStage(const HostRoadStage&) = delete;
    HostRoadStage& operator=(const HostRoadStage&) = delete;
    // Stops the stand-in and removes the temporary folder.
    ~HostRoadStage();

    // Starts the stand-in, in that world unless it is empty, and makes the
    // temporary folder; false with the reason to skip with.
    bool start(const std::string& world, std::string* reason);
    // Runs the host with the settings, the stand-in's roots and a fresh
    // writable folder of that name, then the road's own options; its
    // output goes to logName in the temporary folder.
    bool runHost(ChildRun* run, const std::string& writableName, const std::vector<std::string>& roadOptions,
                 const std::string& logName) const;
    // The same run under strace, which counts the host's syncs (fsync,
    // fdatasync, syncfs, sync) of every thread; -1 when strace cannot run.
    int countHostSyncs(const std::string& writableName, const std::vector<std::string>& roadOptions) const;

    const std::string& getFolder() const { return m_folder; }
    const std::string& getHostPath() const { return m_hostPath; }

private:
    std::vector<std::string> hostArguments(const std::string& writableName,
                                           const std::vector<std::string>& roadOptions) const;

    gameserver::GameServer m_server;
    std::string m_folder;
    std::string m_hostPath;
};
