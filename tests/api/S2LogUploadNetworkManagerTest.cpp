#include "store/S2logFixture.h"

#include "api/managers/S2LogUploadNetworkManager.h"
#include "api/managers/S2LogUploadNetworkManagerDelegate.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/http/HttpRequest.h"
#include "store/S2logModel.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkaris::S2LogUploadNetworkManager;
using velkaris::S2logModel;

class OutcomeRecorder : public velkaris::S2LogUploadNetworkManagerDelegate {
public:
    void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType) override
    {
        outcomes.push_back("success " + std::to_string(resultType));
    }
    void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode) override
    {
        outcomes.push_back("failed " + std::to_string(statusCode));
    }

    std::vector<std::string> outcomes;
};

class S2LogUploadNetworkManagerTest : public S2logFixture {
protected:
    void TearDown() override
    {
        S2LogUploadNetworkManager::getInstance()->setDelegate(nullptr);
        S2logFixture::TearDown();
    }

    // Two records of a battle and a file that reads as none.
    void writeRecords()
    {
        saveErrorRecord(S2logModel::getS2logFullPath("1700000000", 0, 0, 0), "1700000000", "script error");
        saveErrorRecord(S2logModel::getS2logFullPath("1700000000", 0, 0, 0), "1700000000", "again");
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("torn", folder() + "broken.log"));
    }

    // Runs the upload as the screens do and waits for its one outcome.
    std::vector<std::string> upload(OutcomeRecorder* recorder)
    {
        S2LogUploadNetworkManager* manager = S2LogUploadNetworkManager::getInstance();
        EXPECT_TRUE(manager->init());
        manager->setDelegate(recorder);
        manager->execute();
        EXPECT_TRUE(pumpUntil([recorder] { return !recorder->outcomes.empty(); }, 20.0));
        EXPECT_TRUE(pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0));
        return recorder->outcomes;
    }

    // The records that reached the stand-in in the upload's "mp" field.
    std::vector<std::string> uploadedMessages()
    {
        std::vector<std::string> messages;
        const std::vector<gameserver::RequestRecord> records = server().getRecords("s2log/quest/battle/set_data");
        EXPECT_EQ(records.size(), 1u);
        if (records.empty()) {
            return messages;
        }
        picojson::value parsed;
        if (!picojson::parse(parsed, records.front().getField("mp")).empty() || !parsed.is<picojson::array>()) {
            ADD_FAILURE() << records.front().getField("mp");
            return messages;
        }
        for (const picojson::value& record : parsed.get<picojson::array>()) {
            messages.push_back(record.get("message1").to_str());
        }
        return messages;
    }
};

// Only an answer whose "result_type" is the text "1" deletes the records
// and reports success; every other answer, and every transport failure,
// reports the status code and keeps the folder for the next upload.
TEST_F(S2LogUploadNetworkManagerTest, TheFolderGoesOnlyWhenTheServerTookTheRecords)
{
    const struct {
        const char* document; // null: the stand-in's own document
        const char* fault;    // null: none
        const char* outcome;
        bool folderKept;
    } rows[] = {
        {nullptr, nullptr, "success 1", false},
        {R"({"result_type": "0"})", nullptr, "failed 200", true},
        {R"({"result_type": "2"})", nullptr, "failed 200", true},
        {R"({"result_type": "01"})", nullptr, "failed 200", true},
        {R"({"result_type": " 1"})", nullptr, "failed 200", true},
        {R"({"result_type": "1x"})", nullptr, "failed 200", true},
        {R"({"message": "1"})", nullptr, "failed 200", true},
        {R"([{"result_type": "1"}])", nullptr, "failed 200", true},
        {nullptr, "number", "failed 200", true},
        {nullptr, "notjson", "failed 200", true},
        {nullptr, "503", "failed 503", true},
        {nullptr, "500", "failed 500", true},
        {nullptr, "412", "failed 412", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.document != nullptr ? row.document : "-") + " / " +
                     (row.fault != nullptr ? row.fault : "-"));
        S2logModel::clearS2Log();
        writeRecords();
        server().clearRecords();
        server().clearFaults();
        server().setDataDir(gameserver::GameServer::defaultDataDir());
        if (row.document != nullptr) {
            answerUploadWith(row.document);
        }
        if (row.fault != nullptr) {
            gameserver::Fault fault;
            std::string error;
            ASSERT_TRUE(gameserver::Fault::parse(row.fault, &fault, &error)) << error;
            server().setFault("s2log/quest/battle/set_data", fault);
        }

        OutcomeRecorder recorder;
        EXPECT_EQ(upload(&recorder), std::vector<std::string>{row.outcome});
        EXPECT_EQ(folderExists(), row.folderKept);
        if (row.folderKept) {
            EXPECT_EQ(eng::FileUtils::getInstance()->listFiles(folder()).size(), 3u);
        }
        std::vector<std::string> sent = uploadedMessages();
        std::sort(sent.begin(), sent.end());
        EXPECT_EQ(sent, (std::vector<std::string>{"again", "script error"}));
    }
}

