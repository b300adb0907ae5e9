/*
 * Checks the two nodes that show a remote picture, one a sprite and one driving an image view. A
 * load looks in the texture cache under a key made from the URL, fetches on a miss, stores the
 * picture and then runs either the finished or the failed action. The typed tests run the same
 * steps for both nodes through small adapter structs, against a local server whose request records
 * show what was really fetched. Further tests cover the sprite's scale and its collision list.
 */
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/ui/CommonBaseSprite.h"
#include "common/ui/CommonBaseSpriteDelegate.h"
#include "common/ui/CommonImageViewProxy.h"
#include "common/util/FileUtils.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/String.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/scheduling/Scheduler.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/http/HttpRequest.h"
#include "platform/ui/ImageView.h"
#include "support/GameServerData.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using corvane::CommonBaseSprite;
using corvane::CommonImageViewProxy;

// The two remote image nodes, seen the same way by the tests.
struct SpriteKind {
    using Node = CommonBaseSprite;
    // The tag a request must carry for its completion to be accepted; it also ends the request's
    // log line.
    static constexpr const char* kTag = "commonbasesprite";
    static constexpr const char* kLogName = "CommonBaseSprite";
    static Node* make() { return CommonBaseSprite::create(); }
    static eng::Texture2D* shown(Node* node) { return node->getTexture(); }
    // The sprite takes the texture itself and ignores the key; the image view does the reverse.
    // Passing both lets one call serve either kind.
    static void showPlaceholder(Node* node, eng::Texture2D* texture, const std::string&) { node->setTexture(texture); }
};

// Adapts the proxy, whose picture belongs to the image view it drives, to the same calls as the
// sprite.
struct ProxyKind {
    using Node = CommonImageViewProxy;
    static constexpr const char* kTag = "commonimageproxy";
    static constexpr const char* kLogName = "CommonImageViewProxy";
    static Node* make()
    {
        ui::ImageView* view = ui::ImageView::create();
        CommonImageViewProxy* proxy = CommonImageViewProxy::create(view);
        // The view would live in the screen's layout; here the proxy keeps it.
        proxy->addChild(view);
        return proxy;
    }
    static eng::Texture2D* shown(Node* node) { return node->getImageView()->getTexture(); }
    static void showPlaceholder(Node* node, eng::Texture2D*, const std::string& key)
    {
        node->getImageView()->loadTexture(key);
    }
};

// A placeholder picture that no fetch can give, cached under "-space.png".
eng::Texture2D* placeholder()
{
    // The bytes are put in the cache directly, so the .invalid host, a name reserved never to
    // resolve, is not contacted.
    std::vector<unsigned char> png = gameServerMediaFile("debug/Title2/space.png");
    return corvane::FileUtils::setImageCache("http://placeholder.invalid/space.png", png.data(),
                                             static_cast<long>(png.size()));
}

// Holds the setup shared by both kinds: media roots, kept nodes and two counting actions. Counters
// add up over a whole test, so tests with several loads compare against running totals.
template <typename Kind>
class RemoteImageTest : public ServerFixture {
protected:
    using Node = typename Kind::Node;

    void SetUp() override
    {
        ServerFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be noticed
        // here before the server is used.
        if (HasFatalFailure()) {
            return;
        }
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        // The two roots lead to different folders on the same server, so its records tell which
        // one was asked.
        config->setMediaRootUrl(server().getMediaRootUrl() + "ios_velka/");
        config->setBakMediaRootUrl(rootUrl() + "static/img/");
        // With no settings the backup flag is empty, and the main root is used.
        corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
        m_finished = eng::CallFunc::create([this] { ++m_finishedCount; });
        m_failed = eng::CallFunc::create([this] { ++m_failedCount; });
        // The actions are kept by the test, because the pool may be cleared while loads are still
        // running.
        m_finished->retain();
        m_failed->retain();
    }

    void TearDown() override
    {
        // Waits for open requests before the nodes are released, so no completion is still on its
        // way to them.
        EXPECT_TRUE(waitForClient());
        for (Node* node : m_nodes) {
            node->release();
        }
        // Null if SetUp stopped early. Both actions are made together, so one check is enough.
        if (m_finished != nullptr) {
            m_finished->release();
            m_failed->release();
        }
        corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
        // Both kinds load the same files; a picture left in the cache would let the next test pass
        // without a fetch.
        eng::TextureCache::getInstance()->removeAllTextures();
        ServerFixture::TearDown();
    }

