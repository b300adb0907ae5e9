#include "story/StoryStage.h"
#include "support/RecordingSceneFlow.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestBattlePrepareInitNetworkManager.h"
#include "api/managers/S2LogUploadNetworkManager.h"
#include "api/managers/S2LogUploadNetworkManagerDelegate.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "api/requests/HttpJsonNewQuestStory.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/scene/SkillClassErrorDialogLayer.h"
#include "battle/script/BattleLogKeeper.h"
#include "battle/script/LuaConnectionManager.h"
#include "common/util/StringUtils.h"
#include "platform/effects/Player.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/String.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/NodeGrid.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Text.h"
#include "battle/scene/QuestNormalBattleScene.h"
#include "quest/QuestBattlePrepareScene.h"
#include "store/QuestInfoSettingManager.h"
#include "store/S2logModel.h"
#include "story/QuestStorySummary.h"
#include "story/StoryScene.h"
#include "support/GameServerData.h"
#include "ui/KanvoSceneDelegate.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using velkaris::QuestBattleModel;
using velkaris::QuestBattlePrepareScene;
using velkaris::QuestNormalBattleInputDto;
using velkaris::QuestWaveModel;

using LoadType = velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;

const char kRetryQuestion[] = "接続に失敗しました。再接続しますか？";
const char kSkill5[] = "logics.battle.actions.BeforeSkill005";
const char kSkill6[] = "logics.battle.actions.BeforeSkill006";

// The web view scene under the native screens: it only notes what it is
// handed back.
class WebViewStandIn : public velkaris::KanvoSceneDelegate {
public:
    void onCallbackFromKanvoSceneToWebView(LoadType type, std::string query) override
    {
        calls.push_back(std::to_string(static_cast<int>(type)) + " " + query);
    }
    std::vector<std::string> calls;
};

// The screen below the preparation and the battle screen that follows it.
class HomeStandIn : public eng::Layer {};
class BattleStandIn : public eng::Layer {};

// What the screen asked of the script bridge, the battle scene and the error
// dialog, kept past the screen.
struct Seen {
    std::vector<std::vector<std::string>> loads;
    // What loadBattleScripts answers.
    std::string scriptResult;
    int closes = 0;
    std::vector<std::pair<std::string, std::string>> dialogs;
    struct Battle {
        velkaris::KanvoSceneDelegate* delegate = nullptr;
        QuestNormalBattleInputDto* input = nullptr;
        QuestBattleModel* model = nullptr;
        bool isResume = true;
        bool tutorial = false;
        double at = -1.0;
    };
    std::vector<Battle> battles;
};
Seen seen;

// The screen with a script bridge and an error dialog that only note what
// they are asked.
class PrepareSceneUnderTest : public QuestBattlePrepareScene {
public:
    static eng::Scene* createScene(velkaris::KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                                   int questProgressType, const std::string& friendUserId, const std::string& deckId,
                                   bool tutorial)
    {
        return sceneHolding(eng::createObject<PrepareSceneUnderTest>(delegate, mapId, missionId, questId,
                                                                     questProgressType, friendUserId, deckId,
                                                                     tutorial));
    }

protected:
    std::string loadBattleScripts(const std::vector<std::string>& skillClasses) override
    {
        seen.loads.push_back(skillClasses);
        return seen.scriptResult;
    }
    void closeBattleScripts() override { ++seen.closes; }
    void showSkillClassErrorDialog(const std::string& message, const std::string& buttonText) override
    {
        seen.dialogs.emplace_back(message, buttonText);
    }
};

// The flow with a battle stand-in in the battle screen's place (unless
// real), which takes the battle over (the test frees it at its end); the
// story before a battle opens as in the game.
class BattleStandInFlow : public RecordingSceneFlow {
public:
    bool startBattle(velkaris::KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model,
                     bool tutorial) override
    {
        if (real || input->getQuestStorySummaryForBeforeBattle() != nullptr) {
            return RecordingSceneFlow::startBattle(delegate, input, model, tutorial);
        }
        note("startBattle", tutorial ? "1" : "0", delegate, input, model);
        seen.battles.push_back({delegate, input, model, false, tutorial, eng::Clock::getInstance()->now()});
        eng::Scene* battle = eng::Scene::create();
        battle->addChild(eng::createObject<BattleStandIn>());
        eng::Director::getInstance()->replaceScene(battle);
        return true;
    }

    bool real = false;
};

// One quest master row: its waves' enemy ids (bgm "bgm/waveN"), background
// and story ids.
std::string questRow(int questId, const std::string& questBg, const std::vector<int>& enemyIds,
                     const std::string& beforeStory = "None", const std::string& winStory = "None")
{
    std::string row = "{\"quest_id\":\"" + std::to_string(questId) + "\",\"quest_bg\":\"" + questBg +
                      "\",\"start_story_id\":\"" + beforeStory + "\",\"end_story_id\":\"" + winStory + "\"";
    for (std::size_t i = 0; i < enemyIds.size(); ++i) {
        const std::string wave = std::to_string(i + 1);
        row += ",\"enemy_id" + wave + "\":\"" + std::to_string(enemyIds[i]) + "\",\"bgm_path" + wave +
               "\":\"bgm/wave" + wave + "\"";
    }
    return row + "}";
}

std::string master(const std::vector<std::string>& rows)
{
    std::string list;
    for (const std::string& row : rows) {
        list += (list.empty() ? "" : ",") + row;
    }
    return "[" + list + "]";
}

