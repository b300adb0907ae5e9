/*
 * Sends the debug requests and the batch download to the local game server and checks both ends:
 * what the server recorded and what the client handed to its delegate or counted. Single requests
 * report to a recorder that the test waits on before it reads anything. The download manager is a
 * singleton whose count outlives a test, so its fixture releases it before and after each one.
 * Server faults and replaced settings steer the less usual cases.
 */
#include "DebugServerFixture.h"
#include "DebugStage.h"

#include "support/RecordingDelegate.h"

#include "common/http/CommonHttpBinaryDelegate.h"
#include "common/store/CommonConfigManager.h"
#include "common/util/ImageUtils.h"
#include "debug/DebugDownloadManager.h"
#include "debug/DebugSprite.h"
#include "debug/HttpImageDebugInfo.h"
#include "debug/HttpJsonDebugAppli.h"
#include "debug/HttpJsonDebugAppliGet.h"
#include "debug/HttpJsonDebugInfo.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/http/HttpRequest.h"
#include "platform/settings/Settings.h"
#include "tools/gameserver/Fault.h"

#include <picojson.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkaris::DebugDownloadManager;

// One answer as the delegate saw it. The defaults stand for no answer: -1 is no HTTP status, and a
// size of 0x0 means that the bytes gave no sprite.
struct Picture {
    std::string url;
    std::vector<std::string> headers;
    int status = -1;
    bool succeeded = false;
    int width = 0;
    int height = 0;
};

// Turns each completion into a Picture, so that a test can examine it after the callback has
// returned.
class PictureRecorder : public corvane::CommonHttpBinaryDelegate {
public:
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse*, int statusCode, bool succeeded,
                                      unsigned char* bytes, long length) override
    {
        Picture picture;
        picture.url = request != nullptr ? request->getUrl() : std::string();
        picture.headers = request != nullptr ? request->getHeaders() : std::vector<std::string>();
        picture.status = statusCode;
        picture.succeeded = succeeded;
        // The bytes are decoded whatever the status was; when no sprite comes of them, width and
        // height stay 0.
        if (eng::Sprite* sprite = corvane::ImageUtils::parseBinaryToSprite(bytes, length)) {
            picture.width = static_cast<int>(sprite->getContentSize().width);
            picture.height = static_cast<int>(sprite->getContentSize().height);
        }
        calls.push_back(picture);
    }

    std::vector<Picture> calls;
};

class DebugRequestsTest : public DebugServerFixture {
protected:
    // Sends one picture request and blocks until its answer is recorded. Width and height are text
    // and go into the file name as given, so "150" and "60" ask for 150x60.png.
    Picture fetchPicture(const std::string& width, const std::string& height)
    {
        // Emptied first, so that the wait cannot be met by an earlier answer and back() belongs to
        // this request.
        m_pictures.calls.clear();
        velkaris::HttpImageDebugInfo* request = velkaris::HttpImageDebugInfo::create();
        EXPECT_NE(request, nullptr);
        request->setWidth(width);
        request->setHeight(height);
        request->setDelegate(&m_pictures);
        request->execute("", "tagtest101");
        EXPECT_TRUE(waitForCalls(m_pictures));
        // A failed EXPECT does not leave the function, so a wait that timed out arrives here with
        // no calls, and back() on an empty vector would be undefined.
        return m_pictures.calls.empty() ? Picture() : m_pictures.calls.back();
    }

    // A member and not a local of fetchPicture, so the delegate still exists if an answer comes
    // after the wait has given up.
    PictureRecorder m_pictures;
};

