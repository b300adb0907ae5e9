/*
 * Tests that the key-value store keeps flushed values across restarts, including restarts after a
 * crash in the middle of a write. Setters change the running instance, flush() appends the changes
 * to a journal, and a start reads the main file and the journal, folding an overgrown journal into
 * the file. A restart is played by purging the singleton and asking for it again. Crashes are
 * imitated by putting cut-off text straight into the store's files.
 */
#include "FileTestFolder.h"

#include "platform/engine/files/KeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using eng::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
protected:
    // The purge makes the next getInstance() read from the temporary folder, which m_folder has
    // already set up by now. TearDown purges again while that folder still exists, as members are
    // destroyed after it.
    void SetUp() override { KeyValueStore::purgeInstance(); }
    void TearDown() override { KeyValueStore::purgeInstance(); }

    // Drops whatever was not flushed. Callers must go on with the returned pointer, not with one
    // taken earlier.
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
    // Changed after the flush: one key that was saved before and one that is new, since both must
    // be lost.
    store->setIntegerForKey("singleton_user_cache_level", 7);
    store->setStringForKey("unsaved", "lost");

    store = restart();
    EXPECT_EQ(store->getIntegerForKey("singleton_user_cache_level"), -42);
    // Compared exactly, so the stored form has to carry enough digits to give back the same float
    // and double.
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
    // The leftover temporary must not block the next save either.
    store->setIntegerForKey("coins", 250);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(restart()->getIntegerForKey("coins"), 250);
}

TEST_F(KeyValueStoreTest, ATornOrForeignFileGivesAnEmptyStoreThatCanBeSavedAgain)
{
    // The text breaks off inside a value, so it cannot be parsed as a whole.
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
    // The whole text has to be a number; the leading 12 is not taken on its own.
    store->setStringForKey("text", "12abc");
    // Twenty nines are too many for a 64-bit integer, but as a double they round to 1e20. So the
    // integer read gives the default and the double read does not.
    store->setStringForKey("huge", "99999999999999999999");
    store->setStringForKey("empty", "");
    for (const char* key : {"text", "huge", "empty", "missing"}) {
        EXPECT_EQ(store->getIntegerForKey(key, -1), -1) << key;
        EXPECT_EQ(store->getDoubleForKey(key, -1.5), key == std::string("huge") ? 1e20 : -1.5) << key;
        EXPECT_TRUE(store->getBoolForKey(key, true)) << key;
    }
    store->setIntegerForKey("count", 3);
    // A number can also be read back as text.
    EXPECT_EQ(store->getStringForKey("count"), "3");
}

TEST_F(KeyValueStoreTest, FlushFailsWhenTheJournalCannotBeWrittenAndKeepsTheChangesForTheNext)
{
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setIntegerForKey("coins", 1);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // A folder in the journal's place makes the append fail.
    files->createDirectory(KeyValueStore::getJournalPath());
    EXPECT_FALSE(store->flush());
    files->removeDirectory(KeyValueStore::getJournalPath());
    // Nothing is set again after the failed flush, so the value found after the restart proves
    // that the change was still waiting.
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(restart()->getIntegerForKey("coins"), 1);
}

TEST_F(KeyValueStoreTest, FlushesAppendWithoutASyncAndAreFoldedIntoTheFileLater)
{
    KeyValueStore* store = KeyValueStore::getInstance();
    const std::size_t syncs = eng::FileUtils::getSyncCount();
    // The line break inside the value must not break the journal line, or both the line count and
    // the value read back would be wrong.
    store->setStringForKey("setting", "{\"a\": \"line one\nline two\"}");
    ASSERT_TRUE(store->flush());
    for (int i = 0; i < 50; ++i) {
        store->setIntegerForKey("step", i);
        ASSERT_TRUE(store->flush());
    }
    // Unchanged values make no line.
    store->setIntegerForKey("step", 49);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(eng::FileUtils::getSyncCount(), syncs);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(KeyValueStore::getFilePath()));
    const std::string journal = eng::FileUtils::getInstance()->getStringFromFile(KeyValueStore::getJournalPath());
    // One line for the setting and one for each of the 50 steps; the last flush had nothing new to
    // add.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 51);

    store = restart();
    EXPECT_EQ(store->getStringForKey("setting"), "{\"a\": \"line one\nline two\"}");
    EXPECT_EQ(store->getIntegerForKey("step"), 49);

    // Grown past its limit, the journal is folded into the file at the next start.
    store->setStringForKey("big", std::string(70 * 1024, 'x'));
    ASSERT_TRUE(store->flush());
    // The flush only appended the large value; the folding happens in this start.
    store = restart();
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(KeyValueStore::getFilePath()));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(KeyValueStore::getJournalPath()));
    EXPECT_EQ(store->getIntegerForKey("step"), 49);
    EXPECT_EQ(store->getStringForKey("big").size(), 70u * 1024u);
    // The journal is gone, so this start reads everything from the file alone.
    EXPECT_EQ(restart()->getStringForKey("setting"), "{\"a\": \"line one\nline two\"}");
}

TEST_F(KeyValueStoreTest, ALineTornByACrashIsSkippedAndLaterFlushesAreKept)
{
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setIntegerForKey("coins", 100);
    store->setStringForKey("name", "a");
    ASSERT_TRUE(store->flush());
    store->deleteValueForKey("name");
    ASSERT_TRUE(store->flush());
    // The process died inside the next append.
    eng::FileUtils::getInstance()->appendToFile("{\"coins\":\"2", KeyValueStore::getJournalPath());

    store = restart();
    EXPECT_EQ(store->getIntegerForKey("coins"), 100);
    // The deletion was journalled as well, otherwise the first line would bring "a" back.
    EXPECT_EQ(store->getStringForKey("name", "gone"), "gone");
    // The torn text has no line break at its end, so a plain append would run on from it and be
    // lost with it. The value must survive one more restart.
    store->setIntegerForKey("coins", 250);
    ASSERT_TRUE(store->flush());
    store = restart();
    EXPECT_EQ(store->getIntegerForKey("coins"), 250);
    EXPECT_EQ(store->getStringForKey("name", "gone"), "gone");
}

} // namespace
