/*
 * Stages the quest screens for a test over a plain scene that plays the web view, and wraps what
 * tests do to them. Much of the state it prepares sits in process-wide singletons and statics, so
 * SetUp writes it anew for each test. Battles from wonBattle and the resource copy from
 * useResourcesWithout are remembered in members, which TearDown uses to undo them. The screen
 * helpers go through the director's running scene, and a frame has to run after a scene change
 * before that scene can be checked.
 */
#include "QuestScreenFixture.h"

#include "support/GameServerData.h"
#include "support/ScreenStage.h"
#include "support/SourceTree.h"

#include "api/SingletonUserCache.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/model/QuestWaveModel.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/FileUtils.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Helper.h"
#include "quest/QuestMapScene.h"
#include "quest/QuestNormalWinResultScene.h"
#include "quest/QuestSelectScene.h"
#include "store/QuestInfoSettingManager.h"
#include "store/QuestMissionSettingManager.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"

#include <cstdlib>
#include <filesystem>

void RecordingSceneDelegate::onCallbackFromKanvoSceneToWebView(
    velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string query)
{
    // The type is written as its number, so load type 2 with an empty query is recorded as "2 ",
    // trailing space included; tests compare against exactly that text.
    calls.push_back(std::to_string(static_cast<int>(type)) + " " + query);
}

void QuestScreenFixture::SetUp()
{
    ServerFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the set-up would go on with no working server.
    if (HasFatalFailure()) {
        return;
    }
    screentest::setUpStage();
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    config->setWebApiRootUrl(rootUrl());
    config->setMediaRootUrl(rootUrl() + "media/ios_velka/");
    config->setBakMediaRootUrl(rootUrl() + "static/img/");
    corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
    corvane::SingletonCommonCache::getInstance()->init();
    velkaris::SingletonUserCache::getInstance()->init();
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    sound->setBgmVolume(1.0f);
    sound->setSeVolume(1.0f);
    sound->setVoiceVolume(1.0f);
    // A failed assertion here leaves SetUp at once: the test body is skipped, but TearDown still
    // runs, with m_webViewScene still null.
    ASSERT_TRUE(velkaris::QuestMissionSettingManager::getInstance()->init(dataFile("api/newquest/mission.json")));
    ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(dataFile("api/newquest/quest.json")));
    velkaris::QuestMapScene::releaseCutMapRectTexture();
    // A static, so a value left by an earlier test in the same process would otherwise carry over.
    velkaris::QuestNormalWinResultScene::ONE_PAGE_MAX_ITEM_COUNT = 28;

    m_webViewScene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(m_webViewScene);
    frame();
    // Drops the sounds and requests of the set-up itself, so takeSounds and requests count from
    // the start of the test body.
    eng::AudioEngine::getInstance()->clearCalls();
    server().clearRecords();
}

namespace {

// A wave whose end the test sets.
class EndedWave : public velkaris::QuestWaveModel {
public:
    using velkaris::QuestWaveModel::setWaveBattleState;
};

} // namespace

QuestScreenFixture::WonBattle QuestScreenFixture::wonBattle(const std::string& battleId, int questId,
                                                            const std::string& friendUserId, bool tutorial,
                                                            const std::vector<int>& waveResults)
{
    WonBattle battle;
    battle.input = new velkaris::QuestNormalBattleInputDto();
    battle.input->setBattleId(battleId);
    battle.input->setQuestId(questId);
    battle.input->setFriendUserId(friendUserId);
    battle.input->setIsTutorialFlag(tutorial);
    battle.model = velkaris::QuestBattleModel::create();
    // The reference that travels with the battle, and the fixture's own.
    battle.model->retain();
    // Given back in TearDown, which keeps the model readable after the flow has ended the battle.
    // The input has no such second hold, so its pointer must not be used after that end.
    battle.model->retain();
    for (std::size_t i = 0; i < waveResults.size(); ++i) {
        EndedWave* wave = eng::createObject<EndedWave>();
        wave->setWaveNo(static_cast<int>(i) + 1);
        // Results {1, 0} give wave 1 the state WAVE_WON and wave 2 the state 0; any value other
        // than 1 counts as not won.
        wave->setWaveBattleState(waveResults[i] == 1 ? velkaris::QuestWaveModel::WAVE_WON : 0);
        battle.model->addQuestWaveModel(wave);
    }
    // As the preparation does: the flow holds the battle from here (one it
    // held before ends).
    velkaris::VelkarisSceneFlow::getInstance()->beginBattle(battle.input, battle.model);
    m_battles.push_back(battle);
    return battle;
}