    // A node kept by the test, with both counting actions, ready to load.
    Node* make(const std::string& path, const std::string& fileName)
    {
        Node* node = Kind::make();
        // The test's own reference, given back in TearDown, keeps the node through the frames
        // pumped while it waits.
        node->retain();
        m_nodes.push_back(node);
        node->setPath(path);
        node->setFileName(fileName);
        node->setOnLoadFinishedCallBack(m_finished);
        node->setOnLoadFailedCallBack(m_failed);
        return node;
    }

    bool settle(int loads) const
    {
        // Counts both outcomes, so a load that ends the wrong way finishes the wait and fails in
        // the caller's checks instead of running into the time limit.
        return pumpUntil([this, loads] { return m_finishedCount + m_failedCount >= loads; });
    }

    std::string mediaUrl(const std::string& file) { return server().getMediaRootUrl() + "ios_velka/" + file; }

    std::vector<Node*> m_nodes;
    eng::CallFunc* m_finished = nullptr;
    eng::CallFunc* m_failed = nullptr;
    int m_finishedCount = 0;
    int m_failedCount = 0;
};

using RemoteImageKinds = ::testing::Types<SpriteKind, ProxyKind>;
// Each TYPED_TEST below is built once per kind. The fixture is then a dependent base, so its
// members have to be reached through this->.
TYPED_TEST_SUITE(RemoteImageTest, RemoteImageKinds);

TYPED_TEST(RemoteImageTest, FetchedPictureIsCachedThenShownWithoutAFetch)
{
    auto* first = this->make("box/", "beast_80.png");
    first->load();
    // With a fetch to make, the action must wait for the answer and not run inside load.
    EXPECT_EQ(this->m_finishedCount, 0);
    ASSERT_TRUE(this->settle(1));
    EXPECT_EQ(this->m_finishedCount, 1);
    EXPECT_EQ(this->m_failedCount, 0);
    // The key is the URL without its host, with slashes turned into dashes:
    // /media/ios_velka/box/beast_80.png gives -media-ios_velka-box-beast_80.png.
    eng::Texture2D* cached = eng::TextureCache::getInstance()->getTextureForKey("-media-ios_velka-box-beast_80.png");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(TypeParam::shown(first), cached);
    EXPECT_EQ(cached->getPixelsWide(), 80);
    // The count goes back to 0 once the answer has been handled.
    EXPECT_EQ(first->getFetchCount(), 0u);

    auto* second = this->make("box/", "beast_80.png");
    second->load();
    // A cache hit runs the finished action inside load.
    EXPECT_EQ(this->m_finishedCount, 2);
    EXPECT_EQ(TypeParam::shown(second), cached);
    EXPECT_EQ(second->getFetchCount(), 0u);
    const std::vector<gameserver::RequestRecord> records = this->server().getRecords();
    // One request for two loads: the second picture came from the cache.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getMethod(), "GET");
    EXPECT_EQ(records[0].getHeader("Content-Type"), "image/png");
    EXPECT_TRUE(eng::Log::getInstance()->contains("Http Request Url: " + this->mediaUrl("box/beast_80.png")
                                                  + " status code: 200 tag: " + TypeParam::kTag));
}

TYPED_TEST(RemoteImageTest, LoadsBeforeEitherEndsEachFetch)
{
    auto* first = this->make("box/", "dragon_40.png");
    auto* second = this->make("box/", "dragon_40.png");
    first->load();
    // The first answer has not been handled yet, so the cache is still empty and this load sends a
    // request of its own.
    second->load();
    ASSERT_TRUE(this->settle(2));
    EXPECT_EQ(this->m_finishedCount, 2);
    EXPECT_EQ(this->server().getRecords("media/ios_velka/box/dragon_40.png").size(), 2u);
    EXPECT_NE(TypeParam::shown(first), nullptr);
    // Two answers for one key still leave both nodes on the same texture.
    EXPECT_EQ(TypeParam::shown(first), TypeParam::shown(second));
}