// A card row answer whose rows carry the given skill classes.
std::string cardRows(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (const std::vector<std::string>& skills : rows) {
        std::string list;
        for (const std::string& skill : skills) {
            list += std::string(list.empty() ? "" : ",") + "{\"skill_class\":\"" + skill + "\"}";
        }
        text += std::string(text.empty() ? "" : ",") + "{\"card_id\":\"1\",\"skill_key\":[" + list + "]}";
    }
    return "[" + text + "]";
}

// The preparation screen over a home screen, against the game-server
// stand-in, with the stand-in's quest master rows loaded as the quest list
// would have loaded them.
class QuestBattlePrepareSceneTest : public StoryStage {
protected:
    void SetUp() override
    {
        StoryStage::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        seen = Seen();
        ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(dataFile("api/newquest/quest.json")));
    }

    void TearDown() override
    {
        StoryStage::TearDown();
        for (QuestBattlePrepareScene* screen : m_held) {
            screen->release();
        }
        velkaris::LuaConnectionManager::getInstance()->close();
        velkaris::BattleLogKeeper::getInstance()->releaseAll();
        // What the battle stand-in and the story took over: the flow ended
        // each battle when the next began, and ends the last here.
        velkaris::VelkarisSceneFlow::getInstance()->battleAbandoned();
        seen = Seen();
        velkaris::QuestInfoSettingManager::getInstance()->clearDict();
    }

    // Pushes the screen over the home screen and lets it enter; the screen
    // with the stand-ins unless real. The test holds the screen until its
    // end, so that it can be asked after it has left.
    QuestBattlePrepareScene* open(int mapId, int missionId, int questId, int progressType,
                                  const std::string& friendUserId, const std::string& deckId, bool tutorial,
                                  bool real = false)
    {
        eng::Director* director = eng::Director::getInstance();
        eng::Scene* home = eng::Scene::create();
        home->addChild(eng::createObject<HomeStandIn>());
        director->runWithScene(home);
        frame();
        m_flow.real = real;
        eng::Scene* scene = real ? QuestBattlePrepareScene::createScene(&m_webView, mapId, missionId, questId,
                                                                        progressType, friendUserId, deckId, tutorial)
                                 : PrepareSceneUnderTest::createScene(&m_webView, mapId, missionId, questId,
                                                                      progressType, friendUserId, deckId, tutorial);
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        director->pushScene(scene);
        frame();
        auto* screen = dynamic_cast<QuestBattlePrepareScene*>(scene->getChildren().at(0));
        if (screen != nullptr) {
            screen->retain();
            m_held.push_back(screen);
        }
        return screen;
    }
    // Lets the held screen go now.
    void letGo(QuestBattlePrepareScene* screen)
    {
        for (auto held = m_held.begin(); held != m_held.end(); ++held) {
            if (*held == screen) {
                m_held.erase(held);
                screen->release();
                return;
            }
        }
    }
    QuestBattlePrepareScene* openTutorial(bool real = false) { return open(0, 0, 1, 1, "-1", "tutorial", true, real); }

    // Until the chain has ended: a battle built, or the question asked.
    bool waitForOutcome(QuestBattlePrepareScene* screen)
    {
        return pumpUntil([screen] {
            return screen->getBattleInput() != nullptr || screen->isLeaving() ||
                   (screen->getLoadingLayer() != nullptr &&
                    screen->getLoadingLayer()->getDialogTwoBtnLayer() != nullptr);
        });
    }
    static void answerDialog(QuestBattlePrepareScene* screen, const char* button)
    {
        velkaris::VelkarisDialogTwoBtnLayer* dialog = screen->getLoadingLayer()->getDialogTwoBtnLayer();
        ASSERT_NE(dialog, nullptr);
        runFor(0.3);
        screentest::tapWidget(dialog, button);
        runFor(0.2);
    }
    static std::string stack() { return eng::Director::getInstance()->getSceneStackDescription(); }
    static int linesOf(const std::string& text)
    {
        int count = 0;
        for (const std::string& line : eng::Log::getInstance()->getLines()) {
            count += line == text ? 1 : 0;
        }
        return count;
    }
    // The API paths the stand-in was asked for, in order.
    std::vector<std::string> apiPaths()
    {
        std::vector<std::string> paths;
        for (const gameserver::RequestRecord& record : server().getRecords()) {
            if (record.getPath().compare(0, 6, "media/") != 0) {
                paths.push_back(record.getPath());
            }
        }
        return paths;
    }

    WebViewStandIn m_webView;
    BattleStandInFlow m_flow;
    std::vector<QuestBattlePrepareScene*> m_held;
};

