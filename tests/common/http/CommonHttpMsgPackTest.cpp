/*
 * Drives the upload transport, which sends its records as the form field mp behind a signed empty
 * JSON object. The tests compare the body sent, the fields the server read and the completion.
 * Statuses are judged as by the JSON transport, but a 412 answer opens its address in the browser
 * and stores nothing. Launched addresses are read with takeLaunchedUrls(), which also empties the
 * list, so each check sees what came since the last one.
 */
#include "TransportFixture.h"

#include "common/http/CommonHttpMsgPack.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/Log.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using corvane::CommonHttpMsgPack;
using gameserver::Fault;

namespace {

// Serves both as the end of the URL and as the name under which the server keeps its records and
// faults, so the two have to stay equal.
const char* const kUploadPath = "s2log/quest/battle/set_data";

class CommonHttpMsgPackTest : public TransportFixture {
protected:
    void SetUp() override
    {
        TransportFixture::SetUp();
        // Throws away addresses launched by earlier tests, which the first comparison would
        // otherwise count as this test's own.
        takeLaunchedUrls();
    }

    void upload(const std::string& url, const std::string& json, corvane::CommonHttpMsgPackDelegate* delegate)
    {
        CommonHttpMsgPack* http = eng::createObject<CommonHttpMsgPack>();
        ASSERT_NE(http, nullptr);
        http->setDelegate(delegate);
        // The key is passed in, yet the expected bodies hold json_data, signature and mp and no
        // key field.
        http->execute(url, "bundle", json, "s2log");
    }

    Completion uploadAndWait(const std::string& url, const std::string& json)
    {
        const size_t before = m_delegate.calls.size();
        upload(url, json, &m_delegate);
        EXPECT_TRUE(waitForCalls(m_delegate, before + 1));
        // Returns a completion only if a new one arrived, so a wait that ran out does not pass off
        // an earlier result as this upload's.
        return m_delegate.calls.size() > before ? m_delegate.calls.back() : Completion();
    }

    // The signature covers the two characters {} and not the records, so this part of the body is
    // the same for each upload.
    std::string signedEmptyObject() const { return "json_data=%7b%7d&signature=" + signature("{}"); }
};

} // namespace

TEST_F(CommonHttpMsgPackTest, UploadsTheRecordsInMpAfterTheSignedEmptyObject)
{
    const std::string records = "[{\"battle_id\":\"7\",\"log\":\"a b\"}]";
    upload(rootUrl() + kUploadPath, records, &m_delegate);
    // The connect limit is 8 here, while the JSON transport sets 7 on the same shared client.
    EXPECT_EQ(eng::HttpClient::getInstance()->getTimeoutForConnect(), 8);
    EXPECT_EQ(eng::HttpClient::getInstance()->getTimeoutForRead(), 10);
    ASSERT_TRUE(waitForCalls(m_delegate));
    // A copy, not a reference: the second upload appends to calls, which may move its elements,
    // and first is still read after that.
    const Completion first = m_delegate.calls.at(0);
    EXPECT_EQ(m_delegate.operations.at(0), "msgpack");
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.json, dataFile("api/s2log/quest/battle/set_data.json"));
    EXPECT_EQ(first.parsedKind, "dictionary");
    // A space in the records is encoded as %20, not as a plus sign.
    EXPECT_EQ(first.body, signedEmptyObject() + "&mp=%5b%7b%22battle_id%22%3a%227%22%2c%22log%22%3a%22a%20b%22%7d%5d");
    const std::string system = corvane::CommonNativeInfoManager::getInstance()->getSystemNameVersion();
    EXPECT_EQ(first.headers, (std::vector<std::string>{"Content-Type: application/x-www-form-urlencoded",
                                                        "User-Agent: " + std::string(kAppName) + "/" + kAppVersion
                                                            + " (" + system + ")"}));

    const std::vector<gameserver::RequestRecord> received = server().getRecords(kUploadPath);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].getError(), "");
    ASSERT_EQ(received[0].getFields().size(), 3u);
    EXPECT_EQ(received[0].getFields()[0], (gameserver::RequestRecord::Pair{"json_data", "{}"}));
    EXPECT_EQ(received[0].getFields()[1].first, "signature");
    EXPECT_EQ(received[0].getFields()[2], (gameserver::RequestRecord::Pair{"mp", records}));

    // The same records always make the same body.
    const Completion second = uploadAndWait(rootUrl() + kUploadPath, records);
    EXPECT_EQ(second.body, first.body);
}

