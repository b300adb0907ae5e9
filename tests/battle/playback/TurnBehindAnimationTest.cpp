/*
 * Shows what cards suffer at the end of a turn: a damage number that rises over the card and, for
 * a dead card with a drop, a treasure box that bounces and then flies to its counter. turnBehind()
 * builds the log for one effect type, and start() initialises the shared model with the enemy side
 * and runs it. The tests then step frames and read the labels, the boxes and the reports of the
 * recording screen. The finished flag comes after one frame, long before numbers and boxes are
 * done, so those are timed on their own.
 */
#include "PlaybackStage.h"

#include "battle/playback/QuestTurnBehindAnimationModel.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/textures/Label.h"

namespace {

using velkaris::QuestCardSprite;
using velkaris::QuestTurnBehindAnimationModel;

class TurnBehindAnimationTest : public PlaybackStage {
protected:
    // A drop status of 2 gives a silver box, 3 a gold one, and the unknown 5 a gold one too. It
    // has an effect just for a card that is already dead when the playback starts.
    struct Hit {
        int spriteId;
        int damage;
        int dropStatus;
    };

    // One end-of-turn effect of that type on the enemy side's cards.
    velkaris::TurnBehindLogSummary* turnBehind(int type, const std::vector<Hit>& hits)
    {
        velkaris::TurnBehindLogSummary* summary = newTurnBehindSummary();
        velkaris::TurnBehindCharacterLogSummary* characters = newTurnBehindCharacters();
        for (const Hit& hit : hits) {
            // The 300 does not fit a colour byte: the label is expected to show 300 - 256 = 44, so
            // its colour is (44, 64, 0). The HP values follow the hit: 12 damage gives 50, 38, 12.
            characters->addTurnBehindCharacterLog(hit.spriteId, 0, 100, 50, 50 - hit.damage, hit.damage, 300, 64, 0,
                                                  "se/unused", 0, hit.dropStatus, 0);
        }
        summary->addTurnBehindLog(type, "", "", "", characters);
        return summary;
    }

    QuestTurnBehindAnimationModel* start(velkaris::TurnBehindLogSummary* summary)
    {
        QuestTurnBehindAnimationModel* model = QuestTurnBehindAnimationModel::getInstance();
        // The side handed over is the one whose cards are looked up by sprite id. The summary may
        // be null.
        EXPECT_TRUE(model->init(m_layer, m_grid, m_enemy, summary));
        model->executeAnimation();
        return model;
    }

    // Numbers and boxes sit on the same layer and are told apart by type and z-order, 50 and 29.
    std::vector<eng::Label*> numbers() const { return childrenAt<eng::Label>(50); }
    std::vector<velkaris::VelkarisSprite*> boxes() const { return childrenAt<velkaris::VelkarisSprite>(29); }
};

TEST_F(TurnBehindAnimationTest, ADamagedCardShowsARisingNumberThenItsHpBarAndNoBoxWhileAlive)
{
    QuestCardSprite* card = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 8);
    // The scripts took its HP; it is still alive until its bar shows it.
    card->attacked(1000);
    const std::size_t mark = soundMark();
    // The drop status is 2, yet no box is expected, because the card does not count as dead yet.
    QuestTurnBehindAnimationModel* model = start(turnBehind(1, {{card->getSpriteId(), 12, 2}}));
    EXPECT_FALSE(model->isAnimationFinished());
    frame();
    EXPECT_TRUE(model->isAnimationFinished()) << "one frame after it started";

    const std::vector<eng::Label*> labels = numbers();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "12");
    EXPECT_EQ(labels[0]->getColor(), eng::Color3B(44, 64, 0));
    EXPECT_EQ(labels[0]->getSystemFontName(), "HiraKakuProN-W6");
    // The record names "se/unused"; the sound expected is se/damage all the same.
    EXPECT_TRUE(played("se/damage", mark));
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(card->isDead());
    // 0.125 + 0.5 + 1.0 s: the label goes and the HP bar shows the death.
    EXPECT_NEAR(timeUntil([card]() { return card->isDead(); }) + 1.0 / 60.0, 1.625, 0.02);
    EXPECT_TRUE(numbers().empty());
    EXPECT_TRUE(m_screen.reports.empty());
}

TEST_F(TurnBehindAnimationTest, TheLabelStartsLargeAboveTheCardAndRises)
{
    QuestCardSprite* card = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 8);
    start(turnBehind(2, {{card->getSpriteId(), 7, 0}}));
    // Read before any frame is stepped, to catch the label at its starting place and size.
    eng::Label* label = numbers()[0];
    EXPECT_EQ(label->getPosition(), card->getPosition() + eng::Vec2(0.0f, 10.0f));
    EXPECT_FLOAT_EQ(label->getScale(), 1.75f);
    // Stops one frame short of 1.625 s, because the label is removed then and the pointer would be
    // stale. The missing frame is also why the height has a tolerance of 2.5.
    runFor(0.125 + 0.5 + 1.0 - 1.0 / 60.0);
    EXPECT_NEAR(label->getPositionY(), card->getPositionY() + 120.0f, 2.5f);
}