// The tutorial battle as the title opens it: the chain starts 0.15 s after
// the screen is made; the answers become the input object and a battle model
// with one wave per enemy id of the quest row; the scripts of the deck's and
// the waves' skills are loaded; the art fades out over 0.2 s and the battle
// scene takes the battle over. A success call after that builds nothing.
// Quest 1 tells no story here: the battle follows the art at once.
TEST_F(QuestBattlePrepareSceneTest, TheTutorialBattleIsPreparedAndHandedToTheBattle)
{
    std::string quests = questMasterWithoutStories("1");
    const std::string questOne = "\"quest_id\":\"1\",";
    ASSERT_NE(quests.find(questOne), std::string::npos);
    quests.replace(quests.find(questOne), questOne.size(), questOne + "\"quest_bg\":\"2\",");
    ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(quests));

    hold("newquest/battle_id");
    QuestBattlePrepareScene* screen = openTutorial();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(stack(), "[HomeStandIn, PrepareSceneUnderTest]");
    runFor(0.1);
    EXPECT_EQ(screen->getLoadingLayer(), nullptr);
    EXPECT_EQ(eng::HttpClient::getInstance()->getSentCount(), 0u);
    runFor(0.07);
    velkaris::VelkarisLoadingLayer* loading = screen->getLoadingLayer();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getParent(), screen);
    EXPECT_EQ(loading->getLocalZOrder(), QuestBattlePrepareScene::kLoadingLayerOrder);
    EXPECT_EQ(loading->getRemoveOption(), velkaris::VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
    EXPECT_EQ(eng::HttpClient::getInstance()->getSentCount(), 1u);
    release("newquest/battle_id");

    ASSERT_TRUE(waitForOutcome(screen));
    EXPECT_EQ(apiPaths(), (std::vector<std::string>{"newquest/battle_id", "newquest/deck", "newquest/enemy",
                                                    "newquest/enemy", "newquest/battle_start"}));
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(logged("load lua ret="));

    QuestNormalBattleInputDto* input = screen->getBattleInput();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->getIsTutorialFlag());
    EXPECT_FALSE(input->getIsKamcord()) << "no recording in the tutorial";
    EXPECT_EQ(input->getQuestBg(), "2");
    EXPECT_EQ(input->getMapId(), 0);
    EXPECT_EQ(input->getMissionId(), 0);
    EXPECT_EQ(input->getBattleId(), "1");
    EXPECT_EQ(input->getQuestId(), 1);
    EXPECT_EQ(input->getQuestProgressType(), 1);
    EXPECT_EQ(input->getFriendUserId(), "-1");
    EXPECT_EQ(input->getDeckId(), "tutorial");
    ASSERT_NE(input->getQuestDeckArray(), nullptr);
    EXPECT_EQ(input->getQuestDeckArray()->getCardId(0), 50037);
    EXPECT_EQ(input->getQuestFriendDeckArray(), nullptr);
    ASSERT_EQ(input->getQuestEnemyArrayList().size(), 2u);
    EXPECT_EQ(input->getQuestEnemyArrayList()[0]->getDictsSize(), 2);
    EXPECT_EQ(input->getQuestEnemyArrayList()[1]->getDictsSize(), 1);
    EXPECT_EQ(input->getQuestStorySummaryForBeforeBattle(), nullptr);
    EXPECT_EQ(input->getQuestStorySummaryForWinBattle(), nullptr);

    QuestBattleModel* battle = screen->getBattleModel();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getReferenceCount(), 1u) << "held by the screen alone once the frame is over";
    EXPECT_EQ(battle->getMapId(), 0);
    EXPECT_EQ(battle->getMissionId(), 0);
    EXPECT_EQ(battle->getQuestId(), 1);
    EXPECT_EQ(battle->getFriendUserId(), "-1");
    EXPECT_EQ(battle->getDeckId(), "tutorial");
    ASSERT_EQ(battle->getMaxWaveNo(), 2);
    const QuestWaveModel* first = battle->getCurrentQuestWaveModel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getWaveNo(), 1);
    EXPECT_EQ(first->getEnemyId(), 12500000);
    EXPECT_EQ(first->getBgmPath(), "bgm/battle");
    EXPECT_TRUE(first->isTutorialFlag());
    EXPECT_FALSE(first->isLastWave());
    EXPECT_EQ(first->getWaveBattleState(), 0);
    battle->nextWave();
    const QuestWaveModel* second = battle->getCurrentQuestWaveModel();
    EXPECT_EQ(second->getWaveNo(), 2);
    EXPECT_EQ(second->getEnemyId(), 13200000);
    EXPECT_TRUE(second->isTutorialFlag());
    EXPECT_TRUE(second->isLastWave());

    // The deck's two skilled cards, then wave 1's two enemies; wave 2's
    // enemy and the deck's third card have no skill.
    ASSERT_EQ(seen.loads.size(), 1u);
    EXPECT_EQ(seen.loads[0],
              (std::vector<std::string>{kSkill5, kSkill6, kSkill5, kSkill6, kSkill5, kSkill6, kSkill5, kSkill6}));

    // The fade: the art goes over 0.2 s, then the battle scene.
    eng::Node* art = screen->getChildByTag(QuestBattlePrepareScene::kLoadingArtTag);
    ASSERT_NE(art, nullptr);
    const double fadeStart = now();
    EXPECT_TRUE(screen->isLeaving());
    runFor(0.1);
    EXPECT_LT(art->getOpacity(), 255);
    EXPECT_GT(art->getOpacity(), 0);
    EXPECT_TRUE(seen.battles.empty());
    // Answers that come now are the screen's to free, and build nothing.
    screen->onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager(
        "2", new velkaris::HttpDataNewQuestDeckArrayResponse(), nullptr,
        {new velkaris::HttpDataNewQuestEnemyArrayResponse()}, new velkaris::QuestStorySummary(), nullptr);
    EXPECT_EQ(screen->getBattleInput(), input);
    EXPECT_EQ(seen.loads.size(), 1u);
    ASSERT_GE(runUntil([] { return !seen.battles.empty(); }, 0.5), 0.0);
    EXPECT_NEAR(seen.battles[0].at - fadeStart, 0.2, 0.02);
    EXPECT_EQ(art->getOpacity(), 0);
    ASSERT_EQ(seen.battles.size(), 1u);
    EXPECT_EQ(seen.battles[0].delegate, &m_webView);
    EXPECT_EQ(seen.battles[0].input, input);
    EXPECT_EQ(seen.battles[0].model, battle);
    EXPECT_FALSE(seen.battles[0].isResume);
    EXPECT_TRUE(seen.battles[0].tutorial);
    EXPECT_EQ(screen->getBattleInput(), nullptr) << "no pointer kept after the hand-over";
    EXPECT_EQ(screen->getBattleModel(), nullptr);
    frame();
    EXPECT_EQ(stack(), "[HomeStandIn, BattleStandIn]");
    EXPECT_EQ(linesOf("QuestBattleModel destructor"), 0);
    EXPECT_TRUE(m_webView.calls.empty());
}

