/*
 * Checks a cache of user values that writes through to a key-value store. A table of slots gives,
 * for each listed value, its key and closures that write it, clear it and compare it, so most
 * tests are loops over that table. Restarting between a write and a read tells a value that was
 * flushed from one merely held in memory; the two bar heights are the ones expected to be lost.
 * The set-up mark is no slot and is checked by its own key, since it decides whether init() resets
 * the values.
 */
#include "api/SingletonUserCache.h"

#include "common/store/StoreFixture.h"

#include <functional>
#include <string>

namespace {

using velkaris::SingletonUserCache;

class SingletonUserCacheTest : public StoreFixture {
protected:
    static SingletonUserCache* cache() { return SingletonUserCache::getInstance(); }
};

// One row per stored value: its key as the store holds it, a write, the
// check of the written value through the getter and in the store, and the
// check of the default (which is also what its clear writes).
struct Slot {
    const char* key;
    // Writes a fixed value that differs from the slot's default, so readsSet and readsDefault
    // can't both hold.
    std::function<void()> set;
    std::function<void()> clear;
    std::function<bool()> readsSet;
    std::function<bool()> readsDefault;
    // The key holds the written value when read with a contrary default.
    std::function<bool()> storeHoldsSet;
    // Whether a write or a clear survives a restart without a separate flush. The tests compare
    // the reads after a restart with this, so false demands that the change is lost and doesn't
    // merely allow it.
    bool flushed;
};

std::vector<Slot> slots()
{
    SingletonUserCache* c = SingletonUserCache::getInstance();
    // The store is fetched anew at each call, whereas c is taken once for the whole table. Tests
    // restart while they loop over the table, so the cache instance must outlive a restart.
    eng::KeyValueStore* (*s)() = [] { return eng::KeyValueStore::getInstance(); };
    // The text mixes a multibyte character, a quote and a backslash, so wrong escaping or
    // re-encoding on the way to the store would show.
    const auto text = [c, s](const char* key, void (SingletonUserCache::*set)(const std::string&),
                             void (SingletonUserCache::*clear)(), std::string (SingletonUserCache::*get)() const) {
        return Slot{key,
                    [c, set] { (c->*set)("値\"\\x"); },
                    [c, clear] { (c->*clear)(); },
                    [c, get] { return (c->*get)() == "値\"\\x"; },
                    [c, get] { return (c->*get)().empty(); },
                    [s, key] { return s()->getStringForKey(key, "") == "値\"\\x"; },
                    true};
    };
    // -42 also shows a lost sign. The store is read with 7 as fallback, which is neither -42 nor
    // the cache's default 0, so a missing key can't pass.
    const auto number = [c, s](const char* key, void (SingletonUserCache::*set)(int), void (SingletonUserCache::*clear)(),
                               int (SingletonUserCache::*get)() const) {
        return Slot{key,
                    [c, set] { (c->*set)(-42); },
                    [c, clear] { (c->*clear)(); },
                    [c, get] { return (c->*get)() == -42; },
                    [c, get] { return (c->*get)() == 0; },
                    [s, key] { return s()->getIntegerForKey(key, 7) == -42; },
                    true};
    };
    // 112.5 is exact in binary, so comparing the floats with == is reliable here.
    const auto height = [c, s](const char* key, void (SingletonUserCache::*set)(float),
                               void (SingletonUserCache::*clear)(), float (SingletonUserCache::*get)() const) {
        return Slot{key,
                    [c, set] { (c->*set)(112.5f); },
                    [c, clear] { (c->*clear)(); },
                    [c, get] { return (c->*get)() == 112.5f; },
                    [c, get] { return (c->*get)() == 0.0f; },
                    [s, key] { return s()->getFloatForKey(key, 7.0f) == 112.5f; },
                    false};
    };
    using C = SingletonUserCache;
    // The map position and the battle start are written out by hand because their setters don't
    // fit the three helpers: one takes a map id, and defaults to 1 instead of 0, the other takes
    // no value.
    return {
        text("singleton_user_cache_json_quest_mission_string", &C::setJsonQuestMissionString,
             &C::clearJsonQuestMissionString, &C::getJsonQuestMissionString),
        number("singleton_user_cache_json_quest_mission_last_version_no", &C::setJsonQuestMissionLastVersionNo,
               &C::clearJsonQuestMissionLastVersionNo, &C::getJsonQuestMissionLastVersionNo),
        text("singleton_user_cache_json_quest_info_string", &C::setJsonQuestInfoString, &C::clearJsonQuestInfoString,
             &C::getJsonQuestInfoString),
        number("singleton_user_cache_json_quest_info_last_version_no", &C::setJsonQuestInfoLastVersionNo,
               &C::clearJsonQuestInfoLastVersionNo, &C::getJsonQuestInfoLastVersionNo),
        Slot{"singleton_user_cache_current_quest_map_position1",
             [c] { c->setCurrentQuestMapPosition(1, 5); },
             [c] { c->clearCurrentQuestMapPosition(1); },
             [c] { return c->getCurrentQuestMapPosition(1) == 5; },
             [c] { return c->getCurrentQuestMapPosition(1) == 1; },
             [s] { return s()->getIntegerForKey("singleton_user_cache_current_quest_map_position1", 7) == 5; },
             true},
        Slot{"singleton_user_cache_battle_start",
             [c] { c->setBattleStart(); },
             [c] { c->clearBattleStart(); },
             [c] { return c->isBattleStart(); },
             [c] { return !c->isBattleStart(); },
             [s] { return s()->getBoolForKey("singleton_user_cache_battle_start", false); },
             true},
        text("singleton_user_cache_recovery_id", &C::setRecoveryId, &C::clearRecoveryId, &C::getRecoveryId),
        text("singleton_user_cache_vonu_coin_id", &C::setVonuCoinId, &C::clearVonuCoinId, &C::getVonuCoinId),
        text("singleton_user_cache_header_user_name", &C::setHeaderUserName, &C::clearHeaderUserName,
             &C::getHeaderUserName),
        text("singleton_user_cache_header_user_level", &C::setHeaderUserLevel, &C::clearHeaderUserLevel,
             &C::getHeaderUserLevel),
        number("singleton_user_cache_header_vitality", &C::setHeaderVitality, &C::clearHeaderVitality,
               &C::getHeaderVitality),
        number("singleton_user_cache_header_max_vitality", &C::setHeaderMaxVitality, &C::clearHeaderMaxVitality,
               &C::getHeaderMaxVitality),
        number("singleton_user_cache_header_next_cur_exp", &C::setHeaderNextCurExp, &C::clearHeaderNextCurExp,
               &C::getHeaderNextCurExp),
        number("singleton_user_cache_header_next_max_exp", &C::setHeaderNextMaxExp, &C::clearHeaderNextMaxExp,
               &C::getHeaderNextMaxExp),
        text("singleton_user_cache_header_leader_image_url", &C::setHeaderLeaderImageUrl,
             &C::clearHeaderLeaderImageUrl, &C::getHeaderLeaderImageUrl),
        text("singleton_user_cache_header_leader_img_path", &C::setHeaderLeaderImgPath, &C::clearHeaderLeaderImgPath,
             &C::getHeaderLeaderImgPath),
        text("singleton_user_cache_header_leader_img_file_name", &C::setHeaderLeaderImgFileName,
             &C::clearHeaderLeaderImgFileName, &C::getHeaderLeaderImgFileName),
        number("singleton_user_cache_tutorial_complete_flag_00", &C::setTutorialCompleteFlag,
               &C::clearTutorialCompleteFlag, &C::getTutorialCompleteFlag),
        number("singleton_user_cache_tutorial_save_point_00", &C::setTutorialSavePoint, &C::clearTutorialSavePoint,
               &C::getTutorialSavePoint),
        text("singleton_user_cache_tutorial_result_setting_00", &C::setTutorialResultSetting,
             &C::clearTutorialResultSetting, &C::getTutorialResultSetting),
        height("singleton_user_cache_header_height", &C::setHeaderHeight, &C::clearHeaderHeight, &C::getHeaderHeight),
        height("singleton_user_cache_footer_height", &C::setFooterHeight, &C::clearFooterHeight, &C::getFooterHeight),
    };
}

TEST_F(SingletonUserCacheTest, AnEmptyStoreReadsEveryDefault)
{
    for (const Slot& slot : slots()) {
        EXPECT_TRUE(slot.readsDefault()) << slot.key;
    }
    // Maps 0 and 7 have no slot; a map that was never written reads 1.
    EXPECT_EQ(cache()->getCurrentQuestMapPosition(0), 1);
    EXPECT_EQ(cache()->getCurrentQuestMapPosition(7), 1);
}

// Every write reaches the store under its key at once; all but the bar
// heights are also durable at once (a restart reads them back).
TEST_F(SingletonUserCacheTest, EveryWriteGoesThroughUnderItsKey)
{
    // The restart follows right after each single write, so no later flushing write can carry a
    // height along: a header height no longer reads 112.5, while a number slot still reads -42.
    for (const Slot& slot : slots()) {
        slot.set();
        EXPECT_TRUE(slot.readsSet()) << slot.key;
        EXPECT_TRUE(slot.storeHoldsSet()) << slot.key;
        restart();
        EXPECT_EQ(slot.readsSet(), slot.flushed) << slot.key;
    }
    // The clear needs a stored value to remove. Without the flush a height would read 0 after the
    // restart in any case, and a lost clear would look like a kept one. With it, a cleared height
    // reads 0 at first and the stored 112.5 again after the second restart.
    for (const Slot& slot : slots()) {
        slot.set();
        // Flush everything written so far, heights included.
        cache()->setRecoveryId("flush");
        restart();
        slot.clear();
        EXPECT_TRUE(slot.readsDefault()) << slot.key;
        restart();
        EXPECT_EQ(slot.readsDefault(), slot.flushed) << slot.key;
    }
}

TEST_F(SingletonUserCacheTest, FirstLaunchResetsOnceAndLaterLaunchesKeepTheValues)
{
    // Left by an earlier installation that was never set up.
    for (const Slot& slot : slots()) {
        slot.set();
    }
    // Puts the heights in the store too, so that init() meets leftovers in every slot.
    cache()->flush();
    restart();
    ASSERT_TRUE(cache()->init());
    // The whole reset is expected to last, the heights included, although a height's own clear
    // isn't flushed.
    restart();
    EXPECT_EQ(store()->getIntegerForKey("singleton_user_cache_is_init", 0), 1);
    for (const Slot& slot : slots()) {
        EXPECT_TRUE(slot.readsDefault()) << slot.key;
    }

    for (const Slot& slot : slots()) {
        slot.set();
    }
    cache()->flush();
    restart();
    ASSERT_TRUE(cache()->init());
    for (const Slot& slot : slots()) {
        EXPECT_TRUE(slot.readsSet()) << slot.key;
    }

    cache()->clearIsInit();
    restart();
    // The fallback 9 tells a stored 0 from a removed key. With the mark at 0 the next init()
    // counts as a first launch again.
    EXPECT_EQ(store()->getIntegerForKey("singleton_user_cache_is_init", 9), 0);
    ASSERT_TRUE(cache()->init());
    EXPECT_TRUE(cache()->getHeaderUserName().empty());
}

TEST_F(SingletonUserCacheTest, ClearAllResetsMapsZeroAndOneOnlyAndKeepsTheSetUpMark)
{
    ASSERT_TRUE(cache()->init());
    for (const Slot& slot : slots()) {
        slot.set();
    }
    // With the slot's own write, maps 0, 1 and 2 hold 4, 5 and 6. After clearAll() maps 0 and 1
    // read 1 and map 2 still reads 6.
    cache()->setCurrentQuestMapPosition(0, 4);
    cache()->setCurrentQuestMapPosition(2, 6);
    cache()->clearAll();
    restart();
    for (const Slot& slot : slots()) {
        EXPECT_TRUE(slot.readsDefault()) << slot.key;
    }
    EXPECT_EQ(cache()->getCurrentQuestMapPosition(0), 1);
    EXPECT_EQ(cache()->getCurrentQuestMapPosition(2), 6);
    EXPECT_EQ(store()->getIntegerForKey("singleton_user_cache_is_init", 0), 1);
}

TEST_F(SingletonUserCacheTest, MapPositionKeyIsTheBaseKeyAndTheMapId)
{
    EXPECT_EQ(cache()->getCurrentQuestMapPositionChacheName(1), "singleton_user_cache_current_quest_map_position1");
    EXPECT_EQ(cache()->getCurrentQuestMapPositionChacheName(12), "singleton_user_cache_current_quest_map_position12");
    // The key of map 1 is a prefix of the key of map 12, so this also checks that a write to 12
    // doesn't show up in map 1.
    cache()->setCurrentQuestMapPosition(12, 3);
    EXPECT_EQ(store()->getIntegerForKey("singleton_user_cache_current_quest_map_position12", 0), 3);
    EXPECT_EQ(cache()->getCurrentQuestMapPosition(1), 1);
}

} // namespace
