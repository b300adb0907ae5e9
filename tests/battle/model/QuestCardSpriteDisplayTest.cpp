/*
 * Checks what a battle card puts on screen: its order number, an enemy's name caption, the gauge
 * with HP bar and frame effect, and the balloon of status icons. The fixture makes one model for
 * each side, and a test adds cards to it, calls the card's display methods and reads the resulting
 * nodes back. Gauge tests load the layout, add it to the card as a child and then hand it over
 * with setBattleGaugeUi, which picks the element and bar and starts the frame. Timed effects move
 * on through runFor, so the steps within such a test add up and their order matters.
 */
#include "BattleStage.h"

#include "battle/model/QuestCardSprite.h"
#include "platform/effects/Player.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/textures/Label.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using velkaris::QuestCardModel;
using velkaris::QuestCardSprite;

const auto kSelf = QuestCardSprite::SIDE_TYPE_SELF;
const auto kEnemy = QuestCardSprite::SIDE_TYPE_ENEMY;
const char* const kGaugeLayout = "ccs/BattleGaugeUi_1/BattleGaugeUi_1.json";

// Builds the full image path from the short status name, so icon("atk_up") gives
// images/icon_buff_status/icon_buff_atk_up.png.
std::string icon(const std::string& name) { return "images/icon_buff_status/icon_buff_" + name + ".png"; }

// Gives each test a fresh pair of side models on top of the stage. GoogleTest builds a new fixture
// object for every test, so cards and squares do not carry over through these members.
class QuestCardSpriteDisplayTest : public BattleStage {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because addSide works on the stage it prepares.
        BattleStage::SetUp();
        m_self = addSide(kSelf);
        m_enemies = addSide(kEnemy);
    }

    // The gauge as the battle screen hangs it on its card.
    ui::Widget* gaugeFor(QuestCardSprite* card)
    {
        // Only loads the layout and hangs it on the card. The caller still has to call
        // setBattleGaugeUi, which lets a test look at the card before it knows its gauge.
        ui::Widget* gauge = ui::LayoutReader::getInstance()->widgetFromJsonFile(kGaugeLayout);
        // Z order 20 lies above the frame and order label (both 1) and the balloon (2), but below
        // the name caption (100).
        card->addChild(gauge, 20);
        return gauge;
    }

    static ui::LoadingBar* bar(ui::Widget* gauge, const char* name)
    {
        // The cast gives null when the named child is not a loading bar. The callers use the
        // result without a check, so the name has to be one that the layout holds.
        return dynamic_cast<ui::LoadingBar*>(gauge->getChildByName(name));
    }

    QuestCardModel* m_self = nullptr;
    QuestCardModel* m_enemies = nullptr;
};

TEST_F(QuestCardSpriteDisplayTest, TheOrderLabelShowsANumberOrNothing)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    eng::Label* label = card->getOrderLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), card);
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_TRUE(label->isTTF());
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/Marker Felt.ttf");
    EXPECT_FLOAT_EQ(label->getFontSize(), 32.0f);
    EXPECT_TRUE(label->getTTFConfig().distanceFieldEnabled);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
    EXPECT_EQ(label->getPosition(), eng::Vec2(10.0f, 95.0f));
    EXPECT_EQ(label->getOutlineColor(), eng::Color4B::BLACK);
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getDimensions(), eng::Size(128.0f, 32.0f));
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.0f, 0.5f));

    // Zero is a number to show, and only the negative value hides the label. The 12 that follows
    // proves that a later number makes a hidden label visible again.
    card->setOrderLabel(0);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "0");
    card->setOrderLabel(-1);
    EXPECT_FALSE(label->isVisible());
    card->setOrderLabel(12);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "12");
}