// The art while the chain runs: the container (tag 999, z 100) with the white
// dot stretched over the visible size below the screen and the hidden tile
// grid, which shows after 0.5 s and builds up over 0.5 s; the loading text
// effect plays endlessly at (195.5, 204), z 105. Touches do nothing. The
// battle records left on the device are gone. Quest 1 tells no story here:
// the chain that ends after the test hands its battle to the stand-in.
TEST_F(QuestBattlePrepareSceneTest, TheLoadingArt)
{
    ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(questMasterWithoutStories("1")));
    const std::string stale = velkaris::S2logModel::getS2logFullPath("1", 2, 3, 4);
    velkaris::S2logModel::saveS2Log(stale, "1", 1, 3, "old", "", 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(eng::FileUtils::getInstance()->isFileExist(stale));
    hold("newquest/battle_id");
    QuestBattlePrepareScene* screen = openTutorial();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(stale));
    EXPECT_FALSE(screen->isPlayDefaultBgm());
    EXPECT_EQ(screen->getPlayDefaultBgm(), "bgm/hanyou");
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_EQ(screen->getTouchMode(), eng::TouchDispatchMode::ONE_BY_ONE);

    eng::Node* art = screen->getChildByTag(QuestBattlePrepareScene::kLoadingArtTag);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->getLocalZOrder(), 100);
    EXPECT_TRUE(art->isCascadeOpacityEnabled());
    ASSERT_EQ(art->getChildren().size(), 2u);
    const auto* backdrop = dynamic_cast<const velkaris::VelkarisSprite*>(art->getChildren().at(0));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), 640.0f);
    EXPECT_FLOAT_EQ(backdrop->getScaleY(), 1136.0f);
    EXPECT_EQ(backdrop->getAnchorPoint(), eng::Vec2(0.0f, 1.0f));
    EXPECT_EQ(backdrop->getPosition(), eng::Vec2(0.0f, 0.0f));
    const auto* tiles = dynamic_cast<const eng::NodeGrid*>(art->getChildren().at(1));
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->getLocalZOrder(), 1);
    EXPECT_EQ(tiles->getPosition(), eng::Vec2(320.0f, 1136.0f));
    EXPECT_TRUE(tiles->isCascadeOpacityEnabled());
    EXPECT_FALSE(tiles->isVisible());

    const fx::Player* text = nullptr;
    for (const eng::Node* child : screen->getChildren()) {
        if (const auto* player = dynamic_cast<const fx::Player*>(child)) {
            text = player;
        }
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getLocalZOrder(), 105);
    EXPECT_EQ(text->getPosition(), eng::Vec2(195.5f, 204.0f));
    EXPECT_EQ(text->getPlayAnimeName(), "loading_txt/loading_txt");
    EXPECT_TRUE(text->isPlaying());

    runFor(0.45);
    EXPECT_FALSE(tiles->isVisible());
    runFor(0.1);
    EXPECT_TRUE(tiles->isVisible());
    EXPECT_EQ(tiles->getGridSize(), eng::Size(100.0f, 100.0f));
    EXPECT_GT(tiles->getGridFade(), 0.5f) << "built up from nothing";
    runFor(0.5);
    EXPECT_FLOAT_EQ(tiles->getGridFade(), 0.0f);
    runFor(1.5);
    EXPECT_TRUE(text->isPlaying()) << "endless";

    screentest::tap(eng::Vec2(320.0f, 300.0f));
    runFor(0.5);
    EXPECT_EQ(stack(), "[HomeStandIn, PrepareSceneUnderTest]");
    release("newquest/battle_id");
}

