/*
 * Checks how effect files get into the fx::ResourceManager, what it refuses, and what it hands out
 * afterwards. Tests write a document with writeEffect(), register it with addData() and then look
 * at the stored data, at the log, or at what a player reports from it. The last test reads the
 * packaged effects from the source tree instead. The manager is a shared instance and keeps the
 * first registration of a key, so a document can take a key again only after removeData().
 */
#include "EffectTestScene.h"
#include "support/SourceTree.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/textures/Texture2D.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Adds just a short way to the shared manager; scene, frames and effect writing come from the base
// fixture.
class ResourceManagerTest : public EffectTestScene {
protected:
    fx::ResourceManager* manager() const { return fx::ResourceManager::getInstance(); }
};

TEST_F(ResourceManagerTest, AFileIsRegisteredOnceUnderItsName)
{
    const std::string path = writeEffect("glow", effect(R"({"name": "glow/in", "frames": 5})"));
    EXPECT_FALSE(manager()->isDataKeyExists("glow"));
    // The key is the file name without folder and extension, and addData returns it so that
    // callers can pass it on to setData.
    EXPECT_EQ(manager()->addData(path), "glow");
    EXPECT_TRUE(manager()->isDataKeyExists("glow"));
    EXPECT_EQ(manager()->getImageFolder("glow"), "effects/ssbp/glow/") << "the file's own folder";
    const fx::EffectData::Animation* in = manager()->getData("glow")->findAnimation("glow/in");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->frameCount, 5);
    EXPECT_DOUBLE_EQ(in->fps, 30.0) << "the default rate";

    // Whoever registers second gets the first registration.
    writeEffect("glow", effect(R"({"name": "glow/out", "frames": 2})"));
    // The file now holds glow/out and another image folder is asked for, but the key is taken:
    // neither the new content nor the new folder is used, and the caller still gets the key.
    EXPECT_EQ(manager()->addData(path, "elsewhere"), "glow");
    EXPECT_NE(manager()->getData("glow")->findAnimation("glow/in"), nullptr);
    EXPECT_EQ(manager()->getImageFolder("glow"), "effects/ssbp/glow/");

    const std::string other = writeEffect("spark", effect(R"({"name": "a", "frames": 1})"));
    // A folder given by the caller replaces the file's own and gets its closing slash added.
    EXPECT_EQ(manager()->addData(other, "img/sparks"), "spark");
    EXPECT_EQ(manager()->getImageFolder("spark"), "img/sparks/");
    EXPECT_EQ(manager()->getDataKeys(), (std::vector<std::string>{"glow", "spark"}));

    // A player keeps the data it selected when the registry lets it go.
    fx::Player* player = fx::Player::create();
    player->setData("spark");
    scene()->addChild(player);
    // From here on only the player still holds the data, so play() has to find "a" without asking
    // the registry again.
    manager()->removeData("spark");
    player->play("a", 1, 0);
    EXPECT_TRUE(player->isPlaying());
    // One effect frame at the default 30 fps lasts two engine frames, so the play is over after
    // exactly these two.
    frames(2);
    EXPECT_FALSE(player->isPlaying());
}

// A document with one thing wrong in it, and the text that must follow the file's path in the log.
struct BadDocument {
    const char* json;
    const char* reason;
};

TEST_F(ResourceManagerTest, DocumentsOutsideTheFormatAreRefusedWithTheReason)
{
    const std::string head = R"({"format": "velkaris-effect", "version": 1, )";
    // A reason starts with the place of the trouble, such as "animations[0].userData[0]", counted
    // from 0. Limits can depend on other values: with three frames, user data may sit on frames 0
    // to 2, so frame 3 is refused. A repeated name is reported at its second use, hence index 1.
    // Unknown keys are refused as well, which catches a misspelt "animation" that would otherwise
    // be ignored.
    const std::vector<BadDocument> cases = {
        {R"({"format": "other", "version": 1, "animations": [{"name": "a", "frames": 1}]})",
         "document: \"format\" must be \"velkaris-effect\""},
        {R"({"format": "velkaris-effect", "version": 2, "animations": [{"name": "a", "frames": 1}]})",
         "document: \"version\" must be a whole number from 1 to 1"},
        {R"({"format": "velkaris-effect", "version": 1})", "document: \"animations\" must be a list"},
        {R"({"format": "velkaris-effect", "version": 1, "animations": []})",
         "document: \"animations\" must not be empty"},
        {R"({"format": "velkaris-effect", "version": 1, "animation": [], "animations": [{"name": "a", "frames": 1}]})",
         "document: unknown key \"animation\""},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "", "frames": 1}]})",
         "animations[0]: \"name\" must not be empty"},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "a", "frames": 0}]})",
         "animations[0]: \"frames\" must be a whole number from 1 to 100000"},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "a", "frames": 2.5}]})",
         "animations[0]: \"frames\" must be a whole number"},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "a", "frames": 1, "fps": 0}]})",
         "animations[0]: \"fps\" must be a number above 0"},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "a", "frames": 1},
            {"name": "a", "frames": 2}]})",
         "animations[1]: \"a\" named twice"},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "a", "frames": 3,
            "userData": [{"frame": 3, "string": "x"}]}]})",
         "animations[0].userData[0]: \"frame\" must be a whole number from 0 to 2"},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "a", "frames": 3,
            "userData": [{"frame": 1}]}]})",
         "animations[0].userData[0]: needs \"string\" or \"integer\""},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "a", "frames": 3,
            "userData": [{"frame": 1, "string": 5}]}]})",
         "animations[0].userData[0]: \"string\" must be a text"},
        {R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "a", "frames": 1}],
            "cellMaps": [{"name": "m", "image": "m.png"}, {"name": "m", "image": "n.png"}]})",
         "cellMaps[1]: \"m\" named twice"},
    };
    for (const BadDocument& c : cases) {
        SCOPED_TRACE(c.reason);
        eng::Log::getInstance()->clear();
        // Every document goes to the same file and key. A refused one must leave nothing
        // registered, for otherwise the next addData would return the earlier registration without
        // reading the new text.
        EXPECT_EQ(manager()->addData(writeEffect("bad", c.json)), "");
        EXPECT_FALSE(manager()->isDataKeyExists("bad"));
        EXPECT_TRUE(eng::Log::getInstance()->contains(
            std::string("fx::ResourceManager: cannot read effects/ssbp/bad/bad.ssbp: ") + c.reason));
    }
}

