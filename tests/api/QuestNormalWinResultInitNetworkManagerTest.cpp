#include "api/ApiManagerFixture.h"
#include "store/S2logFixture.h"
#include "support/GameServerData.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestNormalWinResultInitNetworkManager.h"
#include "api/managers/VelkarisRewardImageFile.h"
#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "common/http/CommonHttpBinary.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/http/HttpRequest.h"
#include "store/S2logModel.h"

#include <picojson.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// The chain as the page's singleton runs it, keeping the tag of every
// answer it is given before it handles it as the manager does.
class TaggedWinManager : public QuestNormalWinResultInitNetworkManager {
public:
    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override
    {
        keep(request);
        QuestNormalWinResultInitNetworkManager::onHttpJsonRequestCompleted(request, response, statusCode, succeeded,
                                                                           json, parsed);
    }
    void onHttpMsgPackRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                       bool succeeded, std::string json, eng::Ref* parsed) override
    {
        keep(request);
        QuestNormalWinResultInitNetworkManager::onHttpMsgPackRequestCompleted(request, response, statusCode, succeeded,
                                                                              json, parsed);
    }
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override
    {
        keep(request);
        QuestNormalWinResultInitNetworkManager::onHttpBinaryRequestCompleted(request, response, statusCode, succeeded,
                                                                             bytes, length);
    }

    std::vector<std::string> tags;

private:
    void keep(const eng::HttpRequest* request) { tags.push_back(request != nullptr ? request->getTag() : ""); }
};

std::string missionClearFolder()
{
    return VelkarisRewardImageFile::getFolderPath("images/mission_clear/");
}

