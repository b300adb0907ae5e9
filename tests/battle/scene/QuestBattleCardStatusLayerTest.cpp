/*
 * Builds a card with known values, opens the battle's status layer on it and checks what the
 * widgets show and how they answer touches. The fixture holds the card and its grid for the whole
 * test. A test first gives the card its skills or effects and then calls show(), because the layer
 * displays the card as it was when the layer was built. The later tests cover the skill
 * description box and closing the layer while it is still opening.
 */
#include "DialogStage.h"

#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/scene/QuestBattleCardStatusLayer.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

using velkaris::QuestBattleCardStatusLayer;
using velkaris::QuestCardSkillDto;
using velkaris::QuestCardSprite;

std::string textAt(eng::Node* root, const std::string& path)
{
    auto* text = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(root, path));
    return text != nullptr ? text->getString() : "<none>";
}

class QuestBattleCardStatusLayerTest : public DialogStage {
protected:
    void SetUp() override
    {
        DialogStage::SetUp();
        m_grid = new velkaris::QuestMassNormalModel();
        m_grid->init();
        m_card = QuestCardSprite::create(m_grid);
        // The tests run frames, which drain the autorelease pool, so the fixture keeps its own
        // reference until TearDown.
        m_card->retain();
        m_card->setCardName("ヴェルカ");
        m_card->setCardLevel(12);
        m_card->setAttackValue(340);
        m_card->setDefenceValue(210);
        m_card->setHpValue(120);
        m_card->setCardMoveType(2);
        m_card->initStatus();
        // The hit comes after initStatus and leaves 120 - 83 = 37 points, which the first test
        // reads back as "37/120" and as a bar at 37 / 120 = 30.833 percent.
        m_card->attacked(83);
    }
    void TearDown() override
    {
        // The card was built on the grid, so the grid goes last: first the fixture's reference to
        // the card, then the base teardown, then the grid.
        m_card->release();
        DialogStage::TearDown();
        delete m_grid;
    }

    // A useFlag of 1 lets the skill show in its slot, while 0 keeps the slot hidden. Call it
    // before show(), or the layer will not have the skill.
    void addSkill(const std::string& name, int level, int useFlag)
    {
        auto* skill = new QuestCardSkillDto();
        skill->setSkillName(name);
        skill->setSkillLevel(level);
        skill->setSkillDiscription(name + " の説明");
        skill->setQuestUseFlag(useFlag);
        m_card->addQuestCardSkillDto(skill);
    }

    // Returns null if the layer could not be created, so callers assert on the result first. Tag
    // 1100 is what the closing test looks up to see that the layer has left the scene.
    QuestBattleCardStatusLayer* show()
    {
        QuestBattleCardStatusLayer* layer = QuestBattleCardStatusLayer::create(m_card);
        if (layer != nullptr) {
            scene()->addChild(layer, 60, 1100);
            frame();
        }
        return layer;
    }

    velkaris::QuestMassNormalModel* m_grid = nullptr;
    QuestCardSprite* m_card = nullptr;
};