TEST_F(ResourceManagerTest, UserDataOfAFrameComesInFrameOrderWithItsByteLength)
{
    // The entries are listed out of order on purpose. Two of them share frame 1 and must keep the
    // order of the file between themselves, so the text comes before the integer -3.
    writeEffect("talk", effect(R"({"name": "t", "frames": 3, "fps": 60, "userData": [
        {"frame": 2, "string": "late"},
        {"frame": 1, "string": "魔法"},
        {"frame": 1, "integer": -3, "string": ""},
        {"frame": 0, "integer": 12}]})"));
    ASSERT_EQ(manager()->addData("effects/ssbp/talk/talk.ssbp"), "talk");
    std::vector<std::string> seen;
    fx::Player* player = fx::Player::create();
    player->setData("talk");
    player->setUserDataCallback([&seen](fx::Player*, const fx::UserData* data) {
        // The text is read up to its terminator, so str has to point to a valid string even for
        // the entry that has just an integer. Writing the length beside it shows that the two
        // agree.
        seen.push_back(std::to_string(data->frameNo) + ":" + std::string(data->str) + "/" +
                       std::to_string(data->strSize) + (data->hasInteger ? "#" + std::to_string(data->integer) : ""));
    });
    scene()->addChild(player);
    player->play("t", 1, 0);
    // At 60 fps an effect frame is one engine frame, so four engine frames cover the three of the
    // animation.
    frames(4);
    // The length counts bytes, not characters: the two characters of the second entry take three
    // bytes each in UTF-8, which makes 6.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:/0#12", "1:魔法/6", "1:/0#-3", "2:late/4"}));
}

TEST_F(ResourceManagerTest, CellMapTexturesCanBeReplaced)
{
    writeEffect("wave", R"({"format": "velkaris-effect", "version": 1, "animations": [{"name": "n", "frames": 1}],
        "cellMaps": [{"name": "num1", "image": "img/n1.png"}, {"name": "num2", "image": "img/n2.png"}]})");
    ASSERT_EQ(manager()->addData("effects/ssbp/wave/wave.ssbp"), "wave");
    // Both textures start with one reference, which belongs to the test; the counts below are read
    // against that 1.
    eng::Texture2D* first = new eng::Texture2D();
    eng::Texture2D* second = new eng::Texture2D();
    EXPECT_TRUE(manager()->changeTexture("wave", "num1", first));
    EXPECT_TRUE(manager()->changeTexture("wave", "num1", second));
    // The manager takes a reference to the texture it is given and drops the one it held before:
    // the first goes from 2 back to 1 while the second rises to 2.
    EXPECT_EQ(first->getReferenceCount(), 1u) << "the replaced texture is let go";
    EXPECT_EQ(second->getReferenceCount(), 2u);
    EXPECT_EQ(manager()->getTexture("wave", "num1"), second);
    // The cell map exists, but no texture has been given for it, so there is nothing to return.
    EXPECT_EQ(manager()->getTexture("wave", "num2"), nullptr);

    // A refused change reports false and takes no reference. An unknown cell map, an unknown
    // effect and a null texture are all refused.
    EXPECT_FALSE(manager()->changeTexture("wave", "num3", first));
    EXPECT_TRUE(eng::Log::getInstance()->contains("fx::ResourceManager: effect \"wave\" has no cell map \"num3\""));
    EXPECT_FALSE(manager()->changeTexture("none", "num1", first));
    EXPECT_FALSE(manager()->changeTexture("wave", "num2", nullptr));

    // Removing the effect also drops the manager's reference to the replaced texture, which leaves
    // the test's own.
    manager()->removeData("wave");
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
}