TEST_F(DebugRequestsTest, ThePlaceholderPictureHasTheSizeAskedForFromTheServiceOfTheSettings)
{
    const Picture picture = fetchPicture("150", "60");
    EXPECT_EQ(picture.url, rootUrl() + "debug/placeholder/150x60.png");
    EXPECT_EQ(picture.headers, std::vector<std::string>{"Content-Type: image/png"});
    EXPECT_TRUE(picture.succeeded);
    EXPECT_EQ(picture.width, 150);
    EXPECT_EQ(picture.height, 60);

    // Empty sizes are not replaced by defaults: the name shrinks to x.png, which the server
    // answers with 404.
    const Picture unsized = fetchPicture("", "");
    EXPECT_EQ(unsized.url, rootUrl() + "debug/placeholder/x.png");
    EXPECT_FALSE(unsized.succeeded);
    EXPECT_EQ(unsized.status, 404);

    // The service is a setting; without the key it lies below the game server root.
    settings::Settings* appSettings = settings::Settings::getInstance();
    // Read before the settings are loaded anew; the last line of the test compares it with the
    // default root.
    const std::string saved = appSettings->getDebugPlaceholderImageRoot();
    std::string error;
    picojson::object device;
    for (const auto& entry : appSettings->getDevice()) {
        device[entry.first] = picojson::value(entry.second);
    }
    // Repeats the current values, so that the placeholder root is the one setting meant to change.
    // The texts are pasted in unescaped and must hold no quotes or backslashes; the device map
    // goes through picojson, which escapes it.
    std::string text = "{\"game_server_root\":\"" + rootUrl() + "\",\"media_host_root\":\"" + rootUrl() +
                       "media/\",\"signing_salt\":\"" + appSettings->getSigningSalt() + "\",\"recording_key\":\"" +
                       appSettings->getRecordingKey() + "\",\"recording_secret\":\"" +
                       appSettings->getRecordingSecret() + "\",\"device\":" + picojson::value(device).serialize() +
                       ",\"debug_placeholder_image_root\":\"" +
                       rootUrl() + "debug/placeholder/other/\"}";
    ASSERT_TRUE(appSettings->loadFromText(text, &error)) << error;
    // The request is created after the load, so its URL shows that the root is taken from the
    // settings now in force: other/ plus 2x3.png.
    EXPECT_EQ(fetchPicture("2", "3").url, rootUrl() + "debug/placeholder/other/2x3.png");
    EXPECT_EQ(saved, rootUrl() + "debug/placeholder/");
}

TEST_F(DebugRequestsTest, TheJsonRequestsCarryTheHeadersOfTheirTransport)
{
    RecordingDelegate recorder;
    velkaris::HttpJsonDebugAppliGet* get = velkaris::HttpJsonDebugAppliGet::create();
    ASSERT_NE(get, nullptr);
    get->setDelegate(&recorder);
    get->execute("", "", "tagappliget");
    velkaris::HttpJsonDebugInfo* info = velkaris::HttpJsonDebugInfo::create();
    ASSERT_NE(info, nullptr);
    info->setDelegate(&recorder);
    info->execute("k1", "{\"a\":\"b\"}", "taginfo");
    // Both requests report to the same recorder, so the wait is for two calls; their order does
    // not matter, as each is looked up by path below.
    ASSERT_TRUE(waitForCalls(recorder, 2));

    const std::vector<gameserver::RequestRecord> got = server().getRecords("kanvo_debug/appliget");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].getField("json_data"), "{}") << "an empty JSON goes as {}";
    // An empty key is left out of the request altogether, whereas an empty JSON text is still sent
    // as an object.
    EXPECT_FALSE(got[0].hasField("key"));
    EXPECT_FALSE(got[0].hasHeader("Uiid")) << "the library's two lines only";
    EXPECT_TRUE(got[0].hasHeader("User-Agent"));
    const std::vector<gameserver::RequestRecord> tested = server().getRecords("debug/json_test");
    ASSERT_EQ(tested.size(), 1u);
    EXPECT_EQ(tested[0].getField("key"), "k1");
    EXPECT_EQ(tested[0].getField("json_data"), "{\"a\":\"b\"}");
    // Checked on the completions, since these hold the header lines the request itself set; what
    // the server records may include more.
    for (const Completion& call : recorder.calls) {
        EXPECT_TRUE(call.succeeded) << call.url;
        EXPECT_EQ(call.headers.size(), 2u) << call.url;
    }
}

