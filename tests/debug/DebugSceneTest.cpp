/*
 * Opens the main debug page on a test stage with a local server and observes it through its nodes,
 * the log, the audio calls and the requests received. Most tests go through openAnswered, which
 * returns once the page's requests are settled; faults and held paths must therefore be set up
 * before the page is opened. Touch tests then press, drag and lift at stage positions and read the
 * page's static touch flags. A scene change takes effect with the next frame, so clicks are
 * followed by a frame before the new scene is examined.
 */
#include "DebugServerFixture.h"
#include "DebugStage.h"

#include "common/util/CryptoUtils.h"
#include "debug/Debug1Scene.h"
#include "debug/Debug2Scene.h"
#include "debug/DebugKanvostudio1Scene.h"
#include "debug/DebugMap1Scene.h"
#include "debug/DebugQuestMap1Scene.h"
#include "debug/DebugScene.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/settings/Settings.h"
#include "tools/gameserver/Fault.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkaris::DebugScene;

// Counts calls that equal the whole text, volume included; the same sound at another volume is not
// counted.
std::size_t countCalls(const std::string& call)
{
    const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->getCalls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

class DebugSceneTest : public DebugServerFixture {
protected:
    void SetUp() override
    {
        DebugServerFixture::SetUp();
        // The held and hit flags are static and outlive the page, so a test that stopped in the
        // middle of a drag would otherwise affect the next one.
        DebugScene::resetTouchFlags();
    }

    // The page, its three requests answered and its sprite loaded.
    DebugScene* openAnswered()
    {
        // May be null after a failed open: the EXPECT records it and goes on, so callers check the
        // pointer before they use it.
        DebugScene* page = debugtest::openPage<DebugScene>(DebugScene::createScene());
        EXPECT_NE(page, nullptr);
        // Frames have to run first, so that the page can get going before the wait for the client.
        screentest::runFor(0.3);
        EXPECT_TRUE(waitForClient());
        return page;
    }

    // Looks the sprite up by its tag on every call, so no test keeps a pointer to a node that the
    // page may have replaced.
    static eng::Node* sprite(DebugScene* page) { return page->getChildByTag(DebugScene::kSpriteTag); }
};

TEST_F(DebugSceneTest, TheFirstPageWritesItsPictureAndLaterPagesFindIt)
{
    const std::string file = writablePath() + DebugScene::kTestFileName;
    // A precondition: with the file already there the page would take the other branch and write
    // nothing.
    ASSERT_FALSE(eng::FileUtils::getInstance()->isFileExist(file));
    DebugScene* page = openAnswered();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(screentest::logged("WritablePath=" + writablePath()));
    EXPECT_TRUE(screentest::logged("存在しないので書きます"));
    EXPECT_FALSE(screentest::logged("存在するよ"));
    ASSERT_TRUE(eng::FileUtils::getInstance()->isFileExist(file));
    // Found by its bare name, shown in the middle.
    bool shown = false;
    // The picture is searched for by type, texture width and place, as it is not fetched by a tag
    // here. (320, 568) is the middle of the 640 x 1136 stage.
    for (const eng::Node* child : page->getChildren()) {
        const auto* picture = dynamic_cast<const eng::Sprite*>(child);
        shown = shown || (picture != nullptr && picture->getTexture() != nullptr &&
                          picture->getTexture()->getPixelsWide() == 640 &&
                          picture->getPosition() == eng::Vec2(320.0f, 568.0f));
    }
    EXPECT_TRUE(shown);

    // The log must be empty before the page opens again, since the message of the first visit
    // would spoil the EXPECT_FALSE at the end.
    eng::Log::getInstance()->clear();
    page->clickNext1(nullptr);
    screentest::frame();
    // This click goes to the page opened by the first one, which became the running scene in the
    // frame before. It leads back to a new DebugScene, which now finds the file.
    debugtest::runningPage<velkaris::Debug1Scene>()->clickNext0(nullptr);
    screentest::frame();
    EXPECT_TRUE(screentest::logged("存在するよ"));
    EXPECT_FALSE(screentest::logged("存在しないので書きます"));
}

TEST_F(DebugSceneTest, APictureThatCanNeitherBeFoundNorWrittenIsLoggedAndNotPlaced)
{
    // A folder of the picture's name: the file is missing and cannot be saved.
    const std::string file = writablePath() + DebugScene::kTestFileName;
    // createDirectory makes a folder at the exact path of the picture, so writing a file there has
    // to fail.
    ASSERT_TRUE(eng::FileUtils::getInstance()->createDirectory(file));
    DebugScene* page = openAnswered();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(screentest::logged("存在しないので書きます"));
    EXPECT_TRUE(screentest::logged(std::string("DebugScene: no picture ") + DebugScene::kTestFileName + " to show"));
    for (const eng::Node* child : page->getChildren()) {
        // The cast gives null for nodes that are not sprites, and those are passed over. A sprite
        // elsewhere on the page is allowed; the middle is the place that must stay free.
        const auto* picture = dynamic_cast<const eng::Sprite*>(child);
        EXPECT_FALSE(picture != nullptr && picture->getPosition() == eng::Vec2(320.0f, 568.0f))
            << "nothing placed in the middle";
    }
    // The rest of the page is there and works.
    EXPECT_NE(sprite(page), nullptr);
    EXPECT_TRUE(screentest::logged("node is tag=2"));
}

TEST_F(DebugSceneTest, TheSeriesLogsTheSignatureTheDigestsTheEncodingsAndTheNodeMap)
{
    // Capturing must begin before the page opens, because the page prints while it is set up.
    // Fetching the text below also ends the capture.
    testing::internal::CaptureStdout();
    ASSERT_NE(openAnswered(), nullptr);
    // The printed results follow each other without line breaks, so they are compared as one run
    // of text.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "return=Ireturn=Testreturn=CCCreturn=AAAreturn=Test200");
    // Read from the settings instead of being written out here, so the two salted digests hold for
    // whatever salt is configured.
    const std::string salt = settings::Settings::getInstance()->getSigningSalt();
    const std::vector<std::string> lines = {
        "ssParam s=(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)"
        "Ljava/lang/String;",
        "md5string1=905025c11ffa4b6b92bc0cd903c2872c",
        "md5string2=",
        "md5string3=03aaeed68239b4222fa2507257a450e1",
        "en1=%e3%83%86%e3%82%b9%e3%83%88",
        "en2=",
        "en3=test123",
        "en5=%7b%22hogekey%22%3a%22hogevalue%22%7d",
        "ba1=44OG44K544OI",
        "ba3=dGVzdDEyMw==",
        "ba5=eyJob2dla2V5IjoiaG9nZXZhbHVlIn0=",
        "de1=テスト",
        "de4=テスト123",
        "de6={\"hogekey\":\"ほげ\"}",
        "sha1=05d8b7aa6ec08330624c8aa370b2ddfebce111b8",
        "sha2=",
        "sha3=2099cd530d0b1d0b911c477ed6911d5d3b746c72",
        "sha4=2fb5e13419fc89246865e7a324f476ec624e8740",
        // The salted digest of the request signature: salt, "&", the text.
        "shaext2=" + corvane::CryptoUtils::sha1(salt + "&"),
        "shaext4=" + corvane::CryptoUtils::sha1(salt + "&abcdefg"),
        "node is tag=2",
    };
    const std::vector<std::string> logged = eng::Log::getInstance()->getLines();
    // Each line has to occur somewhere in the log; order and further lines are left open. The node
    // map below is the part where order counts.
    for (const std::string& line : lines) {
        EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
    }
    // Three keys in the map's own order, node 4 never inserted.
    std::vector<std::string> map;
    for (const std::string& line : logged) {
        // rfind with position 0 can match at the start only, so this is a test for a prefix.
        if (line.rfind("key ", 0) == 0 || line.rfind("value_tag ", 0) == 0) {
            map.push_back(line);
        }
    }
    // Key and value lines alternate, and the blank at the end of each belongs to the logged text.
    EXPECT_EQ(map, (std::vector<std::string>{"key aaa ", "value_tag 1 ", "key bbb ", "value_tag 2 ", "key ccc ",
                                             "value_tag 3 "}));
}

TEST_F(DebugSceneTest, TheThreeTestRequestsReachTheStandInAndTheirAnswersShow)
{
    DebugScene* page = openAnswered();
    ASSERT_NE(page, nullptr);
    // The JSON test endpoint: the library's headers only, "{}" for no JSON.
    const std::vector<gameserver::RequestRecord> info = server().getRecords("debug/json_test");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].getField("json_data"), "{}");
    EXPECT_FALSE(info[0].hasField("key"));
    EXPECT_FALSE(info[0].hasHeader("Uiid"));
    const std::vector<gameserver::RequestRecord> appli = server().getRecords("kanvo_debug/appli");
    ASSERT_EQ(appli.size(), 1u);
    // This request carries a JSON body and the device headers, while the one before has neither;
    // the two go through different transports.
    EXPECT_EQ(appli[0].getField("json_data"), "{\"key1\":\"hogehoge\",\"key2\":\"hagehage\"}");
    EXPECT_TRUE(appli[0].hasHeader("Uiid")) << "the game's device headers";
    const std::vector<gameserver::RequestRecord> image = server().getRecords("debug/placeholder/150x60.png");
    ASSERT_EQ(image.size(), 1u);
    EXPECT_EQ(image[0].getMethod(), "GET");

    EXPECT_TRUE(screentest::logged("DebugScene onHttpJsonRequestCompleted tagtest002 json={"));
    bool labelShown = false;
    for (const eng::Node* child : page->getChildren()) {
        // The label is found by its text and its place, 15% of the stage height, which is 170.4.
        // The loop goes through all children because others may be labels too.
        const auto* label = dynamic_cast<const eng::Label*>(child);
        labelShown = labelShown || (label != nullptr && label->getString().find("json test") != std::string::npos &&
                                    label->getPosition() == eng::Vec2(320.0f, 1136.0f * 15.0f / 100.0f));
    }
    EXPECT_TRUE(labelShown);
    // The cast also turns a missing node into null, so the one assertion covers both a missing and
    // a wrong child.
    const auto* picture = dynamic_cast<const eng::Sprite*>(page->getChildByTag(DebugScene::kPictureTag));
    ASSERT_NE(picture, nullptr);
    // The picture's size is that of the file name requested, 150x60; below, its height on the
    // stage is 90% of 1136, or 1022.4.
    EXPECT_EQ(picture->getContentSize(), eng::Size(150.0f, 60.0f));
    EXPECT_FLOAT_EQ(picture->getPositionY(), 1136.0f * 90.0f / 100.0f);
    // The empty label stays empty.
    const auto* empty = dynamic_cast<const eng::Label*>(page->getChildByTag(DebugScene::kLabelTag));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getString(), "");
}

