/*
 * Starts the game inside this process against a local game server and steps its frames until a
 * wanted scene is running. The start is tried once, on the first call of reach(), and its outcome
 * holds for the rest of the process. Later calls carry on from whatever scene the game is in by
 * then.
 */
#include "InProcessStart.h"

#include "AnswerTexts.h"

#include "jni/AppInit.h"
#include "platform/engine/director/Application.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/settings/Settings.h"

#include <chrono>
#include <filesystem>

#ifndef VELKARIS_BINARY_DIR
#define VELKARIS_BINARY_DIR "."
#endif

namespace {

const double kFrameSeconds = 1.0 / 60.0;

// Empty while no scene is running, so reach() keeps stepping until the first one appears.
std::string runningContent()
{
    const eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running != nullptr ? running->getContentName() : std::string();
}

} // namespace

InProcessStart* InProcessStart::getInstance()
{
    static InProcessStart instance;
    return &instance;
}

bool InProcessStart::start(std::string* reason)
{
    m_server.setDataDir(AnswerTexts::sourceDir() + "/tools/gameserver/data");
    std::string error;
    settings::Settings* appSettings = settings::Settings::getInstance();
    // The order matters: the server's URLs are read only after it has started, and the settings
    // receive them before the application launches.
    if (!m_server.start(0, &error) || !appSettings->setGameServerRoot(m_server.getRootUrl(), &error)
        || !appSettings->setMediaHostRoot(m_server.getMediaRootUrl(), &error)) {
        *reason = "the game-server stand-in did not start: " + error;
        return false;
    }
    // A first start: nothing downloaded yet.
    const std::string writable = std::string(VELKARIS_BINARY_DIR) + "/bench-run/";
    std::error_code ignored;
    // Clears what an earlier benchmark run left in this folder, which would otherwise carry over
    // into this one.
    std::filesystem::remove_all(writable, ignored);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(AnswerTexts::sourceDir() + "/Resources/");
    if (!files->createDirectory(writable)) {
        *reason = "cannot create " + writable;
        return false;
    }
    files->setWritablePath(writable);
    velkaris_app_init(nullptr, nullptr);
    if (!eng::Application::getInstance()->launch()) {
        *reason = "the application did not finish launching";
        return false;
    }
    return true;
}

bool InProcessStart::reach(const std::string& name, double seconds, std::string* reason)
{
    if (!m_started) {
        // Set before the attempt, so a failed start is not tried again.
        m_started = true;
        if (!start(&m_startFailure)) {
            // The prefix also makes the text non-empty, which is what marks the start as failed
            // for this call and all later ones.
            m_startFailure = "the game did not start in process: " + m_startFailure;
        }
    }
    if (!m_startFailure.empty()) {
        *reason = m_startFailure;
        return false;
    }
    const auto missed = m_missed.find(name);
    // A scene that timed out once fails at once from then on, so a benchmark called again does not
    // wait out the full time again.
    if (missed != m_missed.end()) {
        *reason = missed->second;
        return false;
    }
    // The limit is real time from the steady clock, while each step moves the game by 1/60 s
    // however long it takes to compute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (runningContent() != name) {
        if (std::chrono::steady_clock::now() > deadline) {
            *reason = name + " was never the running scene (scene stack: "
                + eng::Director::getInstance()->getSceneStackDescription() + ")";
            m_missed[name] = *reason;
            return false;
        }
        // One frame per check, so the loop stops at the first frame after which the scene is
        // running.
        eng::Application::getInstance()->runFrames(1, kFrameSeconds);
    }
    return true;
}
