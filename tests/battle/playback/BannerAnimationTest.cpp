/*
 * Plays the full-screen banners of a battle one at a time and checks their picture, their sounds
 * and the moment each reports that it is finished. That moment is the main point: some banners end
 * with their effect, some wait longer, and others report finished while still moving. The models
 * are shared instances, so each is initialised before it is executed. Durations follow from frame
 * counts at 30 frames per second, with a tolerance of about one 60th of a second. Voices are
 * random, so the tests seed the generator first to know which one will come.
 */
#include "PlaybackStage.h"

#include "battle/playback/QuestAttackStartAnimationModel.h"
#include "battle/playback/QuestGameClearAnimationModel.h"
#include "battle/playback/QuestGameOverAnimationModel.h"
#include "battle/playback/QuestPlaybackUtils.h"
#include "battle/playback/QuestTurnSwitchAnimationModel.h"
#include "battle/playback/QuestWaveStartAnimationModel.h"
#include "battle/playback/QuestWaveWinAnimationModel.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/textures/TextureCache.h"

#include <cstdlib>

namespace {

using velkaris::QuestPlaybackUtils;

class BannerAnimationTest : public PlaybackStage {
protected:
    // The "battle_wave" players on the layer and in its containers.
    std::vector<fx::Player*> wavePlayers() const
    {
        std::vector<fx::Player*> players = childrenAt<fx::Player>(50);
        for (eng::Layer* container : childrenAt<eng::Layer>(50)) {
            for (fx::Player* player : childrenAt<fx::Player>(50, container)) {
                players.push_back(player);
            }
        }
        return players;
    }

    // Seeds the process's generator and answers the voice its next draw picks.
    static std::string seedVoice(const std::string& prefix)
    {
        // Draws once to learn the value, then seeds again so that the banner's own draw returns
        // the same one. Call this right before executing the banner: any other draw from this
        // generator in between would shift the sequence and change the voice.
        srand48(20261229);
        const long drawn = lrand48();
        srand48(20261229);
        return QuestPlaybackUtils::getRandomVoiceName(prefix, QuestPlaybackUtils::getRandomVoiceIndex(drawn));
    }
};

TEST_F(BannerAnimationTest, ThePhaseBannerPlaysTheSidesAnimationUntilItsLastFrame)
{
    struct SideCase {
        int side;
        const char* animation;
    };
    // Only side 1 is the enemy. The values 2 and -1 lie outside the named sides and must fall back
    // to the player's animation.
    const std::vector<SideCase> cases = {{0, "battle_phase/player_phase"},
                                         {1, "battle_phase/enemy_phase"},
                                         {2, "battle_phase/player_phase"},
                                         {-1, "battle_phase/player_phase"}};
    velkaris::QuestTurnSwitchAnimationModel* model = velkaris::QuestTurnSwitchAnimationModel::getInstance();
    for (const SideCase& side : cases) {
        SCOPED_TRACE(side.side);
        const std::size_t mark = soundMark();
        model->init();
        model->executeAnimation(m_layer, static_cast<velkaris::QuestTurnSwitchAnimationModel::SIDE_TYPE>(side.side));
        EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"se/turn_start"});
        const std::vector<fx::Player*> players = wavePlayers();
        ASSERT_EQ(players.size(), 1u);
        EXPECT_EQ(players[0]->getPlayAnimeName(), side.animation);
        EXPECT_EQ(players[0]->getPosition(), eng::Vec2(320.0f, 568.0f));
        // 45 frames at 30 fps.
        EXPECT_NEAR(timeUntil([model]() { return model->isAnimationFinished(); }), 1.5, 0.02);
        EXPECT_TRUE(wavePlayers().empty());
    }
}

