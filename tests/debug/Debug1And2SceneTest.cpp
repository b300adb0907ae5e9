/*
 * Tests two pages by running frames and playing touches, and reads the results from the engine's
 * log and from the list of calls the audio engine recorded. On the first page a hundred sprites
 * fly to a target one after another, and the collision pass is called by hand. On the second,
 * knobs dragged across the screen set the volumes of a shared sound manager. Its volumes and the
 * drag state outlive a page, so the fixture sets them before the page opens and puts the volumes
 * back afterwards.
 */
#include "DebugStage.h"

#include "common/ui/CommonBaseSprite.h"
#include "common/ui/CommonSoundManager.h"
#include "debug/Debug1Scene.h"
#include "debug/Debug2Scene.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkaris::Debug1Scene;
using velkaris::Debug2Scene;

std::vector<std::string> loggedStartingWith(const std::string& prefix)
{
    std::vector<std::string> lines;
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        // rfind from position 0 can match only at the very start, so the rest of the line is not
        // searched.
        if (line.rfind(prefix, 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::size_t countCalls(const std::string& call)
{
    const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->getCalls();
    // The whole recorded call must match, including its volume and the loop mark.
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

class Debug1SceneTest : public debugtest::DebugStageTest {
protected:
    corvane::CommonBaseSprite* target() const
    {
        return dynamic_cast<corvane::CommonBaseSprite*>(m_page->getChildByTag(Debug1Scene::kTargetTag));
    }

    Debug1Scene* m_page = nullptr;
};

TEST_F(Debug1SceneTest, AHundredSpritesFlyToTheTargetEachEndingWithItsSoundAndLine)
{
    m_page = debugtest::openPage<Debug1Scene>(Debug1Scene::createScene());
    ASSERT_NE(m_page, nullptr);
    EXPECT_EQ(countCalls("playBackgroundMusic bgm/quest.ogg 1.00 loop"), 1u);
    screentest::runFor(0.25);
    for (int i = 0; i < Debug1Scene::kFlyingCount; ++i) {
        const eng::Node* sprite = m_page->getChildByTag(Debug1Scene::kFirstFlyingTag + i);
        ASSERT_NE(sprite, nullptr) << i;
        if (i == 0 || i == 99) {
            // x is 12 percent of the width for each index, plus 12: sprite 0 stands at 76.8 and
            // sprite 99 at 7680, far beyond the screen's 640. The height is the same for both,
            // 204.48.
            EXPECT_FLOAT_EQ(sprite->getPositionX(), 640.0f * (12.0f * i + 12.0f) / 100.0f);
            EXPECT_FLOAT_EQ(sprite->getPositionY(), 1136.0f * 18.0f / 100.0f);
        }
    }
    ASSERT_NE(target(), nullptr);
    EXPECT_EQ(target()->getCollisionSprites().size(), 100u);

    // Flight i ends 0.1 i + 1.4 s after the flights began (0.2 s after init):
    // the last 11.5 s after init.
    screentest::runFor(11.15);
    // 11.4 s after init flight 98 has just ended (0.2 + 9.8 + 1.4), and flight 99 still has 0.1 s
    // to go. The next 0.2 s take it past its end.
    EXPECT_EQ(loggedStartingWith("actionCallback! sprite=").size(), 99u);
    screentest::runFor(0.2);
    std::vector<std::string> expected;
    for (int i = 0; i < Debug1Scene::kFlyingCount; ++i) {
        expected.push_back("actionCallback! sprite=" + std::to_string(Debug1Scene::kFirstFlyingTag + i));
    }
    // Each flight ends 0.1 s after the one before it, so the lines must come in the order of the
    // tags.
    EXPECT_EQ(loggedStartingWith("actionCallback! sprite="), expected);
    EXPECT_EQ(countCalls("playEffect 65.m4a 1.00"), 100u) << "named as it is, no extension";
    EXPECT_TRUE(loggedStartingWith("[自動で動いてたもの]").empty()) << "nothing runs the collision test";
    EXPECT_FALSE(m_page->getChildByTag(Debug1Scene::kFirstFlyingTag + 99)->isVisible());
}

TEST_F(Debug1SceneTest, ACollisionPassReportsEachSpriteOnceAndTakesItOffTheList)
{
    m_page = debugtest::openPage<Debug1Scene>(Debug1Scene::createScene());
    ASSERT_NE(m_page, nullptr);
    screentest::runFor(0.25);
    // Called directly with two of the hundred tags. Both are logged in the order given and leave
    // the target's list, so 98 remain.
    m_page->onSpriteCollisionEnded({1003, 1004}, Debug1Scene::kTargetTag);
    EXPECT_EQ(loggedStartingWith("[自動で動いてたもの]衝突処理が完了したスプライトのタグID="),
              (std::vector<std::string>{"[自動で動いてたもの]衝突処理が完了したスプライトのタグID=1003",
                                        "[自動で動いてたもの]衝突処理が完了したスプライトのタグID=1004"}));
    EXPECT_EQ(target()->getCollisionSprites().size(), 98u);

    // Had the test been scheduled: every sprite that arrived is reported in
    // one pass, and never again.
    screentest::runFor(12.0);
    eng::Log::getInstance()->clear();
    // Nothing schedules this pass on the page, so the test calls it. It takes each reported sprite
    // off the list, which is why the second pass below finds nothing to report.
    target()->updateCust(0.0f);
    EXPECT_EQ(loggedStartingWith("[自動で動いてたもの]衝突したスプライトのタグID=").size(), 98u);
    EXPECT_TRUE(target()->getCollisionSprites().empty());
    eng::Log::getInstance()->clear();
    target()->updateCust(0.0f);
    EXPECT_TRUE(loggedStartingWith("[自動で動いてたもの]").empty());
}

class Debug2SceneTest : public debugtest::DebugStageTest {
protected:
    void SetUp() override
    {
        DebugStageTest::SetUp();
        // The drag state is static and would otherwise carry over from the test before.
        Debug2Scene::resetDragState();
        corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
        // Set before the page opens, because the knobs take their places from the volumes: 0.5 of
        // the 640 wide screen is x = 320, and 0.25 is 160.
        sound->setBgmVolume(0.5f);
        sound->setSeVolume(0.5f);
        sound->setVoiceVolume(0.25f);
        m_page = debugtest::openPage<Debug2Scene>(Debug2Scene::createScene());
        ASSERT_NE(m_page, nullptr);
        // Drops what opening the page recorded, so that the tests see only the calls their own
        // touches cause.
        eng::AudioEngine::getInstance()->clearCalls();
    }

    void TearDown() override
    {
        corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
        // The sound manager is a shared instance, so other tests would otherwise start with this
        // fixture's volumes.
        sound->setBgmVolume(1.0f);
        sound->setSeVolume(1.0f);
        sound->setVoiceVolume(1.0f);
        DebugStageTest::TearDown();
    }

    eng::Node* node(int tag) const { return m_page->getChildByTag(tag); }

    Debug2Scene* m_page = nullptr;
};

TEST_F(Debug2SceneTest, ThePicturesPlayTheSameNameAsASoundEffectAndAsAVoice)
{
    screentest::tap(node(Debug2Scene::kSeTag)->getPosition());
    EXPECT_EQ(eng::AudioEngine::getInstance()->getCalls(),
              (std::vector<std::string>{"playEffect se/damage.ogg 0.50"}));
    eng::AudioEngine::getInstance()->clearCalls();
    screentest::tap(node(Debug2Scene::kVoiceTag)->getPosition());
    EXPECT_EQ(eng::AudioEngine::getInstance()->getCalls(),
              (std::vector<std::string>{"playEffect se/damage.ogg 0.25"}));
    EXPECT_FALSE(Debug2Scene::isDragging());
}

TEST_F(Debug2SceneTest, AKnobSetsItsVolumeWithinTheScreensWidth)
{
    const struct {
        int tag;
        // A pointer to the getter, so that one loop can read a different volume for each knob.
        float (corvane::CommonSoundManager::*volume)() const;
        float startX;
    } knobs[] = {
        {Debug2Scene::kBgmKnobTag, &corvane::CommonSoundManager::getBgmVolume, 320.0f},
        {Debug2Scene::kSeKnobTag, &corvane::CommonSoundManager::getSeVolume, 320.0f},
        {Debug2Scene::kVoiceKnobTag, &corvane::CommonSoundManager::getVoiceVolume, 160.0f},
    };
    const corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    for (const auto& knob : knobs) {
        SCOPED_TRACE(knob.tag);
        eng::Node* sprite = node(knob.tag);
        ASSERT_FLOAT_EQ(sprite->getPositionX(), knob.startX);
        eng::Vec2 finger = sprite->getPosition();
        debugtest::press(finger);
        EXPECT_TRUE(Debug2Scene::isDragging());
        EXPECT_EQ(Debug2Scene::getSelectedKnob(), knob.tag);
        // Moves in steps of 10 because a knob does not follow a finger that jumps too far from it.
        // The finger goes past the edge to show that the knob stops at 0 and the volume with it.
        while (finger.x > -40.0f) {
            finger.x -= 10.0f;
            debugtest::drag(finger);
        }
        EXPECT_FLOAT_EQ(sprite->getPositionX(), 0.0f);
        EXPECT_FLOAT_EQ((sound->*knob.volume)(), 0.0f);
        // The knob waits at the edge until the finger is back, then follows it to 640, where the
        // volume is 1.
        while (finger.x < 680.0f) {
            finger.x += 10.0f;
            debugtest::drag(finger);
        }
        EXPECT_FLOAT_EQ(sprite->getPositionX(), 640.0f);
        EXPECT_FLOAT_EQ((sound->*knob.volume)(), 1.0f);
        debugtest::lift(finger);
    }
    // The voice knob was moved last, yet the last recorded call is still the one from the music
    // knob.
    EXPECT_EQ(eng::AudioEngine::getInstance()->getCalls().back(), "setBackgroundMusicVolume 1.00")
        << "only the music volume reaches the audio engine at once";
}

TEST_F(Debug2SceneTest, AQuickFingerLeavesTheKnobBehindUntilItComesBack)
{
    eng::Node* knob = node(Debug2Scene::kBgmKnobTag);
    const eng::Vec2 start = knob->getPosition();
    debugtest::press(start);
    // A jump of 100 loses the knob, so neither its place nor the volume changes.
    debugtest::drag(eng::Vec2(start.x + 100.0f, start.y));
    EXPECT_EQ(knob->getPosition(), start);
    EXPECT_FLOAT_EQ(corvane::CommonSoundManager::getInstance()->getBgmVolume(), 0.5f);
    // The finger is now 8 from the knob, close enough to take it along: 328 / 640 gives a volume
    // of 0.5125.
    debugtest::drag(eng::Vec2(start.x + 8.0f, start.y));
    EXPECT_FLOAT_EQ(knob->getPositionX(), start.x + 8.0f);
    EXPECT_FLOAT_EQ(corvane::CommonSoundManager::getInstance()->getBgmVolume(), (start.x + 8.0f) / 640.0f);
    debugtest::lift(eng::Vec2(start.x + 8.0f, start.y));
    EXPECT_TRUE(Debug2Scene::isDragging()) << "kept until the next touch begins";

    // The drag state outlives the page.
    eng::Director::getInstance()->reset();
    Debug2Scene* again = debugtest::openPage<Debug2Scene>(Debug2Scene::createScene());
    ASSERT_NE(again, nullptr);
    // The new page has had no touch yet, so the selected knob can only come from the page before
    // it.
    EXPECT_EQ(Debug2Scene::getSelectedKnob(), Debug2Scene::kBgmKnobTag);
    EXPECT_TRUE(Debug2Scene::isDragging());
}

TEST_F(Debug2SceneTest, ATouchOutsideEveryKnobAndPictureIsTheGestureLayers)
{
    eng::Log::getInstance()->clear();
    debugtest::press(eng::Vec2(600.0f, 1100.0f));
    debugtest::drag(eng::Vec2(590.0f, 1100.0f));
    debugtest::lift(eng::Vec2(590.0f, 1100.0f));
    // SetUp cleared the drag state, and this touch met no knob that could have set it again.
    EXPECT_FALSE(Debug2Scene::isDragging());
    EXPECT_TRUE(screentest::logged("touch moved"));
    EXPECT_TRUE(screentest::logged("touch ended"));
    EXPECT_TRUE(eng::AudioEngine::getInstance()->getCalls().empty());
}

} // namespace