TEST_F(TurnBehindAnimationTest, NoDamageUnknownCardsAndOtherTypesShowNothing)
{
    QuestCardSprite* card = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 8);
    // A dead card with a drop would show a box, so it must be the damage of 0 that keeps this one
    // from appearing. Id 299 belongs to no card.
    card->instantDeath();
    velkaris::TurnBehindLogSummary* summary = turnBehind(1, {{card->getSpriteId(), 0, 1}, {299, 5, 1}});
    velkaris::TurnBehindCharacterLogSummary* other = newTurnBehindCharacters();
    // With 9 damage and a drop this entry has something to show; types 3 and 4 are expected to
    // ignore it.
    other->addTurnBehindCharacterLog(card->getSpriteId(), 0, 0, 0, 0, 9, 0, 0, 0, "", 0, 1, 0);
    summary->addTurnBehindLog(3, "", "", "", other);
    summary->addTurnBehindLog(4, "", "", "", other);
    // A log of a shown type may come without a character list.
    summary->addTurnBehindLog(2, "", "", "", nullptr);
    QuestTurnBehindAnimationModel* model = start(summary);
    EXPECT_TRUE(numbers().empty());
    EXPECT_TRUE(boxes().empty());
    frame();
    EXPECT_TRUE(model->isAnimationFinished());

    model = start(nullptr);
    frame();
    EXPECT_TRUE(model->isAnimationFinished());
}

TEST_F(TurnBehindAnimationTest, DeadCardsBoxesBounceThenAllFlyToTheirCountersAQuarterSecondApart)
{
    QuestCardSprite* first = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 8);
    QuestCardSprite* second = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 12);
    first->instantDeath();
    second->instantDeath();
    const double begin = now();
    QuestTurnBehindAnimationModel* model =
        start(turnBehind(1, {{first->getSpriteId(), 5, 2}, {second->getSpriteId(), 5, 3}}));
    const std::vector<velkaris::VelkarisSprite*> icons = boxes();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->getTextureKey(), "ccs/BattleUi_1/battle_info_treasure_silver.png");
    EXPECT_EQ(icons[1]->getTextureKey(), "ccs/BattleUi_1/battle_info_treasure_gold.png");
    EXPECT_EQ(icons[0]->getOpacity(), 0);
    // Counts the boxes that are still bouncing. It stays at 2 until the hops are over and then
    // drops to 0, when the flight begins.
    EXPECT_EQ(model->getDropItemCount(), 2);
    // The 13 hops last about 1.33 s and carry the box about 38.8 points.
    runFor(1.3);
    EXPECT_EQ(model->getDropItemCount(), 2);
    ASSERT_GE(timeUntil([model]() { return model->getDropItemCount() == 0; }), 0.0);
    EXPECT_NEAR(now() - begin, 1.33, 0.03);
    EXPECT_NEAR(icons[0]->getPositionX() - first->getPositionX(), 38.8f, 0.2f);

    ASSERT_GE(timeUntil([this]() { return m_screen.reports.size() == 2; }), 0.0);
    EXPECT_EQ(m_screen.reports[0].type, 2);
    EXPECT_EQ(m_screen.reports[1].type, 3);
    // The first box lands 0.75 s after the bounce, at about 2.08 s, and the second 0.25 s later,
    // at about 2.33 s.
    EXPECT_NEAR(m_screen.reports[0].time - begin, 1.33 + 0.75, 0.04);
    EXPECT_NEAR(m_screen.reports[1].time - m_screen.reports[0].time, 0.25, 0.02);
    EXPECT_EQ(icons[0]->getPosition(), m_screen.getDropItemIconLocation(2));
    EXPECT_EQ(icons[0]->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(m_battle->getDropItemSilverCnt(), 1);
    EXPECT_EQ(m_battle->getDropItemGoldCnt(), 1);
    runFor(1.0);
    // They stay on the layer, faded out.
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(icons[1]->getOpacity(), 0);
}

TEST_F(TurnBehindAnimationTest, AnUnknownDropKindShowsTheGoldBoxAndIsReportedButNotCounted)
{
    QuestCardSprite* card = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 8);
    card->instantDeath();
    start(turnBehind(1, {{card->getSpriteId(), 5, 5}}));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getTextureKey(), "ccs/BattleUi_1/battle_info_treasure_gold.png");
    // A known box would have been reported by about 2.08 s, so 2.5 s is long enough to show that
    // neither the counter nor the screen hears of this one.
    runFor(2.5);
    EXPECT_EQ(m_battle->getDropItemGoldCnt(), 0);
    EXPECT_TRUE(m_screen.reports.empty());
}

TEST_F(TurnBehindAnimationTest, BoxesWhoseBattleLayerWentAreNotFlownLater)
{
    QuestCardSprite* card = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 8);
    card->instantDeath();
    QuestTurnBehindAnimationModel* model = start(turnBehind(1, {{card->getSpriteId(), 5, 1}}));
    // Well inside the bounce of about 1.33 s, so the model still holds the box.
    runFor(0.5);
    ASSERT_EQ(model->getDropItemCount(), 1);
    // The next wave's battle screen replaces this one mid-bounce.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    // The new scene takes over during this frame; before it, getRunningScene() would still give
    // the old one.
    frame();
    eng::Layer* next = eng::Layer::create();
    eng::Director::getInstance()->getRunningScene()->addChild(next);
    // init() alone has to forget the held boxes, as the model is shared between waves and their
    // nodes went with the old layer. The new summary is empty, so the count of 0 cannot come from
    // new boxes.
    model->init(next, m_grid, m_enemy, newTurnBehindSummary());
    EXPECT_EQ(model->getDropItemCount(), 0);
}

} // namespace
