/*
 * Drives the battle model through its waves, wave results, drops, saved card states and teardown,
 * on a running scene with a board. Battles are filled with waves parked in fixed states, so no
 * fighting takes place and a result depends on the states alone. A fake screen records what the
 * model reports and answers its questions with recognisable values. The model's own release()
 * empties it while the object stays usable, so tests give up their reference with the qualified
 * eng::Ref::release(). Pooled references go only when a frame runs, which matters wherever a
 * destructor or a reference count is checked.
 */
#include "BattleStage.h"

#include "battle/log/ChainResultLogSummary.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattleSceneDelegate.h"
#include "battle/model/QuestCardCloneDto.h"
#include "battle/model/QuestWaveModel.h"
#include "platform/effects/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::QuestBattleModel;
using velkaris::QuestCardCloneDto;
using velkaris::QuestWaveModel;
using velkaris::QuestWaveResults;

// A wave standing in a chosen state, as it rests after its battle.
class RestingWave : public QuestWaveModel {
public:
    static RestingWave* make(int state)
    {
        // Built by hand because the state has to be set on an instance of this class;
        // autorelease() then leaves the caller with a pooled pointer it doesn't own.
        auto* wave = new RestingWave();
        wave->init();
        wave->setWaveBattleState(state);
        wave->autorelease();
        return wave;
    }
};

// The battle screen as the battle model sees it: records what it is told.
class FakeBattleScene final : public velkaris::QuestBattleSceneDelegate {
public:
    // Calls in order of arrival. Comparing the whole vector also catches a call too many or one in
    // the wrong order.
    std::vector<std::string> calls;

    // Receives the running total for the type, not the amount just dropped.
    void onDropItem(int type, int total) override
    {
        calls.push_back("onDropItem " + std::to_string(type) + " " + std::to_string(total));
    }
    void onDropGold(int gold) override { calls.push_back("onDropGold " + std::to_string(gold)); }
    // The answers below depend on the argument, so a test can tell that it was passed through:
    // type 3 gives (30, 1) here, and sort icon 2 gives (2, 40).
    eng::Vec2 getDropItemIconLocation(int type) override { return eng::Vec2(10.0f * type, 1.0f); }
    int getAttackSortIconCnt() override { return 5; }
    eng::Vec2 getAttackSortIconLocation(int index) override { return eng::Vec2(2.0f, 20.0f * index); }
    eng::Vec2 getHideAttackSortLocation() override { return eng::Vec2(-100.0f, -100.0f); }
    // The node belongs to this fake, so the pointer is good only as long as the fake lives.
    eng::Node* getAttackSortSprite(int) override { return &m_icon; }
    velkaris::QuestCardSprite* getQuestCardSprite(int) override { return nullptr; }
    void hideHeaderMenuButton() override { calls.push_back("hideHeaderMenuButton"); }
    void showHeaderMenuButton() override { calls.push_back("showHeaderMenuButton"); }

private:
    eng::Node m_icon;
};

class QuestBattleModelTest : public BattleStage {
protected:
    // Retained as the preparation step keeps it; the test gives it up.
    QuestBattleModel* makeBattle(const std::vector<int>& waveStates)
    {
        // A created battle is held only by the frame's pool. The extra retain keeps it alive
        // across frames, and every test must match it with one eng::Ref::release().
        QuestBattleModel* battle = QuestBattleModel::create();
        battle->retain();
        for (int waveState : waveStates) {
            battle->addQuestWaveModel(RestingWave::make(waveState));
        }
        return battle;
    }

    // What the requests send, each wave as the scripts read it too.
    static std::vector<int> results(const QuestBattleModel* battle)
    {
        // Reads the results both ways, as one whole and wave by wave, and expects them to agree.
        // Wave numbers start at 1, and all six slots are read however many waves the battle has.
        const QuestWaveResults whole = battle->getWaveResults();
        std::vector<int> sent;
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(whole.get(n), battle->getWaveResult(n)) << "wave " << n;
            sent.push_back(whole.get(n));
        }
        return sent;
    }
};

