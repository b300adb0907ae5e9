#include "HostRoadStage.h"

#include "AnswerTexts.h"

#include <filesystem>
#include <stdlib.h>

#ifndef VELKARIS_BINARY_DIR
#define VELKARIS_BINARY_DIR "."
#endif

HostRoadStage::~HostRoadStage()
{
    m_server.stop();
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

bool HostRoadStage::start(const std::string& world, std::string* reason)
{
    m_server.setDataDir(AnswerTexts::sourceDir() + "/tools/gameserver/data");
    std::string error;
    if ((!world.empty() && !m_server.setWorld(world, &error)) || !m_server.start(0, &error)) {
        *reason = "the game-server stand-in did not start: " + error;
        return false;
    }
    char folder[] = "/tmp/velkaris-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        *reason = "no temporary folder";
        return false;
    }
    m_folder = folder;
    m_hostPath = std::string(VELKARIS_BINARY_DIR) + "/host";
    return true;
}

bool HostRoadStage::runHost(ChildRun* run, const std::string& writableName,
                            const std::vector<std::string>& roadOptions, const std::string& logName) const
{
    std::vector<std::string> arguments = {"--settings", AnswerTexts::sourceDir() + "/config/settings.json",
                                          "--server-root", m_server.getRootUrl(), "--media-root",
                                          m_server.getMediaRootUrl(), "--writable", m_folder + "/" + writableName};
    arguments.insert(arguments.end(), roadOptions.begin(), roadOptions.end());
    arguments.insert(arguments.end(), {"--seconds", "600", "--speed", "0"});
    return run->run(m_hostPath, arguments, m_folder + "/" + logName);
}