TEST_F(DebugSceneTest, TheDebugSpriteShowsThePictureBelowTheMediaRoot)
{
    DebugScene* page = openAnswered();
    ASSERT_NE(page, nullptr);
    // Exactly one fetch: the picture is neither asked for twice nor left out.
    EXPECT_EQ(server().getRecords("media/ios_velka/212x129.png").size(), 1u);
    const auto* loaded = dynamic_cast<const eng::Sprite*>(sprite(page));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->getTexture(), nullptr);
    // The size in pixels matches the file name, which shows that the texture comes from the served
    // picture.
    EXPECT_EQ(loaded->getTexture()->getPixelsWide(), 212);
    EXPECT_EQ(loaded->getTexture()->getPixelsHigh(), 129);
}

TEST_F(DebugSceneTest, DraggingTheSpriteOntoThePictureBlowsItAway)
{
    DebugScene* page = openAnswered();
    ASSERT_NE(page, nullptr);
    // A hit needs this picture as its target, so the test stops here if it did not arrive.
    const eng::Node* picture = page->getChildByTag(DebugScene::kPictureTag);
    ASSERT_NE(picture, nullptr);
    // Clears the sounds made while opening, so that the counts of 1 and 2 below start from zero.
    eng::AudioEngine::getInstance()->clearCalls();
    eng::Vec2 at = sprite(page)->getPosition();
    debugtest::press(at);
    EXPECT_TRUE(screentest::logged("debug srpite touch"));
    EXPECT_TRUE(DebugScene::isSpriteHeld());
    EXPECT_EQ(countCalls("playEffect se/damage.ogg 1.00"), 1u);
    // Moves up in steps of 20 until the page reports the hit. The limit at the stage height of
    // 1136 ends the loop when there is none, and the assertion after it then fails.
    while (!DebugScene::isSpriteHit() && at.y < 1136.0f) {
        at.y += 20.0f;
        debugtest::drag(at);
    }
    ASSERT_TRUE(DebugScene::isSpriteHit());
    EXPECT_TRUE(screentest::logged("ぶつかったぞ！ ( ﾟДﾟ)ｺﾞﾙｧ"));
    const eng::Vec2 hitAt = sprite(page)->getPosition();
    // One further move after the hit, 5 to the right and at the same height, comes before the
    // blow-away is checked.
    debugtest::drag(eng::Vec2(hitAt.x + 5.0f, hitAt.y));
    // Gives the actions time to finish; the values below are end states: hidden, 12 times the
    // size, 7200 degrees or 20 full turns, and back at 25% of the height, which is 284.
    screentest::runFor(0.5);
    EXPECT_FALSE(sprite(page)->isVisible());
    EXPECT_FLOAT_EQ(sprite(page)->getScale(), 12.0f);
    EXPECT_FLOAT_EQ(sprite(page)->getRotation(), 7200.0f);
    EXPECT_EQ(sprite(page)->getPosition(), eng::Vec2(320.0f, 1136.0f * 25.0f / 100.0f));
    // The first of the two was played on touching the sprite and was counted above.
    EXPECT_EQ(countCalls("playEffect se/damage.ogg 1.00"), 2u) << "test() at the end of the blow-away";
    // Lifting the finger clears both flags, so the next touch starts anew.
    debugtest::lift(at);
    EXPECT_FALSE(DebugScene::isSpriteHeld());
    EXPECT_FALSE(DebugScene::isSpriteHit());
}