TEST_F(BannerAnimationTest, TheWaveBannerShowsWaveAndCountOrTheLastBattle)
{
    struct WaveCase {
        int waveNo;
        int waveCount;
        const char* animation;
        int first;  // the picture on "battle_wave_num1", 0 for none
        int second; // on "battle_wave_num2"
    };
    // The last battle is shown when the wave number reaches the count. With a count of 10 or 12
    // taken as 1, even wave 1 has reached it.
    const std::vector<WaveCase> cases = {
        {1, 1, "battle_stage_last_battle/last_battle", 0, 0},
        {1, 3, "battle_stage_battle_num/battle_num", 1, 3},
        {2, 3, "battle_stage_battle_num/battle_num", 2, 3},
        {3, 3, "battle_stage_last_battle/last_battle", 0, 0},
        // More than nine waves count as one: every wave is the last battle.
        {1, 10, "battle_stage_last_battle/last_battle", 0, 0},
        {5, 12, "battle_stage_last_battle/last_battle", 0, 0},
    };
    velkaris::QuestWaveStartAnimationModel* model = velkaris::QuestWaveStartAnimationModel::getInstance();
    for (const WaveCase& wave : cases) {
        SCOPED_TRACE(std::to_string(wave.waveNo) + " of " + std::to_string(wave.waveCount));
        // The number pictures are set on the shared effect data. Dropping that data keeps a
        // picture from one case from being found in a later one that expects none, such as 3 of 3
        // after 2 of 3.
        fx::ResourceManager::getInstance()->removeData("battle_wave");
        model->init();
        model->executeAnimation(m_layer, wave.waveNo, wave.waveCount);
        const std::vector<fx::Player*> players = wavePlayers();
        ASSERT_EQ(players.size(), 1u);
        EXPECT_EQ(players[0]->getPlayAnimeName(), wave.animation);
        fx::ResourceManager* resources = fx::ResourceManager::getInstance();
        eng::TextureCache* textures = eng::TextureCache::getInstance();
        // Fetches the texture already in the cache, so the checks below compare the very same
        // object and not just equal images. A picture that was never loaded gives nullptr, which
        // is ruled out for the first number before comparing.
        const auto picture = [textures](int number) {
            return textures->getTextureForKey("effects/ssbp/battle_wave/img_num/sprite_battle_num_" +
                                              std::to_string(number) + ".png");
        };
        if (wave.first != 0) {
            ASSERT_NE(picture(wave.first), nullptr);
            EXPECT_EQ(resources->getTexture("battle_wave", "battle_wave_num1"), picture(wave.first));
            EXPECT_EQ(resources->getTexture("battle_wave", "battle_wave_num2"), picture(wave.second));
        } else {
            EXPECT_EQ(resources->getTexture("battle_wave", "battle_wave_num1"), nullptr);
        }
        // 60 frames at 30 fps.
        EXPECT_NEAR(timeUntil([model]() { return model->isAnimationFinished(); }), 2.0, 0.02);
    }
}

TEST_F(BannerAnimationTest, TheWaveWinShadeIsFinishedWhenItHasFadedIn)
{
    velkaris::QuestWaveWinAnimationModel* model = velkaris::QuestWaveWinAnimationModel::getInstance();
    model->init();
    model->executeAnimation(m_layer);
    frame();
    // The state and the answer differ on purpose in this check: the state is already FINISHED
    // after one frame, but the model does not report finished until the shade is in. Callers have
    // to ask isAnimationFinished.
    EXPECT_EQ(model->getState(), velkaris::QuestWaveWinAnimationModel::STATE_FINISHED);
    EXPECT_FALSE(model->isAnimationFinished());
    // The extra 60th of a second is the frame already run above, so the sum counts from the start
    // of the banner.
    EXPECT_NEAR(timeUntil([model]() { return model->isAnimationFinished(); }) + 1.0 / 60.0, 1.05, 0.02);
    eng::Node* shade = model->getContainer()->getChildByTag(velkaris::QuestWaveWinAnimationModel::OVERLAY_TAG);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getOpacity(), 255);
    EXPECT_EQ(shade->getColor(), eng::Color3B::BLACK);
    // The opaque shade stays on the layer after the end and keeps the screen black. It is not
    // cleaned up by the finish itself.
    EXPECT_EQ(model->getContainer()->getParent(), m_layer);
}

