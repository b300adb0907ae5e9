#include "HostRunner.h"

#include "HostNatives.h"

#include "platform/engine/Application.h"
#include "platform/engine/ApplicationDelegate.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/InputDriver.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/http/HttpClient.h"
#include "platform/java/JniSupport.h"
#include "platform/settings/Settings.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The platform entry of jni/; absent until the application exists.
extern "C" void velkaris_app_init(JNIEnv* env, jobject thiz) __attribute__((weak));

namespace {

const double kFrameSeconds = 1.0 / 60.0;

bool isDirectory(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string parentOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

std::string executableDirectory()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return std::string();
    }
    return parentOf(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string currentDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

bool isSourceRoot(const std::string& dir)
{
    return isDirectory(dir + "/Resources") && isDirectory(dir + "/platform/host");
}

} // namespace

void HostRunner::setPageMessageHandler(std::function<void(const std::string&)> handler)
{
    m_pageMessageHandler = std::move(handler);
}

int HostRunner::run(const HostOptions& options)
{
    eng::Log::getInstance()->setEcho(true);
    if (!setUp(options)) {
        return kExitBadSetup;
    }
    startApplication();
    const bool met = loop(options);
    printTrace();
    if (!options.untilName.empty() && !met) {
        std::fprintf(stderr, "host: %s was never the running scene\n", options.untilName.c_str());
        return kExitUntilNotMet;
    }
    return kExitOk;
}

bool HostRunner::setUp(const HostOptions& options)
{
    m_sourceRoot = findSourceRoot();
    if (m_sourceRoot.empty()) {
        std::fprintf(stderr, "host: cannot find the source tree (Resources/) from the executable or here\n");
        return false;
    }
    std::string settingsPath = options.settingsPath.empty() ? settings::Settings::defaultPath() : options.settingsPath;
    if (settingsPath[0] != '/' && !isFile(settingsPath) && isFile(m_sourceRoot + "/" + settingsPath)) {
        settingsPath = m_sourceRoot + "/" + settingsPath;
    }
    settings::Settings* appSettings = settings::Settings::getInstance();
    std::string error;
    if (!appSettings->load(settingsPath, &error)) {
        std::fprintf(stderr, "host: settings %s: %s\n", settingsPath.c_str(), error.c_str());
        return false;
    }
    if (!options.serverRoot.empty() && !appSettings->setGameServerRoot(options.serverRoot, &error)) {
        std::fprintf(stderr, "host: --server-root: %s\n", error.c_str());
        return false;
    }
    if (!options.mediaRoot.empty() && !appSettings->setMediaHostRoot(options.mediaRoot, &error)) {
        std::fprintf(stderr, "host: --media-root: %s\n", error.c_str());
        return false;
    }
    if (!options.tapsPath.empty() && !m_script.load(options.tapsPath, &error)) {
        std::fprintf(stderr, "host: %s\n", error.c_str());
        return false;
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(m_sourceRoot + "/Resources/");
    const std::string writable = options.writablePath.empty() ? defaultWritablePath() : options.writablePath;
    if (!files->createDirectory(writable)) {
        std::fprintf(stderr, "host: cannot create the writable folder %s\n", writable.c_str());
        return false;
    }
    files->setWritablePath(writable);
    eng::log("host: writable path %s", files->getWritablePath().c_str());

    eng::Director::getInstance()->setFrameSize(static_cast<float>(options.frameWidth),
                                               static_cast<float>(options.frameHeight));
    return true;
}

void HostRunner::startApplication()
{
    eng::Director* director = eng::Director::getInstance();
    if (velkaris_app_init) {
        // As on the phone, the Java side runs, with the activity's natives
        // bound, before the game's library is entered.
        JNIEnv* env = eng::JniSupport::getEnv();
        if (env != nullptr) {
            HostNatives::bindActivityNatives(env);
        }
        velkaris_app_init(env, nullptr);
    }
    eng::Application* application = eng::Application::getInstance();
    if (!application->getDelegate()) {
        eng::log("host: no application, running an empty scene");
        director->runWithScene(eng::Scene::create());
        return;
    }
    if (!application->launch()) {
        eng::log("host: the application did not finish launching");
    }
    if (director->getSceneStack().empty()) {
        eng::log("host: the application runs no scene");
    }
}

bool HostRunner::loop(const HostOptions& options)
{
    eng::Clock* clock = eng::Clock::getInstance();
    eng::Director* director = eng::Director::getInstance();
    eng::Application* application = eng::Application::getInstance();
    const double start = clock->now();
    const auto realStart = std::chrono::steady_clock::now();
    while (clock->now() - start + kFrameSeconds / 2.0 < options.seconds) {
        for (const TapScript::Step& step : m_script.takeDue(clock->now() - start)) {
            runStep(step);
        }
        application->runFrames(1, kFrameSeconds);
        if (!options.untilName.empty() && untilMet(options.untilName)) {
            return true;
        }
        if (director->isEnded()) {
            eng::log("host: the application ended");
            break;
        }
        if (options.speed > 0.0) {
            const double virtualElapsed = (clock->now() - start) / options.speed;
            std::this_thread::sleep_until(realStart + std::chrono::duration<double>(virtualElapsed));
        } else {
            waitForTransfers();
        }
    }
    return false;
}

void HostRunner::waitForTransfers()
{
    // As fast as possible must not mean that virtual seconds race past a
    // transfer still on the wire: the game would see every answer arrive
    // seconds late. Wait in real time for a completion instead, bounded by
    // the longest time-out a transport sets.
    const eng::HttpClient* client = eng::HttpClient::getInstance();
    const eng::MainThreadQueue* queue = eng::MainThreadQueue::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (client->getPendingCount() > 0 && queue->pendingCount() == 0
           && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void HostRunner::runStep(const TapScript::Step& step)
{
    eng::InputDriver* input = eng::InputDriver::getInstance();
    switch (step.kind) {
    case TapScript::Kind::Tap:
        input->tap(step.x, step.y);
        break;
    case TapScript::Kind::Key:
        if (step.text == "back") {
            input->backKey();
        } else {
            input->keyPressed(eng::KeyCode::KEY_MENU);
            input->keyReleased(eng::KeyCode::KEY_MENU);
        }
        break;
    case TapScript::Kind::Page:
        if (m_pageMessageHandler) {
            m_pageMessageHandler(step.text);
        } else {
            eng::log("host: no web view, page message dropped: %s", step.text.c_str());
        }
        break;
    case TapScript::Kind::Background:
        eng::Application::getInstance()->enterBackground();
        break;
    case TapScript::Kind::Foreground:
        eng::Application::getInstance()->enterForeground();
        break;
    }
}

bool HostRunner::untilMet(const std::string& name) const
{
    const eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running && running->getContentName() == name;
}

void HostRunner::printTrace() const
{
    std::printf("== trace ==\n");
    for (const eng::Trace::Entry& entry : eng::Trace::getInstance()->getEntries()) {
        std::printf("%9.3f %-8s %s\n", entry.time, entry.category.c_str(), entry.text.c_str());
    }
    std::printf("== scene stack ==\n%s\n", eng::Director::getInstance()->getSceneStackDescription().c_str());
    std::fflush(stdout);
}

std::string HostRunner::findSourceRoot()
{
    for (std::string dir : {executableDirectory(), currentDirectory()}) {
        while (!dir.empty()) {
            if (isSourceRoot(dir)) {
                return dir;
            }
            if (dir == "/") {
                break;
            }
            dir = parentOf(dir);
        }
    }
    return std::string();
}

std::string HostRunner::defaultWritablePath()
{
    // The build tree is where the executable sits.
    std::string base = executableDirectory();
    if (base.empty()) {
        base = currentDirectory();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return base + "/run/" + stamp + "-" + std::to_string(getpid());
}
