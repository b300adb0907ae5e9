#pragma once

// The battle screen's stage: the game-server stand-in (for the give-up,
// continue and record requests), the screens' stage on the virtual clock,
// the battle scripts of scripts/lua/src/ loaded into a real script state,
// the real wave model, playback and narration, a quest master row, and the
// battle triple as the preparation screen hands it over: the web view
// standing in for the scene delegate, the input object with its answers
// and the battle model with its waves. The web view's scene lies at the
// bottom of the stack, so that a screen that pops itself lands on it.

#include "support/ScreenStage.h"
#include "support/ServerFixture.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/scene/QuestNormalBattleScene.h"
#include "battle/script/LuaConnectionManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/scheduling/Clock.h"
#include "store/QuestInfoSettingManager.h"
#include "story/TutorialNarrationLayer.h"
#include "ui/KanvoSceneDelegate.h"
#include "ui/VelkarisSceneFlow.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A wave whose battle state a test may set, for the states no step of a
// short test reaches.
class StageWave : public velkaris::QuestWaveModel {
public:
    static StageWave* create()
    {
        auto* wave = new StageWave();
        if (wave->init()) {
            wave->autorelease();
            return wave;
        }
        delete wave;
        return nullptr;
    }
    using velkaris::QuestWaveModel::setWaveBattleState;
};

// What the battle hands back to the web view.
class StageWebView final : public velkaris::KanvoSceneDelegate {
public:
    void onCallbackFromKanvoSceneToWebView(velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                           std::string query) override
    {
        calls.push_back(std::to_string(static_cast<int>(type)) + " " + query);
    }
    std::vector<std::string> calls;
};

// One card row of the deck, friend deck or enemy answers, every value a
// JSON string; one skill with two range squares.
struct StageCard {
    int position;
    int cardId;
    int moveType = 1;
    int moveRange = 2;
    int hp = 1000;
    int attackRangeType = 1;

    std::string json(const std::string& extra = "") const
    {
        auto text = [](const std::string& key, const std::string& value) {
            return "\"" + key + "\": \"" + value + "\"";
        };
        auto number = [&text](const std::string& key, int value) { return text(key, std::to_string(value)); };
        std::string row =
            "{" + number("position_no", position) + ", " + number("card_id", cardId) + ", " +
            text("card_name", "card" + std::to_string(cardId)) + ", " + number("card_move_type", moveType) + ", " +
            number("card_move_range", moveRange) + ", " + number("card_speed", 10) + ", " + number("card_level", 5) +
            ", " + number("card_rank", 2) + ", " + number("card_love_pt", 0) + ", " + number("card_attribute", 1) +
            ", " + text("img_path", "") + ", " + text("img_file", "") + ", " + number("hp_value", hp) + ", " +
            number("attack_value", 300) + ", " + number("defence_value", 100) + ", " +
            number("attack_range_type", attackRangeType) + ", " + number("special_complete_magn", 100) + ", " +
            text("chain_image_path", "") + ", " + text("chain_image_file", "") + ", " + "\"skill_key\": [{" +
            number("skill_id", 1) + ", " + text("skill_name", "Blaze") + ", " + text("skill_discription", "burns") +
            ", " + text("skill_class", "") + ", " + text("skill_effect_key", "") + ", " +
            number("skill_effect_value", 0) + ", " + number("skill_type", 1) + ", " + number("skill_cooperation", 0) +
            ", " + text("skill_name_top", "") + ", " + text("skill_name_middle", "") + ", " +
            text("skill_name_last", "") + ", " + number("skill_avoid_rate", 0) + ", " + number("skill_level", 3) +
            ", " + number("skill_rate", 100) + ", " + number("quest_use_flag", 1) + ", " +
            number("skill_attribute", 1) + ", " + "\"skill_range_key\": [{\"pos\": \"0,1\"}, {\"pos\": \"1,0\"}]}]";
        if (!extra.empty()) {
            row += ", " + extra;
        }
        return row + "}";
    }
};