TEST_F(BannerAnimationTest, TheQuestClearStopsTheMusicAndIsFinishedWhenItsBannerEnds)
{
    // Music has to be playing first, so that there is something for the banner to stop.
    corvane::CommonSoundManager::getInstance()->playBgm("bgm/quest", true);
    const std::string voice = seedVoice("voice/quest_clear");
    const std::size_t mark = soundMark();
    velkaris::QuestGameClearAnimationModel* model = velkaris::QuestGameClearAnimationModel::getInstance();
    model->init();
    model->executeAnimation(m_layer);
    const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->getCalls();
    // The mark is used as an index into the raw call list, so this is the first audio call the
    // banner makes. The music must stop before the jingle starts.
    EXPECT_EQ(calls[mark], "stopBackgroundMusic release");
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"se/quest_clear_jingle", voice}));
    const std::vector<fx::Player*> players = wavePlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->getPlayAnimeName(), "battle_result_quest_clear/quest_clear");
    frame();
    EXPECT_EQ(model->getState(), velkaris::QuestGameClearAnimationModel::STATE_FINISHED);
    EXPECT_FALSE(model->isAnimationFinished());
    // 90 frames at 30 fps; the shade behind begins to darken at 3.0 s.
    EXPECT_NEAR(timeUntil([model]() { return model->isAnimationFinished(); }) + 1.0 / 60.0, 3.0, 0.02);
    EXPECT_TRUE(wavePlayers().empty());
    // The shade starts to darken only when the banner has ended, so it reaches full opacity after
    // the model has reported finished. Code that goes on at once would still see it half dark.
    runFor(0.4);
    const std::vector<velkaris::VelkarisSprite*> shades =
        childrenAt<velkaris::VelkarisSprite>(0, childrenAt<eng::Layer>(50)[0]);
    ASSERT_EQ(shades.size(), 1u);
    EXPECT_EQ(shades[0]->getOpacity(), 255);
}

TEST_F(BannerAnimationTest, TheGameOverSoundsTwiceAndIsFinishedTwoSecondsAfterItsBanner)
{
    const std::string voice = seedVoice("voice/quest_failed");
    const std::size_t mark = soundMark();
    velkaris::QuestGameOverAnimationModel* model = velkaris::QuestGameOverAnimationModel::getInstance();
    model->init();
    model->executeAnimation(m_layer);
    // The lose sound is expected twice in a row, so removing one of the two calls fails here. The
    // voice comes last.
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"se/lose", "se/lose", voice}));
    const std::vector<fx::Player*> players = wavePlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->getPlayAnimeName(), "battle_result_game_over/game_over");
    // The banner takes 3.0 s and is followed by a pause of 2.0 s, with a slightly wider tolerance
    // because two timed steps add their rounding.
    EXPECT_NEAR(timeUntil([model]() { return model->isAnimationFinished(); }), 3.0 + 2.0, 0.03);
    EXPECT_TRUE(wavePlayers().empty());
}

TEST_F(BannerAnimationTest, TheRandomVoiceIsOneOfThreeOrNoneWhenTheDrawRoundsUpToOne)
{
    struct VoiceCase {
        long drawn;
        const char* voice;
    };
    // The draws run from 0 to 2^31 - 1. Half of the range, 2^30, gives the second voice. Close to
    // the top a float can only hold steps of 128, so 2^31 - 65 rounds down to 2^31 - 128 and still
    // gives the third voice, while 2^31 - 64 rounds up to 2^31, a full 1.0, and gets no voice.
    const std::vector<VoiceCase> cases = {{0, "voice/quest_clear_1"},
                                          {1073741824L, "voice/quest_clear_2"},
                                          {2147483648L - 65, "voice/quest_clear_3"},
                                          {2147483648L - 64, ""},
                                          {2147483647L, ""}};
    for (const VoiceCase& voice : cases) {
        SCOPED_TRACE(voice.drawn);
        EXPECT_EQ(QuestPlaybackUtils::getRandomVoiceName("voice/quest_clear",
                                                         QuestPlaybackUtils::getRandomVoiceIndex(voice.drawn)),
                  voice.voice);
    }
}