// A slot holds 1 for a won wave, 0 for a wave that exists but wasn't won, and 2 where the battle
// has no such wave.
TEST_F(QuestBattleModelTest, WaveResultsAsTheServerReceivesThem)
{
    struct Case {
        const char* name;
        std::vector<int> states;
        std::vector<int> sent;
    };
    // States 16, 17 and 18 count as won; 29, 99 and 0 do not. So {17, 29, 0} becomes 1, 0, 0 for
    // its three waves, then 2, 2, 2 for the slots without one.
    const std::vector<Case> cases = {
        {"three waves won", {17, 17, 18}, {1, 1, 1, 2, 2, 2}},
        {"lost in wave 2 of 3", {17, 29, 0}, {1, 0, 0, 2, 2, 2}},
        {"won while the clear banner plays", {16}, {1, 2, 2, 2, 2, 2}},
        {"an error in wave 1", {99, 0}, {0, 0, 2, 2, 2, 2}},
        {"six waves won", {17, 17, 17, 17, 17, 18}, {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestBattleModel* battle = makeBattle(c.states);
        EXPECT_EQ(results(battle), c.sent);
        // Numbers outside 1 to 6 read like an absent wave instead of failing, even when all six
        // slots are filled.
        EXPECT_EQ(battle->getWaveResult(0), 2);
        EXPECT_EQ(battle->getWaveResult(7), 2);
        EXPECT_EQ(battle->getWaveResult(-1), 2);
        battle->eng::Ref::release();
    }
}

TEST_F(QuestBattleModelTest, WavesInOrderWithTheCurrentOne)
{
    QuestBattleModel* battle = makeBattle({0, 0, 0});
    EXPECT_EQ(battle->getMaxWaveNo(), 3);
    EXPECT_EQ(battle->getCurrentQuestWaveNo(), 1);
    QuestWaveModel* first = battle->getCurrentQuestWaveModel();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(battle->isNextWave());
    // Two steps lead from wave 1 to wave 3, the last. A further step is allowed and leaves no
    // current wave, so callers should ask isNextWave() first or expect null.
    battle->nextWave();
    battle->nextWave();
    EXPECT_EQ(battle->getCurrentQuestWaveNo(), 3);
    EXPECT_NE(battle->getCurrentQuestWaveModel(), first);
    EXPECT_FALSE(battle->isNextWave());
    battle->nextWave();
    EXPECT_EQ(battle->getCurrentQuestWaveModel(), nullptr) << "past the last wave";
    battle->eng::Ref::release();
}

TEST_F(QuestBattleModelTest, DropsAreCountedAndTheScreenSeesRunningTotals)
{
    QuestBattleModel* battle = makeBattle({0});
    battle->onDropItem(QuestBattleModel::DROP_ITEM_SILVER, 1);
    EXPECT_EQ(battle->getDropItemSilverCnt(), 1) << "counted with no screen attached";

    FakeBattleScene scene;
    // The drop made without a screen has already counted 1. Without this reset the totals reported
    // below would be 2 and 4 instead of 1 and 3.
    battle->setDropItemSilverCnt(0);
    battle->setQuestBattleSceneDelegate(&scene);
    battle->onDropItem(QuestBattleModel::DROP_ITEM_SILVER, 1);
    battle->onDropItem(QuestBattleModel::DROP_ITEM_SILVER, 2);
    battle->onDropItem(QuestBattleModel::DROP_ITEM_GOLD, 1);
    battle->onDropItem(QuestBattleModel::DROP_ITEM_BRONZE, 4);
    // Types 4 and 0 lie outside the three known kinds, bronze 1, silver 2 and gold 3, and must not
    // reach the screen.
    battle->onDropItem(4, 10);
    battle->onDropItem(0, 10);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"onDropItem 2 1", "onDropItem 2 3", "onDropItem 3 1",
                                                     "onDropItem 1 4"}));
    EXPECT_EQ(battle->getDropItemSilverCnt(), 3);
    EXPECT_EQ(battle->getDropItemGoldCnt(), 1);
    EXPECT_EQ(battle->getDropItemBronzeCnt(), 4);

    scene.calls.clear();
    // Adding gold changes the sum silently, 150 + 50 = 200, while onDropGold tells the screen and
    // leaves the sum alone. A caller that wants both has to make both calls.
    battle->addDropGold(150);
    battle->addDropGold(50);
    battle->onDropGold(200);
    EXPECT_EQ(battle->getDropGold(), 200) << "onDropGold only forwards";
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"onDropGold 200"}));
    battle->addDropItemCnt(static_cast<QuestBattleModel::DROP_ITEM_TYPE>(9), 5);
    // Gold already stands at 1, so this addition would pass the largest int; the count stops there
    // instead of wrapping to a negative number.
    battle->addDropItemCnt(QuestBattleModel::DROP_ITEM_GOLD, 2147483647);
    EXPECT_EQ(battle->getDropItemGoldCnt(), 2147483647) << "held within an int";
    battle->eng::Ref::release();
}