inline std::string rows(const std::vector<StageCard>& cards, const std::string& extra = "")
{
    std::string text = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        text += (i == 0 ? "" : ", ") + cards[i].json(extra);
    }
    return text + "]";
}

class BattleSceneStage : public ServerFixture {
protected:
    static constexpr int kQuestId = 1;

    void SetUp() override
    {
        ServerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The start-up configuration the game's clients read: the web API
        // and media roots on the stand-in.
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        config->setUserAgentAppName("velkaris");
        config->setAppVersion("1.0.0");
        config->setWebApiRootUrl(rootUrl());
        config->setMediaRootUrl(server().getMediaRootUrl());
        config->setBakMediaRootUrl(rootUrl() + "static/img/");
        corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
        corvane::SingletonCommonCache::getInstance()->init();
        velkaris::SingletonUserCache::getInstance()->init();
        screentest::setUpStage();
        fx::ResourceManager::getInstance()->removeAllData();
        // Absolute: a relative search path would lie under the resources.
        eng::FileUtils::getInstance()->setSearchPaths(
            {std::filesystem::absolute(testsupport::sourcePath("tests/battle/scene/scripts/")).string()});
        srand48(7);
        velkaris::LuaConnectionManager* scripts = velkaris::LuaConnectionManager::getInstance();
        ASSERT_TRUE(scripts->init());
        ASSERT_EQ(scripts->loadLua(std::vector<std::string>()), "");
        ASSERT_EQ(scriptNumber("MAIN_CALLS"), 0.0);
        ASSERT_TRUE(scriptDefines("main")) << "the stage's battle scripts are found";
        ASSERT_TRUE(velkaris::QuestInfoSettingManager::getInstance()->init(
            "[{\"quest_id\": \"1\", \"quest_name\": \"森の入口\", \"mission_id\": \"1\", \"quest_type\": \"1\", "
            "\"before_battle_voice_type\": \"1\", \"quest_bg\": \"1\"}]"));
        m_bottom = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(m_bottom);
        screentest::frame();
    }

    void TearDown() override
    {
        screentest::tearDownStage();
        fx::ResourceManager::getInstance()->removeAllData();
        waitForClient();
        velkaris::VelkarisSceneFlow* flow = velkaris::VelkarisSceneFlow::getInstance();
        if (m_battle != nullptr && flow->getBattleModel() == m_battle) {
            // No way out ended it: the flow still holds it.
            flow->battleAbandoned();
            m_input = nullptr;
            m_battleGivenUp = true;
        }
        if (m_battle != nullptr) {
            if (!m_battleGivenUp) {
                m_battle->eng::Ref::release();
            }
            m_battle->eng::Ref::release();
        }
        delete m_input;
        velkaris::LuaConnectionManager::getInstance()->close();
        velkaris::QuestInfoSettingManager::getInstance()->clearDict();
        velkaris::SingletonUserCache::getInstance()->clearRecoveryId();
        velkaris::SingletonUserCache::getInstance()->clearVonuCoinId();
        eng::FileUtils::getInstance()->setSearchPaths({});
        ServerFixture::TearDown();
    }

    // --- the battle triple ----------------------------------------------------------------

    // A battle of as many waves as enemy answers, each wave's music
    // "bgm/battle"; the input's answers are kept by the stage.
    void makeBattle(const std::vector<StageCard>& deck, const std::vector<StageCard>& friendDeck,
                    const std::vector<std::vector<StageCard>>& enemies, bool tutorial = false)
    {
        std::vector<std::string> enemyAnswers;
        for (const auto& wave : enemies) {
            enemyAnswers.push_back(
                rows(wave, "\"drop_item_type\": \"1\", \"drop_gold\": \"50\", \"damage_cut\": \"0\""));
        }
        makeBattleOfAnswers(
            rows(deck),
            friendDeck.empty()
                ? ""
                : rows(friendDeck, "\"user_id\": \"u9\", \"user_name\": \"ともだち\", \"friend_type\": \"1\""),
            enemyAnswers, tutorial);
    }