TEST_F(BannerAnimationTest, WithoutTheWaveEffectEveryBannerIsFinishedOnTheNextFrame)
{
    // Must come before the banners are executed, as they look for the effect at that point.
    withoutResources();
    velkaris::QuestTurnSwitchAnimationModel* phase = velkaris::QuestTurnSwitchAnimationModel::getInstance();
    velkaris::QuestWaveStartAnimationModel* wave = velkaris::QuestWaveStartAnimationModel::getInstance();
    velkaris::QuestGameClearAnimationModel* clear = velkaris::QuestGameClearAnimationModel::getInstance();
    velkaris::QuestGameOverAnimationModel* over = velkaris::QuestGameOverAnimationModel::getInstance();
    phase->init();
    phase->executeAnimation(m_layer, velkaris::QuestTurnSwitchAnimationModel::SIDE_TYPE_ENEMY);
    wave->init();
    wave->executeAnimation(m_layer, 1, 3);
    clear->init();
    clear->executeAnimation(m_layer);
    over->init();
    over->executeAnimation(m_layer);
    EXPECT_TRUE(logged("このファイル存在しないぞー >> effects/ssbp/battle_wave/battle_wave.ssbp"));
    // None may be finished within the call itself: the end comes on the next frame, so a caller
    // that waits by polling works the same with and without the effect. The battle goes on instead
    // of waiting for a player that never ends.
    EXPECT_FALSE(phase->isAnimationFinished());
    EXPECT_FALSE(wave->isAnimationFinished());
    EXPECT_FALSE(clear->isAnimationFinished());
    EXPECT_FALSE(over->isAnimationFinished());
    frame();
    EXPECT_TRUE(phase->isAnimationFinished());
    EXPECT_TRUE(wave->isAnimationFinished());
    EXPECT_TRUE(clear->isAnimationFinished());
    EXPECT_TRUE(clear->isEndFlag());
    EXPECT_TRUE(over->isAnimationFinished());
    EXPECT_TRUE(wavePlayers().empty());
}

TEST_F(BannerAnimationTest, TheAttackBannerSlidesAcrossItsBandAndIsFinishedAtOnce)
{
    // A square layer makes the expected places easy to follow: the label sits at half of 640 in
    // both directions, and the slide runs from two widths right, 1280, to two widths left, -1280.
    m_layer->setContentSize(eng::Size(640.0f, 640.0f));
    velkaris::QuestAttackStartAnimationModel* model = velkaris::QuestAttackStartAnimationModel::getInstance();
    // Side 5 is not a named side and must read as the player's attack, like 0.
    for (const int side : {0, 1, 5}) {
        SCOPED_TRACE(side);
        model->init();
        model->executeAnimation(m_layer, static_cast<velkaris::QuestAttackStartAnimationModel::SIDE_TYPE>(side));
        const std::vector<eng::Layer*> banners = childrenAt<eng::Layer>(50);
        ASSERT_EQ(banners.size(), 1u);
        eng::Layer* banner = banners[0];
        EXPECT_EQ(banner->getPosition(), eng::Vec2(1280.0f, 0.0f));
        auto* band =
            dynamic_cast<eng::DrawNode*>(banner->getChildByTag(velkaris::QuestAttackStartAnimationModel::BAND_TAG));
        ASSERT_NE(band, nullptr);
        const std::vector<eng::Label*> labels = childrenAt<eng::Label>(0, banner);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), side == 1 ? "- Enemy Attack -" : "- Player Attack -");
        EXPECT_EQ(labels[0]->getTTFConfig().fontFilePath, "fonts/Marker Felt.ttf");
        EXPECT_FLOAT_EQ(labels[0]->getFontSize(), 51.0f);
        EXPECT_TRUE(labels[0]->isGlowEnabled());
        EXPECT_EQ(labels[0]->getGlowColor(), eng::Color4B::RED);
        EXPECT_EQ(labels[0]->getPosition(), eng::Vec2(320.0f, 320.0f));
        EXPECT_FALSE(model->isAnimationFinished());
        frame();
        // Reported after one frame although the slide has barely begun, so the battle runs on
        // underneath the banner.
        EXPECT_TRUE(model->isAnimationFinished());
        // The banner is still on the layer at the end of its slide and is removed only within the
        // next 1.05 s. That removal also matters for the loop, since the next side expects to find
        // exactly one banner.
        runFor(2.0);
        EXPECT_EQ(banner->getPosition(), eng::Vec2(-1280.0f, 0.0f));
        runFor(1.05);
        EXPECT_TRUE(childrenAt<eng::Layer>(50).empty());
    }
}

} // namespace