TEST_F(QuestBattleModelTest, WithoutAScreenTheDelegateAnswersNeutrally)
{
    QuestBattleModel* battle = makeBattle({0, 0});
    // Calls go through the delegate interface, the view that code holding only a
    // QuestBattleModelDelegate has of the battle.
    velkaris::QuestBattleModelDelegate* delegate = battle;
    EXPECT_EQ(delegate->getDropItemIconLocation(3), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(delegate->getAttackSortIconCnt(), 0);
    EXPECT_EQ(delegate->getAttackSortIconLocation(2), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(delegate->getHideAttackSortLocation(), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(delegate->getAttackSortSprite(1), nullptr);
    EXPECT_EQ(delegate->getQuestCardSprite(100), nullptr);
    delegate->hideHeaderMenuButton();
    delegate->showHeaderMenuButton();
    delegate->onDropGold(10);
    EXPECT_EQ(delegate->getBattleMaxWaveVal(), 0) << "until a screen is attached";

    FakeBattleScene scene;
    battle->setQuestBattleSceneDelegate(&scene);
    // The battle had two waves all along; the number is given out only while a screen is attached,
    // and goes back to 0 on detaching.
    EXPECT_EQ(delegate->getBattleMaxWaveVal(), 2);
    EXPECT_EQ(delegate->getDropItemIconLocation(3), eng::Vec2(30.0f, 1.0f));
    EXPECT_EQ(delegate->getAttackSortIconCnt(), 5);
    EXPECT_EQ(delegate->getAttackSortIconLocation(2), eng::Vec2(2.0f, 40.0f));
    EXPECT_EQ(delegate->getHideAttackSortLocation(), eng::Vec2(-100.0f, -100.0f));
    EXPECT_NE(delegate->getAttackSortSprite(1), nullptr);
    delegate->hideHeaderMenuButton();
    delegate->showHeaderMenuButton();
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"hideHeaderMenuButton", "showHeaderMenuButton"}));
    battle->setQuestBattleSceneDelegate(nullptr);
    EXPECT_EQ(delegate->getBattleMaxWaveVal(), 0);
    battle->eng::Ref::release();
}

TEST_F(QuestBattleModelTest, SavedCardStatesAreFoundBySpriteIdAndReplacedAsAWhole)
{
    QuestBattleModel* battle = makeBattle({0, 0});
    // Clears both lists before filling them, as a new save replaces the last one. Hit points
    // encode the round: sprite 101 gets 1 * 10 + 101 = 111 first, then 2 * 10 + 101 = 121, so a
    // leftover from round 1 would show.
    auto save = [battle](int round) {
        battle->clearPreserveQuestCardCloneSelfDtoList();
        battle->clearPreserveQuestCardCloneEnemyDtoList();
        for (int spriteId : {100, 101}) {
            auto* clone = new QuestCardCloneDto();
            clone->setSpriteId(spriteId);
            clone->setCurHpValue(round * 10 + spriteId);
            battle->addPreserveQuestCardCloneSelfDto(clone);
        }
        auto* enemy = new QuestCardCloneDto();
        enemy->setSpriteId(200);
        enemy->setCurHpValue(round);
        battle->addPreserveQuestCardCloneEnemyDto(enemy);
    };
    save(1);
    save(2);
    ASSERT_NE(battle->getPreserveQuestCardCloneSelfDto(101), nullptr);
    EXPECT_EQ(battle->getPreserveQuestCardCloneSelfDto(101)->getCurHpValue(), 121) << "only the second set";
    EXPECT_EQ(battle->getPreserveQuestCardCloneEnemyDto(200)->getCurHpValue(), 2);
    EXPECT_EQ(battle->getPreserveQuestCardCloneSelfDto(200), nullptr) << "the sides are apart";
    EXPECT_EQ(battle->getPreserveQuestCardCloneEnemyDto(201), nullptr);
    // A null clone must be tolerated, both when it is added and when the battle is given up
    // afterwards.
    battle->addPreserveQuestCardCloneSelfDto(nullptr);
    battle->eng::Ref::release();
}