// The names in the mission-clear folder, sorted.
std::string savedImages()
{
    std::string names;
    for (const std::string& name : eng::FileUtils::getInstance()->listFiles(missionClearFolder())) {
        names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

bool recordsKept()
{
    return eng::FileUtils::getInstance()->isDirectoryExist(S2logModel::getS2logDirPath());
}

// The first result page: it keeps the result and notes what is on the
// device when it hears of it.
class ResultPage : public QuestNormalWinResultInitNetworkManagerDelegate {
public:
    void onHttpJsonRequestSuccess_QuestNormalWinResultInitNetworkManager(
        HttpDataNewQuestResultSettingNormalResponse* response) override
    {
        m_result.reset(response);
        ApiManagerFixture::events().push_back(
            "success rewards " + std::to_string(response->getMissionClearKeyCnt()) + " images [" + savedImages() +
            "] records " + (recordsKept() ? "kept" : "gone") +
            (SingletonUserCache::getInstance()->isBattleStart() ? " started" : " not started"));
    }
    void onHttpJsonRequestFailed_QuestNormalWinResultInitNetworkManager(int statusCode) override
    {
        ApiManagerFixture::events().push_back(ApiManagerFixture::failedLine(statusCode));
    }

    std::unique_ptr<HttpDataNewQuestResultSettingNormalResponse> m_result;
};

const char kResultJson[] = R"({"battle_id":"b-9","quest_result":"1","wave1_result":"1","wave2_result":"1",)"
                           R"("wave3_result":"1","wave4_result":"2","wave5_result":"2","wave6_result":"2"})";

class QuestNormalWinResultInitNetworkManagerTest : public ApiManagerFixture {
protected:
    void SetUp() override
    {
        ApiManagerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        corvane::CommonConfigManager::getInstance()->setMediaRootUrl(server().getMediaRootUrl() + "ios_velka/");
    }

    static TaggedWinManager& manager()
    {
        static TaggedWinManager instance;
        return instance;
    }

    // The page's calling order after a won battle of three waves.
    void runChain()
    {
        manager().tags.clear();
        ASSERT_TRUE(manager().init());
        manager().setDelegate(&m_page);
        manager().setLoadingLayer(m_layer);
        manager().execute("b-9", 1, QuestWaveResults{{{1, 1, 1, 2, 2, 2}}});
    }

    void runToTheEnd()
    {
        events().clear();
        server().clearRecords();
        eng::Trace::getInstance()->clear();
        m_layer->setVisible(true);
        SingletonUserCache::getInstance()->setBattleStart();
        runChain();
        ASSERT_TRUE(waitForEvents(1));
        ASSERT_TRUE(waitForClient());
        pumpFrames(2);
    }

    // The requests the stand-in got, in order.
    std::vector<std::string> requests()
    {
        std::vector<std::string> lines;
        for (const gameserver::RequestRecord& record : server().getRecords()) {
            lines.push_back(record.getMethod() + " " + record.getPath());
        }
        return lines;
    }

    static std::string savedBytes(const std::string& name)
    {
        return eng::FileUtils::getInstance()->getStringFromFile(missionClearFolder() + name);
    }
    static std::string mediaBytes(const std::string& name)
    {
        const std::vector<unsigned char> bytes = gameServerMediaFile(name);
        return std::string(bytes.begin(), bytes.end());
    }

    ResultPage m_page;
};

// Records up (and gone once the server took them), the result, then each
// reward image saved under its own name; the battle-start mark and the
// loading layer go before the page hears of the result.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, UploadResultThenEveryRewardImage)
{
    const std::string message = "error \"quoted\" \\ back\nslash";
    saveErrorRecord(S2logModel::getS2logFullPath("1700000000", 101, 200, 1), "1700000000", message);
    saveErrorRecord(S2logModel::getS2logFullPath("1700000001", 102, 200, 1), "1700000001", "second");

    runToTheEnd();
    EXPECT_EQ(manager().tags,
              (std::vector<std::string>{"s2log", "newquestresultsetting", "newquestresultsettingmissionclear0",
                                        "newquestresultsettingmissionclear1"}));
    EXPECT_EQ(requests(), (std::vector<std::string>{"POST s2log/quest/battle/set_data", "POST newquest/result_setting",
                                                    "GET media/ios_velka/box/silver_80.png",
                                                    "GET media/ios_velka/mission_clear/ticket_80.png"}));
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "removeLoadingWindow",
                            "success rewards 2 images [silver_80.png ticket_80.png] records gone not started"}));
    EXPECT_EQ(shownDialogs(), "");
    EXPECT_EQ(savedBytes("silver_80.png"), mediaBytes("box/silver_80.png"));
    EXPECT_EQ(savedBytes("ticket_80.png"), mediaBytes("mission_clear/ticket_80.png"));
    ASSERT_NE(m_page.m_result, nullptr);
    EXPECT_EQ(m_page.m_result->getGainGold(), 1250);

    // The result carries the quest result and every wave, nothing else.
    EXPECT_EQ(onlyRecord("newquest/result_setting").getField("json_data"), kResultJson);
    // The records travel escaped: the stand-in reads back the very texts.
    picojson::value records;
    ASSERT_EQ(picojson::parse(records, onlyRecord("s2log/quest/battle/set_data").getField("mp")), "");
    ASSERT_TRUE(records.is<picojson::array>());
    std::vector<std::string> messages;
    for (const picojson::value& record : records.get<picojson::array>()) {
        messages.push_back(record.get("message1").to_str());
    }
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages, (std::vector<std::string>{message, "second"}));
}

// An upload that fails or is refused keeps the records on the device; the
// result goes all the same, with the same values.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, AFailedUploadKeepsTheRecordsAndTheChainGoesOn)
{
    for (const gameserver::Fault& fault :
         {gameserver::Fault::resultType("0"), gameserver::Fault::status(500), gameserver::Fault::notJson()}) {
        saveErrorRecord(S2logModel::getS2logFullPath("1700000000", 101, 200, 1), "1700000000", "kept");
        server().setFault("s2log/quest/battle/set_data", fault);
        runToTheEnd();
        EXPECT_EQ(events(), (std::vector<std::string>{
                                "removeLoadingWindow",
                                "success rewards 2 images [silver_80.png ticket_80.png] records kept not started"}))
            << fault.describe();
        EXPECT_EQ(onlyRecord("newquest/result_setting").getField("json_data"), kResultJson);
        server().clearFaults();
    }
}

