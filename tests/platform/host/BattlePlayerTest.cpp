#include "platform/host/BattlePlayer.h"
#include "platform/host/GesturePlayer.h"
#include "support/ScreenStage.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The battle screen as the player reads it, and no more: a layer of the
// screen's class name holding the 35 squares (sprites tagged with their
// numbers), the cards (their gauge's bar names the side), the phase button
// and the question it opens. A pressed card of the player's lights the
// squares it may reach (while the turn is open); dragged over one, the
// screen marks the squares it would strike from there; let go, it lands on
// the lit square nearest to the finger.
class QuestCardSprite : public eng::Sprite {
};

class QuestNormalBattleScene : public eng::Layer {
public:
    bool init() override
    {
        if (!eng::Layer::init()) {
            return false;
        }
        setContentSize(eng::Size(640.0f, 1136.0f));
        for (int massNo = 1; massNo <= 35; ++massNo) {
            eng::Sprite* square = eng::Sprite::create();
            square->setContentSize(eng::Size(110.0f, 130.0f));
            square->setPosition(placeOf(massNo));
            addChild(square, 10, massNo);
        }
        m_phase = eng::Node::create();
        m_phase->setContentSize(eng::Size(140.0f, 60.0f));
        m_phase->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_phase->setPosition(eng::Vec2(560.0f, 1090.0f));
        addChild(m_phase, 30, "btn_phase");
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return began(touch->getLocation()); };
        listener->onTouchMoved = [this](eng::Touch* touch, eng::Event*) { moved(touch->getLocation()); };
        listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { ended(touch->getLocation()); };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }

    static eng::Vec2 placeOf(int massNo)
    {
        return eng::Vec2(97.0f + 110.0f * static_cast<float>((massNo - 1) % 5),
                         994.0f - 130.0f * static_cast<float>((massNo - 1) / 5));
    }

    QuestCardSprite* addCard(int tag, int massNo, bool own)
    {
        auto* card = eng::createObject<QuestCardSprite>();
        card->setContentSize(eng::Size(40.0f, 40.0f));
        card->setPosition(placeOf(massNo));
        eng::Node* bar = eng::Node::create();
        card->addChild(bar, 0, own ? "hpbar_user" : "hpbar_enemy");
        addChild(card, 20, tag);
        m_squareOf[tag] = massNo;
        return card;
    }

    bool m_turnOpen = true;
    // Per card, the squares it may reach; per square, those it strikes.
    std::map<int, std::vector<int>> m_reach;
    std::map<int, std::vector<int>> m_strikes;
    std::map<int, int> m_squareOf;
    std::vector<std::string> m_done;

private:
    int squareNear(const eng::Vec2& point, const std::vector<int>& among) const
    {
        int best = 0;
        for (int massNo : among) {
            if (best == 0 || placeOf(massNo).getDistance(point) < placeOf(best).getDistance(point)) {
                best = massNo;
            }
        }
        return best;
    }

    bool began(const eng::Vec2& point)
    {
        if (eng::Node* question = getChildByName("phase_end_button")) {
            if (question->getBoundingBox().containsPoint(point)) {
                removeChild(question);
                m_phase->setVisible(false);
                m_done.push_back("phase end");
            }
            return false;
        }
        if (m_phase->getBoundingBox().containsPoint(point)) {
            eng::Node* button = eng::Node::create();
            button->setContentSize(eng::Size(200.0f, 80.0f));
            button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            button->setPosition(eng::Vec2(320.0f, 528.0f));
            addChild(button, 60, "phase_end_button");
            return false;
        }
        for (const auto& card : m_reach) {
            eng::Node* node = getChildByTag(card.first);
            if (node->getBoundingBox().containsPoint(point) && m_turnOpen &&
                m_moved.count(card.first) == 0) {
                m_held = card.first;
                for (int massNo : card.second) {
                    getChildByTag(massNo)->addChild(eng::Sprite::create(), 11, 1003);
                }
                return true;
            }
        }
        return false;
    }

    void moved(const eng::Vec2& point)
    {
        const int at = squareNear(point, m_reach[m_held]);
        getChildByTag(m_held)->setPosition(placeOf(at));
        while (getChildByTag(1020) != nullptr) {
            removeChildByTag(1020);
        }
        for (int massNo : m_strikes[at]) {
            eng::Sprite* mark = eng::Sprite::create();
            mark->setPosition(placeOf(massNo));
            addChild(mark, 22, 1020);
        }
    }

    void ended(const eng::Vec2& point)
    {
        const int at = squareNear(point, m_reach[m_held]);
        getChildByTag(m_held)->setPosition(placeOf(at));
        for (int massNo = 1; massNo <= 35; ++massNo) {
            getChildByTag(massNo)->removeChildByTag(1003);
        }
        while (getChildByTag(1020) != nullptr) {
            removeChildByTag(1020);
        }
        m_moved[m_held] = at;
        m_done.push_back(std::to_string(m_held) + " to " + std::to_string(at));
    }

    eng::Node* m_phase = nullptr;
    int m_held = 0;
    std::map<int, int> m_moved;
};

class BattlePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screentest::setUpStage();
        eng::Scene* scene = eng::Scene::create();
        m_screen = eng::createObject<QuestNormalBattleScene>();
        scene->addChild(m_screen);
        eng::Director::getInstance()->runWithScene(scene);
        screentest::frame();
    }
    void TearDown() override { screentest::tearDownStage(); }

    // Frames as the host runs them: the due touches, the frame, one look.
    void play(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            m_now += 1.0 / 60.0;
            m_gestures.update(m_now);
            screentest::frame();
            m_player.update(m_screen, m_now);
        }
    }

    QuestNormalBattleScene* m_screen = nullptr;
    GesturePlayer m_gestures{7};
    BattlePlayer m_player{&m_gestures};
    double m_now = 0.0;
};

// Two enemies side by side above; the first card reaches a square next to
// one of them and one diagonal to both, from which it strikes both: it goes
// there. The fallen card (faded out) is never pressed. Before the turn opens
// no card lights a square and the phase is not ended.
TEST_F(BattlePlayerTest, EachCardGoesWhereItStrikesTheMostEnemiesThenThePhaseEnds)
{
    m_screen->addCard(100, 31, true);
    m_screen->addCard(101, 33, true);
    m_screen->addCard(102, 35, true)->setOpacity(0);
    m_screen->addCard(200, 16, false);
    m_screen->addCard(201, 18, false);
    m_screen->m_reach = {{100, {21, 22, 26}}, {101, {23, 28}}, {102, {30}}};
    m_screen->m_strikes = {{21, {16}}, {22, {16, 18}}, {26, {21}}, {23, {18}}, {28, {}}};
    m_player.startScreen(0.0);

    m_screen->m_turnOpen = false;
    play(5.0);
    EXPECT_TRUE(m_screen->m_done.empty());
    EXPECT_EQ(m_screen->getChildByName("phase_end_button"), nullptr) << "no phase end before the turn";

    m_screen->m_turnOpen = true;
    play(6.0);
    EXPECT_EQ(m_screen->m_done, (std::vector<std::string>{"100 to 22", "101 to 23", "phase end"}));
    const std::vector<std::string> input = eng::Trace::getInstance()->getTexts("input");
    ASSERT_FALSE(input.empty());
    EXPECT_NE(std::find(input.begin(), input.end(), "drag tag:100 (97, 214) to mass:22 (207, 474)"), input.end())
        << input.front();
    for (const std::string& line : input) {
        EXPECT_EQ(line.find("tag:102"), std::string::npos) << "the fallen card: " << line;
    }
    EXPECT_EQ(m_player.getTurns(), 1);
}

} // namespace