// The names that one packaged effect must contain. Extra animations or cell maps in the file do
// not fail the test.
struct PackagedEffect {
    const char* name;
    std::vector<std::string> animations;
    std::vector<std::string> cellMaps;
};

// The three animations of each clear presentation pack ("<prefix>_start/
// anime_start", ...), for the given pack numbers.
std::vector<std::string> clearPacks(const char* format, int first, int last)
{
    std::vector<std::string> animations;
    // Both ends are included: 0 to 3 gives four packs and so twelve names, from
    // "missionclear_item00_start/anime_start" to "missionclear_item03_end/anime_end".
    for (int n = first; n <= last; ++n) {
        char prefix[64];
        // The format must hold exactly one conversion for an int; snprintf cuts a longer prefix to
        // fit the buffer.
        std::snprintf(prefix, sizeof(prefix), format, n);
        for (const char* part : {"_start/anime_start", "_loop/anime_loop", "_end/anime_end"}) {
            animations.push_back(prefix + std::string(part));
        }
    }
    return animations;
}

// Takes the first list by value, so it can be extended and returned without changing the caller's.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(ResourceManagerTest, PackagedEffectsHoldTheAnimationsTheScreensPlay)
{
    // Has to come before the first addData, because the effect paths below are relative to this
    // root.
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    const std::vector<std::string> items = {"item00", "item01", "item02"};
    const std::vector<PackagedEffect> effects = {
        {"loading", {"loading_circle/loading_circle", "loading_circle/loading_circle_black", "loading_txt/loading_txt"}, {}},
        {"top_visual",
         {"top_visual_640_1136/anime", "top_visual_640x960/anime", "top_visual_640_1136_tap/anime",
          "top_visual_640x960_tap/anime"},
         {}},
        {"battle_wave",
         {"battle_phase/player_phase", "battle_phase/enemy_phase", "battle_stage_battle_num/battle_num",
          "battle_stage_last_battle/last_battle", "battle_result_quest_clear/quest_clear",
          "battle_result_game_over/game_over", "battle_result_quest_failed/quest_failed",
          "battle_result_level_up/Level_up"},
         {"battle_wave_num1", "battle_wave_num2"}},
        {"battle_card_frame_emission", {"player", "enemy"}, {}},
        {"battle_range", {"battle_range_heal/heal", "battle_range_attack/attack"}, {}},
        {"battle_effect_mu", {"critical/critical"}, {}},
        {"battle_tutorial",
         joined({"tutorial_operation/swipe1", "tutorial_operation/swipe2", "tutorial_operation/long_tap"},
                clearPacks("tutorial_clear%02d", 1, 3)),
         items},
        {"battle_mission_clear", clearPacks("missionclear_item%02d", 0, 3), items},
        {"battle_quest", {"map/icon", "quest/new", "party/arrow"}, {}},
        {"battle_result", {"treasure_box_normal/stop", "treasure_box_normal/open"}, {}},
    };
    for (const PackagedEffect& packaged : effects) {
        SCOPED_TRACE(packaged.name);
        // Folder and file carry the same name, as in "effects/ssbp/loading/loading.ssbp".
        const std::string path = std::string("effects/ssbp/") + packaged.name + "/" + packaged.name + ".ssbp";
        // An ASSERT, since the lookups below go through getData of this key and make no sense when
        // the effect did not load.
        ASSERT_EQ(manager()->addData(path), packaged.name);
        // Names are looked up exactly, including case, so "Level_up" above has to be spelt as it
        // is in the file.
        for (const std::string& animation : packaged.animations) {
            EXPECT_NE(manager()->getData(packaged.name)->findAnimation(animation), nullptr) << animation;
        }
        for (const std::string& cellMap : packaged.cellMaps) {
            EXPECT_NE(manager()->getData(packaged.name)->findCellMap(cellMap), nullptr) << cellMap;
        }
    }
    // The treasure box starts at frame 10.
    EXPECT_GT(manager()->getData("battle_result")->findAnimation("treasure_box_normal/stop")->frameCount, 10);
    // The title's tap animation runs once and reports its end.
    fx::Player* title = fx::Player::create();
    title->setData("top_visual");
    int ended = 0;
    // Counts the calls instead of setting a flag, so a second report would be noticed too.
    title->setPlayEndCallback([&ended](fx::Player*) { ++ended; });
    scene()->addChild(title);
    title->play("top_visual_640_1136_tap/anime", 1, 0);
    // Ten seconds at 60 engine frames a second, which must be longer than the animation for its
    // end to be seen.
    frames(600);
    EXPECT_EQ(ended, 1);
}

} // namespace