// The timeline is sampled at 0.2, 0.3, 0.5, 1.5 and 1.6 seconds after showCardName. The caption is
// still hidden at the first point and visible from the second, and it has gone between the last
// two.
TEST_F(QuestCardSpriteDisplayTest, AnEnemysNameRisesAndFadesOverOnePointFiveFiveSeconds)
{
    QuestCardSprite* enemy = addCard(m_enemies, kEnemy, 3);
    enemy->setCardName("スライム");
    eng::Label* caption = enemy->getCardNameLabel();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getLocalZOrder(), 100);
    EXPECT_FALSE(caption->isTTF());
    EXPECT_EQ(caption->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(caption->getFontSize(), 20.0f);
    EXPECT_EQ(caption->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_EQ(caption->getVerticalAlignment(), eng::TextVAlignment::TOP);
    EXPECT_EQ(caption->getOutlineSize(), 4);
    EXPECT_EQ(caption->getShadowColor(), eng::Color4B::RED);
    EXPECT_EQ(caption->getShadowOffset(), eng::Size(0.0f, -2.5f));
    EXPECT_EQ(caption->getPosition(), eng::Vec2(55.0f, 80.0f));
    EXPECT_EQ(caption->getOpacity(), 0);
    EXPECT_FALSE(caption->isVisible());

    // A player's card has the caption label as well, but showCardName neither gives it the text
    // nor starts an action on it.
    QuestCardSprite* own = addCard(m_self, kSelf, 33);
    own->setCardName("勇者");
    own->showCardName();
    EXPECT_EQ(own->getCardNameLabel()->getNumberOfRunningActions(), 0) << "the player's cards show no caption";
    EXPECT_EQ(own->getCardNameLabel()->getString(), "");

    enemy->showCardName();
    // The text is in place at once, before any time has passed and while the caption is still
    // invisible.
    EXPECT_EQ(caption->getString(), "スライム");
    runFor(0.2);
    EXPECT_FALSE(caption->isVisible());
    runFor(0.1);
    EXPECT_TRUE(caption->isVisible());
    runFor(0.2);
    // Half a second in, the caption has risen 15 units from y 80 to y 95 and is fully opaque.
    EXPECT_EQ(caption->getPosition(), eng::Vec2(55.0f, 95.0f));
    EXPECT_EQ(caption->getOpacity(), 255);
    runFor(1.0);
    EXPECT_TRUE(caption->isVisible()) << "1.5 s";
    runFor(0.1);
    EXPECT_FALSE(caption->isVisible()) << "1.6 s";
    // The caption leaves by being stretched to 1.5 in width and squashed to nothing in height.
    // These end values stay on the label after the animation.
    EXPECT_FLOAT_EQ(caption->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(caption->getScaleY(), 0.0f);
    EXPECT_EQ(caption->getPosition(), eng::Vec2(55.0f, 95.0f)) << "not put back";
}

// The element's name is built from two digits. The first is the attribute and the second comes
// from the move type: 1 gives 0, 2 gives 2 and 3 gives 1. Attribute 3 with move type 3 is
// therefore elemental_31, while the move type 7 gives 0 just as 1 does.
TEST_F(QuestCardSpriteDisplayTest, TheGaugeShowsTheElementTheSidesBarAndTheFrame)
{
    struct Case {
        QuestCardSprite::SideType side;
        int attribute;
        int moveType;
        const char* element;
        const char* bar;
        const char* otherBar;
        const char* animation;
    };
    const std::vector<Case> cases = {
        {kEnemy, 3, 3, "elemental_31", "hpbar_enemy", "hpbar_user", "enemy"},
        {kSelf, 2, 1, "elemental_20", "hpbar_user", "hpbar_enemy", "player"},
        {kSelf, 5, 2, "elemental_52", "hpbar_user", "hpbar_enemy", "player"},
        {kEnemy, 1, 7, "elemental_10", "hpbar_enemy", "hpbar_user", "enemy"},
    };
    // Counts up so that the four cards stand on squares 1 to 4 and none takes another's place.
    int massNo = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        QuestCardSprite* card = addCard(c.side == kSelf ? m_self : m_enemies, c.side, massNo++, 200);
        card->setCardAttribute(c.attribute);
        card->setCardMoveType(c.moveType);
        // There is no bar yet to take this value, and it is not kept for later: the bar reads 100
        // once the gauge is set.
        card->setHpbarPercent(10.0f);
        EXPECT_EQ(card->getFramePlayer(), nullptr);
        ui::Widget* gauge = gaugeFor(card);
        card->setBattleGaugeUi(gauge);
        EXPECT_EQ(card->getBattleGaugeUi(), gauge);
        // The count is needed beside the name check, since the loop would also pass if no element
        // were visible at all.
        int shown = 0;
        for (eng::Node* child : gauge->getChildren()) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for the prefix.
            if (child->getName().rfind("elemental_", 0) == 0 && child->isVisible()) {
                EXPECT_EQ(child->getName(), c.element);
                ++shown;
            }
        }
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(bar(gauge, c.bar)->isVisible());
        EXPECT_FALSE(bar(gauge, c.otherBar)->isVisible());
        EXPECT_FLOAT_EQ(bar(gauge, c.bar)->getPercent(), 100.0f) << "untouched before the gauge was set";

        fx::Player* frame = card->getFramePlayer();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getParent(), card);
        EXPECT_EQ(frame->getLocalZOrder(), 1);
        EXPECT_EQ(frame->getDataKey(), "battle_card_frame_emission");
        EXPECT_EQ(frame->getPlayAnimeName(), c.animation);
        EXPECT_TRUE(frame->isPlaying());
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->getPosition(), eng::Vec2(55.0f, 65.0f)) << "the middle of the card";

        // Damage lowers the card's HP, and the refresh then brings the bar in line: 200 - 150
        // leaves 50, which is 25 percent.
        card->attacked(150);
        card->updateDisplayStatus(0);
        EXPECT_FLOAT_EQ(bar(gauge, c.bar)->getPercent(), 25.0f);
        card->hideColorFrame();
        EXPECT_FALSE(frame->isVisible());
        // The bar's visibility is switched on the whole gauge widget, so the element goes with it.
        card->setHpbarVisible(false);
        EXPECT_FALSE(gauge->isVisible());
    }
}