// A result that fails or is refused: the dialog of its status, the failure
// call, no image asked for, the battle still marked started.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, ARefusedResultFailsWithoutImages)
{
    const struct {
        gameserver::Fault fault;
        std::string expected;
    } rows[] = {
        {gameserver::Fault::resultType("2"), std::string("failed 200 after ") + kRetryText},
        {gameserver::Fault::notJson(), std::string("failed 200 after ") + kRetryText},
        {gameserver::Fault::emptyArray(), std::string("failed 200 after ") + kRetryText},
        {gameserver::Fault::status(503), std::string("failed 503 after ") + kMaintenanceText},
    };
    for (const auto& row : rows) {
        server().setFault("newquest/result_setting", row.fault);
        runToTheEnd();
        EXPECT_EQ(events(), std::vector<std::string>{row.expected}) << row.fault.describe();
        EXPECT_EQ(requests().size(), 2u) << row.fault.describe();
        EXPECT_TRUE(SingletonUserCache::getInstance()->isBattleStart());
        EXPECT_TRUE(m_layer->isVisible());
        server().clearFaults();
    }
}

// An image that fails, or comes with an empty body, ends the chain with the
// dialog (the layer never stays up with nothing running); the image saved
// before it stays. "はい" runs everything again, from the upload.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, AFailedOrEmptyImageFailsAndAReconnectStartsOver)
{
    const std::string second = "media/ios_velka/mission_clear/ticket_80.png";
    server().setFault(second, gameserver::Fault::status(404));
    runToTheEnd();
    EXPECT_EQ(events(), std::vector<std::string>{std::string("failed 404 after ") + kRetryText});
    EXPECT_EQ(savedImages(), "silver_80.png");
    server().clearFaults();

    const std::string documents = server().getDataDir();
    replaceDocuments({{"media/ios_velka/mission_clear/ticket_80.png", ""}});
    runToTheEnd();
    EXPECT_EQ(events(), std::vector<std::string>{std::string("failed 200 after ") + kRetryText});
    EXPECT_EQ(manager().tags.back(), "newquestresultsettingmissionclear1");
    EXPECT_TRUE(m_layer->isVisible());
    EXPECT_TRUE(SingletonUserCache::getInstance()->isBattleStart());

    server().setDataDir(documents);
    runToTheEnd();
    EXPECT_EQ(requests(), (std::vector<std::string>{"POST s2log/quest/battle/set_data", "POST newquest/result_setting",
                                                    "GET media/ios_velka/box/silver_80.png", "GET " + second}));
    EXPECT_EQ(events().back(), "success rewards 2 images [silver_80.png ticket_80.png] records gone not started");
}

// No reward rows (an empty list, or none at all): no image, the page hears
// of the result at once.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, NoRewardRowsFinishAtOnce)
{
    for (const char* document : {R"({"result_type":"1","mission_clear_key":[]})", R"({"result_type":"1"})"}) {
        replaceDocuments({{"api/newquest/result_setting.json", document}});
        runToTheEnd();
        EXPECT_EQ(events(), (std::vector<std::string>{"removeLoadingWindow",
                                                      "success rewards 0 images [] records gone not started"}))
            << document;
        EXPECT_EQ(requests().size(), 2u);
    }
}

// Server names are used only as plain file names of the folder: others are
// skipped with a log line, and the chain goes on with the next row.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, OnlyPlainFileNamesAreSaved)
{
    replaceDocuments({{"api/newquest/result_setting.json",
                       R"({"result_type":"1","mission_clear_key":[)"
                       R"({"mission_item_img_path":"box/","mission_item_img_file":"../../escaped.png"},)"
                       R"({"mission_item_img_path":"","mission_item_img_file":"box/silver_80.png"},)"
                       R"({"mission_item_img_path":"box/","mission_item_img_file":"..\\silver_80.png"},)"
                       R"({"mission_item_img_path":"box/","mission_item_img_file":"silver_80.png\u0000.sh"},)"
                       R"({"mission_item_img_path":"box/","mission_item_img_file":""},)"
                       R"({"mission_item_img_path":"box/"},)"
                       R"({"mission_item_img_path":"box/","mission_item_img_file":"dragon_40.png"}]})"}});
    runToTheEnd();
    EXPECT_EQ(manager().tags,
              (std::vector<std::string>{"s2log", "newquestresultsetting", "newquestresultsettingmissionclear6"}));
    EXPECT_EQ(events().back(), "success rewards 7 images [dragon_40.png] records gone not started");
    EXPECT_EQ(savedBytes("dragon_40.png"), mediaBytes("box/dragon_40.png"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "escaped.png"));
    int refused = 0;
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        refused += line.find("reward image name refused: images/mission_clear/") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(refused, 6);
}