TYPED_TEST(RemoteImageTest, FailedFetchRunsOnlyTheFailedActionAndCachesNothing)
{
    // The rows fail in different ways: an error status, a dropped connection, a body that is no
    // picture, and an empty body. Rows without a fault rely on the requested file itself.
    const struct {
        const char* what;
        const char* path;
        const char* file;
        gameserver::Fault fault;
    } cases[] = {
        {"missing", "box/", "missing.png", gameserver::Fault()},
        {"maintenance", "box/", "silver_40.png", gameserver::Fault::status(503)},
        {"no answer", "box/", "silver_40.png", gameserver::Fault::closeConnection()},
        {"page instead of picture", "box/", "silver_40.png", gameserver::Fault::notJson()},
        {"empty body", "test/", "empty.bin", gameserver::Fault()},
    };
    eng::Texture2D* before = placeholder();
    ASSERT_NE(before, nullptr);
    // Taken after the placeholder was cached, so the list already holds its key and any further
    // one stands out.
    const std::vector<std::string> keys = eng::TextureCache::getInstance()->getKeys();
    int loads = 0;
    for (const auto& c : cases) {
        const std::string served = std::string("media/ios_velka/") + c.path + c.file;
        this->server().clearFaults();
        // Three rows ask for the same file, so faults and records from the row before would blur
        // this one's result.
        this->server().clearRecords();
        if (c.fault.getKind() != gameserver::Fault::FAULT_NONE) {
            this->server().setFault(served, c.fault);
        }
        auto* node = this->make(c.path, c.file);
        TypeParam::showPlaceholder(node, before, "-space.png");
        ASSERT_EQ(TypeParam::shown(node), before) << c.what;
        node->load();
        ++loads;
        ASSERT_TRUE(this->settle(loads)) << c.what;
        // The fixture's counters run on through the loop: after the third row 3 failures are
        // expected, not 1.
        EXPECT_EQ(this->m_failedCount, loads) << c.what;
        EXPECT_EQ(this->m_finishedCount, 0) << c.what;
        // A failed load must leave the picture that was shown before, not clear it.
        EXPECT_EQ(TypeParam::shown(node), before) << c.what;
        EXPECT_EQ(eng::TextureCache::getInstance()->getKeys(), keys) << c.what;
        EXPECT_EQ(this->server().getRecords(served).size(), 1u) << c.what << ": no retry";
    }
}

TYPED_TEST(RemoteImageTest, CompletionWithAnotherTagIsAFailure)
{
    std::vector<unsigned char> png = gameServerMediaFile("box/normal_40.png");
    auto* node = this->make("box/", "normal_40.png");
    // Made with new, so the test owns one reference and gives it up with release() below. The
    // completion is called by hand, and no request is sent.
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setUrl(this->mediaUrl("box/normal_40.png"));
    // Picture and status are good in these three calls, so only the tag can make them fail.
    // "commonimage" is the start of the proxy's tag, which shows that a partial match is not
    // enough.
    for (const char* tag : {"0", "", "commonimage"}) {
        request->setTag(tag);
        node->onHttpBinaryRequestCompleted(request, nullptr, 200, true, png.data(), static_cast<long>(png.size()));
    }
    // Now the tag is right, but the call passes false and no data.
    request->setTag(TypeParam::kTag);
    node->onHttpBinaryRequestCompleted(request, nullptr, 200, false, nullptr, 0);
    request->release();
    // Three calls with a foreign tag and one without success.
    EXPECT_EQ(this->m_failedCount, 4);
    EXPECT_EQ(this->m_finishedCount, 0);
    EXPECT_EQ(corvane::FileUtils::getImageCache(this->mediaUrl("box/normal_40.png")), nullptr);
}

TYPED_TEST(RemoteImageTest, BackupRootGivesTheUrlAndTheKey)
{
    eng::Dictionary* settings = eng::Dictionary::create();
    // The flag is the text "1", the form the settings dictionary holds.
    settings->setObject(eng::String::create("1"), "media_server_bak_flag");
    corvane::CommonSettingManager::getInstance()->setDictionary(settings);

    auto* node = this->make("box/", "daemon_80.png");
    // The URL is root, path and file name joined as they are, so the root and the path must bring
    // their own slashes.
    EXPECT_EQ(node->getImageUrl(), this->rootUrl() + "static/img/box/daemon_80.png");
    node->load();
    ASSERT_TRUE(this->settle(1));
    EXPECT_EQ(this->m_finishedCount, 1);
    EXPECT_EQ(this->server().getRecords("static/img/box/daemon_80.png").size(), 1u);
    EXPECT_TRUE(this->server().getRecords("media/ios_velka/box/daemon_80.png").empty());
    EXPECT_NE(eng::TextureCache::getInstance()->getTextureForKey("-static-img-box-daemon_80.png"), nullptr);
    // The key follows the URL that was used, so a picture from the backup root is not found under
    // the main one.
    EXPECT_EQ(corvane::FileUtils::getImageCache(this->mediaUrl("box/daemon_80.png")), nullptr);
}