TEST_F(DebugSceneTest, WithoutThePictureADragOnlyMovesTheSprite)
{
    // Has to be set before the page opens, as the request is sent during opening.
    server().setFault("debug/placeholder/150x60.png", gameserver::Fault::status(500));
    DebugScene* page = openAnswered();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(screentest::logged("DebugScene onHttpBinaryRequestCompleted is error"));
    // The failed answer adds no node, so there is nothing for the sprite to hit.
    ASSERT_EQ(page->getChildByTag(DebugScene::kPictureTag), nullptr);
    eng::Vec2 at = sprite(page)->getPosition();
    debugtest::press(at);
    // Eight steps of 20 move the finger up by 160. The sprite has to stay exactly under it
    // throughout.
    for (int i = 0; i < 8; ++i) {
        at.y += 20.0f;
        debugtest::drag(at);
    }
    EXPECT_EQ(sprite(page)->getPosition(), at);
    EXPECT_FALSE(DebugScene::isSpriteHit());
    debugtest::lift(at);
    EXPECT_FLOAT_EQ(sprite(page)->getPositionY(), at.y - 5.0f) << "an ended touch on the sprite drops it 5 lower";
}

TEST_F(DebugSceneTest, FailedTestRequestsLeaveOnlyTheirLogLines)
{
    // Both JSON requests fail while the picture is served; each failure is logged under the tag of
    // its own request.
    server().setFault("debug/json_test", gameserver::Fault::status(500));
    server().setFault("kanvo_debug/appli", gameserver::Fault::status(500));
    ASSERT_NE(openAnswered(), nullptr);
    EXPECT_TRUE(screentest::logged("DebugScene onHttpJsonRequestCompleted tagtest001 is error"));
    EXPECT_TRUE(screentest::logged("DebugScene onHttpJsonRequestCompleted tagtest002 is error"));
}