// A quest with both stories and a friend: the stories' rows become the
// summaries of the input object, the friend's skills come between the deck's
// and the waves', the battle is recorded, and the story before the battle
// takes the battle over after the fade.
TEST_F(QuestBattlePrepareSceneTest, AQuestWithAStoryBeforeTheBattleOpensTheStoryFirst)
{
    replaceDocuments({{"api/newquest/deck.json", cardRows({{"A", ""}, {"A"}})},
                      {"api/newquest/friend_deck.json", cardRows({{"F"}})},
                      {"api/newquest/enemy/enemy_id/12500001.json", cardRows({{"C"}, {}})},
                      {"api/newquest/enemy/enemy_id/13200002.json", cardRows({{"D", "A"}})},
                      {"api/newquest/enemy/enemy_id/14100003.json", cardRows({{""}})}});
    QuestBattlePrepareScene* screen = open(1, 2, 2, 0, "7", "250", false);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForOutcome(screen));
    QuestNormalBattleInputDto* input = screen->getBattleInput();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->getIsKamcord());
    EXPECT_FALSE(input->getIsTutorialFlag());
    EXPECT_EQ(input->getQuestBg(), "1") << "the row's illustration";
    EXPECT_EQ(input->getMapId(), 1);
    EXPECT_EQ(input->getMissionId(), 2);
    EXPECT_EQ(input->getFriendUserId(), "7");
    EXPECT_EQ(input->getDeckId(), "250");
    EXPECT_EQ(input->getQuestProgressType(), 0);
    ASSERT_NE(input->getQuestFriendDeckArray(), nullptr);
    EXPECT_EQ(input->getQuestEnemyArrayList().size(), 3u);
    EXPECT_EQ(seen.loads, (std::vector<std::vector<std::string>>{{"A", "A", "F", "C", "D", "A"}}));

    // The stories as the rows of "newquest/story" 1001 and 1002 give them.
    velkaris::QuestStorySummary* before = input->getQuestStorySummaryForBeforeBattle();
    const velkaris::QuestStorySummary* win = input->getQuestStorySummaryForWinBattle();
    ASSERT_NE(before, nullptr);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(before->getBgImgDataList(),
              (std::vector<std::string>{"bg/1_640x200.png", "images/ccs/BattleUi_1/battle_bg_01.png"}));
    EXPECT_GT(before->getStoryActionList().size(), 10u);
    EXPECT_FALSE(win->getStoryActionList().empty());

    const QuestBattleModel* battle = screen->getBattleModel();
    ASSERT_EQ(battle->getMaxWaveNo(), 3);
    runFor(0.25);
    EXPECT_TRUE(seen.battles.empty()) << "the story opens the battle";
    EXPECT_EQ(stack(), "[HomeStandIn, StoryScene]");
    EXPECT_EQ(screen->getBattleInput(), nullptr);
}

// The waves come from the first master row of the quest: one per enemy id
// up to the first 0, at most six, the last one marked; without a wave the
// battle is freed and the player goes to my page.
TEST_F(QuestBattlePrepareSceneTest, WavesFromTheFirstMatchingRowOrMyPageWithoutOne)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<int> enemies;
        std::string questBg;
    };
    const Case cases[] = {
        {"six waves", {questRow(40, "7", {1, 2, 3, 4, 5, 6})}, {1, 2, 3, 4, 5, 6}, "7"},
        {"three waves", {questRow(40, "3", {11, 12, 13})}, {11, 12, 13}, "3"},
        {"a gap ends the waves", {questRow(40, "3", {11, 0, 13})}, {11}, "3"},
        {"the first row of the quest",
         {questRow(39, "9", {99}), questRow(40, "4", {21, 22}), questRow(40, "5", {31, 32, 33})},
         {21, 22},
         "4"},
        {"no wave", {questRow(40, "4", {0, 7})}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screentest::tearDownStage();
        screentest::setUpStage();
        m_webView.calls.clear();
        seen.loads.clear();
        // The battle the stand-in took over in the case before ends here.
        m_flow.battleAbandoned();
        const int freed = linesOf("QuestBattleModel destructor");
        const std::size_t battles = seen.battles.size();
        ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(master(c.rows)));
        QuestBattlePrepareScene* screen = open(1, 3, 40, 2, "-1", "250", false);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(waitForOutcome(screen));
        if (c.enemies.empty()) {
            EXPECT_TRUE(logged("QuestBattlePrepareScene::onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager"
                               " wave not found."));
            EXPECT_EQ(screen->getBattleInput(), nullptr);
            EXPECT_EQ(linesOf("QuestBattleModel destructor"), freed + 1) << "freed, not handed on";
            EXPECT_EQ(m_flow.getBattleModel(), nullptr);
            EXPECT_EQ(m_webView.calls, std::vector<std::string>{"2 "});
            EXPECT_TRUE(seen.loads.empty()) << "no script is loaded";
            frame();
            EXPECT_EQ(stack(), "[HomeStandIn]");
            runFor(0.5);
            EXPECT_EQ(seen.battles.size(), battles);
            continue;
        }
        ASSERT_NE(screen->getBattleInput(), nullptr);
        EXPECT_EQ(screen->getBattleInput()->getQuestBg(), c.questBg);
        QuestBattleModel* battle = screen->getBattleModel();
        ASSERT_EQ(battle->getMaxWaveNo(), static_cast<int>(c.enemies.size()));
        for (std::size_t i = 0; i < c.enemies.size(); ++i) {
            const QuestWaveModel* wave = battle->getCurrentQuestWaveModel();
            ASSERT_NE(wave, nullptr);
            EXPECT_EQ(wave->getWaveNo(), static_cast<int>(i + 1));
            EXPECT_EQ(wave->getEnemyId(), c.enemies[i]);
            EXPECT_EQ(wave->getBgmPath(), "bgm/wave" + std::to_string(i + 1));
            EXPECT_EQ(wave->isLastWave(), i + 1 == c.enemies.size()) << "wave " << i + 1;
            EXPECT_FALSE(wave->isTutorialFlag());
            battle->nextWave();
        }
        EXPECT_EQ(seen.loads.size(), 1u);
        runFor(0.25);
        EXPECT_EQ(seen.battles.size(), battles + 1);
        EXPECT_FALSE(seen.battles.back().tutorial);
    }
}