TEST_F(QuestBattleModelTest, CreationRegistersTheBattleEffectsAndKeepsTheChainResults)
{
    QuestBattleModel* battle = makeBattle({});
    // The stage's SetUp emptied the registrations, so keys found here come from creating the
    // battle.
    fx::ResourceManager* resources = fx::ResourceManager::getInstance();
    EXPECT_TRUE(resources->isDataKeyExists("battle_wave"));
    EXPECT_TRUE(resources->isDataKeyExists("battle_card_frame_emission"));
    velkaris::ChainResultLogSummary* chains = battle->getChainResultLogSummary();
    ASSERT_NE(chains, nullptr);
    // Added through one pointer and counted through a fresh get, which shows that the getter hands
    // out the battle's own summary and not a copy.
    chains->addChainResultLog(3, "三連撃", nullptr);
    EXPECT_EQ(battle->getChainResultLogSummary()->getChainResultLogListCount(), 1);
    // The test frees this log itself, so the summary must not free it again when it goes with the
    // battle.
    delete chains->getChainResultLog(0);
    battle->setMapId(1);
    battle->setMissionId(2);
    battle->setQuestId(12);
    battle->setFriendUserId("u9");
    battle->setDeckId("d1");
    EXPECT_EQ(battle->getQuestId(), 12);
    EXPECT_EQ(battle->getFriendUserId(), "u9");
    EXPECT_EQ(battle->getDeckId(), "d1");
    battle->eng::Ref::release();
    frame(); // the frame's pool lets go of the new model
    EXPECT_TRUE(logged("QuestBattleModel destructor"));
    EXPECT_TRUE(logged("ChainResultLogSummary destructor"));
}

TEST_F(QuestBattleModelTest, ReleaseStopsTheWavesBeforeGivingThemUpAndDestroysTheGrid)
{
    QuestBattleModel* battle = makeBattle({});
    QuestWaveModel* wave = QuestWaveModel::create();
    battle->addQuestWaveModel(wave);
    m_layer->addChild(wave, -20);
    wave->executeUpdate(false);
    wave->schedule(&QuestWaveModel::buffUpdate);
    // A separate grid, because the battle takes this one over and destroys it. The fixture deletes
    // m_grid in TearDown, so handing that over would free it twice.
    auto* grid = new velkaris::QuestMassNormalModel();
    battle->setQuestMassModel(grid);
    wave->retain(); // to look at it afterwards
    // Has to run before the count is read: with the pool's reference still there, the wave would
    // show 2 instead of 1 after the battle lets go.
    frame();        // the frame's pool lets go of the new wave

    battle->release();
    EXPECT_EQ(battle->getMaxWaveNo(), 0);
    EXPECT_EQ(battle->getQuestMassModel(), nullptr);
    EXPECT_FALSE(wave->isScheduled(&QuestWaveModel::update));
    EXPECT_FALSE(wave->isScheduled(&QuestWaveModel::buffUpdate));
    EXPECT_EQ(wave->getParent(), nullptr) << "off its battle screen";
    EXPECT_EQ(wave->getReferenceCount(), 1u) << "only the test's reference is left";
    wave->release();
    runFor(0.5); // nothing is left to tick a freed wave
    // A second release() finds no waves and no grid and must do no harm. Only the qualified call
    // after it drops the test's reference to the battle.
    battle->release();
    battle->eng::Ref::release();
}

} // namespace
