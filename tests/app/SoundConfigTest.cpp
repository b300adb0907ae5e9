/*
 * Checks the sound names that SoundConfig hands out, first against literal lists and then against
 * the files in the source tree. The first test fixes both content and order, so adding, renaming
 * or moving a sound means editing its literals too. The second takes the lists as they come and
 * shows that each name leads to a file under Resources/.
 */
#include "app/SoundConfig.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using velkaris::SoundConfig;

// A listed name is a path below Resources/ without its extension: "se/click" stands for
// Resources/se/click.ogg.
std::string packagedFile(const std::string& name)
{
    return testsupport::sourcePath("Resources/" + name + ".ogg");
}

bool isFile(const std::string& path)
{
    struct stat info;
    // For a missing path stat returns non-zero, and the && then keeps the unfilled st_mode from
    // being read.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

TEST(SoundConfigTest, TheThreeListsInTheirPreloadOrder)
{
    const std::vector<std::string> bgm = {"bgm/battle", "bgm/bbs",   "bgm/hanyou", "bgm/menu",
                                          "bgm/mypage", "bgm/quest", "bgm/quest2", "bgm/quest3"};
    const std::vector<std::string> se = {
        "se/choice",       "se/click",        "se/damage",      "se/death",          "se/Decision",
        "se/details",      "se/enemy_damage", "se/gold_drop",   "se/item_get01",     "se/landing",
        "se/lose",         "se/lvup_jingle",  "se/quest_clear_jingle", "se/quest_start_jingle",
        "se/start_ablity", "se/timestop",     "se/titlebottan", "se/turn_start"};
    const std::vector<std::string> voice = {
        "voice/attack1_1",     "voice/attack1_2",      "voice/attack1_3",      "voice/attack1_4",
        "voice/attack1_5",     "voice/levelup",        "voice/quest_boss",     "voice/quest_start_1",
        "voice/quest_start_2", "voice/quest_start_3",  "voice/quest_clear_1",  "voice/quest_clear_2",
        "voice/quest_clear_3", "voice/quest_failed_1", "voice/quest_failed_2", "voice/quest_failed_3",
        "voice/Velcaris_effected_01", "voice/Velcaris_effected_14", "voice/Velcaris_effected_18",
        "voice/Velcaris_effected_27"};
    EXPECT_EQ(SoundConfig::getBgmList(), bgm);
    EXPECT_EQ(SoundConfig::getSeList(), se);
    EXPECT_EQ(SoundConfig::getVoiceList(), voice);
    // Built afresh each time, never shared.
    std::vector<std::string> first = SoundConfig::getSeList();
    // If both calls shared one vector, emptying it here would show in the next call.
    first.clear();
    EXPECT_EQ(SoundConfig::getSeList(), se);
}

TEST(SoundConfigTest, EveryNameSitsInItsFolderWithoutExtensionAndNamesAPackagedFile)
{
    struct List {
        const char* folder;
        std::vector<std::string> names;
    };
    const List lists[] = {
        {"bgm/", SoundConfig::getBgmList()},
        {"se/", SoundConfig::getSeList()},
        {"voice/", SoundConfig::getVoiceList()},
    };
    for (const List& list : lists) {
        for (const std::string& name : list.names) {
            SCOPED_TRACE(name);
            // A search that starts at position 0 going backwards can match nowhere but at the
            // beginning, which makes this a prefix test; a name from another folder gives npos.
            EXPECT_EQ(name.rfind(list.folder, 0), 0u);
            EXPECT_EQ(name.find('.'), std::string::npos);
            // Letter for letter: the file system tells case apart.
            EXPECT_TRUE(isFile(packagedFile(name))) << packagedFile(name);
        }
    }
}

} // namespace