// A battle's record upload fails (the server refuses); the records stay. The
// next battle's preparation sends what the folder holds before its chain,
// through the same upload, and deletes nothing the server has not taken:
// refused again, the records stay and the battle is still prepared; taken,
// they are gone. The tutorial battle's own records are never sent.
TEST_F(QuestBattlePrepareSceneTest, RecordsLeftByAFailedUploadGoBeforeTheNextBattle)
{
    const std::string left = velkaris::S2logModel::getS2logFullPath("1", 2, 3, 4);
    velkaris::S2logModel::saveS2Log(left, "1", 1, 3, "left", "", 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const char kUpload[] = "s2log/quest/battle/set_data";
    server().setFault(kUpload, gameserver::Fault::status(500));
    struct Outcome : velkaris::S2LogUploadNetworkManagerDelegate {
        void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int) override { heard = "taken"; }
        void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int) override { heard = "failed"; }
        std::string heard;
    } battleUpload;
    velkaris::S2LogUploadNetworkManager* upload = velkaris::S2LogUploadNetworkManager::getInstance();
    upload->init();
    upload->setDelegate(&battleUpload);
    upload->execute();
    ASSERT_TRUE(pumpUntil([&battleUpload] { return !battleUpload.heard.empty(); }));
    upload->setDelegate(nullptr);
    ASSERT_EQ(battleUpload.heard, "failed");
    ASSERT_TRUE(eng::FileUtils::getInstance()->isFileExist(left));

    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"refused again", false}, {"taken", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screentest::tearDownStage();
        screentest::setUpStage();
        if (c.taken) {
            server().clearFault(kUpload);
        }
        server().clearRecords();
        ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(master({questRow(40, "3", {11})})));
        const std::size_t battles = seen.battles.size();
        QuestBattlePrepareScene* screen = open(1, 3, 40, 2, "-1", "250", false);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(waitForOutcome(screen));
        ASSERT_NE(screen->getBattleInput(), nullptr) << "the battle is prepared either way";
        const std::vector<std::string> paths = apiPaths();
        ASSERT_FALSE(paths.empty());
        EXPECT_EQ(paths.front(), kUpload) << "sent before the chain";
        const std::vector<gameserver::RequestRecord> sent = server().getRecords(kUpload);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent.front().getField("mp").find("\"left\""), std::string::npos) << sent.front().getField("mp");
        EXPECT_EQ(eng::FileUtils::getInstance()->isFileExist(left), !c.taken);
        runFor(0.25);
        EXPECT_EQ(seen.battles.size(), battles + 1);
    }

    // Tutorial records left on the device go without being sent.
    screentest::tearDownStage();
    screentest::setUpStage();
    server().clearRecords();
    velkaris::S2logModel::saveS2Log(left, "1", 1, 3, "tutorial", "", 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(questMasterWithoutStories("1")));
    QuestBattlePrepareScene* tutorial = openTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(left));
    ASSERT_TRUE(waitForOutcome(tutorial));
    EXPECT_TRUE(server().getRecords(kUpload).empty());
    runFor(0.25);
}

// A quest that has no master row by the time the answers come (the rows were
// replaced meanwhile) leads to my page too, the answers freed with the rest.
TEST_F(QuestBattlePrepareSceneTest, AQuestWithoutAMasterRowAtTheSuccessGoesToMyPage)
{
    hold("newquest/battle_id");
    QuestBattlePrepareScene* screen = open(1, 3, 2, 2, "-1", "250", false);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords("newquest/battle_id").empty(); }));
    ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(master({questRow(41, "4", {1})})));
    screen->onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager(
        "9", new velkaris::HttpDataNewQuestDeckArrayResponse(), new velkaris::HttpDataNewQuestFriendDeckArrayResponse(),
        {new velkaris::HttpDataNewQuestEnemyArrayResponse()}, nullptr, new velkaris::QuestStorySummary());
    EXPECT_TRUE(logged("wave not found."));
    EXPECT_EQ(m_webView.calls, std::vector<std::string>{"2 "});
    EXPECT_EQ(linesOf("QuestStorySummary destructor"), 1) << "the win story's summary";
    frame();
    EXPECT_EQ(linesOf("QuestBattleModel destructor"), 1) << "once its frame is over";
    EXPECT_EQ(stack(), "[HomeStandIn]");
    release("newquest/battle_id");
}