void QuestScreenFixture::TearDown()
{
    // No completion may outlive the test's screens and server.
    EXPECT_TRUE(settle());
    screentest::tearDownStage();
    // A battle no way out ended: the flow still holds it.
    velkaris::VelkarisSceneFlow::getInstance()->battleAbandoned();
    for (const WonBattle& battle : m_battles) {
        // The flow's end let the input go with the model's travelling reference.
        battle.model->eng::Ref::release();
    }
    m_battles.clear();
    restoreResources();
    velkaris::QuestMapScene::releaseCutMapRectTexture();
    ServerFixture::TearDown();
}

void QuestScreenFixture::push(eng::Scene* scene)
{
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->pushScene(scene);
    frame();
    ASSERT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
}

void QuestScreenFixture::replaceWith(eng::Scene* scene)
{
    ASSERT_NE(scene, nullptr);
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene() == m_webViewScene) {
        director->pushScene(scene);
    } else {
        director->replaceScene(scene);
    }
    frame();
    ASSERT_EQ(director->getRunningScene(), scene);
}

bool QuestScreenFixture::isBackOnWebView() const
{
    return eng::Director::getInstance()->getRunningScene() == m_webViewScene;
}

eng::Node* QuestScreenFixture::runningScreen()
{
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) {
        return nullptr;
    }
    // The first child is taken to be the screen; running() then casts it and yields null when it
    // is of another class.
    return scene->getChildren().front();
}

void QuestScreenFixture::frame() { screentest::frame(); }

void QuestScreenFixture::runFor(double seconds) { screentest::runFor(seconds); }

double QuestScreenFixture::now() { return eng::Clock::getInstance()->now(); }

void QuestScreenFixture::tap(const eng::Vec2& point) { screentest::tap(point); }

void QuestScreenFixture::tapWidget(eng::Node* root, const std::string& name) { screentest::tapWidget(root, name); }

eng::Vec2 QuestScreenFixture::centreOf(const ui::Widget* widget) { return screentest::centreOf(widget); }

bool QuestScreenFixture::logged(const std::string& line) { return screentest::logged(line); }

std::vector<std::string> QuestScreenFixture::takeSounds()
{
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    std::vector<std::string> sounds;
    const std::string prefix = "playEffect ";
    for (const std::string& call : audio->getCalls()) {
        // "playEffect se/Decision.ogg 1.00" becomes "se/Decision.ogg 1.00". Other audio calls are
        // skipped here, but the clearing below discards them as well.
        if (call.compare(0, prefix.size(), prefix) == 0) {
            sounds.push_back(call.substr(prefix.size()));
        }
    }
    audio->clearCalls();
    return sounds;
}

int QuestScreenFixture::count(const std::vector<std::string>& sounds, const std::string& file)
{
    int found = 0;
    for (const std::string& sound : sounds) {
        // Comparing one character more than the name, the space before the volume, makes the whole
        // file name match and not just its beginning.
        found += sound.compare(0, file.size() + 1, file + " ") == 0 ? 1 : 0;
    }
    return found;
}

size_t QuestScreenFixture::requests(const std::string& path) { return server().getRecords(path).size(); }

