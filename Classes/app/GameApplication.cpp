/*
 * Drives the application from launch to its first scene and follows it into and out of the
 * background. Launch fills the caches, then starts the common app manager, which calls back into
 * this object to store the configuration and queue the sounds before the splash runs. The splash
 * later asks this same object for its next scene. The order matters, because each stage reads what
 * an earlier one stored.
 */
#include "app/GameApplication.h"

#include "api/SingletonUserCache.h"
#include "app/SingletonKanvostudioManager.h"
#include "app/SoundConfig.h"
#include "common/app/CommonAppManager.h"
#include "common/app/CorvaneSplashScene.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Logging.h"
#include "platform/settings/Settings.h"
#include "ui/VelkarisSceneFlow.h"

#include <string>

namespace velkaris {

namespace {

// gcd(a, 0) = a.
int greatestCommonDivisor(int a, int b) { return b == 0 ? a : greatestCommonDivisor(b, a % b); }

} // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() = default;

bool GameApplication::applicationDidFinishLaunching()
{
    eng::Director* director = eng::Director::getInstance();
    // A view that already exists is kept; a new one is created just when the director has none.
    if (!director->hasOpenGLView()) {
        director->createOpenGLView("My Game");
    }
    const eng::Size frameSize = director->getFrameSize();
    eng::log("frameSize.width:%f frameSize.height=%f", frameSize.width, frameSize.height);

    // The common cache first: the start-up frame reads its volumes and
    // writable path.
    corvane::SingletonCommonCache::getInstance()->init();
    SingletonUserCache::getInstance()->init();

    corvane::CommonAppManager* appManager = corvane::CommonAppManager::getInstance();
    // The delegate must be set before init(), which reports back through it while still running;
    // set later, the configuration below would never be stored.
    appManager->setDelegate(this);
    // Stopping here leaves the director without a scene.
    if (!appManager->init(false)) {
        return false;
    }

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);

    // For the log only.
    const int width = static_cast<int>(frameSize.width);
    const int height = static_cast<int>(frameSize.height);
    // A 1080x1920 frame has the divisor 120 and is logged as 9x16. The divisor is 0 when both
    // sides are 0.
    int divisor = greatestCommonDivisor(width, height);
    if (divisor == 0) {
        // An empty frame: nothing to divide by.
        divisor = 1;
    }
    eng::log("aWidth=%d aHeight=%d", static_cast<int>(frameSize.width / divisor),
             static_cast<int>(frameSize.height / divisor));

    director->setClearColor(eng::Color4F(0.0f, 0.0f, 0.0f, 0.0f));

    // The splash receives this object as its delegate, so the application has to outlive it. By
    // now the configuration and the sound preloads are in place.
    director->runWithScene(corvane::CorvaneSplashScene::createScene(this));
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    // The frame loop stops first, then the music; the return to the foreground undoes both in the
    // same order. Effects and voices are not touched here.
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground()
{
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void GameApplication::onCommonAppManagerDidInitFinish(bool)
{
    SingletonKanvostudioManager::getInstance()->init();

    // The two server roots are settings of the build; every path behind them
    // is fixed.
    const settings::Settings* appSettings = settings::Settings::getInstance();
    // Both roots are joined to their paths without a separator, so they must end in a slash: "R/"
    // gives "R/staticjson/", while "R" would give "Rstaticjson/".
    const std::string gameServerRoot = appSettings->getGameServerRoot();
    const std::string mediaHostRoot = appSettings->getMediaHostRoot();
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    config->setJniPackageRoot("jp/co/corvane/avelkaris");
    config->setUserAgentAppName("velkaris");
    // Web pages and the web API share one root, so changing the game server moves both together.
    config->setWebViewRootUrl(gameServerRoot);
    config->setWebApiRootUrl(gameServerRoot);
    config->setWebStaticJsonRootUrl(gameServerRoot + "staticjson/");
    // Media files and bundles come from the same folder of the media host, while the backup media
    // root lies on the game server.
    config->setMediaRootUrl(mediaHostRoot + "ios_velka/");
    config->setBakMediaRootUrl(gameServerRoot + "static/img/");
    config->setBundleRootUrl(mediaHostRoot + "ios_velka/");
    config->setGcmProjectNo("0");
    config->setMinVersionIos("2.0.0");
    config->setMinVersionAndroid("2.0.0");
    config->setClickButtonSound(true);
    config->setClickButtonSoundPath("se/click");
    config->setKindleFlag(false);
    config->setDedaBannerHeight(80.0f);

    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    // The three tables in SoundConfig decide what is preloaded; a sound missing from them is not
    // queued here.
    for (const std::string& name : SoundConfig::getBgmList()) {
        sound->addPreloadBgm(name, true);
    }
    for (const std::string& name : SoundConfig::getSeList()) {
        sound->addPreloadSe(name, true);
    }
    for (const std::string& name : SoundConfig::getVoiceList()) {
        sound->addPreloadVoice(name, true);
    }

    // Asked once each at start; the answers are not kept.
    const corvane::CommonNativeInfoManager* nativeInfo = corvane::CommonNativeInfoManager::getInstance();
    nativeInfo->getAppVersion();
    nativeInfo->getBuildVersion();
    nativeInfo->getPlatform();
    nativeInfo->getOsSystemVersion();
    nativeInfo->getDeviceModel();
    // These two answers are kept in locals because the hash key below is computed from them.
    const std::string uiid = nativeInfo->getUiid();
    const std::string timestamp = nativeInfo->getTimestamp();
    nativeInfo->getHashKey(uiid, timestamp);
    nativeInfo->getSystemNameVersion();
}

eng::Scene* GameApplication::getCorvaneSplashScene_NextScene()
{
    // The splash becomes the caller here, and the scene flow decides what the caution page looks
    // like and where it leads.
    return VelkarisSceneFlow::getInstance()->createCautionSplash();
}

} // namespace velkaris