// A script that does not load: one battle record of the failure, the error
// dialog with the script's name, the art kept and nothing handed over. Its
// button ends the battle (scripts closed, battle freed) and goes to the
// record upload, once however often it is pressed.
TEST_F(QuestBattlePrepareSceneTest, AScriptThatDoesNotLoadEndsInTheErrorDialogAndTheUpload)
{
    seen.scriptResult = "B";
    QuestBattlePrepareScene* screen = openTutorial();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForOutcome(screen));
    EXPECT_TRUE(logged("load lua ret=B"));
    const std::string message = "データを正しく受信できませんでした。(B)";
    EXPECT_EQ(seen.dialogs, (std::vector<std::pair<std::string, std::string>>{{message, "戻る"}}));

    const std::string date = corvane::StringUtils::getUnixTime("%Y%m%d");
    const std::string path = velkaris::S2logModel::getS2logFullPath(date, 0, 0, 0);
    const eng::Dictionary* record = velkaris::S2logModel::loadS2Log(path);
    ASSERT_NE(record, nullptr) << path;
    const auto text = [record](const std::string& key) {
        const eng::String* value = record->valueForKey(key);
        return value != nullptr ? value->getString() : std::string("(none)");
    };
    EXPECT_EQ(text("local_time"), date);
    EXPECT_EQ(text("type"), "1");
    EXPECT_EQ(text("log_level"), "3");
    EXPECT_EQ(text("message1"), message);
    EXPECT_EQ(text("message2"), "");
    for (const char* key : {"quest_id", "wave_no", "src_sprite_id", "mass_no_after_body_blow"}) {
        EXPECT_EQ(text(key), "0") << key;
    }
    EXPECT_EQ(eng::FileUtils::getInstance()->listFiles(velkaris::S2logModel::getS2logDirPath()).size(), 1u);

    runFor(1.0);
    EXPECT_TRUE(seen.battles.empty());
    EXPECT_FALSE(screen->isLeaving());
    EXPECT_EQ(screen->getChildByTag(QuestBattlePrepareScene::kLoadingArtTag)->getOpacity(), 255);
    EXPECT_EQ(seen.closes, 0) << "the state stays open while the dialog is up";
    ASSERT_NE(screen->getBattleInput(), nullptr);

    screen->onSkillClassErrorDialogOneBtnLeftButton();
    screen->onSkillClassErrorDialogOneBtnLeftButton();
    EXPECT_EQ(seen.closes, 1);
    EXPECT_EQ(screen->getBattleInput(), nullptr);
    EXPECT_EQ(linesOf("QuestBattleModel destructor"), 1);
    frame();
    EXPECT_EQ(stack(), "[HomeStandIn, S2logSendScene]");
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords("s2log/quest/battle/set_data").empty(); }));
    EXPECT_EQ(server().getRecords("s2log/quest/battle/set_data").size(), 1u);
    EXPECT_TRUE(m_webView.calls.empty());
}

// A failed request asks whether to try again: "はい" runs the whole chain
// again; "いいえ" goes to the title screen in the tutorial, else pops the
// screen and hands my page to the web view. Nothing of a battle is built.
TEST_F(QuestBattlePrepareSceneTest, ARefusedRetryGoesToTheTitleInTheTutorialElseToMyPage)
{
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "quest");
        screentest::tearDownStage();
        screentest::setUpStage();
        eng::Trace::getInstance()->clear();
        server().clearRecords();
        m_webView.calls.clear();
        server().setFault("newquest/deck", gameserver::Fault::status(500));
        QuestBattlePrepareScene* screen = tutorial ? openTutorial() : open(1, 1, 1, 2, "7", "250", false);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(waitForOutcome(screen));
        EXPECT_EQ(eng::Trace::getInstance()->getTexts("dialog"), std::vector<std::string>{kRetryQuestion});
        // Quest 1's two stories, then the chain up to the deck.
        const std::vector<std::string> chain = {"newquest/story", "newquest/story", "newquest/battle_id",
                                                "newquest/deck"};
        EXPECT_EQ(apiPaths(), chain);

        answerDialog(screen, "button1");
        ASSERT_TRUE(pumpUntil([screen] { return screen->getLoadingLayer()->getDialogTwoBtnLayer() != nullptr; }));
        std::vector<std::string> twice = chain;
        twice.insert(twice.end(), chain.begin(), chain.end());
        EXPECT_EQ(apiPaths(), twice) << "the whole chain again";

        answerDialog(screen, "button2");
        frame();
        if (tutorial) {
            EXPECT_EQ(stack(), "[HomeStandIn, TitleScene]");
            EXPECT_TRUE(m_webView.calls.empty());
        } else {
            EXPECT_EQ(stack(), "[HomeStandIn]");
            EXPECT_EQ(m_webView.calls, std::vector<std::string>{"2 "});
        }
        EXPECT_TRUE(seen.loads.empty());
        EXPECT_EQ(linesOf("QuestBattleModel destructor"), 0);
        ASSERT_TRUE(waitForClient());
        server().clearFaults();
    }
}

// With the real script bridge (the tree holds no scripts: a missing file
// counts as run): the battle screen takes the input and the battle over,
// quest 1 telling no story before it here.
TEST_F(QuestBattlePrepareSceneTest, TheBattleScreenTakesTheBattleOver)
{
    ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(questMasterWithoutStories("1")));
    eng::TextureCache::getInstance()->removeAllTextures();
    QuestBattlePrepareScene* screen = openTutorial(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForOutcome(screen));
    EXPECT_TRUE(logged("load lua ret="));
    // The battle screen's pictures are loaded while the player waits here,
    // not in the battle's first frame.
    for (const char* picture : {"ccs/BattleUi/panel.png", "ccs/BattleGaugeUi_1/hpbar_user.png",
                                "images/icon_buff_status/icon_buff_bg.png", "images/square.png"}) {
        EXPECT_NE(eng::TextureCache::getInstance()->getTextureForKey(picture), nullptr) << picture;
    }
    EXPECT_NE(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr) << "open for the battle";
    ASSERT_GE(runUntil([] { return stack() == "[HomeStandIn, QuestNormalBattleScene]"; }, 1.0), 0.0) << stack();
    EXPECT_EQ(screen->getBattleInput(), nullptr) << "handed over";
    EXPECT_EQ(linesOf("QuestBattleModel destructor"), 0);
    letGo(screen);
    EXPECT_EQ(linesOf("QuestBattleModel destructor"), 0) << "the battle screen holds it";
    // The battle ends here without one of its own ways out: the flow still
    // holds what the battle screen borrows.
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    ASSERT_TRUE(running != nullptr && !running->getChildren().empty());
    auto* battle = dynamic_cast<velkaris::QuestNormalBattleScene*>(running->getChildren()[0]);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(m_flow.getBattleInput(), battle->getInputDto());
    EXPECT_EQ(m_flow.getBattleModel(), battle->getBattleModel());
    EXPECT_TRUE(m_flow.callsOf("battleEnded").empty());
}

