#include "StoryStage.h"
#include "support/RecordingSceneFlow.h"

#include "api/SingletonUserCache.h"
#include "app/TitleScene.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/http/HttpClient.h"
#include "story/TutorialClearInitNetworkManager.h"
#include "story/TutorialClearScene.h"
#include "quest/QuestMapScene.h"
#include "ui/KanvoSceneDelegate.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

namespace {

using velkaris::SingletonUserCache;
using velkaris::TutorialClearInitNetworkManager;
using velkaris::TutorialClearScene;

// The callback does nothing because the tests use this object for its address alone: the pointer
// given to the screen must be the one that reaches the quest map.
class WebViewStandIn : public velkaris::KanvoSceneDelegate {
public:
    void onCallbackFromKanvoSceneToWebView(velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE,
                                           std::string) override
    {
    }
};

// What the screen handed to the quest map, kept past the screen.
struct QuestMapHandover {
    // The starting values are the opposite of, or outside, what a successful run must leave
    // (missionClear true against false, savePoint -1 against 3, loadingShown true against false),
    // so a handover that never took place cannot satisfy those checks.
    int opened = 0;
    velkaris::KanvoSceneDelegate* delegate = nullptr;
    bool missionClear = true;
    bool tutorialClear = false;
    std::vector<velkaris::QuestClearReward> rewards;
    int savePoint = -1;
    std::vector<std::string> files;
    bool loadingShown = true;
};
// Shared by the flow, which writes it, and by waitForOutcome and the tests, which read it. It is
// global so that it can still be read once the screen has been replaced.
QuestMapHandover handedOver;

// The flow with a plain scene in the quest map's place (unless real),
// noting what the screen handed it and what the screen showed at that
// moment.
class QuestMapStandInFlow : public RecordingSceneFlow {
public:
    bool openQuestMap(velkaris::KanvoSceneDelegate* delegate, bool missionClear, bool tutorialClear,
                      std::vector<velkaris::QuestClearReward> rewards) override
    {
        // Everything is recorded before the scene changes, so the save point, the files and the
        // loading layer are seen as the screen left them.
        ++handedOver.opened;
        handedOver.delegate = delegate;
        handedOver.missionClear = missionClear;
        handedOver.tutorialClear = tutorialClear;
        // Copied here, because the branch for the real map moves the list away afterwards.
        handedOver.rewards = rewards;
        handedOver.savePoint = SingletonUserCache::getInstance()->getTutorialSavePoint();
        handedOver.files = eng::FileUtils::getInstance()->listFiles(TutorialClearInitNetworkManager::getImageFolderPath());
        // A missing screen, a missing layer and a hidden layer all count as not shown.
        handedOver.loadingShown = screen != nullptr && screen->getLoadingLayer() != nullptr &&
                                  screen->getLoadingLayer()->isVisible();
        if (real) {
            return RecordingSceneFlow::openQuestMap(delegate, missionClear, tutorialClear, std::move(rewards));
        }
        // A scene holding a single plain Layer is enough to take the screen's place, and it gives
        // the stack description "[Layer]" that the first test looks for.
        eng::Scene* map = eng::Scene::create();
        map->addChild(eng::Layer::create());
        eng::Director::getInstance()->replaceScene(map);
        return true;
    }

    // Set by open(). It stays null when a test builds the scene through createScene, and
    // loadingShown is then false.
    TutorialClearScene* screen = nullptr;
    bool real = false;
};

// Values go into the JSON unescaped, so a caller must pass text that is already valid inside a
// JSON string. The count is sent as a string too: "1000" has to come out as the number 1000.
std::string rewardRow(const std::string& name, const std::string& count, const std::string& path,
                      const std::string& file)
{
    return "{\"item_name\":\"" + name + "\",\"item_count\":\"" + count + "\",\"item_img_path\":\"" + path +
           "\",\"item_img_file\":\"" + file + "\"}";
}

std::string rewardDocument(const std::vector<std::string>& rows)
{
    std::string list;
    for (const std::string& row : rows) {
        // A comma goes in front of a row once the list has content, so two rows give "a,b" and no
        // rows give an empty array.
        list += (list.empty() ? "" : ",") + row;
    }
    return "{\"result_type\":\"1\",\"tutorial_clear_key\":[" + list + "]}";
}

// Keys for replaceDocuments, with the "api/" prefix and ".json" ending. The recorded request for
// the same document reads "tutorial/get_reward_info".
const char kRewardInfo[] = "api/tutorial/get_reward_info.json";
const char kEndTutorial[] = "api/tutorial/end_tutorial.json";
const char kRetryQuestion[] = "接続に失敗しました。再接続しますか？";

// The tutorial clear screen as the title opens it on a device whose save
// point is 2, against the game-server stand-in.
class TutorialClearSceneTest : public StoryStage {
protected:
    void SetUp() override
    {
        StoryStage::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so without this
        // check the lines below would run on a half-built stage.
        if (HasFatalFailure()) {
            return;
        }
        handedOver = QuestMapHandover();
        // Must follow the base set-up, which initialises the user cache. A save point of 2 is what
        // a failed chain has to leave untouched, and a successful one turns it into 3.
        SingletonUserCache::getInstance()->setTutorialCompleteFlag(0);
        SingletonUserCache::getInstance()->setTutorialSavePoint(2);
    }