// The bar's level and the card's death are separate steps. A card can stand at 0 HP with an empty
// bar and still count as alive until a refresh with mode 1.
TEST_F(QuestCardSpriteDisplayTest, TheHpBarFollowsTheRefreshAndOnlyModeOneStartsTheDeath)
{
    QuestCardSprite* card = addCard(m_enemies, kEnemy, 12, 300);
    ui::Widget* gauge = gaugeFor(card);
    card->setBattleGaugeUi(gauge);
    card->attacked(300);
    card->updateDisplayStatus(0);
    EXPECT_FLOAT_EQ(bar(gauge, "hpbar_enemy")->getPercent(), 0.0f);
    EXPECT_FALSE(card->isDead()) << "mode 0 only empties the bar";
    // The bar follows the two arguments, 150 out of 300, and not the card's own HP, which is still
    // 0. That is why the refresh with mode 1 still finds the card due to die.
    card->updateDisplayStatus2(300, 150);
    EXPECT_FLOAT_EQ(bar(gauge, "hpbar_enemy")->getPercent(), 50.0f);
    EXPECT_FALSE(card->isDead());
    card->updateDisplayStatus(1);
    EXPECT_TRUE(card->isDead());

    QuestCardSprite* empty = addCard(m_enemies, kEnemy, 13, 0);
    ui::Widget* emptyGauge = gaugeFor(empty);
    empty->setBattleGaugeUi(emptyGauge);
    empty->updateDisplayStatus(0);
    EXPECT_FLOAT_EQ(bar(emptyGauge, "hpbar_enemy")->getPercent(), 0.0f) << "no maximum: an empty bar";
}