// The real bridge and error dialog with a skill script of the deck that does
// not compile: its class name in the error text and the record; leaving the
// dialog closes the script state, frees the battle and opens the upload.
TEST_F(QuestBattlePrepareSceneTest, ASkillScriptThatDoesNotCompileIsNamed)
{
    eng::FileUtils::getInstance()->setSearchPaths({writablePath()});
    ASSERT_TRUE(eng::FileUtils::getInstance()->createDirectory(writablePath() + "lua/src/skill/"));
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("this is not ( a script",
                                                                 writablePath() + "lua/src/skill/Broken.lua"));
    replaceDocuments({{"api/newquest/deck/deck_id/tutorial.json", cardRows({{"Fine", "Broken", "Later"}})}});
    QuestBattlePrepareScene* screen = openTutorial(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForOutcome(screen));
    EXPECT_TRUE(logged("load lua ret=Broken"));
    const std::string message = "データを正しく受信できませんでした。(Broken)";
    velkaris::SkillClassErrorDialogLayer* dialog = nullptr;
    for (eng::Node* child : screen->getChildren()) {
        if (auto* found = dynamic_cast<velkaris::SkillClassErrorDialogLayer*>(child)) {
            EXPECT_EQ(dialog, nullptr) << "one dialog";
            dialog = found;
        }
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const auto* label = dynamic_cast<const ui::Text*>(ui::Helper::seekWidgetByName(dialog, "label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), message);
    const auto* button = dynamic_cast<const ui::Button*>(ui::Helper::seekWidgetByName(dialog, "button1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), "戻る");
    const eng::Dictionary* record = velkaris::S2logModel::loadS2Log(
        velkaris::S2logModel::getS2logFullPath(corvane::StringUtils::getUnixTime("%Y%m%d"), 0, 0, 0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->valueForKey("message1")->getString(), message);
    EXPECT_NE(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);

    // Its button, pressed twice.
    screentest::tapWidget(dialog, "button1");
    screentest::tapWidget(dialog, "button1");
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    EXPECT_EQ(linesOf("QuestBattleModel destructor"), 1);
    frame();
    EXPECT_EQ(stack(), "[HomeStandIn, S2logSendScene]");
}

// A screen that goes while its chain runs hears nothing more: the rest of the
// chain is not sent and nothing is built.
TEST_F(QuestBattlePrepareSceneTest, AScreenThatGoesMidChainHearsNothingMore)
{
    hold("newquest/deck");
    QuestBattlePrepareScene* screen = openTutorial();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords("newquest/deck").empty(); }));
    eng::Director::getInstance()->popScene();
    frame();
    EXPECT_EQ(stack(), "[HomeStandIn]");
    letGo(screen);
    release("newquest/deck");
    ASSERT_TRUE(waitForClient());
    runFor(0.5);
    EXPECT_TRUE(server().getRecords("newquest/enemy").empty());
    EXPECT_TRUE(seen.loads.empty());
    EXPECT_FALSE(velkaris::SingletonUserCache::getInstance()->isBattleStart());
}

// A screen that goes during its hand-over fade takes the battle it built
// with it: nothing is handed over and the battle is freed.
TEST_F(QuestBattlePrepareSceneTest, AScreenThatGoesDuringItsFadeFreesTheBattle)
{
    QuestBattlePrepareScene* screen = openTutorial();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForOutcome(screen));
    ASSERT_NE(screen->getBattleInput(), nullptr);
    ASSERT_TRUE(screen->isLeaving()) << "fading";
    QuestNormalBattleInputDto* input = screen->getBattleInput();
    QuestBattleModel* model = screen->getBattleModel();
    runFor(0.1);
    eng::Director::getInstance()->popScene();
    frame();
    letGo(screen);
    EXPECT_EQ(linesOf("QuestBattleModel destructor"), 1);
    // Ended once, by the flow, which closes the script state first, when
    // the screen said it went with the battle.
    const std::vector<RecordingSceneFlow::Call> ends = m_flow.callsOf("battleEnded");
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_GE(m_flow.calls.size(), 2u);
    EXPECT_EQ(m_flow.calls[m_flow.calls.size() - 2].name, "battleAbandoned");
    EXPECT_EQ(m_flow.calls.back().name, "battleEnded");
    EXPECT_EQ(m_flow.getBattleModel(), nullptr);
    EXPECT_EQ(ends[0].input, input);
    EXPECT_EQ(ends[0].model, model);
    runFor(0.5);
    EXPECT_EQ(stack(), "[HomeStandIn]");
    EXPECT_TRUE(seen.battles.empty());
    EXPECT_TRUE(m_flow.callsOf("startBattle").empty());
}

} // namespace