    void TearDown() override
    {
        // The record outlives the fixture, so the reset also drops its pointer to m_webView before
        // that member is destroyed.
        handedOver = QuestMapHandover();
        StoryStage::TearDown();
    }

    // Builds the scene by hand instead of using createScene, so that the test and the flow both
    // get a pointer to the screen. The function returns a value and so cannot use ASSERT; callers
    // have to check for null themselves.
    TutorialClearScene* open()
    {
        eng::Scene* scene = eng::Scene::create();
        TutorialClearScene* screen = TutorialClearScene::create(&m_webView);
        EXPECT_NE(screen, nullptr);
        m_flow.screen = screen;
        if (screen != nullptr) {
            scene->addChild(screen);
        }
        eng::Director::getInstance()->runWithScene(scene);
        frame();
        return screen;
    }

    // The paths the stand-in was asked for, in order.
    std::vector<std::string> requested()
    {
        std::vector<std::string> paths;
        for (const gameserver::RequestRecord& record : server().getRecords()) {
            paths.push_back(record.getPath());
        }
        return paths;
    }
    // The tags of the answers that came back, in order.
    static std::vector<std::string> answeredTags()
    {
        std::vector<std::string> tags;
        for (const std::string& line : eng::Log::getInstance()->getLines()) {
            // Both marks must be present for a line to count. The spelling "Url" matters: the log
            // writes "URL" on the lines for outgoing requests, which the first test reads
            // separately.
            const std::size_t at = line.find("Http Request Url: ");
            const std::size_t tag = line.find(" tag: ");
            if (at != std::string::npos && tag != std::string::npos) {
                // 6 is the length of " tag: ", so the rest of the line is the tag, such as
                // "tutorialclearimage0".
                tags.push_back(line.substr(tag + 6));
            }
        }
        return tags;
    }
    static std::vector<std::string> dialogs() { return eng::Trace::getInstance()->getTexts("dialog"); }
    static std::string savedFile(const std::string& name)
    {
        return eng::FileUtils::getInstance()->getStringFromFile(TutorialClearInitNetworkManager::getImageFolderPath() +
                                                                name);
    }
    // Runs until the chain has ended one way or the other.
    bool waitForOutcome(TutorialClearScene* screen)
    {
        // The handover is tested first because the screen may already have been released once the
        // map has opened; the short circuit then leaves the pointer alone. The loading layer is
        // null during the opening delay, hence the check before asking it for a dialog.
        return pumpUntil([screen] {
            return handedOver.opened > 0 ||
                   (screen->getLoadingLayer() != nullptr && screen->getLoadingLayer()->getDialogTwoBtnLayer() != nullptr);
        });
    }
    static void answerDialog(TutorialClearScene* screen, const char* button)
    {
        // The loading layer must exist when this is called. A missing dialog ends this helper but
        // not the calling test, which carries on with its next line.
        velkaris::VelkarisDialogTwoBtnLayer* dialog = screen->getLoadingLayer()->getDialogTwoBtnLayer();
        ASSERT_NE(dialog, nullptr);
        runFor(0.3);
        screentest::tapWidget(dialog, button);
        runFor(0.2);
    }

