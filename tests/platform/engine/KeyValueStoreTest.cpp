#include "FileTestFolder.h"

#include "platform/engine/files/KeyValueStore.h"

#include <gtest/gtest.h>

namespace {

using eng::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { KeyValueStore::purgeInstance(); }
    void TearDown() override { KeyValueStore::purgeInstance(); }

    static KeyValueStore* restart()
    {
        KeyValueStore::purgeInstance();
        return KeyValueStore::getInstance();
    }

    FileTestFolder m_folder;
};

TEST_F(KeyValueStoreTest, FlushedValuesSurviveARestartAndUnflushedOnesAreLost)
{
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setIntegerForKey("singleton_user_cache_level", -42);
    store->setFloatForKey("volume_bgm", 0.1f);
    store->setDoubleForKey("ratio", 1.0 / 3.0);
    store->setBoolForKey("tutorial_done", true);
    store->setStringForKey("name", "勇者 \"A\"");
    store->setStringForKey("gone", "x");
    store->deleteValueForKey("gone");
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("singleton_user_cache_level", 7);
    store->setStringForKey("unsaved", "lost");

    store = restart();
    EXPECT_EQ(store->getIntegerForKey("singleton_user_cache_level"), -42);
    EXPECT_EQ(store->getFloatForKey("volume_bgm"), 0.1f);
    EXPECT_EQ(store->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_TRUE(store->getBoolForKey("tutorial_done"));
    EXPECT_EQ(store->getStringForKey("name"), "勇者 \"A\"");
    EXPECT_EQ(store->getStringForKey("unsaved", "default"), "default");
    EXPECT_EQ(store->getStringForKey("gone", "default"), "default");
}

TEST_F(KeyValueStoreTest, ALeftoverTemporaryFromACrashedFlushKeepsTheEarlierState)
{
    KeyValueStore::getInstance()->setIntegerForKey("coins", 100);
    ASSERT_TRUE(KeyValueStore::getInstance()->flush());
    // The process died while writing the next flush.
    FileTestFolder::put(KeyValueStore::getFilePath() + ".tmp", "{\"coins\": \"2");

    KeyValueStore* store = restart();
    EXPECT_EQ(store->getIntegerForKey("coins"), 100);
    store->setIntegerForKey("coins", 250);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(restart()->getIntegerForKey("coins"), 250);
}

TEST_F(KeyValueStoreTest, ATornOrForeignFileGivesAnEmptyStoreThatCanBeSavedAgain)
{
    FileTestFolder::put(KeyValueStore::getFilePath(), "{\"coins\": \"1");
    KeyValueStore* store = restart();
    EXPECT_EQ(store->getIntegerForKey("coins", -1), -1);
    store->setIntegerForKey("coins", 5);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(restart()->getIntegerForKey("coins"), 5);
}

TEST_F(KeyValueStoreTest, AValueThatDoesNotReadAsTheTypeGivesTheDefault)
{
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setStringForKey("text", "12abc");
    store->setStringForKey("huge", "99999999999999999999");
    store->setStringForKey("empty", "");
    for (const char* key : {"text", "huge", "empty", "missing"}) {
        EXPECT_EQ(store->getIntegerForKey(key, -1), -1) << key;
        EXPECT_EQ(store->getDoubleForKey(key, -1.5), key == std::string("huge") ? 1e20 : -1.5) << key;
        EXPECT_TRUE(store->getBoolForKey(key, true)) << key;
    }
    store->setIntegerForKey("count", 3);
    EXPECT_EQ(store->getStringForKey("count"), "3");
}

TEST_F(KeyValueStoreTest, FlushFailsWhenTheFileCannotBeWritten)
{
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setIntegerForKey("coins", 1);
    eng::FileUtils::getInstance()->createDirectory(KeyValueStore::getFilePath());
    EXPECT_FALSE(store->flush());
}

} // namespace