TEST_F(DebugSceneTest, APageReplacedBeforeItsAnswersNeverHearsThem)
{
    const char* const paths[] = {"debug/json_test", "kanvo_debug/appli", "debug/placeholder/150x60.png"};
    for (const char* path : paths) {
        // Held before the page opens, so that all three answers are still outstanding when the
        // page is replaced.
        hold(path);
    }
    DebugScene* page = debugtest::openPage<DebugScene>(DebugScene::createScene());
    ASSERT_NE(page, nullptr);
    page->clickNext2(nullptr);
    screentest::frame();
    // Two frames, so that the old page is not just replaced but destroyed before an answer is let
    // go; the destructor line confirms it.
    screentest::frame();
    EXPECT_TRUE(screentest::logged("DebugScene destructor"));
    for (const char* path : paths) {
        release(path);
    }
    EXPECT_TRUE(waitForClient());
    // The common start of the JSON and the binary answer lines, so one check covers all three
    // requests.
    EXPECT_FALSE(screentest::logged("DebugScene onHttp"));
}

TEST_F(DebugSceneTest, SwipesAreLoggedWithTheirDirectionsName)
{
    DebugScene* page = openAnswered();
    ASSERT_NE(page, nullptr);
    const struct {
        corvane::XTTouchDirection direction;
        const char* name;
    } cases[] = {
        {corvane::XTTouchDirection::LEFT, "LEFT"},
        {corvane::XTTouchDirection::RIGHT, "RIGHT"},
        {corvane::XTTouchDirection::UP, "UP"},
        {corvane::XTTouchDirection::DOWN, "DOWN"},
        {static_cast<corvane::XTTouchDirection>(7), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DebugScene::directionName(c.direction), c.name);
    }
    page->xtSwipeGesture(static_cast<corvane::XTTouchDirection>(-1), 1.5f, 0.25f);
    // The numbers appear with six decimals, so 1.5 is logged as 1.500000.
    EXPECT_TRUE(screentest::logged("xtSwipeGesture direction: , distance: 1.500000, speed: 0.250000"));

    // A finger off the sprite is a gesture; one that begins on it is not.
    eng::Log::getInstance()->clear();
    // Starts near the top, away from the sprite, and moves 400 to the right at the same height,
    // which makes the direction clear.
    debugtest::press(eng::Vec2(100.0f, 1100.0f));
    debugtest::drag(eng::Vec2(500.0f, 1100.0f));
    debugtest::lift(eng::Vec2(500.0f, 1100.0f));
    EXPECT_TRUE(screentest::logged("xtSwipeGesture direction: RIGHT"));
    EXPECT_TRUE(screentest::logged("touch moved"));
    EXPECT_TRUE(screentest::logged("touch ended"));
    eng::Log::getInstance()->clear();
    // The same kind of sideways move, 300 to the left, but begun on the sprite: the touch belongs
    // to the drag and gives no swipe line.
    const eng::Vec2 on = sprite(page)->getPosition();
    debugtest::press(on);
    debugtest::drag(eng::Vec2(on.x - 300.0f, on.y));
    debugtest::lift(eng::Vec2(on.x - 300.0f, on.y));
    EXPECT_FALSE(screentest::logged("xtSwipeGesture"));
}