// Surrounds each test with a release of the manager, which puts the count of outstanding pictures
// back to 10.
class DebugDownloadsTest : public DebugServerFixture {
protected:
    void SetUp() override
    {
        DebugServerFixture::SetUp();
        DebugDownloadManager::getInstance()->release();
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            // Running transfers must end before the release: an answer arriving later would lower
            // the fresh count of the next test.
            EXPECT_TRUE(waitForClient());
            DebugDownloadManager::getInstance()->release();
        }
        // Comes last because the wait above still needs the client and server of the base fixture.
        DebugServerFixture::TearDown();
    }

    // The ten file names in the order the manager requests them: c = 10 gives 980×780.png and c =
    // 1 gives 998×798.png. The two escaped bytes are the multiplication sign in UTF-8, not the
    // letter x.
    static std::vector<std::string> names()
    {
        std::vector<std::string> result;
        for (int c = 10; c >= 1; --c) {
            result.push_back(std::to_string(1000 - 2 * c) + "\xc3\x97" + std::to_string(800 - 2 * c) + ".png");
        }
        return result;
    }
};

TEST_F(DebugDownloadsTest, TenPicturesComeFromTheMediaRootAndAreCountedDown)
{
    DebugDownloadManager* manager = DebugDownloadManager::getInstance();
    EXPECT_EQ(manager->getMaxDownloadCnt(), 10);
    EXPECT_EQ(manager->getRestDownloadCnt(), 10);
    // The trace is compared as a complete list further down, so requests traced earlier have to
    // go.
    eng::Trace::getInstance()->clear();
    ASSERT_TRUE(manager->init());
    ASSERT_TRUE(pumpUntil([manager] { return manager->getRestDownloadCnt() == 0; }));
    std::vector<std::string> fetched;
    for (const gameserver::RequestRecord& record : server().getRecords()) {
        fetched.push_back(record.getPath());
    }
    std::vector<std::string> expected;
    for (const std::string& name : names()) {
        expected.push_back("media/ios_velka/" + name);
        EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "/" + name)) << name;
    }
    // The transfers overlap, so the stand-in may take them in any order;
    // the client answers them in the order sent.
    std::vector<std::string> answered;
    for (const std::string& line : eng::Trace::getInstance()->getTexts("request")) {
        // Cuts the line at its second space and so keeps method and path, such as "GET
        // /media/ios_velka/980×780.png".
        answered.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    }
    std::sort(fetched.begin(), fetched.end());
    // The copy is taken before the loop below puts "GET /" in front of the expected paths, because
    // the server's records hold bare paths.
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(fetched, sorted) << "the multiplication sign in every name";
    for (std::string& path : expected) {
        path = "GET /" + path;
    }
    EXPECT_EQ(answered, expected) << "980×780.png first";
    manager->release();
    EXPECT_EQ(manager->getRestDownloadCnt(), 10);
}

TEST_F(DebugDownloadsTest, AFailedDownloadIsNeverDoneAndASecondInitCountsPastZero)
{
    // Index 5 is c = 5, so 990×790.png is the one picture that fails.
    server().setFault("media/ios_velka/" + names()[5], gameserver::Fault::status(500));
    DebugDownloadManager* manager = DebugDownloadManager::getInstance();
    ASSERT_TRUE(manager->init());
    ASSERT_TRUE(waitForClient());
    pumpFrames(2);
    // Nine successes bring 10 down to 1. A failure is not counted, so waiting for 0 would never
    // end here; that is why the test waits for the client instead.
    EXPECT_EQ(manager->getRestDownloadCnt(), 1);
    EXPECT_EQ(server().getRecords("media/ios_velka/" + names()[5]).size(), 3u) << "sent again twice";

    server().clearFaults();
    manager->release();
    ASSERT_TRUE(manager->init());
    ASSERT_TRUE(manager->init());
    // Two inits without a release between them start 20 downloads against one count of 10, and 10
    // - 20 is -10. The count passes 0 on the way, so 0 would not show that both batches are done.
    ASSERT_TRUE(pumpUntil([manager] { return manager->getRestDownloadCnt() == -10; }));
}

// The image URL is the media root plus the file name; the "p/" that was set does not appear in it.
TEST_F(DebugDownloadsTest, TheDebugSpriteLeavesItsPathOut)
{
    velkaris::DebugSprite* sprite = velkaris::DebugSprite::create();
    ASSERT_NE(sprite, nullptr);
    sprite->setPath("p/");
    sprite->setFileName("f.png");
    EXPECT_EQ(sprite->getImageUrl(), corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() + "f.png");
}

} // namespace
