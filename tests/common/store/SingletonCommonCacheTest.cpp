/*
 * Checks the persistent values behind the common cache: what the first init stores, what getters
 * give before that, and that each write reaches the file. Dropping the store instance with
 * restart() forces the next read to come from disk, so a value that only lived in memory is found
 * out. The is_init entry decides whether init writes the starting values or leaves the stored ones
 * alone.
 */
#include "common/store/SingletonCommonCache.h"

#include "StoreFixture.h"

#include <functional>

namespace {

using corvane::SingletonCommonCache;

class SingletonCommonCacheTest : public StoreFixture {
protected:
    SingletonCommonCache* cache() const { return SingletonCommonCache::getInstance(); }
};

TEST_F(SingletonCommonCacheTest, FirstRunStoresEveryValueAndFlushesIt)
{
    ASSERT_TRUE(cache()->init());
    // Read back from the file, with defaults that the stored values must beat.
    restart();
    // The fallback passed to each read differs from the expected value, so an entry that was never
    // written cannot pass by accident.
    EXPECT_EQ(store()->getIntegerForKey("singleton_common_cache_is_init", -1), 1);
    EXPECT_EQ(store()->getStringForKey("singleton_common_cache_writable_path", "missing"), m_dir);
    // An empty string is really stored here; an absent entry would give "missing".
    EXPECT_EQ(store()->getStringForKey("singleton_common_cache_json_setting_string", "missing"), "");
    EXPECT_EQ(store()->getIntegerForKey("singleton_common_cache_json_setting_last_version_no", -1), 0);
    EXPECT_EQ(store()->getIntegerForKey("singleton_common_cache_json_bundle_last_version_no", -1), 0);
    EXPECT_EQ(store()->getIntegerForKey("singleton_common_cache_image_delete_last_version_no", -1), 0);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("singleton_common_cache_bgm_volume", -1.0f), 0.7f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("singleton_common_cache_se_volume", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("singleton_common_cache_voice_volume", -1.0f), 1.0f);
    EXPECT_EQ(store()->getStringForKey("singleton_common_cache_force_update_url", "missing"), "");
    // The cache object is reached again after the restart and has to read through the new store
    // instance.
    EXPECT_EQ(cache()->getWritablePath(), m_dir);
}

TEST_F(SingletonCommonCacheTest, GettersGiveTheirDefaultsOnAnEmptyStore)
{
    // init() has not run, so these values come from the getters' own defaults, which must match
    // what a first run stores.
    EXPECT_EQ(cache()->getWritablePath(), "");
    EXPECT_EQ(cache()->getJsonSettingString(), "");
    EXPECT_EQ(cache()->getJsonSettingLastVersionNo(), 0);
    EXPECT_EQ(cache()->getJsonBundleLastVersionNo(), 0);
    EXPECT_EQ(cache()->getImageDeleteLastVersionNo(), 0);
    EXPECT_FLOAT_EQ(cache()->getBgmVolume(), 0.7f);
    EXPECT_FLOAT_EQ(cache()->getSeVolume(), 1.0f);
    EXPECT_FLOAT_EQ(cache()->getVoiceVolume(), 1.0f);
    EXPECT_EQ(cache()->getForceUpdateUrl(), "");
}

// One row per stored value: write it, restart, read it back; reset it, restart,
// read the reset value.
TEST_F(SingletonCommonCacheTest, EveryWriteIsDurableAtOnce)
{
    SingletonCommonCache* c = cache();
    // The written value in each row differs from its reset value, or a lost write would go
    // unnoticed. The rows also cover a negative version, the largest 32-bit int, a volume of 0
    // that must not be taken for unset, and quotes inside a string. Volumes are compared with ==,
    // so a float has to come back from the file exactly.
    const struct {
        const char* name;
        std::function<void()> set;
        std::function<void()> clear;
        std::function<bool()> readsSet;
        std::function<bool()> readsReset;
    } rows[] = {
        {"json setting", [c] { c->setJsonSettingString("{\"media_server_bak_flag\":\"1\"}"); },
         [c] { c->clearJsonSettingString(); },
         [c] { return c->getJsonSettingString() == "{\"media_server_bak_flag\":\"1\"}"; },
         [c] { return c->getJsonSettingString().empty(); }},
        {"setting version", [c] { c->setJsonSettingLastVersionNo(17); }, [c] { c->clearJsonSettingLastVersionNo(); },
         [c] { return c->getJsonSettingLastVersionNo() == 17; }, [c] { return c->getJsonSettingLastVersionNo() == 0; }},
        {"bundle version", [c] { c->setJsonBundleLastVersionNo(-3); }, [c] { c->clearJsonBundleLastVersionNo(); },
         [c] { return c->getJsonBundleLastVersionNo() == -3; }, [c] { return c->getJsonBundleLastVersionNo() == 0; }},
        {"image delete version", [c] { c->setImageDeleteLastVersionNo(2147483647); },
         [c] { c->clearImageDeleteLastVersionNo(); },
         [c] { return c->getImageDeleteLastVersionNo() == 2147483647; },
         [c] { return c->getImageDeleteLastVersionNo() == 0; }},
        {"bgm volume", [c] { c->setBgmVolume(0.25f); }, [c] { c->clearBgmVolume(); },
         [c] { return c->getBgmVolume() == 0.25f; }, [c] { return c->getBgmVolume() == 0.7f; }},
        {"se volume", [c] { c->setSeVolume(0.0f); }, [c] { c->clearSeVolume(); },
         [c] { return c->getSeVolume() == 0.0f; }, [c] { return c->getSeVolume() == 1.0f; }},
        {"voice volume", [c] { c->setVoiceVolume(0.5f); }, [c] { c->clearVoiceVolume(); },
         [c] { return c->getVoiceVolume() == 0.5f; }, [c] { return c->getVoiceVolume() == 1.0f; }},
        {"force update url", [c] { c->setForceUpdateUrl("https://example.com/app?id=1&x=\"y\""); },
         [c] { c->clearForceUpdateUrl(); },
         [c] { return c->getForceUpdateUrl() == "https://example.com/app?id=1&x=\"y\""; },
         [c] { return c->getForceUpdateUrl().empty(); }},
    };
    for (const auto& row : rows) {
        row.set();
        // No flush() is called between the write and the restart, so the setter itself must have
        // saved the value.
        restart();
        EXPECT_TRUE(row.readsSet()) << row.name;
        row.clear();
        // The same holds for the reset: without its own save, the file would still give the value
        // written above.
        restart();
        EXPECT_TRUE(row.readsReset()) << row.name;
    }
}

TEST_F(SingletonCommonCacheTest, LaterRunsKeepStoredValues)
{
    ASSERT_TRUE(cache()->init());
    // All four values differ from the starting ones, so a second init that wrote the defaults
    // again would show.
    cache()->setBgmVolume(0.1f);
    cache()->setSeVolume(0.2f);
    cache()->setVoiceVolume(0.3f);
    cache()->setJsonBundleLastVersionNo(5);
    restart();
    ASSERT_TRUE(cache()->init());
    EXPECT_FLOAT_EQ(cache()->getBgmVolume(), 0.1f);
    EXPECT_FLOAT_EQ(cache()->getSeVolume(), 0.2f);
    EXPECT_FLOAT_EQ(cache()->getVoiceVolume(), 0.3f);
    EXPECT_EQ(cache()->getJsonBundleLastVersionNo(), 5);
}

TEST_F(SingletonCommonCacheTest, WritablePathIsTheOneStoredOnTheFirstRun)
{
    ASSERT_TRUE(cache()->init());
    // Written straight to the store, since it stands for a path saved by an earlier install; the
    // fixture's folder is still m_dir.
    store()->setStringForKey("singleton_common_cache_writable_path", "/old/install/");
    // A direct store write is not followed by a save of the cache, so it is flushed before the
    // restart drops the instance.
    cache()->flush();
    restart();
    ASSERT_TRUE(cache()->init());
    // With is_init at 1, init keeps the stored path even though the current folder is another one.
    EXPECT_EQ(cache()->getWritablePath(), "/old/install/");
}

TEST_F(SingletonCommonCacheTest, ClearIsInitMakesTheNextInitResetEverything)
{
    ASSERT_TRUE(cache()->init());
    cache()->setBgmVolume(0.1f);
    cache()->setVoiceVolume(0.0f);
    cache()->setForceUpdateUrl("https://example.com/update");
    cache()->setJsonSettingLastVersionNo(9);
    store()->setStringForKey("singleton_common_cache_writable_path", "/old/install/");
    // Only the flag changes here; the values set above stay until the next init overwrites them.
    cache()->clearIsInit();
    restart();
    // The fallback is -1, so 0 shows that the flag was stored as 0 and not removed.
    EXPECT_EQ(store()->getIntegerForKey("singleton_common_cache_is_init", -1), 0);
    ASSERT_TRUE(cache()->init());
    // A second restart makes sure that the reset values reached the file too.
    restart();
    EXPECT_FLOAT_EQ(cache()->getBgmVolume(), 0.7f);
    EXPECT_FLOAT_EQ(cache()->getVoiceVolume(), 1.0f);
    EXPECT_EQ(cache()->getForceUpdateUrl(), "");
    EXPECT_EQ(cache()->getJsonSettingLastVersionNo(), 0);
    // Unlike on a normal later run, the path is taken again from the current folder.
    EXPECT_EQ(cache()->getWritablePath(), m_dir);
    EXPECT_EQ(store()->getIntegerForKey("singleton_common_cache_is_init", -1), 1);
}

TEST_F(SingletonCommonCacheTest, TheStoreFileIsInTheWritableFolder)
{
    ASSERT_TRUE(cache()->init());
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(m_dir + "keyvalue.journal"));
}

} // namespace