TEST_F(QuestBattleCardStatusLayerTest, ShowsTheCardAsItWasWhenBuilt)
{
    // The three skills belong to slots 1, 2 and 3 in this order. The flag 0 of the second hides
    // slot 2 without moving "Guard" up, and slot 4 has no skill.
    addSkill("Blaze", 4, 1);
    addSkill("Hidden", 2, 0);
    addSkill("Guard", 1, 1);
    QuestBattleCardStatusLayer* layer = show();
    ASSERT_NE(layer, nullptr);
    eng::Node* root = layer->getStatusLayout();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(textAt(root, "name"), "ヴェルカ");
    EXPECT_EQ(textAt(root, "level/num"), "12");
    EXPECT_EQ(textAt(root, "attack/num"), "340");
    EXPECT_EQ(textAt(root, "defence/num"), "210");
    EXPECT_EQ(textAt(root, "hp/num"), "37/120");
    auto* bar = dynamic_cast<ui::LoadingBar*>(ui::Helper::seekWidgetByPath(root, "hp/hp_bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->getPercent(), 30.833f, 0.001f);
    // Move type 2 shows the flying icon alone.
    EXPECT_TRUE(ui::Helper::seekWidgetByName(root, "icon_fly")->isVisible());
    EXPECT_FALSE(ui::Helper::seekWidgetByName(root, "icon_short")->isVisible());
    EXPECT_FALSE(ui::Helper::seekWidgetByName(root, "icon_long")->isVisible());
    // Slots follow the skill list without closing up.
    EXPECT_TRUE(ui::Helper::seekWidgetByName(root, "skill1")->isVisible());
    EXPECT_EQ(textAt(root, "skill1/txt"), "Blaze  LV 4");
    EXPECT_FALSE(ui::Helper::seekWidgetByName(root, "skill2")->isVisible());
    EXPECT_TRUE(ui::Helper::seekWidgetByName(root, "skill3")->isVisible());
    EXPECT_EQ(textAt(root, "skill3/txt"), "Guard  LV 1");
    EXPECT_FALSE(ui::Helper::seekWidgetByName(root, "skill4")->isVisible());
    // Later changes of the card do not show.
    m_card->attacked(10);
    runFor(0.5);
    // The card itself is down to 37 - 10 = 27 points by now.
    EXPECT_EQ(textAt(root, "hp/num"), "37/120");
}

TEST_F(QuestBattleCardStatusLayerTest, EffectIconsRunLeftwardsFromTheRightEnd)
{
    velkaris::QuestCardVarEffectStatusSummary* effects = m_card->getQuestCardVarEffectStatusSummary();
    // Two turns left make these five effects active, so five icons are expected, and all of them
    // in the "up" row.
    for (velkaris::QuestCardVarEffectStatus* status :
         {effects->getShortDistanceDefence(), effects->getLongDistanceDefence(), effects->getFlightDefence(),
          effects->getAttack(), effects->getDefence()}) {
        status->setRestVarBuffTurn(2);
    }
    QuestBattleCardStatusLayer* layer = show();
    ASSERT_NE(layer, nullptr);
    eng::Node* root = layer->getStatusLayout();
    ui::ScrollView* up = nullptr;
    ui::ScrollView* down = nullptr;
    // The scroll view is found by its type: the first child that is one is kept, and any later one
    // is ignored.
    for (eng::Node* child : ui::Helper::seekWidgetByName(root, "up")->getChildren()) {
        up = up != nullptr ? up : dynamic_cast<ui::ScrollView*>(child);
    }
    for (eng::Node* child : ui::Helper::seekWidgetByName(root, "down")->getChildren()) {
        down = down != nullptr ? down : dynamic_cast<ui::ScrollView*>(child);
    }
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->getContentSize().width, 225.0f);
    EXPECT_EQ(up->getInnerContainerSize().width, 250.0f) << "wider than the view: the row scrolls";
    EXPECT_EQ(up->getPosition(), eng::Vec2(90.0f, 10.0f));
    const std::vector<eng::Node*>& icons = up->getInnerContainer()->getChildren();
    ASSERT_EQ(icons.size(), 5u);
    // Neighbouring icons are 50 apart: the first sits at 225, half a step inside the 250 wide
    // container, and the fifth at 225 - 4 * 50 = 25.
    EXPECT_EQ(icons[0]->getPositionX(), 225.0f);
    EXPECT_EQ(icons[4]->getPositionX(), 25.0f);
    EXPECT_TRUE(down->getInnerContainer()->getChildren().empty());
}

TEST_F(QuestBattleCardStatusLayerTest, OneDescriptionBoxAtATime)
{
    addSkill("Blaze", 4, 1);
    addSkill("Guard", 1, 1);
    QuestBattleCardStatusLayer* layer = show();
    ASSERT_NE(layer, nullptr);
    eng::Node* root = layer->getStatusLayout();
    const eng::Vec2 first = screentest::centreOf(ui::Helper::seekWidgetByName(root, "skill1"));
    // The box opens as the finger goes down.
    eng::InputDriver::getInstance()->touchBegan(1, first.x, first.y);
    ui::Widget* box = layer->getSkillDescriptionBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(textAt(box, "name"), "Blaze  LV 4");
    EXPECT_EQ(textAt(box, "txt"), "Blaze の説明");
    eng::InputDriver::getInstance()->touchEnded(1, first.x, first.y);
    // The other skill replaces it (called directly: the open box covers the slots).
    layer->skillBtn(nullptr, ui::Widget::TouchEventType::BEGAN, 1);
    ui::Widget* second = layer->getSkillDescriptionBox();
    ASSERT_NE(second, nullptr);
    // The index given to skillBtn counts from zero, so 1 means the second skill added.
    EXPECT_EQ(textAt(second, "name"), "Guard  LV 1");
    // Counting the boxes by name shows that the first one has left the tree, which the getter
    // alone would not tell.
    int boxes = 0;
    for (eng::Node* child : root->getChildren()) {
        boxes += child->getName() == "BattleStatus_pop_sub" ? 1 : 0;
    }
    EXPECT_EQ(boxes, 1);
    screentest::tap(screentest::centreOf(second));
    // The getter must be null right after the tap, before another frame has run.
    EXPECT_EQ(layer->getSkillDescriptionBox(), nullptr);
    frame();
    EXPECT_EQ(screenPresses(), 0);
}

TEST_F(QuestBattleCardStatusLayerTest, CloseDuringTheOpeningShrinksFromThereWithOneSound)
{
    QuestBattleCardStatusLayer* layer = show();
    ASSERT_NE(layer, nullptr);
    tapCorner();
    EXPECT_EQ(screenPresses(), 0) << "nothing reaches the battle below";
    // Drops the sounds made so far, so that the count below holds those of the closing alone.
    eng::AudioEngine::getInstance()->clearCalls();
    tapWidget(layer, "btn_close");
    // The second tap arrives while the layer is already closing and must neither start another
    // close nor play the sound again.
    tapWidget(layer, "btn_close");
    EXPECT_EQ(count(sounds(), "se/details"), 1);
    // The opening action has to be gone once the close begins, otherwise both would go on changing
    // the layer at the same time.
    EXPECT_EQ(layer->getActionByTag(QuestBattleCardStatusLayer::kOpenActionTag), nullptr);
    runFor(0.15);
    EXPECT_EQ(scene()->getChildByTag(1100), nullptr);
    frame();
    EXPECT_TRUE(logged("QuestBattleCardStatusLayer destructor"));
}

} // namespace