TEST(VelkarisRewardImageFileTest, PlainNamesOnlyInTheirFolder)
{
    const struct {
        std::string name;
        bool plain;
    } names[] = {
        {"ticket_80.png", true},
        {"報酬.png", true},
        {"", false},
        {"../a.png", false},
        {"a/b.png", false},
        {"/etc/x", false},
        {"a\\b.png", false},
        {"..", false},
        {"a..png", false},
        {std::string("a\0b.png", 7), false},
    };
    for (const auto& row : names) {
        EXPECT_EQ(VelkarisRewardImageFile::isPlainFileName(row.name), row.plain) << row.name;
    }
}

// The tutorial clear screen's folder takes the same rule.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, SavedIntoTheFolderItNames)
{
    unsigned char bytes[] = {1, 2, 3};
    EXPECT_TRUE(VelkarisRewardImageFile::save("images/tutorial_clear/", "item.png", bytes, 3));
    EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile(writablePath() + "images/tutorial_clear/item.png"),
              std::string("\x01\x02\x03", 3));
    EXPECT_FALSE(VelkarisRewardImageFile::save("images/tutorial_clear/", "../item.png", bytes, 3));
    EXPECT_FALSE(VelkarisRewardImageFile::save("images/tutorial_clear/", "empty.png", bytes, 0));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "images/item.png"));
}

// Two won battles in one process: each run saves every image under the
// file name of its own row.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, EachRunSavesUnderItsOwnNames)
{
    runToTheEnd();
    replaceDocuments({{"api/newquest/result_setting.json",
                       R"({"result_type":"1","mission_clear_key":[)"
                       R"({"mission_item_img_path":"box/","mission_item_img_file":"dragon_40.png"},)"
                       R"({"mission_item_img_path":"box/","mission_item_img_file":"silver_80.png"}]})"}});
    replaceDocuments({{"media/ios_velka/box/silver_80.png", mediaBytes("box/beast_80.png")}});
    runToTheEnd();
    EXPECT_EQ(events().back(),
              "success rewards 2 images [dragon_40.png silver_80.png ticket_80.png] records gone not started");
    EXPECT_EQ(savedBytes("dragon_40.png"), mediaBytes("box/dragon_40.png"));
    EXPECT_EQ(savedBytes("silver_80.png"), mediaBytes("box/beast_80.png"));
}

// Answers the chain does not await reach nobody, and neither do those of a
// run whose page has gone: after the upload, nothing more is sent.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, AnswersNotAwaitedAndAnswersForAGonePageAreDropped)
{
    runToTheEnd();
    events().clear();
    m_layer->setVisible(true);
    corvane::CommonHttpBinary* stray = corvane::CommonHttpBinary::create();
    stray->setDelegate(&manager());
    stray->execute(server().getMediaRootUrl() + "ios_velka/box/normal_40.png", "",
                   "newquestresultsettingmissionclear0");
    ASSERT_TRUE(waitForClient());
    pumpFrames(2);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(savedImages(), "silver_80.png ticket_80.png");

    server().clearRecords();
    runChain();
    manager().forgetDelegate(&m_page);
    ASSERT_TRUE(waitForClient());
    pumpFrames(2);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(m_layer->isVisible());
    EXPECT_EQ(requests(), std::vector<std::string>{"POST s2log/quest/battle/set_data"});
}

// The page's own calling order on the one instance.
TEST_F(QuestNormalWinResultInitNetworkManagerTest, ThePagesSingletonRunsTheChain)
{
    QuestNormalWinResultInitNetworkManager* manager = QuestNormalWinResultInitNetworkManager::getInstance();
    ASSERT_TRUE(manager->init());
    manager->setDelegate(&m_page);
    manager->setLoadingLayer(m_layer);
    manager->execute("b-9", 1, QuestWaveResults{{{1, 1, 1, 2, 2, 2}}});
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events()[1], "success rewards 2 images [silver_80.png ticket_80.png] records gone not started");
}

} // namespace