    // The same from the answers' JSON texts ("" for no friend).
    void makeBattleOfAnswers(const std::string& deck, const std::string& friendDeck,
                             const std::vector<std::string>& enemies, bool tutorial = false)
    {
        m_input = new velkaris::QuestNormalBattleInputDto();
        m_input->setIsTutorialFlag(tutorial);
        m_input->setQuestBg("1");
        m_input->setMapId(1);
        m_input->setMissionId(4);
        m_input->setBattleId("b-77");
        m_input->setQuestId(kQuestId);
        m_input->setFriendUserId(friendDeck.empty() ? "-1" : "u9");
        m_input->setDeckId("d1");
        // The input owns its answers.
        auto* deckAnswer = new velkaris::HttpDataNewQuestDeckArrayResponse();
        deckAnswer->init(deck);
        m_input->setQuestDeckArray(deckAnswer);
        if (!friendDeck.empty()) {
            auto* friendAnswer = new velkaris::HttpDataNewQuestFriendDeckArrayResponse();
            friendAnswer->init(friendDeck);
            m_input->setQuestFriendDeckArray(friendAnswer);
        }
        std::vector<velkaris::HttpDataNewQuestEnemyArrayResponse*> answers;
        for (const std::string& wave : enemies) {
            auto* enemyAnswer = new velkaris::HttpDataNewQuestEnemyArrayResponse();
            enemyAnswer->init(wave);
            answers.push_back(enemyAnswer);
        }
        m_input->setQuestEnemyArrayList(answers);

        m_battle = velkaris::QuestBattleModel::create();
        // The reference that travels with the battle, and the stage's own,
        // which keeps the model to be asked after the game has let it go.
        m_battle->retain();
        m_battle->retain();
        m_battle->setQuestId(kQuestId);
        m_battle->setMapId(1);
        m_battle->setMissionId(4);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            StageWave* wave = StageWave::create();
            wave->setWaveNo(static_cast<int>(i) + 1);
            wave->setLastWave(i + 1 == enemies.size());
            wave->setBgmPath("bgm/battle");
            wave->setTutorialFlag(tutorial);
            wave->setQuestBattleModelDelegate(m_battle);
            m_battle->addQuestWaveModel(wave);
            m_waves.push_back(wave);
        }
        // As the preparation does: the flow holds the battle from here.
        velkaris::VelkarisSceneFlow::getInstance()->beginBattle(m_input, m_battle);
    }

    // The usual board: three own cards in the bottom row, a friend beside
    // them, two enemies at the top (and one more wave of one enemy).
    void makeUsualBattle(int waves = 1)
    {
        std::vector<std::vector<StageCard>> enemies = {{{3, 6001}, {8, 6002}}};
        if (waves > 1) {
            enemies.push_back({{2, 6003}});
        }
        makeBattle({{31, 5100, 1, 2}, {33, 5102, 2, 1}, {35, 5103, 3, 1}}, {{32, 7000, 1, 1}}, enemies);
    }

    // The battle screen, as the preparation screen or the story opens it.
    velkaris::QuestNormalBattleScene* openBattle(bool isResume = false, bool isTutorial = false)
    {
        eng::Director::getInstance()->pushScene(
            velkaris::QuestNormalBattleScene::createScene(&m_webView, m_input, m_battle, isResume, isTutorial));
        screentest::frame();
        return battleScreen();
    }

    // The battle screen of the running scene, or null.
    static velkaris::QuestNormalBattleScene* battleScreen() { return screenOf<velkaris::QuestNormalBattleScene>(); }

    template <class Screen>
    static Screen* screenOf()
    {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        if (running == nullptr) {
            return nullptr;
        }
        for (eng::Node* child : running->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) {
                return screen;
            }
        }
        return nullptr;
    }

    // Wave n of the battle, from 1.
    StageWave* wave(int waveNo) const { return m_waves.at(static_cast<std::size_t>(waveNo - 1)); }

    // Frames until the current wave reaches the state (or the time is up).
    bool runUntilState(int state, double seconds = 20.0)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            velkaris::QuestWaveModel* current = m_battle->getCurrentQuestWaveModel();
            if (current != nullptr && current->getWaveBattleState() == state) {
                return true;
            }
            waitOnTheWire();
            screentest::frame();
        }
        return false;
    }
    // Frames until done() holds, tapping through every tutorial narration
    // group the battle puts up on the way (a tap each 0.15 s).
    static bool runTapping(const std::function<bool()>& done, double seconds = 60.0)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (done()) {
                return true;
            }
            if (frame % 9 == 0 && narrations() > 0) {
                screentest::tap(eng::Vec2(320.0f, 568.0f));
            }
            waitOnTheWire();
            screentest::frame();
        }
        return done();
    }
    // The tutorial narration groups on the battle screen.
    static int narrations()
    {
        velkaris::QuestNormalBattleScene* screen = battleScreen();
        int count = 0;
        for (eng::Node* child : screen != nullptr ? screen->getChildren() : std::vector<eng::Node*>()) {
            count += dynamic_cast<velkaris::TutorialNarrationLayer*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
    // Until the player's move of that turn, narrations tapped through.
    bool untilMove(int turn, double seconds = 60.0)
    {
        return runTapping(
            [this, turn] {
                velkaris::QuestWaveModel* current = m_battle->getCurrentQuestWaveModel();
                return narrations() == 0 && current != nullptr &&
                       current->getWaveBattleState() == velkaris::QuestWaveModel::SELF_MOVE &&
                       current->getSelfTurnCnt() == turn;
            },
            seconds);
    }
    static void runFor(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            waitOnTheWire();
            screentest::frame();
        }
    }
    static double now() { return eng::Clock::getInstance()->now(); }
    static bool logged(const std::string& line) { return screentest::logged(line); }

    // A script global of the battle scripts' state, as a number (0 when none).
    static double scriptNumber(const char* name)
    {
        lua_State* L = velkaris::LuaConnectionManager::getInstance()->getLuaState();
        if (L == nullptr) {
            return 0;
        }
        lua_getglobal(L, name);
        const double value = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : 0;
        lua_pop(L, 1);
        return value;
    }
    static bool scriptDefines(const char* name)
    {
        lua_State* L = velkaris::LuaConnectionManager::getInstance()->getLuaState();
        if (L == nullptr) {
            return false;
        }
        lua_getglobal(L, name);
        const bool defined = !lua_isnil(L, -1);
        lua_pop(L, 1);
        return defined;
    }
    // Makes the script entry fail from now on.
    static void failScript(const std::string& entry)
    {
        lua_State* L = velkaris::LuaConnectionManager::getInstance()->getLuaState();
        ASSERT_NE(L, nullptr);
        ASSERT_EQ(luaL_dostring(L, ("FAIL." + entry + " = true").c_str()), 0);
    }

    // The stage gives up the triple it no longer owns (a way out of the
    // flow ended it: the input object and the battle model's travelling
    // reference); only the stage's own reference is left.
    void battleReleasedByTheGame()
    {
        EXPECT_EQ(velkaris::VelkarisSceneFlow::getInstance()->getBattleModel(), nullptr) << "the flow still holds it";
        m_input = nullptr;
        m_battleGivenUp = true;
        EXPECT_EQ(m_battle->getReferenceCount(), 1u) << "the game let go of the battle model";
    }

    StageWebView m_webView;
    eng::Scene* m_bottom = nullptr;
    velkaris::QuestNormalBattleInputDto* m_input = nullptr;
    velkaris::QuestBattleModel* m_battle = nullptr;
    bool m_battleGivenUp = false;
    std::vector<StageWave*> m_waves; // the battle model holds them
};
