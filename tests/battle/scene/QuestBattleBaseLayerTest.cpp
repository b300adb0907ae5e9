/*
 * Checks that adding a plain base layer to the running scene silences the music, and that
 * millisecond readings kept in 32 bits still give right differences once they wrap. The wrap test
 * shifts the shared virtual clock, so the fixture's teardown sets the clock's start again.
 */
#include "DialogStage.h"

#include "battle/scene/QuestBattleBaseLayer.h"
#include "common/ui/CommonSoundManager.h"

#include <cstdint>
#include <limits>

namespace {

using velkaris::QuestBattleBaseLayer;

class QuestBattleBaseLayerTest : public DialogStage {
protected:
    void TearDown() override
    {
        // The clock is a singleton, so a start set by one test would outlive it.
        eng::Clock::getInstance()->setEpochStart(1798761600);
        DialogStage::TearDown();
    }
};

TEST_F(QuestBattleBaseLayerTest, EnteringAPlainBaseLayerStopsTheMusic)
{
    corvane::CommonSoundManager::getInstance()->playBgm("bgm/quest", true);
    ASSERT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    QuestBattleBaseLayer* layer = QuestBattleBaseLayer::create();
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer);
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(layer->getBattleGaugeUiJsonFullPath(), "ccs/BattleGaugeUi_1/BattleGaugeUi_1.json");
}

TEST_F(QuestBattleBaseLayerTest, TimeDifferencesHoldAcrossTheWrap)
{
    // 2147483.500 s and .750 s: the readings pass INT32_MAX milliseconds.
    const int32_t before = QuestBattleBaseLayer::toMilliseconds(2147483, 500000);
    // 2147483500 is still below 2147483647, but 2147483750 is above it and turns into -2147483546,
    // so comparing the two readings directly would put them in the wrong order.
    const int32_t after = QuestBattleBaseLayer::toMilliseconds(2147483, 750000);
    EXPECT_EQ(before, static_cast<int32_t>(2147483500u));
    EXPECT_LT(after, 0) << "wrapped";
    EXPECT_EQ(QuestBattleBaseLayer::getElapsedTime(before, after), 250);

    // The layer's own clock is the virtual one.
    QuestBattleBaseLayer* layer = QuestBattleBaseLayer::create();
    ASSERT_NE(layer, nullptr);
    // Held across the frames below, which drain the autorelease pool.
    layer->retain();
    // Subtracting what the clock has already run makes it read about 2147483 s from here on.
    eng::Clock::getInstance()->setEpochStart(2147483 - static_cast<int64_t>(now()));
    const int32_t first = layer->getTime();
    runFor(0.25);
    EXPECT_NEAR(QuestBattleBaseLayer::getElapsedTime(first, layer->getTime()), 250, 17);
    layer->release();
    // The smallest value is one step after the largest, so the wrapped difference is 1.
    EXPECT_EQ(
        QuestBattleBaseLayer::getElapsedTime(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()),
        1);
}

} // namespace