TEST_F(DebugSceneTest, EachButtonOpensItsTestSceneAndCloseEndsTheApplication)
{
    // Pairs each click handler, as a pointer to member, with the content name of the scene it has
    // to open.
    const struct {
        void (DebugScene::*click)(eng::Ref*);
        const char* scene;
    } cases[] = {
        {&DebugScene::clickNext1, "Debug1Scene"},
        {&DebugScene::clickNext2, "Debug2Scene"},
        {&DebugScene::clickNextKanvostudio1, "DebugKanvostudio1Scene"},
        {&DebugScene::clickNextMap1, "DebugMap1Scene"},
        {&DebugScene::clickNextQuest, "DebugQuestMap1Scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each case gets its own page, because the click before has replaced the last one.
        DebugScene* page = debugtest::openPage<DebugScene>(DebugScene::createScene());
        ASSERT_NE(page, nullptr);
        (page->*c.click)(nullptr);
        screentest::frame();
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getContentName(), c.scene);
        // The page sent its requests on opening; they have to be settled before the stage is
        // reset, or they would run into the next case.
        EXPECT_TRUE(waitForClient());
        eng::Director::getInstance()->reset();
    }
    // A new page is needed here too, since the loop ended with a reset of the director.
    DebugScene* page = debugtest::openPage<DebugScene>(DebugScene::createScene());
    ASSERT_NE(page, nullptr);
    // Has no expectation of its own: it must merely leave the page able to handle the close that
    // follows.
    page->clickBrowser(nullptr);
    page->clickClose(nullptr);
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
}

} // namespace
