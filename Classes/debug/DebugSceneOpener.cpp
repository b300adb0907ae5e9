#include "debug/DebugSceneOpener.h"

#include "common/store/CommonConfigManager.h"
#include "debug/Debug1001Scene.h"
#include "debug/Debug1002Scene.h"
#include "debug/Debug1003Scene.h"
#include "debug/Debug1004Scene.h"
#include "debug/Debug1Scene.h"
#include "debug/Debug2Scene.h"
#include "debug/DebugDownloadManager.h"
#include "debug/DebugKanvostudio1Scene.h"
#include "debug/DebugLuaScene.h"
#include "debug/DebugMap1Scene.h"
#include "debug/DebugPageUtils.h"
#include "debug/DebugQuestMap1Scene.h"
#include "debug/DebugScene.h"
#include "debug/DebugTopScene.h"
#include "debug/DebugUploadManager.h"
#include "debug/DebugUrlDirectScene.h"
#include "debug/LuaRun.h"
#include "debug/Singleton.h"
#include "debug/WebTestViewScene.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Scene.h"

namespace velkaris {

namespace {

struct Entry {
    const char* name;
    eng::Scene* (*open)();
};

eng::Scene* openWebTestView()
{
    return WebTestViewScene::createScene(corvane::CommonConfigManager::getInstance()->getWebViewRootUrl(), false);
}

eng::Scene* runUploadManager()
{
    DebugUploadManager* manager = DebugUploadManager::getInstance();
    manager->init();
    manager->createAll();
    return eng::Scene::create();
}

// The script harness's calling order on a layer of an empty scene: the test
// script run by name, then the holder's main and main2 with the layer.
eng::Scene* runLuaHarness()
{
    eng::Layer* layer = eng::Layer::create();
    study::LuaRun(layer, "test01");
    study::Singleton::create(layer);
    study::Singleton::showImage(layer);
    study::Singleton::destroyInstance();
    return DebugPageUtils::sceneWith(layer);
}

eng::Scene* runDownloadManager()
{
    DebugDownloadManager::getInstance()->init();
    return eng::Scene::create();
}

const Entry kEntries[] = {
    {"DebugTopScene", DebugTopScene::createScene},
    {"Debug1001Scene", Debug1001Scene::createScene},
    {"Debug1002Scene", Debug1002Scene::createScene},
    {"Debug1003Scene", Debug1003Scene::createScene},
    {"Debug1004Scene", Debug1004Scene::createScene},
    {"DebugScene", DebugScene::createScene},
    {"Debug1Scene", Debug1Scene::createScene},
    {"Debug2Scene", Debug2Scene::createScene},
    {"DebugKanvostudio1Scene", DebugKanvostudio1Scene::createScene},
    {"DebugMap1Scene", DebugMap1Scene::createScene},
    {"DebugQuestMap1Scene", DebugQuestMap1Scene::createScene},
    {"DebugLuaScene", study::DebugLuaScene::createScene},
    {"DebugUrlDirectScene", DebugUrlDirectScene::createScene},
    {"WebTestViewScene", openWebTestView},
    {"DebugUploadManager", runUploadManager},
    {"DebugDownloadManager", runDownloadManager},
    {"LuaRun", runLuaHarness},
};

} // namespace

bool DebugSceneOpener::open(const std::string& name)
{
    for (const Entry& entry : kEntries) {
        if (name == entry.name) {
            eng::Scene* scene = entry.open();
            if (scene == nullptr) {
                return false;
            }
            eng::Director::getInstance()->replaceScene(scene);
            return true;
        }
    }
    return false;
}

std::vector<std::string> DebugSceneOpener::getNames()
{
    std::vector<std::string> names;
    for (const Entry& entry : kEntries) {
        names.push_back(entry.name);
    }
    return names;
}

} // namespace velkaris