// A screen that counts its loads must hear of one with nothing to fetch:
// the failed action, once per load, on a later frame and never inside load
// (nor in the frame that asked for it), and nothing once the node is gone.
TYPED_TEST(RemoteImageTest, AnEmptyFileNameFailsOnALaterFrameWithoutAFetch)
{
    auto* node = this->make("box/", "");
    node->load();
    EXPECT_EQ(this->m_failedCount, 0) << "inside load";
    // A failure that is still to be reported counts as a running fetch.
    EXPECT_EQ(node->getFetchCount(), 1u);
    this->pumpFrames(1);
    EXPECT_EQ(this->m_failedCount, 1);
    EXPECT_EQ(node->getFetchCount(), 0u);

    // Asked twice from inside a frame.
    int target = 0;
    // An interval and repeat of 0 run the callback once, in the next frame. The node is captured
    // as a bare pointer, which holds because the test keeps it until TearDown.
    eng::Director::getInstance()->getScheduler()->schedule(
        [node](float) {
            node->load();
            node->load();
        },
        &target, 0.0f, 0, 0.0f, false, "load");
    this->pumpFrames(1);
    EXPECT_EQ(this->m_failedCount, 1) << "in the frame that asked";
    this->pumpFrames(1);
    // One from before plus one for each of the two calls; they are not merged.
    EXPECT_EQ(this->m_failedCount, 3);
    // Several idle frames show that no failure is reported twice.
    this->pumpFrames(5);
    EXPECT_EQ(this->m_failedCount, 3);
    EXPECT_EQ(this->m_finishedCount, 0);
    EXPECT_TRUE(eng::Log::getInstance()->contains(std::string(TypeParam::kLogName) + " load has no file name"));

    // Not made with make(), which would keep the node alive until TearDown.
    auto* gone = TypeParam::make();
    gone->retain();
    gone->setOnLoadFailedCallBack(this->m_failed);
    gone->load();
    eng::AutoreleasePool::getInstance()->clear();
    // The pool's reference is already gone, so this drops the last one while the failure is
    // pending. A load that kept its node alive would still report it.
    gone->release();
    this->pumpFrames(3);
    EXPECT_EQ(this->m_failedCount, 3);
    EXPECT_TRUE(this->server().getRecords().empty());
}

TYPED_TEST(RemoteImageTest, DestroyedMidFetchHearsNothingMore)
{
    // The server holds its answer back, so the fetch is certain to be open when the node goes
    // away.
    this->hold("media/ios_velka/box/normal_80.png");
    auto* node = TypeParam::make();
    node->retain();
    node->setPath("box/");
    node->setFileName("normal_80.png");
    node->setOnLoadFinishedCallBack(this->m_finished);
    node->setOnLoadFailedCallBack(this->m_failed);
    node->load();
    EXPECT_EQ(node->getFetchCount(), 1u);
    eng::AutoreleasePool::getInstance()->clear();
    // Destroys the node, as the pool was cleared just before.
    node->release();

    this->release("media/ios_velka/box/normal_80.png");
    // The answer has to arrive before the counters are read, or zero would only mean that it was
    // too early.
    ASSERT_TRUE(this->waitForClient());
    EXPECT_EQ(this->server().getRecords("media/ios_velka/box/normal_80.png").size(), 1u);
    EXPECT_EQ(this->m_finishedCount + this->m_failedCount, 0);
    // The request was answered, but with the node gone the picture is not stored either.
    EXPECT_EQ(corvane::FileUtils::getImageCache(this->mediaUrl("box/normal_80.png")), nullptr);
}

