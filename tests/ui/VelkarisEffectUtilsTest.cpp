/*
 * Checks the helpers that register an effect file, make players for it, report a missing file and
 * turn the text in an effect's user data into sounds. The results are read from shared engine
 * objects: the resource manager's keys, the log lines and the audio engine's recorded calls. Each
 * test therefore starts on a fresh stage with no registrations. The sound test writes its own
 * effect into a temporary folder, which serves as the search path until TearDown.
 */
#include "support/ScreenStage.h"

#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/effects/UserData.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Scene.h"
#include "ui/VelkarisEffectUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using velkaris::VelkarisEffectUtils;

// A running scene with one layer on the screens' stage; effect
// registrations start empty.
class VelkarisEffectUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screentest::setUpStage();
        fx::ResourceManager::getInstance()->removeAllData();
        eng::Scene* scene = eng::Scene::create();
        m_layer = eng::Layer::create();
        scene->addChild(m_layer);
        eng::Director::getInstance()->runWithScene(scene);
        screentest::frame();
    }

    void TearDown() override
    {
        // Empty unless addEffect ran, so the other tests leave the search paths alone. The paths
        // are reset before the folder they point to is deleted.
        if (!m_folder.empty()) {
            eng::FileUtils::getInstance()->setSearchPaths({});
            eng::FileUtils::getInstance()->removeDirectory(m_folder);
        }
        screentest::tearDownStage();
        fx::ResourceManager::getInstance()->removeAllData();
    }

    // An effect of our own on the search paths.
    void addEffect(const std::string& name, const std::string& description)
    {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/velkaris-effects-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // Stored before the steps that can fail, so TearDown removes the folder even if an
        // assertion returns early. It holds a single folder, so call addEffect once per test.
        m_folder = std::string(pattern) + "/";
        // The name serves as both folder and file: hit_sound becomes
        // effects/ssbp/hit_sound/hit_sound.ssbp, the pattern by which the helpers look it up.
        const std::string folder = m_folder + "effects/ssbp/" + name + "/";
        ASSERT_TRUE(eng::FileUtils::getInstance()->createDirectory(folder));
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(description, folder + name + ".ssbp"));
        eng::FileUtils::getInstance()->setSearchPaths({m_folder});
    }

    static std::vector<std::string> soundCalls()
    {
        std::vector<std::string> sounds;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (call.rfind("playEffect", 0) == 0) {
                sounds.push_back(call);
            }
        }
        return sounds;
    }

    eng::Layer* m_layer = nullptr;
    std::string m_folder;
};

TEST_F(VelkarisEffectUtilsTest, AnEffectIsRegisteredOnceAndEachPlayerIsItsOwn)
{
    fx::Player* first = VelkarisEffectUtils::createEffectPlayer("battle_wave");
    fx::Player* second = VelkarisEffectUtils::createEffectPlayer("battle_wave");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(fx::ResourceManager::getInstance()->getDataKeys(), (std::vector<std::string>{"battle_wave"}));
    EXPECT_EQ(first->getDataKey(), "battle_wave");
    EXPECT_FALSE(first->isPlaying()) << "the caller starts it";
    // Asking for a registered effect again succeeds, and the empty log below shows that nothing
    // was reported on the way.
    EXPECT_TRUE(VelkarisEffectUtils::loadEffectProject("battle_wave"));
    EXPECT_TRUE(eng::Log::getInstance()->getLines().empty());
}

TEST_F(VelkarisEffectUtilsTest, AMissingFileIsLoggedWithItsPathEveryTimeAndGivesNoPlayer)
{
    EXPECT_EQ(VelkarisEffectUtils::createEffectPlayer("x"), nullptr);
    EXPECT_EQ(VelkarisEffectUtils::createEffectPlayer("x"), nullptr);
    int lines = 0;
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        // Counts the matching lines instead of looking for one, because two failed calls must
        // leave two.
        lines += line == "このファイル存在しないぞー >> effects/ssbp/x/x.ssbp" ? 1 : 0;
    }
    EXPECT_EQ(lines, 2) << "tested again on the later call";
    // A failed load leaves no key behind, so a later call does not take the effect for a
    // registered one.
    EXPECT_FALSE(fx::ResourceManager::getInstance()->isDataKeyExists("x"));
    EXPECT_FALSE(VelkarisEffectUtils::isEffectFileExists("effects/ssbp/none.ssbp"));
    EXPECT_TRUE(screentest::logged("このファイル存在しないぞー >> effects/ssbp/none.ssbp"));
    EXPECT_TRUE(VelkarisEffectUtils::isEffectFileExists("effects/ssbp/battle_wave/battle_wave.ssbp"));
}

TEST_F(VelkarisEffectUtilsTest, AFramesTextPlaysItsSoundEffect)
{
    addEffect("hit_sound", R"({"format": "velkaris-effect", "version": 1, "animations": [
        {"name": "hit/anime", "frames": 4, "fps": 60, "userData": [
            {"frame": 0, "string": "hit"}, {"frame": 1, "integer": 3}, {"frame": 2, "string": ""}]}]})");
    fx::Player* player = VelkarisEffectUtils::createEffectPlayer("hit_sound");
    ASSERT_NE(player, nullptr);
    m_layer->addChild(player);
    player->play("hit/anime", 1, 0);
    // Four frames at 60 per second take about 0.07 s, so this covers the whole animation nearly
    // three times. The single sound expected also rules out a repeat.
    screentest::runFor(0.2);
    EXPECT_EQ(soundCalls(), (std::vector<std::string>{"playEffect se/hit.ogg 1.00"}))
        << "a number or an empty text plays nothing";

    // Drops the sound from the playback, so the last check sees only the direct calls below.
    eng::AudioEngine::getInstance()->clearCalls();
    fx::UserData data;
    data.str = "slash";
    // Matches the five characters of the text; the empty text goes with a size of 0.
    data.strSize = 5;
    VelkarisEffectUtils::onEffectUserData(nullptr, &data);
    data.str = "";
    data.strSize = 0;
    VelkarisEffectUtils::onEffectUserData(nullptr, &data);
    // The callback must accept missing data as well as a missing player, and play nothing.
    VelkarisEffectUtils::onEffectUserData(nullptr, nullptr);
    EXPECT_EQ(soundCalls(), (std::vector<std::string>{"playEffect se/slash.ogg 1.00"}));
}

} // namespace
