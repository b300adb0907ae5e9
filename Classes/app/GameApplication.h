#pragma once

#include "common/app/CommonAppManagerDelegate.h"
#include "common/app/CorvaneSplashSceneDelegate.h"
#include "platform/engine/director/ApplicationDelegate.h"

namespace eng {
class Scene;
}

namespace velkaris {

// The application object the platform entry hook creates, once per process
// and never destroyed (constructing it makes it the engine's application).
// Launch prepares the caches, runs the library's start-up frame, stores the
// game's configuration, preloads the sound tables and starts the splash,
// whose next screen is the caution page. Background and foreground stop and
// restart the frame loop and pause and resume the music.
class GameApplication : public eng::ApplicationDelegate,
                        public corvane::CommonAppManagerDelegate,
                        public corvane::CorvaneSplashSceneDelegate {
public:
    GameApplication();
    ~GameApplication() override;

    // False, with no scene run, when the start-up frame does not know the
    // platform.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Called by CommonAppManager::init before it returns: the configuration,
    // the sound preloads and the device queries. The flag is not used.
    void onCommonAppManagerDidInitFinish(bool flag) override;
    // A new caution page scene on every call.
    eng::Scene* getCorvaneSplashScene_NextScene() override;
};

} // namespace velkaris
