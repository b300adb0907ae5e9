#include "e2e/StartUpRoadFixture.h"

#include "support/BattleTurns.h"
#include "support/CheckedRun.h"

#include "api/SingletonUserCache.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"
#include "battle/scene/QuestNormalBattleScene.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/effects/Player.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/director/TransitionScene.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"
#include "platform/ui/Helper.h"
#include "platform/webview/WebView.h"
#include "quest/QuestMapScene.h"
#include "story/StoryScene.h"
#include "story/TutorialClearScene.h"
#include "story/TutorialNarrationLayer.h"
#include "webview/WebViewScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using velkaris::QuestCardSprite;
using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;
using velkaris::TutorialNarrationLayer;

const int kSquares = 35;
const int kSideSelf = 1;
const int kSideEnemy = 2;
// The guide hand stands this far above the square it starts from.
const float kGuideHandRise = 40.0f;
// Longer than the battle's long press.
const double kLongPressSeconds = 1.0;
// Where the tutorial teaches the long press that ends a phase.
const int kLongPressSquare = 28;

eng::Scene* runningScene()
{
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    // Nothing is played while a fade runs.
    return dynamic_cast<const eng::TransitionScene*>(running) != nullptr ? nullptr : running;
}

// The first node of type T below root (root included), depth first.
template <class T>
T* findNode(eng::Node* root)
{
    if (root == nullptr) {
        return nullptr;
    }
    if (T* found = dynamic_cast<T*>(root)) {
        return found;
    }
    for (eng::Node* child : root->getChildren()) {
        if (T* found = findNode<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* screen()
{
    return findNode<T>(runningScene());
}

void collectLabels(eng::Node* node, std::vector<std::string>* texts)
{
    if (const auto* label = dynamic_cast<const eng::Label*>(node)) {
        texts->push_back(label->getString());
    }
    for (eng::Node* child : node->getChildren()) {
        collectLabels(child, texts);
    }
}

eng::Vec2 worldOf(const eng::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

// The square (1 to 35) whose centre is nearest to the world point.
int squareAt(QuestNormalBattleScene* battle, const eng::Vec2& point)
{
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int massNo = 1; massNo <= kSquares; ++massNo) {
        const eng::Node* square = battle->getChildByTag(massNo);
        if (square == nullptr) {
            continue;
        }
        const float distance = worldOf(square).getDistance(point);
        if (distance < best) {
            best = distance;
            nearest = massNo;
        }
    }
    return nearest;
}

eng::Vec2 squareCentre(QuestNormalBattleScene* battle, int massNo) { return worldOf(battle->getChildByTag(massNo)); }

void drag(const eng::Vec2& from, const eng::Vec2& to)
{
    eng::InputDriver* input = eng::InputDriver::getInstance();
    input->touchBegan(1, from.x, from.y);
    input->touchMoved(1, (from.x + to.x) / 2, (from.y + to.y) / 2);
    input->touchMoved(1, to.x, to.y);
    input->touchEnded(1, to.x, to.y);
}

// The tutorial as a new player meets it, from the title to the quest map,
// played with touches only.
class TutorialRoadTest : public StartUpRoadFixture {
protected:
    struct Move {
        int from;
        int to;
        int turn;
        bool operator==(const Move& other) const
        {
            return from == other.from && to == other.to && turn == other.turn;
        }
        friend void PrintTo(const Move& move, std::ostream* out)
        {
            *out << move.from << "->" << move.to << " (turn " << move.turn << ")";
        }
    };

    // Taps the open narration panel away once it shows (it comes 0.1 s
    // after the tap before, the layer opens in 0.2 s), noting its texts.
    void readNarration(TutorialNarrationLayer* narration)
    {
        if (narration->isClosing()) {
            return;
        }
        if (narration != m_narration) {
            m_narration = narration;
            m_groups.push_back(narration->getNarrationOrder());
            m_shownSince = eng::Clock::getInstance()->now();
            m_lastStep = -1;
        }
        if (eng::Clock::getInstance()->now() - m_shownSince < 0.3 || narration->getNarrationStep() == m_lastStep) {
            return;
        }
        std::vector<std::string> texts;
        collectLabels(narration, &texts);
        m_panels.insert(m_panels.end(), texts.begin(), texts.end());
        m_lastStep = narration->getNarrationStep();
        m_shownSince = eng::Clock::getInstance()->now();
        const eng::Size size = eng::Director::getInstance()->getVisibleSize();
        eng::InputDriver::getInstance()->tap(size.width / 2, size.height / 2);
        if (m_lastStep == 0) {
            // The closing tap: the next layer is another group, wherever
            // it is made.
            m_narration = nullptr;
        }
    }

    // The first two turns of wave 1: the card under the guide hand goes to
    // the select frame; with the long-press hand up, a long press on its
    // square (once).
    void playGuidedTurn(QuestNormalBattleScene* battle)
    {
        const fx::Player* hand = battle->getGuidePlayer();
        const eng::Sprite* frame = battle->getGuideSelectBox();
        const int turn = battle->getWaveModel()->getSelfTurnCnt();
        if (hand != nullptr && hand->getPlayAnimeName() == "tutorial_operation/long_tap") {
            if (m_longPressedTurn == turn) {
                return;
            }
            m_longPressedTurn = turn;
            const eng::Vec2 at = worldOf(hand) - eng::Vec2(0.0f, kGuideHandRise);
            m_longPressSquares.push_back(squareAt(battle, at));
            longPress(at);
            return;
        }
        if (hand == nullptr || frame == nullptr) {
            return;
        }
        const int from = squareAt(battle, worldOf(hand) - eng::Vec2(0.0f, kGuideHandRise));
        const int to = squareAt(battle, worldOf(frame));
        m_moves.push_back(Move{from, to, turn});
        drag(squareCentre(battle, from), squareCentre(battle, to));
        runFor(0.3);
    }

    void longPress(const eng::Vec2& at)
    {
        eng::InputDriver::getInstance()->touchBegan(1, at.x, at.y);
        runFor(kLongPressSeconds);
        eng::InputDriver::getInstance()->touchEnded(1, at.x, at.y);
    }

    void runFor(double seconds)
    {
        runUntil([] { return false; }, seconds);
    }

    // Any later turn: each card that can still act goes to the free square
    // it reaches nearest to an enemy, then the phase ends by a long press.
    void playFreeTurn(QuestNormalBattleScene* battle)
    {
        velkaris::QuestMassNormalModel* grid = battle->getMassModel();
        // Past its second turn wave 1 has no square for any card.
        const bool cardsMove = battle->getWaveModel()->getWaveNo() != 1;
        for (QuestCardSprite* card : battle->getQuestCardSelfModel()->getAliveQuestCardSpriteList()) {
            if (!cardsMove || card->isOperated() || card->isDontMoveAbnormal()) {
                continue;
            }
            const int best = battleturns::nearestSquareToAnEnemy(battle, card);
            if (best != 0) {
                drag(squareCentre(battle, card->getCurrentMassNo()), squareCentre(battle, best));
                runFor(0.3);
            }
        }
        if (battle->getQuestCardSelfModel()->isOperateAll()) {
            return;
        }
        // The phase ends from a long press on a free square: the one the
        // tutorial taught, else the free one nearest to it.
        int free = 0;
        float nearest = std::numeric_limits<float>::max();
        for (int massNo = 1; massNo <= kSquares; ++massNo) {
            const float distance = squareCentre(battle, massNo).getDistance(squareCentre(battle, kLongPressSquare));
            if (grid->getSpriteIdWithMassNoAndExistsType(massNo, kSideSelf) == 0 &&
                grid->getSpriteIdWithMassNoAndExistsType(massNo, kSideEnemy) == 0 && distance < nearest) {
                nearest = distance;
                free = massNo;
            }
        }
        if (free != 0) {
            longPress(squareCentre(battle, free));
        }
    }

    // One step of a player in the battle: a narration is read first, the
    // phase-end question is answered, then the cards are moved.
    void playBattle(QuestNormalBattleScene* battle)
    {
        if (auto* narration = screen<TutorialNarrationLayer>()) {
            readNarration(narration);
            return;
        }
        if (auto* question = screen<velkaris::QuestBattlePhaseEndDialogLayer>()) {
            // Answered once it has opened.
            runFor(0.5);
            if (eng::Node* button = ui::Helper::seekWidgetByName(question, "phase_end_button")) {
                const eng::Vec2 at = worldOf(button);
                eng::InputDriver::getInstance()->tap(at.x, at.y);
                runFor(0.5);
            }
            return;
        }
        QuestWaveModel* wave = battle->getWaveModel();
        if (wave == nullptr || wave->getWaveBattleState() != QuestWaveModel::SELF_MOVE ||
            battle->getQuestCardSelfModel()->isOperateAll()) {
            return;
        }
        const int turn = wave->getSelfTurnCnt();
        {
            std::ostringstream seen;
            seen << "w" << wave->getWaveNo() << "t" << turn << ":";
            for (QuestCardSprite* card : battle->getQuestCardEnemyModel()->getAliveQuestCardSpriteList()) {
                seen << " " << card->getCardId() << "@" << card->getCurrentMassNo() << "hp" << card->getCurHpValue();
            }
            if (m_enemiesByTurn.empty() || m_enemiesByTurn.back() != seen.str()) {
                m_enemiesByTurn.push_back(seen.str());
            }
        }
        if (wave->getWaveNo() == 1 && turn <= 2) {
            playGuidedTurn(battle);
            return;
        }
        // A turn still open a while after it was played is played again.
        const std::pair<int, int> waveTurn(wave->getWaveNo(), turn);
        const double now = eng::Clock::getInstance()->now();
        if (m_freeTurns.empty() || m_freeTurns.back() != waveTurn || now - m_freeTurnPlayedAt > 3.0) {
            m_freeTurns.push_back(waveTurn);
            m_freeTurnPlayedAt = now;
            playFreeTurn(battle);
        }
    }

    // What was played, for a failure's message.
    std::string played() const
    {
        std::ostringstream out;
        out << "narration groups:";
        for (int group : m_groups) {
            out << " " << group;
        }
        out << "\nguided moves:";
        for (const Move& move : m_moves) {
            out << " ";
            PrintTo(move, &out);
        }
        out << "\nenemies at each player turn:";
        for (const std::string& seen : m_enemiesByTurn) {
            out << "\n  " << seen;
        }
        out << "\nfree turns:";
        for (const auto& turn : m_freeTurns) {
            out << " " << turn.first << "/" << turn.second;
        }
        if (QuestNormalBattleScene* battle = screen<QuestNormalBattleScene>()) {
            const QuestWaveModel* wave = battle->getWaveModel();
            out << "\nwave " << wave->getWaveNo() << " state " << wave->getWaveBattleState() << " player turn "
                << wave->getSelfTurnCnt() << " guide step " << battle->getGuideStep() << " next card "
                << battle->getTutorialNextCardId() << " touches " << battle->getTouchCount() << " question "
                << (screen<velkaris::QuestBattlePhaseEndDialogLayer>() != nullptr) << " phase end "
                << battle->isTutorialPhaseEndEnabled() << "\ncards:";
            for (QuestCardSprite* card : battle->getQuestCardSelfModel()->getAliveQuestCardSpriteList()) {
                out << " " << card->getCardId() << "@" << card->getCurrentMassNo() << (card->isOperated() ? "*" : "");
            }
            out << "\nenemies:";
            for (QuestCardSprite* card : battle->getQuestCardEnemyModel()->getAliveQuestCardSpriteList()) {
                out << " " << card->getCardId() << "@" << card->getCurrentMassNo();
            }
        }
        return out.str();
    }

    TutorialNarrationLayer* m_narration = nullptr;
    double m_shownSince = 0.0;
    int m_lastStep = -1;
    std::vector<int> m_groups;
    std::vector<std::string> m_panels;
    std::vector<Move> m_moves;
    std::vector<int> m_longPressSquares;
    int m_longPressedTurn = 0;
    // The (wave, player turn) pairs played freely.
    std::vector<std::pair<int, int>> m_freeTurns;
    double m_freeTurnPlayedAt = 0.0;
    std::vector<std::string> m_enemiesByTurn;
};

TEST_F(TutorialRoadTest, ANewPlayerGoesFromTheTitleThroughTheTutorialBattleToTheQuestMap)
{
    // A device the game server has not seen through the tutorial, whose
    // tutorial battle opens with a story.
    std::string error;
    ASSERT_TRUE(server().setWorld("new-player", &error)) << error;
    start();
    ASSERT_TRUE(runUntilTitle()) << stack();
    ASSERT_TRUE(tapTitleUntilPage("tutorial/v2")) << stack() << " " << shownPage();
    velkaris::SingletonUserCache* user = velkaris::SingletonUserCache::getInstance();
    EXPECT_EQ(user->getTutorialSavePoint(), 0);

    // The tutorial page's button.
    velkaris::WebViewScene::getInstance()->getWebView()->sendMessage(
        "android://scene_execute({\"scene\":\"tutorial\"})");
    ASSERT_TRUE(runUntil([] { return stack() == "[WebViewScene, QuestBattlePrepareScene]"; })) << stack();
    EXPECT_EQ(user->getTutorialSavePoint(), 1);

    // The story before the battle, read balloon by balloon.
    ASSERT_TRUE(runUntil([] { return screen<velkaris::StoryScene>() != nullptr; })) << stack();
    int talks = 0;
    ASSERT_TRUE(runUntil([&talks] {
        velkaris::StoryScene* story = screen<velkaris::StoryScene>();
        if (story != nullptr && story->getTapWaitSprite()->isVisible()) {
            ++talks;
            eng::InputDriver::getInstance()->tap(320.0f, 600.0f);
        }
        return screen<QuestNormalBattleScene>() != nullptr;
    })) << stack();
    EXPECT_EQ(talks, 4);

    // The tutorial's preparation asked for no friend's deck, and no love points.
    EXPECT_TRUE(server().getRecords("newquest/friend_deck").empty());
    const std::vector<gameserver::RequestRecord> battleIds = server().getRecords("newquest/battle_id");
    ASSERT_EQ(battleIds.size(), 1u);
    EXPECT_NE(battleIds[0].getField("json_data").find("\"love_pt\":\"0\""), std::string::npos)
        << battleIds[0].getField("json_data");
    const std::vector<gameserver::RequestRecord> decks = server().getRecords("newquest/deck");
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_NE(decks[0].getField("json_data").find("\"deck_id\":\"tutorial\""), std::string::npos);

    QuestNormalBattleScene* battle = screen<QuestNormalBattleScene>();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isTutorial());
    EXPECT_FALSE(battle->getMenuButton()->isVisible()) << "the tutorial has no menu";

    // The battle, to the end of its last wave.
    int savePointAtTheClear = -1;
    bool recordsLeftAtTheClear = true;
    const auto playedToTheMap = [&] {
        if (QuestNormalBattleScene* current = screen<QuestNormalBattleScene>()) {
            EXPECT_NE(current->getWaveModel()->getWaveBattleState(), QuestWaveModel::QUEST_LOST);
            EXPECT_NE(current->getWaveModel()->getWaveBattleState(), QuestWaveModel::SCRIPT_ERROR);
            playBattle(current);
            return false;
        }
        if (screen<velkaris::TutorialClearScene>() != nullptr) {
            if (savePointAtTheClear < 0) {
                savePointAtTheClear = velkaris::SingletonUserCache::getInstance()->getTutorialSavePoint();
                const std::string records =
                    corvane::SingletonCommonCache::getInstance()->getWritablePath() + "s2log/";
                recordsLeftAtTheClear = !eng::FileUtils::getInstance()->listFiles(records).empty();
            }
            return false;
        }
        if (screen<velkaris::QuestMapScene>() != nullptr) {
            return true;
        }
        // The result pages: a tap now and then, as a reader would.
        const double now = eng::Clock::getInstance()->now();
        if (now - m_shownSince > 0.5) {
            m_shownSince = now;
            eng::InputDriver::getInstance()->tap(320.0f, 600.0f);
        }
        return false;
    };
    ASSERT_TRUE(runUntil(playedToTheMap, 300.0)) << stack() << "\n" << played();

    // The guide's moves, each card from the square its hand shows.
    EXPECT_EQ(m_moves, (std::vector<Move>{{34, 24, 1}, {23, 13, 1}, {32, 22, 1}, {24, 19, 2}, {22, 17, 2}}));
    EXPECT_EQ(m_longPressSquares, (std::vector<int>{28}));
    for (const auto& turn : m_freeTurns) {
        EXPECT_EQ(turn.first, 2) << "wave 1 is won in its two guided turns";
    }
    EXPECT_EQ(m_groups, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_FALSE(m_panels.empty());
    EXPECT_EQ(m_panels.front(), "バトル操作説明");

    // The win: the records were let go, save point 2, then the clear screen.
    EXPECT_EQ(savePointAtTheClear, 2);
    EXPECT_FALSE(recordsLeftAtTheClear);
    // The upload goes as after every won battle, with no record of the tutorial.
    const std::vector<gameserver::RequestRecord> uploads = server().getRecords("s2log/quest/battle/set_data");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].getField("mp"), "");
    EXPECT_EQ(server().getRecords("tutorial/end_tutorial").size(), 1u);
    EXPECT_EQ(server().getRecords("tutorial/get_reward_info").size(), 1u);
    const std::string folder = corvane::SingletonCommonCache::getInstance()->getWritablePath() + "images/tutorial_clear/";
    for (const char* file : {"silver_80.png", "normal_80.png"}) {
        EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile(folder + file),
                  dataFile(std::string("media/ios_velka/box/") + file))
            << file;
    }

    // The quest map presents the tutorial clear and ends the tutorial.
    velkaris::QuestMapScene* map = screen<velkaris::QuestMapScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(stack(), "[WebViewScene, QuestMapScene]");
    EXPECT_EQ(map->getClearAnimePrefix(), "tutorial_clear02");
    EXPECT_EQ(user->getTutorialCompleteFlag(), 1);
    EXPECT_EQ(user->getTutorialSavePoint(), 0);
    const std::map<std::string, std::string> stored = storedValues();
    EXPECT_EQ(stored.at("singleton_user_cache_tutorial_complete_flag_00"), "1");
    EXPECT_EQ(stored.at("singleton_user_cache_tutorial_save_point_00"), "0");
    // A tap ends the presentation and hands the map to the player.
    ASSERT_TRUE(runUntil([map] { return map->getChildByName("endTutorial") != nullptr; })) << "the presentation's cover";
    eng::InputDriver::getInstance()->tap(320.0f, 600.0f);
    EXPECT_TRUE(runUntil([map] { return !map->isBusy(); }));

    // The screens of the road from the preparation on.
    std::vector<std::string> screens;
    for (const auto& entry : sceneEntries()) {
        if (screens.empty() || screens.back() != entry.first) {
            screens.push_back(entry.first);
        }
    }
    const auto preparation = std::find(screens.begin(), screens.end(), "QuestBattlePrepareScene");
    EXPECT_EQ(std::vector<std::string>(preparation, screens.end()),
              (std::vector<std::string>{"QuestBattlePrepareScene", "StoryScene", "QuestNormalBattleScene", "StoryScene",
                                        "QuestBattleUserResultScene", "QuestNormalWinResultScene",
                                        "QuestBattleExeSkillChainScene", "TutorialClearScene", "QuestMapScene"}));
}

TEST(TutorialRoadChecks, ANewPlayerPlaysTheTutorial)
{
    if (javatest::isCheckedChild()) {
        return;
    }
    EXPECT_EQ(StartUpRoadFixture::runScenario("TutorialRoadTest.*"), "");
}

} // namespace