    WebViewStandIn m_webView;
    QuestMapStandInFlow m_flow;
};

TEST_F(TutorialClearSceneTest, EndsTheTutorialFetchesEachRewardPictureInTurnAndGoesToTheQuestMap)
{
    // The third picture lies in another folder than the first two, which shows that the stored
    // name drops the folder while the request keeps it.
    replaceDocuments({{kRewardInfo, rewardDocument({rewardRow("回復薬", "3", "box/", "silver_80.png"),
                                                    rewardRow("ゴールド", "1000", "box/", "normal_80.png"),
                                                    rewardRow("ロゴ", "1", "debug/Title2/", "logo_500.png")})}});
    // The folder must be absent at the start, so that the files listed at the handover can only
    // have come from this chain.
    ASSERT_FALSE(eng::FileUtils::getInstance()->isDirectoryExist(TutorialClearInitNetworkManager::getImageFolderPath()));
    TutorialClearScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // 0.75 s keeps the screen inside its 0.8 s delay, and the further 0.1 s below takes it to
    // about 0.85 s, when the loading layer must exist.
    runFor(0.75);
    EXPECT_TRUE(server().getRecords().empty()) << "nothing during the first 0.8 s";
    EXPECT_EQ(screen->getLoadingLayer(), nullptr);
    runFor(0.1);
    ASSERT_NE(screen->getLoadingLayer(), nullptr);
    EXPECT_EQ(screen->getLoadingLayer()->getLocalZOrder(), 200);
    EXPECT_EQ(screen->getLoadingLayer()->getParent(), screen);

    ASSERT_TRUE(waitForOutcome(screen));
    EXPECT_EQ(handedOver.opened, 1);
    EXPECT_EQ(requested(), (std::vector<std::string>{"tutorial/end_tutorial", "tutorial/get_reward_info",
                                                      "media/ios_velka/box/silver_80.png",
                                                      "media/ios_velka/box/normal_80.png",
                                                      "media/ios_velka/debug/Title2/logo_500.png"}));
    EXPECT_EQ(answeredTags(),
              (std::vector<std::string>{"newtutorialendtutorial", "newtutorialgetrewardinfo", "tutorialclearimage0",
                                        "tutorialclearimage1", "tutorialclearimage2"}));
    // One at a time: each picture is asked for once the one before has come.
    const std::vector<std::string> lines = eng::Log::getInstance()->getLines();
    // Merges requests and answers into one sequence. A request line ending in "/box/silver_80.png"
    // becomes "ask silver_80.png", and an answer tagged "tutorialclearimage0" becomes "came 0".
    std::vector<std::string> order;
    for (const std::string& line : lines) {
        if (line.find("Http Request URL: ") == 0 && line.find("/media/") != std::string::npos) {
            order.push_back("ask " + line.substr(line.rfind('/') + 1));
        } else if (line.find(" tag: tutorialclearimage") != std::string::npos) {
            // Takes the last character as the picture's index, which holds for indexes 0 to 9;
            // this test uses 0 to 2.
            order.push_back("came " + line.substr(line.size() - 1));
        }
    }
    // Fetching in parallel would put a second "ask" before "came 0" and fail here, although the
    // list of requests above could still match.
    EXPECT_EQ(order, (std::vector<std::string>{"ask silver_80.png", "came 0", "ask normal_80.png", "came 1",
                                               "ask logo_500.png", "came 2"}));

    EXPECT_EQ(savedFile("silver_80.png"), dataFile("media/ios_velka/box/silver_80.png"));
    EXPECT_EQ(savedFile("normal_80.png"), dataFile("media/ios_velka/box/normal_80.png"));
    EXPECT_EQ(savedFile("logo_500.png"), dataFile("media/ios_velka/debug/Title2/logo_500.png"))
        << "by its file name, whatever its folder";
    // Listed inside openQuestMap, so all three pictures were on disk before the map opened. The
    // order is by name, not by arrival.
    EXPECT_EQ(handedOver.files, (std::vector<std::string>{"logo_500.png", "normal_80.png", "silver_80.png"}));
    EXPECT_EQ(handedOver.savePoint, 3) << "stored before the quest map opens";
    EXPECT_EQ(handedOver.delegate, &m_webView);
    EXPECT_FALSE(handedOver.missionClear);
    EXPECT_TRUE(handedOver.tutorialClear);
    ASSERT_EQ(handedOver.rewards.size(), 3u);
    EXPECT_EQ(handedOver.rewards[0].itemName, "回復薬");
    EXPECT_EQ(handedOver.rewards[0].itemCount, 3);
    EXPECT_EQ(handedOver.rewards[0].itemImgPath, "box/");
    EXPECT_EQ(handedOver.rewards[0].itemImgFile, "silver_80.png");
    EXPECT_EQ(handedOver.rewards[1].itemCount, 1000);
    EXPECT_EQ(handedOver.rewards[2].itemImgPath, "debug/Title2/");
    EXPECT_FALSE(handedOver.loadingShown) << "the loading layer went first";
    EXPECT_TRUE(dialogs().empty());
    // Gives the scene change requested by the flow a frame to take effect before the stack is
    // read.
    frame();
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[Layer]");
}

TEST_F(TutorialClearSceneTest, TheQuestMapTakesOverAndPresentsTheTutorialClear)
{
    m_flow.real = true;
    eng::Scene* scene = TutorialClearScene::createScene(&m_webView);
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    // Waits on the scene stack because waitForOutcome needs a screen pointer, which createScene
    // does not hand out.
    ASSERT_TRUE(pumpUntil(
        [] { return eng::Director::getInstance()->getSceneStackDescription() == "[QuestMapScene]"; }));
    auto* map = dynamic_cast<velkaris::QuestMapScene*>(
        eng::Director::getInstance()->getRunningScene()->getChildren().front());
    ASSERT_NE(map, nullptr);
    // The map ends the tutorial for good.
    EXPECT_EQ(SingletonUserCache::getInstance()->getTutorialCompleteFlag(), 1);
    // The screen hands over with save point 3; the real map then sets it back to 0 along with the
    // complete flag.
    EXPECT_EQ(SingletonUserCache::getInstance()->getTutorialSavePoint(), 0);
    // Two rows: the presentation of two pictures.
    EXPECT_EQ(map->getClearAnimePrefix(), "tutorial_clear02");
    EXPECT_EQ(map->getRewardTextureCount(), 2u);
    EXPECT_TRUE(map->isBusy()) << "the presentation holds the map";
}

TEST_F(TutorialClearSceneTest, NoRewardRowsGoStraightToTheQuestMapWithAnEmptyList)
{
    // With no rows there is nothing to download, so the chain must end by itself after the second
    // answer instead of waiting for a picture.
    replaceDocuments({{kRewardInfo, rewardDocument({})}});
    TutorialClearScene* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForOutcome(screen));
    EXPECT_EQ(handedOver.opened, 1);
    EXPECT_TRUE(handedOver.rewards.empty());
    EXPECT_EQ(handedOver.savePoint, 3);
    EXPECT_EQ(requested(), (std::vector<std::string>{"tutorial/end_tutorial", "tutorial/get_reward_info"}));
}