bool QuestScreenFixture::settle()
{
    return pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0);
}

velkaris::QuestSelectScene* QuestScreenFixture::openTheFirstSpot()
{
    push(velkaris::QuestMapScene::createScene(&m_webView, false, false, {}));
    velkaris::QuestMapScene* map = running<velkaris::QuestMapScene>();
    if (map == nullptr || !pumpUntil([map] { return map->getMapPointSprite()->isVisible(); })) {
        // The ASSERT macros need a void function, so the failure is added by hand and null tells
        // the caller to stop.
        ADD_FAILURE() << "no quest map with its marker";
        return nullptr;
    }
    runFor(0.3);
    tapWidget(ui::Helper::getChildWidgetByName(map->getMapImage(), "mission001"), "button");
    return waitForScreen<velkaris::QuestSelectScene>();
}

ui::Widget* QuestScreenFixture::deckStartButton(eng::Node* screen)
{
    for (eng::Node* child : screen->getChildren()) {
        auto* widget = dynamic_cast<ui::Widget*>(child);
        ui::Widget* start = widget != nullptr ? ui::Helper::getChildWidgetByName(widget, "btn_battle_start") : nullptr;
        if (start != nullptr) {
            return start;
        }
    }
    return nullptr;
}

void QuestScreenFixture::answerReconnect(eng::Node* screen, bool retry)
{
    velkaris::VelkarisLoadingLayer* loading = nullptr;
    for (eng::Node* child : screen->getChildren()) {
        // Once a loading layer is found it is kept, so the first one among the children wins.
        loading = loading != nullptr ? loading : dynamic_cast<velkaris::VelkarisLoadingLayer*>(child);
    }
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getDialogTwoBtnLayer(), nullptr);
    tapWidget(loading->getDialogTwoBtnLayer()->getLayout(), retry ? "button1" : "button2");
    // Gives the answer time to take effect, as callers check the resulting scene straight after
    // this returns.
    runFor(0.5);
}

void QuestScreenFixture::useResourcesWithout(const std::string& effect)
{
    // Starts again from the packaged files, so a second call leaves out only its own effect and
    // the earlier copy is deleted.
    restoreResources();
    char pattern[] = "/tmp/velkaris-resources-XXXXXX";
    // mkdtemp writes the final name over the X's in place, hence the writable array. On failure
    // m_resourceCopy stays empty and there is nothing to restore.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // Noted before the copying starts, so that restoreResources can also remove a copy that broke
    // off halfway.
    m_resourceCopy = pattern;
    std::filesystem::copy(testsupport::sourcePath("Resources"), m_resourceCopy,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(std::filesystem::path(m_resourceCopy) / "effects" / "ssbp" / effect);
    eng::FileUtils::getInstance()->setResourceRoot(m_resourceCopy + "/");
    fx::ResourceManager::getInstance()->removeData(effect);
}

void QuestScreenFixture::restoreResources()
{
    // An empty path means the packaged resources are in use, which makes this harmless to call at
    // any time, as TearDown does after every test.
    if (m_resourceCopy.empty()) {
        return;
    }
    // The root moves back before the copy is deleted, so it never points at a directory that is
    // gone.
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    std::error_code ignored;
    // With the error code overload a failed deletion is ignored instead of throwing during the
    // cleanup.
    std::filesystem::remove_all(m_resourceCopy, ignored);
    m_resourceCopy.clear();
}

void QuestScreenFixture::cacheMediaPicture(const std::string& name)
{
    std::vector<unsigned char> bytes = gameServerMediaFile(name);
    ASSERT_FALSE(bytes.empty()) << name;
    // The cache key is the full address under the media root active at this moment, so the picture
    // is stored under a different key if that root changes later.
    const std::string url = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() + name;
    ASSERT_NE(corvane::FileUtils::setImageCache(url, bytes.data(), static_cast<long>(bytes.size())), nullptr);
}