TEST_F(QuestCardSpriteDisplayTest, AMissingFrameEffectLeavesTheCardWithoutAFrame)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    // The gauge is loaded before the resource root moves, because its layout comes from the real
    // resources.
    ui::Widget* gauge = gaugeFor(card);
    // mkdtemp replaces the six X characters in place, so this must be a writable array. From then
    // on it holds the real directory name.
    char pattern[] = "/tmp/velkaris-battle-empty-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // With an empty directory as root the frame effect cannot be found when the gauge is set.
    eng::FileUtils::getInstance()->setResourceRoot(std::string(pattern) + "/");
    card->setBattleGaugeUi(gauge);
    eng::FileUtils::getInstance()->removeDirectory(std::string(pattern) + "/");
    EXPECT_EQ(card->getFramePlayer(), nullptr);
    EXPECT_TRUE(logged("このファイル存在しないぞー >> "
                       "effects/ssbp/battle_card_frame_emission/battle_card_frame_emission.ssbp"));
    EXPECT_TRUE(bar(gauge, "hpbar_user")->isVisible()) << "the rest of the gauge is set up";
    // With no frame player, both calls have to return without touching one.
    card->showColorFrame();
    card->hideColorFrame();
    card->updateDisplayStatus(1);
    card->attacked(1000);
    card->updateDisplayStatus(1);
    runFor(0.6);
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(31)) << "the death goes on without a frame";
}

// The balloon is made with all its icons at once, each hidden, named "off" and centred in it.
// Switching a status later only changes icons that already exist.
TEST_F(QuestCardSpriteDisplayTest, TheStatusBalloonSitsAtTheCardsTopRight)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    velkaris::VelkarisSprite* balloon = card->getStatusBalloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getLocalZOrder(), 2);
    EXPECT_EQ(balloon->getAnchorPoint(), eng::Vec2(1.0f, 1.0f));
    EXPECT_FALSE(balloon->isVisible());
    // 0.9 of the 110 x 130 card, plus half the 32 x 32 balloon.
    EXPECT_FLOAT_EQ(balloon->getPositionX(), 99.0f + 16.0f);
    EXPECT_FLOAT_EQ(balloon->getPositionY(), 117.0f + 16.0f);
    EXPECT_EQ(balloon->getChildrenCount(), 20u);
    for (int i = 0; i < 20; ++i) {
        velkaris::VelkarisSprite* each = card->getStatusIcon(i);
        ASSERT_NE(each, nullptr);
        // The node's name holds the on or off state. Visibility is separate, because an icon that
        // is on stays hidden until its turn comes.
        EXPECT_EQ(each->getName(), "off");
        EXPECT_FALSE(each->isVisible());
        EXPECT_EQ(each->getPosition(), eng::Vec2(16.0f, 16.0f));
    }
    EXPECT_EQ(card->getStatusIcon(0)->getTextureKey(), icon("atk_down"));
    EXPECT_EQ(card->getStatusIcon(20), nullptr);
    EXPECT_EQ(card->getShownStatusIconIndex(), -1);
    card->initStatus();
    EXPECT_EQ(balloon->getChildrenCount(), 20u) << "built once";
}