TEST_F(TutorialClearSceneTest, ARefusedAnswerAsksOnceYesRunsTheWholeChainAgainNoGoesToTheTitle)
{
    // The refusal hits the first request and stays in place for the retry, so the reward list is
    // never asked for and the second run fails in the same way.
    replaceDocuments({{kEndTutorial, "{\"result_type\":\"0\"}"}});
    TutorialClearScene* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForOutcome(screen));
    EXPECT_EQ(dialogs(), (std::vector<std::string>{kRetryQuestion}));
    EXPECT_EQ(handedOver.opened, 0);
    EXPECT_EQ(SingletonUserCache::getInstance()->getTutorialSavePoint(), 2);

    // "はい": again from the end-tutorial request.
    answerDialog(screen, "button1");
    ASSERT_TRUE(pumpUntil([screen] { return screen->getLoadingLayer()->getDialogTwoBtnLayer() != nullptr; }));
    EXPECT_EQ(requested(), (std::vector<std::string>{"tutorial/end_tutorial", "tutorial/end_tutorial"}));
    // Two recorded dialogs show that the wait above found a new question and not the one just
    // answered.
    EXPECT_EQ(dialogs().size(), 2u);

    // "いいえ": the title screen; the save point is still 2 there.
    answerDialog(screen, "button2");
    frame();
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[TitleScene]");
    EXPECT_EQ(SingletonUserCache::getInstance()->getTutorialSavePoint(), 2);
    EXPECT_EQ(handedOver.opened, 0);
}