TEST_F(CommonHttpMsgPackTest, AnEmptyTextStillSendsTheMpField)
{
    // Empty records stay empty: the field goes out as "mp=" and is not replaced by "{}", as the
    // JSON transport does with an empty text.
    const Completion done = uploadAndWait(rootUrl() + kUploadPath, "");
    EXPECT_TRUE(done.succeeded);
    EXPECT_EQ(done.body, signedEmptyObject() + "&mp=");
    const std::vector<gameserver::RequestRecord> records = server().getRecords(kUploadPath);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getError(), "");
    // getField() alone would not do, since an empty text could also mean that the field is absent.
    EXPECT_TRUE(records[0].hasField("mp"));
    EXPECT_EQ(records[0].getField("mp"), "");
}

TEST_F(CommonHttpMsgPackTest, AnswersAreJudgedAsByTheJsonTransport)
{
    struct Case {
        int status;
        bool succeeded;
    };
    // 209 passes between two failures, so the result is seen to follow each answer and not the one
    // before.
    for (const Case c : {Case{208, false}, Case{209, true}, Case{503, false}}) {
        server().setFault(kUploadPath, Fault::status(c.status));
        const Completion done = uploadAndWait(rootUrl() + kUploadPath, "[]");
        EXPECT_EQ(done.status, c.status);
        EXPECT_EQ(done.succeeded, c.succeeded) << c.status;
        EXPECT_EQ(done.json.empty(), !c.succeeded) << c.status;
    }
}

TEST_F(CommonHttpMsgPackTest, AForceUpdateAnswerOpensOnlyAWebAddressInTheBrowser)
{
    server().setFault(kUploadPath, Fault::status(412));
    const Completion standIn = uploadAndWait(rootUrl() + kUploadPath, "[]");
    EXPECT_FALSE(standIn.succeeded);
    EXPECT_EQ(standIn.status, 412);
    EXPECT_EQ(standIn.json, "");
    EXPECT_EQ(takeLaunchedUrls(), std::vector<std::string>{rootUrl() + "update/index.html"});
    // Opened, not kept.
    EXPECT_EQ(corvane::SingletonCommonCache::getInstance()->getForceUpdateUrl(), "");

    struct Case {
        std::string body;
        std::vector<std::string> launched;
    };
    const std::vector<Case> cases = {
        {"{\"url\":\"https://127.0.0.1/store/velkaris\"}", {"https://127.0.0.1/store/velkaris"}},
        {"{\"url\":\"javascript:alert(1)\"}", {}},
        {"{\"url\":\"intent://update#Intent;end\"}", {}},
        {"{\"url\":\"\"}", {}},
        {"not json", {}},
        {"", {}},
    };
    AnswerServer bare;
    for (const Case& c : cases) {
        bare.answer(412, c.body);
        const Completion done = uploadAndWait(bare.url(kUploadPath), "[]");
        EXPECT_EQ(done.status, 412) << c.body;
        EXPECT_FALSE(done.succeeded) << c.body;
        // Taking the list in each round keeps the address launched by the first case from showing
        // up in the cases that expect none.
        EXPECT_EQ(takeLaunchedUrls(), c.launched) << c.body;
    }
}

TEST_F(CommonHttpMsgPackTest, WithoutADelegateNothingIsOpened)
{
    server().setFault(kUploadPath, Fault::status(412));
    upload(rootUrl() + kUploadPath, "[]", nullptr);
    ASSERT_TRUE(waitForClient());
    // Shows that the server was reached and did answer with its fault, so the empty list below
    // comes from the lack of a delegate.
    EXPECT_EQ(server().getRecords(kUploadPath).size(), 1u);
    EXPECT_TRUE(takeLaunchedUrls().empty());
    EXPECT_FALSE(eng::Log::getInstance()->contains("Http network is force update"));
}