// No records at all: the upload still goes with nothing in "mp" and, once
// the server takes it, success with nothing visible removed.
TEST_F(S2LogUploadNetworkManagerTest, WithoutRecordsTheUploadStillGoesAndSucceeds)
{
    OutcomeRecorder recorder;
    EXPECT_EQ(upload(&recorder), std::vector<std::string>{"success 1"});
    const std::vector<gameserver::RequestRecord> records = server().getRecords("s2log/quest/battle/set_data");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records.front().hasField("mp"));
    EXPECT_EQ(records.front().getField("mp"), "");
    EXPECT_EQ(records.front().getError(), "");
    EXPECT_FALSE(folderExists());
}

// An answer to another request reaching the manager changes nothing and
// tells nobody.
TEST_F(S2LogUploadNetworkManagerTest, AnAnswerWithAnotherTagChangesNothing)
{
    writeRecords();
    OutcomeRecorder recorder;
    S2LogUploadNetworkManager* manager = S2LogUploadNetworkManager::getInstance();
    manager->setDelegate(&recorder);
    for (const char* tag : {"", "S2LOG", "s2log ", "bundle"}) {
        eng::HttpRequest* request = new eng::HttpRequest();
        request->setTag(tag);
        manager->onHttpMsgPackRequestCompleted(request, nullptr, 200, true, R"({"result_type":"1"})", nullptr);
        request->release();
    }
    EXPECT_TRUE(recorder.outcomes.empty());
    EXPECT_EQ(eng::FileUtils::getInstance()->listFiles(folder()).size(), 3u);
}

// One delegate: the one set last hears the answer; with none set (its
// screen has gone) the accepted records are still deleted and nobody is
// called.
TEST_F(S2LogUploadNetworkManagerTest, OnlyTheDelegateSetLastHearsTheAnswer)
{
    writeRecords();
    server().setFault("s2log/quest/battle/set_data", gameserver::Fault::delay(200));
    OutcomeRecorder first;
    OutcomeRecorder second;
    S2LogUploadNetworkManager* manager = S2LogUploadNetworkManager::getInstance();
    manager->setDelegate(&first);
    manager->execute();
    manager->setDelegate(&second);
    EXPECT_TRUE(pumpUntil([&second] { return !second.outcomes.empty(); }));
    EXPECT_TRUE(first.outcomes.empty());
    EXPECT_EQ(second.outcomes, std::vector<std::string>{"success 1"});

    writeRecords();
    manager->setDelegate(&first);
    manager->execute();
    manager->setDelegate(nullptr);
    EXPECT_TRUE(pumpUntil([] { return !folderExists(); }));
    EXPECT_EQ(first.outcomes, std::vector<std::string>{});
}

} // namespace