TEST_F(TutorialClearSceneTest, APictureAnswerThatCannotBeStoredIsAFailureNotAStall)
{
    // An empty fault leaves the server alone; "500" and "close" are turned into server faults in
    // the loop below.
    struct Case {
        const char* name;
        std::string path;
        std::string file;
        std::string fault;
    };
    const Case cases[] = {
        {"empty body", "test/", "empty.bin", ""},
        {"not on the host", "box/", "none.png", ""},
        {"server error", "box/", "silver_80.png", "500"},
        {"connection dropped", "box/", "silver_80.png", "close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One test body runs several chains, so the stage, the trace, the records and the faults
        // are renewed each time. The last two cases share a path, and clearing keeps the 500 from
        // lasting into the dropped connection. The handover record needs no reset, since the map
        // must not open in any case.
        screentest::tearDownStage();
        screentest::setUpStage();
        eng::Trace::getInstance()->clear();
        server().clearRecords();
        server().clearFaults();
        replaceDocuments({{kRewardInfo, rewardDocument({rewardRow("a", "1", c.path, c.file)})}});
        if (c.fault == "500") {
            server().setFault("media/ios_velka/" + c.path + c.file, gameserver::Fault::status(500));
        } else if (c.fault == "close") {
            server().setFault("media/ios_velka/" + c.path + c.file, gameserver::Fault::closeConnection());
        }
        TutorialClearScene* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(waitForOutcome(screen));
        EXPECT_EQ(handedOver.opened, 0);
        EXPECT_EQ(dialogs(), (std::vector<std::string>{kRetryQuestion}));
        EXPECT_EQ(savedFile(c.file), "");
        EXPECT_EQ(SingletonUserCache::getInstance()->getTutorialSavePoint(), 2);
        // Lets outstanding transfers finish before the next round tears the stage down, so a late
        // answer cannot land in the following case.
        ASSERT_TRUE(waitForClient());
    }
}

TEST_F(TutorialClearSceneTest, APictureNameThatIsNoPlainFileNameIsRefusedAndNothingIsWritten)
{
    // Covers a parent folder, a subfolder, the two dot names, an empty name, a backslash and an
    // absolute path. The backslash is escaped twice, once for C++ and once for JSON, so the screen
    // receives a\b.png.
    const char* const names[] = {"../escape.png", "sub/x.png", "..", ".", "", "a\\\\b.png", "/tmp/abs.png"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        screentest::tearDownStage();
        screentest::setUpStage();
        eng::Trace::getInstance()->clear();
        server().clearRecords();
        replaceDocuments({{kRewardInfo, rewardDocument({rewardRow("a", "1", "box/", name)})}});
        TutorialClearScene* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(waitForOutcome(screen));
        EXPECT_EQ(handedOver.opened, 0);
        EXPECT_EQ(dialogs(), (std::vector<std::string>{kRetryQuestion}));
        // The name is checked before the download, so no media path may appear among the requests.
        EXPECT_EQ(requested(), (std::vector<std::string>{"tutorial/end_tutorial", "tutorial/get_reward_info"}))
            << "not even fetched";
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "images/escape.png"));
        EXPECT_TRUE(eng::FileUtils::getInstance()->listFiles(writablePath() + "images/").empty());
    }
}

TEST_F(TutorialClearSceneTest, AScreenThatGoesAwayMidChainHearsNothingMore)
{
    // Holding the answer keeps the chain waiting at its second request while the scene is swapped.
    hold("tutorial/get_reward_info");
    TutorialClearScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // The request must have reached the server first; otherwise the screen could leave before
    // there was any answer to come back late.
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords("tutorial/get_reward_info").empty(); }));
    TutorialClearInitNetworkManager* manager = TutorialClearInitNetworkManager::getInstance();
    EXPECT_EQ(manager->getDelegate(), screen);
    eng::Scene* elsewhere = eng::Scene::create();
    elsewhere->addChild(eng::Layer::create());
    eng::Director::getInstance()->replaceScene(elsewhere);
    frame();
    frame();
    // The manager is reached through getInstance and remains after the screen, so it has to let go
    // of both pointers when the screen leaves. The held answer is released after this and would
    // otherwise reach a deleted object.
    EXPECT_EQ(manager->getDelegate(), nullptr);
    EXPECT_EQ(manager->getLoadingLayer(), nullptr);
    release("tutorial/get_reward_info");
    ASSERT_TRUE(waitForClient());
    // Leaves time for a wrong follow-up to show itself: neither a handover nor a request for the
    // picture may come from the late answer.
    runFor(0.5);
    EXPECT_EQ(handedOver.opened, 0);
    EXPECT_TRUE(server().getRecords("media/ios_velka/box/silver_80.png").empty());
}

} // namespace
