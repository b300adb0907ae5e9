/*
 * Checks how the settings holder owns its dictionary and how it fills it from the text kept in the
 * common cache. The fixture empties both the holder and the autorelease pool around each test, so
 * a count of live objects taken in between shows a leak. Tests clear the pool by hand, because a
 * reference count tells who owns a dictionary only after the pool has let go.
 */
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

#include "StoreFixture.h"

namespace {

using corvane::CommonSettingManager;
using corvane::SingletonCommonCache;

class CommonSettingManagerTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        settings()->setDictionary(nullptr);
        eng::AutoreleasePool::getInstance()->clear();
        // Taken after the holder and the pool are emptied, so objects left from earlier do not
        // count against this test.
        m_liveBefore = eng::Ref::getLiveCount();
    }
    void TearDown() override
    {
        settings()->setDictionary(nullptr);
        eng::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(eng::Ref::getLiveCount(), m_liveBefore) << "settings dictionaries leaked";
        StoreFixture::TearDown();
    }
    static CommonSettingManager* settings() { return CommonSettingManager::getInstance(); }

private:
    int m_liveBefore = 0;
};

TEST_F(CommonSettingManagerTest, HolderKeepsItsOwnReferenceAndDropsThePreviousOne)
{
    eng::Dictionary* first = eng::Dictionary::create();
    first->setObject(eng::String::create("1"), "media_server_bak_flag");
    settings()->setDictionary(first);
    eng::AutoreleasePool::getInstance()->clear(); // the end of the frame
    ASSERT_EQ(settings()->getDictionary(), first);
    // The one reference left is the holder's; had it stored a bare pointer, clearing the pool
    // would have destroyed the dictionary.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(settings()->getMediaServerBakFlag(), "1");

    first->retain(); // watch the first one while it is replaced
    eng::Dictionary* second = eng::Dictionary::create();
    settings()->setDictionary(second);
    // The test's retain made 2; replacing the dictionary takes the holder's reference away and
    // leaves the test's.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
    settings()->setDictionary(second); // the same one again changes nothing
    eng::AutoreleasePool::getInstance()->clear();
    // Pool and holder make 2, setting it again must leave 2, and clearing the pool leaves 1.
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(settings()->getMediaServerBakFlag(), "");
}

TEST_F(CommonSettingManagerTest, NoSettingsGiveAnEmptyFlag)
{
    EXPECT_EQ(settings()->getDictionary(), nullptr);
    EXPECT_EQ(settings()->getMediaServerBakFlag(), "");
    EXPECT_TRUE(settings()->init(true));
}

TEST_F(CommonSettingManagerTest, LoadFromTheCachedText)
{
    SingletonCommonCache::getInstance()->setJsonSettingString("{\"media_server_bak_flag\":\"1\",\"x\":[\"y\"]}");
    settings()->loadFromJsonCache();
    eng::AutoreleasePool::getInstance()->clear();
    ASSERT_NE(settings()->getDictionary(), nullptr);
    EXPECT_EQ(settings()->getDictionary()->getReferenceCount(), 1u);
    EXPECT_EQ(settings()->getMediaServerBakFlag(), "1");
    // This text is the common start of both failure lines, so neither was logged.
    EXPECT_FALSE(eng::Log::getInstance()->contains("CommonSettingManager::loadFromJsonCache"));
}

TEST_F(CommonSettingManagerTest, FailedLoadsLogAndKeepTheCurrentSettings)
{
    eng::Dictionary* current = eng::Dictionary::create();
    settings()->setDictionary(current);
    // Empty text counts as nothing to load. Text that is present but broken, holds a number as a
    // value, or has an array at the top fails at the conversion instead.
    const struct {
        const char* cached;
        const char* line;
    } cases[] = {
        {"", "CommonSettingManager::loadFromJsonCache loadできませんでした"},
        {"{not json", "CommonSettingManager::loadFromJsonCache dictionaryに変換できませんでした"},
        {"{\"media_server_bak_flag\":1}", "CommonSettingManager::loadFromJsonCache dictionaryに変換できませんでした"},
        {"[\"1\"]", "CommonSettingManager::loadFromJsonCache dictionaryに変換できませんでした"},
    };
    for (const auto& c : cases) {
        // Three rows expect the same line, so one left over from the row before would hide a
        // missing log.
        eng::Log::getInstance()->clear();
        SingletonCommonCache::getInstance()->setJsonSettingString(c.cached);
        settings()->loadFromJsonCache();
        EXPECT_TRUE(eng::Log::getInstance()->contains(c.line)) << "cached: " << c.cached;
        EXPECT_EQ(settings()->getDictionary(), current) << "cached: " << c.cached;
    }
}

} // namespace
