/*
 * Loads pictures through the sprite from a local test server and checks the URL it builds, its use
 * of the texture cache and its two load callbacks. The fixture points the shared media roots at
 * that server and counts how often each callback runs. Sprites come from create() and are dropped
 * by the autorelease pool on the next frame, so a test that needs one for longer must retain it.
 * Shared settings, roots and textures are put back or cleared after each test.
 */
#include "support/ServerFixture.h"

#include "ui/VelkarisSprite.h"

#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/util/FileUtils.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"
#include "platform/engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::VelkarisSprite;

// The media roots of the stand-in, the server settings' backup switch, and
// load actions that count their runs.
class VelkarisSpriteTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        m_previousMediaRoot = config->getMediaRootUrl();
        m_previousBakMediaRoot = config->getBakMediaRootUrl();
        config->setMediaRootUrl(rootUrl() + "media/ios_velka/");
        config->setBakMediaRootUrl(rootUrl() + "static/img/");
        // Both actions write to counters of this fixture, so TearDown waits for the client before
        // the fixture goes away.
        m_finished = eng::CallFunc::create([this] { ++m_finishedRuns; });
        m_failed = eng::CallFunc::create([this] { ++m_failedRuns; });
        // Without these references the autorelease pool would drop the actions on the first pumped
        // frame, while the tests still hand them to sprites.
        m_finished->retain();
        m_failed->retain();
    }

    void TearDown() override
    {
        // No picture of this test may reach the next one.
        EXPECT_TRUE(waitForClient());
        corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
        corvane::CommonConfigManager::getInstance()->setMediaRootUrl(m_previousMediaRoot);
        corvane::CommonConfigManager::getInstance()->setBakMediaRootUrl(m_previousBakMediaRoot);
        eng::TextureCache::getInstance()->removeAllTextures();
        // The pointer is still null if SetUp ended before creating the actions. The two are
        // created together, so one check covers both.
        if (m_finished != nullptr) {
            m_finished->release();
            m_failed->release();
        }
        ServerFixture::TearDown();
    }

    // The server settings as the download screen stores them; "" leaves the
    // flag out.
    static void setBakFlag(const std::string& flag)
    {
        eng::Dictionary* settings = eng::Dictionary::create();
        if (!flag.empty()) {
            settings->setObject(eng::String::create(flag), "media_server_bak_flag");
        }
        corvane::CommonSettingManager::getInstance()->setDictionary(settings);
    }

    // The sprite is returned without a reference of its own: the caller must retain it to use it
    // after a frame has run.
    VelkarisSprite* makeSprite(const std::string& path, const std::string& fileName)
    {
        VelkarisSprite* sprite = VelkarisSprite::create();
        if (sprite != nullptr) {
            sprite->setPath(path);
            sprite->setFileName(fileName);
            sprite->setOnLoadFinishedCallBack(m_finished);
            sprite->setOnLoadFailedCallBack(m_failed);
        }
        return sprite;
    }

    std::size_t requestsFor(const std::string& path) { return server().getRecords(path).size(); }

    std::string m_previousMediaRoot;
    std::string m_previousBakMediaRoot;
    eng::CallFunc* m_finished = nullptr;
    eng::CallFunc* m_failed = nullptr;
    int m_finishedRuns = 0;
    int m_failedRuns = 0;
};