TEST(CommonBaseSpriteTest, CachedPictureReplacesThePlaceholderAtTheSpriteScale)
{
    // No server runs in this test. The root must match the URL used for the cache entry below, or
    // the load would miss it and try to fetch.
    corvane::CommonConfigManager::getInstance()->setMediaRootUrl("http://media.invalid/ios_velka/");
    corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
    std::vector<unsigned char> png = gameServerMediaFile("box/beast_80.png");
    eng::Texture2D* picture = corvane::FileUtils::setImageCache("http://media.invalid/ios_velka/box/beast_80.png",
                                                                png.data(), static_cast<long>(png.size()));
    ASSERT_NE(picture, nullptr);
    CommonBaseSprite* sprite = CommonBaseSprite::create();
    sprite->setTexture(placeholder());
    sprite->setScale(0.25f);
    // The placeholder's own width is 4 and does not include the scale, so the 80 expected later
    // can only come from the new picture.
    ASSERT_EQ(sprite->getContentSize().width, 4.0f);
    sprite->setPath("box/");
    sprite->setFileName("beast_80.png");
    sprite->load();
    EXPECT_EQ(sprite->getTexture(), picture);
    EXPECT_EQ(sprite->getTextureKey(), "-ios_velka-box-beast_80.png");
    // Drawn at the texture's size times the scale the caller chose.
    EXPECT_EQ(sprite->getContentSize().width, 80.0f);
    EXPECT_EQ(sprite->getContentSize().height, 80.0f);
    // The scale stays as set, so the 80-unit picture is drawn 20 units wide.
    EXPECT_EQ(sprite->getScale(), 0.25f);
    eng::AutoreleasePool::getInstance()->clear();
    eng::TextureCache::getInstance()->removeAllTextures();
}

// Records what the sprite reports: one entry per overlapping sprite, and one list of tags for each
// finished check.
class RecordingCollisions : public corvane::CommonBaseSpriteDelegate {
public:
    void onSpriteCollisionEnter(int tag, int ownerTag) override { entered.emplace_back(tag, ownerTag); }
    void onSpriteCollisionEnded(std::vector<int> tags, int ownerTag) override
    {
        ended.push_back(tags);
        endedOwner = ownerTag;
    }
    std::vector<std::pair<int, int>> entered;
    std::vector<std::vector<int>> ended;
    int endedOwner = -1;
};

// Makes a 10 x 10 sprite at the given x, so overlap with the owner depends on x alone.
eng::Sprite* square(int tag, float x)
{
    eng::Sprite* sprite = eng::Sprite::create();
    sprite->setContentSize(eng::Size(10.0f, 10.0f));
    sprite->setPosition(x, 0.0f);
    sprite->setTag(tag);
    return sprite;
}

TEST(CommonBaseSpriteTest, CollisionListRemovesTheFirstWithTheTag)
{
    CommonBaseSprite* owner = CommonBaseSprite::create();
    owner->setTag(100);
    owner->setContentSize(eng::Size(10.0f, 10.0f));
    RecordingCollisions delegate;
    owner->setDelegate(&delegate);
    eng::Sprite* a = square(1, 0.0f);
    eng::Sprite* b = square(2, 5.0f);
    // Shares tag 2 with the sprite before it but stands 500 away, so it does not collide and only
    // the order tells which of the two is removed first.
    eng::Sprite* c = square(2, 500.0f);
    eng::Sprite* d = square(3, 3.0f);
    for (eng::Sprite* sprite : {a, b, c, d}) {
        owner->addFromSprite(sprite);
    }
    // The test runs only when asked.
    owner->runUpdate();
    // runUpdate() by itself reports nothing; the check happens in updateCust().
    EXPECT_TRUE(delegate.entered.empty());

    owner->updateCust(0.0f);
    // The owner covers 10 units from the same origin, so offsets 0, 5 and 3 overlap while 500 does
    // not. Hits come in the order the sprites were added.
    EXPECT_EQ(delegate.entered, (std::vector<std::pair<int, int>>{{1, 100}, {2, 100}, {3, 100}}));
    ASSERT_EQ(delegate.ended.size(), 1u);
    // The closing call carries the tags of this check's hits, and it comes once, not per sprite.
    EXPECT_EQ(delegate.ended[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(delegate.endedOwner, 100);

    // An unknown tag leaves the list as it is.
    owner->removeFromSprite(9);
    EXPECT_EQ(owner->getCollisionSprites(), (std::vector<eng::Sprite*>{a, b, c, d}));
    owner->removeFromSprite(2);
    // Only the first sprite with tag 2 goes; the second one with that tag stays, and the order is
    // kept.
    EXPECT_EQ(owner->getCollisionSprites(), (std::vector<eng::Sprite*>{a, c, d}));
    owner->stopUpdate();
    // Cleared while the delegate, a local the owner was given by address, still exists.
    eng::AutoreleasePool::getInstance()->clear();
}

} // namespace