// One icon shows at a time. The cycle looks for the next higher icon that is on and starts again
// from the lowest, so with 3 and 10 on it runs 3, 10, 3, 10.
TEST_F(QuestCardSpriteDisplayTest, StatusIconsTakeTurnsOfThreePointFiveFiveSeconds)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    card->updateStateIcon(3, 2, true); // icon 3, flight defence down
    EXPECT_EQ(card->getShownStatusIconIndex(), 3);
    EXPECT_TRUE(card->getStatusBalloon()->isVisible());
    EXPECT_TRUE(card->getStatusIcon(3)->isVisible());
    card->updateStateIcon(30, 1, true); // icon 10, avoid
    EXPECT_EQ(card->getShownStatusIconIndex(), 3) << "joins when the cycle reaches it";
    EXPECT_FALSE(card->getStatusIcon(10)->isVisible());

    runFor(3.5);
    EXPECT_EQ(card->getShownStatusIconIndex(), 3);
    runFor(0.1);
    EXPECT_EQ(card->getShownStatusIconIndex(), 10);
    EXPECT_FALSE(card->getStatusIcon(3)->isVisible());
    EXPECT_TRUE(card->getStatusIcon(10)->isVisible());
    runFor(3.55);
    EXPECT_EQ(card->getShownStatusIconIndex(), 3) << "wraps round to the lowest icon that is on";

    card->updateStateIcon(4, 2, false); // icon 0 is off already
    EXPECT_EQ(card->getShownStatusIconIndex(), 3);
    EXPECT_EQ(card->getStatusIcon(3)->getNumberOfRunningActions(), 1) << "the rotation goes on untouched";

    runFor(3.55);
    ASSERT_EQ(card->getShownStatusIconIndex(), 10);
    // Switching off the icon that is showing does not wait for its turn to end; the next one that
    // is on appears at once.
    card->updateStateIcon(30, 1, false);
    EXPECT_EQ(card->getShownStatusIconIndex(), 3);
    EXPECT_TRUE(card->getStatusIcon(3)->isVisible());
    EXPECT_EQ(card->getStatusIcon(10)->getName(), "off");
    card->updateStateIcon(3, 2, false);
    EXPECT_EQ(card->getShownStatusIconIndex(), -1);
    EXPECT_FALSE(card->getStatusBalloon()->isVisible());
    runFor(4.0);
    EXPECT_EQ(card->getShownStatusIconIndex(), -1) << "no cycle is left running";
}

TEST_F(QuestCardSpriteDisplayTest, OneIconOnShowsAgainAndUnknownPairsSwitchTheFirstIcon)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    // The pair 7 and 1 has no icon of its own and falls back to icon 0.
    card->updateStateIcon(7, 1, true);
    EXPECT_EQ(card->getStatusIcon(0)->getName(), "on");
    EXPECT_EQ(card->getShownStatusIconIndex(), 0);
    // This runs past one turn of 3.55 seconds. The search wraps round to the same icon, which has
    // to become visible again.
    runFor(3.6);
    EXPECT_EQ(card->getShownStatusIconIndex(), 0);
    EXPECT_TRUE(card->getStatusIcon(0)->isVisible());
    card->allClearStateIcon();
    EXPECT_EQ(card->getShownStatusIconIndex(), -1);
    EXPECT_EQ(card->getStatusIcon(0)->getName(), "off");
    EXPECT_FALSE(card->getStatusBalloon()->isVisible());
}

TEST_F(QuestCardSpriteDisplayTest, IconPathsListTheVariableEffectsThenTheAbnormalThenTheNormalStatus)
{
    QuestCardSprite* card = addCard(m_self, kSelf, 31);
    // The statuses are set in the reverse of the expected order, so the lists must be sorted by
    // group and not by when each status began.
    card->getQuestCardNormalStatusSummary()->getAvoid()->setTurn(1);
    card->getQuestCardAbnormalStatusSummary()->getTemptation()->setTurn(1);
    card->getQuestCardAbnormalStatusSummary()->getBurn()->setTurn(1);
    card->getQuestCardVarEffectStatusSummary()->getAttack()->setRestVarBuffTurn(1);
    card->getQuestCardVarEffectStatusSummary()->getDefence()->setRestVarDeBuffTurn(1);
    EXPECT_EQ(card->getUpEffectedIconPath(),
              (std::vector<std::string>{icon("atk_up"), icon("status_temptation"), icon("status_avoid")}));
    EXPECT_EQ(card->getDownEffectedIconPath(), (std::vector<std::string>{icon("def_down"), icon("status_burn")}));
}

} // namespace