TEST_F(VelkarisSpriteTest, ImageUrlJoinsTheActiveMediaRootPathAndFileName)
{
    VelkarisSprite* sprite = makeSprite("box/", "normal_40.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getImageUrl(), rootUrl() + "media/ios_velka/box/normal_40.png");
    sprite->setPath("");
    EXPECT_EQ(sprite->getImageUrl(), rootUrl() + "media/ios_velka/normal_40.png");

    // Only exactly "1" switches to the backup root, and at once for every sprite.
    sprite->setPath("box/");
    // One sprite serves for all four flags, which shows that the URL is worked out anew on each
    // call. "1 " with a trailing space must stay on the main root, which rules out comparing just
    // the first character or reading the flag as a number.
    for (const std::string flag : {"0", "", "1 ", "1"}) {
        setBakFlag(flag);
        const std::string root = flag == "1" ? "static/img/" : "media/ios_velka/";
        EXPECT_EQ(sprite->getImageUrl(), rootUrl() + root + "box/normal_40.png") << "flag '" << flag << "'";
    }
}

TEST_F(VelkarisSpriteTest, FetchedPictureIsCachedUnderItsKeyAndShownAtOnceTheNextTime)
{
    for (const std::string flag : {"0", "1"}) {
        const std::string root = flag == "1" ? "static/img/" : "media/ios_velka/";
        const std::string served = root + "box/normal_40.png";
        setBakFlag(flag);
        VelkarisSprite* first = makeSprite("box/", "normal_40.png");
        ASSERT_NE(first, nullptr);
        first->retain();
        first->load();
        // Waiting for either callback ends the wait on a failure too; the next check then tells
        // which of them ran.
        ASSERT_TRUE(pumpUntil([this] { return m_finishedRuns + m_failedRuns > 0; }));
        EXPECT_EQ(m_finishedRuns, 1);
        const std::string key = corvane::FileUtils::getTexutureKeyWithUrl(first->getImageUrl());
        ASSERT_NE(eng::TextureCache::getInstance()->getTextureForKey(key), nullptr);
        EXPECT_EQ(first->getTexture(), eng::TextureCache::getInstance()->getTextureForKey(key));
        EXPECT_EQ(requestsFor(served), 1u);

        VelkarisSprite* second = makeSprite("box/", "normal_40.png");
        ASSERT_NE(second, nullptr);
        second->load();
        // No frame has run since load(), so with a cached texture the callback comes from within
        // the call. The count is 2 because the first sprite's run is still in it.
        EXPECT_EQ(m_finishedRuns, 2);
        // Compared before the frames below, as the second sprite is not retained and goes with the
        // first of them.
        EXPECT_EQ(second->getTexture(), first->getTexture());
        pumpFrames(5);
        // Still the first sprite's single request: the second was served from the cache.
        EXPECT_EQ(requestsFor(served), 1u);
        EXPECT_EQ(m_failedRuns, 0);
        first->release();
        // The next pass has to fetch from the other root and count from zero, so the cache and the
        // counter are cleared.
        eng::TextureCache::getInstance()->removeAllTextures();
        m_finishedRuns = 0;
    }
}

TEST_F(VelkarisSpriteTest, SpriteGoneBeforeItsPictureArrivesHearsNothing)
{
    const std::string served = "media/ios_velka/box/silver_80.png";
    // The answer is held back so that the sprite is certain to be gone before the picture arrives.
    hold(served);
    VelkarisSprite* sprite = makeSprite("box/", "silver_80.png");
    ASSERT_NE(sprite, nullptr);
    sprite->load();
    // The autorelease pool takes the sprite with the first frame.
    ASSERT_TRUE(pumpUntil([this, &served] { return requestsFor(served) == 1; }));
    release(served);
    // The condition never holds, so frames run for the whole time limit and a late callback has
    // the chance to show itself.
    pumpUntil([] { return false; }, 1.0);
    EXPECT_EQ(m_finishedRuns, 0);
    EXPECT_EQ(m_failedRuns, 0);
}

TEST_F(VelkarisSpriteTest, AnEmptyFileNameReportsAFailureOnTheNextFrame)
{
    VelkarisSprite* sprite = makeSprite("box/", "");
    ASSERT_NE(sprite, nullptr);
    // The failure is reported a frame later, by which time an unretained sprite would be gone.
    sprite->retain();
    sprite->load();
    EXPECT_EQ(m_failedRuns, 0);
    pumpFrames(1);
    EXPECT_EQ(m_failedRuns, 1);
    // More frames must not repeat the report.
    pumpFrames(3);
    EXPECT_EQ(m_failedRuns, 1);
    EXPECT_EQ(m_finishedRuns, 0);
    // An empty file name sends no request at all, even though the path "box/" is set.
    EXPECT_TRUE(server().getRecords().empty());
    sprite->release();
}

} // namespace
