// The client's transfers side by side and its kept-alive connections,
// against the game-server stand-in on 127.0.0.1: which connection carried
// each request is the client port the stand-in recorded for it.
#include "support/RefusingPort.h"
#include "support/ServerFixture.h"

#include "platform/engine/base/Trace.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "tools/gameserver/Fault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using gameserver::Fault;

// Files the stand-in serves, as the bundle lists them; n from 1.
const char* const kFiles[] = {"top/type1/sp/01.jpg", "top/type1/sp/02.jpg", "top/type1/sp/03.jpg",
                              "top/type1/sp/04.jpg", "top/type1/sp/05.jpg", "top/type1/sp/06.jpg",
                              "top/type1/sp/07.jpg", "box/beast_40.png",    "box/beast_80.png",
                              "box/daemon_40.png"};

std::string mediaFile(int n) { return std::string("media/ios_velka/") + kFiles[n - 1]; }

struct Answer {
    std::string url;
    long code = -1;
    bool succeed = false;
    size_t bytes = 0;
};

class HttpClientConnectionTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        client = eng::HttpClient::getInstance();
        client->setTimeoutForConnect(5);
        client->setTimeoutForRead(10);
        eng::Trace::getInstance()->clear();
    }

    void TearDown() override
    {
        EXPECT_TRUE(waitForClient());
        ServerFixture::TearDown();
    }

    // Sends a request for url; its completion is appended to answers.
    void send(const std::string& url, eng::HttpRequest::Type type = eng::HttpRequest::Type::GET)
    {
        eng::HttpRequest* request = new eng::HttpRequest();
        request->setUrl(url);
        request->setRequestType(type);
        if (type == eng::HttpRequest::Type::POST) {
            request->setRequestData("a=1", 3);
        }
        request->setResponseCallback(nullptr, [this, url](eng::HttpClient*, eng::HttpResponse* response) {
            Answer answer;
            answer.url = url;
            answer.code = response->getResponseCode();
            answer.succeed = response->isSucceed();
            answer.bytes = response->getResponseData()->size();
            answers.push_back(answer);
        });
        client->send(request);
        request->release();
    }

    bool waitForAnswers(size_t count)
    {
        return pumpUntil([this, count] { return answers.size() >= count; }, 30.0);
    }

    std::set<int> clientPorts()
    {
        std::set<int> ports;
        for (const gameserver::RequestRecord& record : server().getRecords()) {
            ports.insert(record.getClientPort());
        }
        return ports;
    }

    eng::HttpClient* client = nullptr;
    std::vector<Answer> answers;
};

TEST_F(HttpClientConnectionTest, TransfersRunSideBySideUpToTheLimitAndAnswerInTheOrderSent)
{
    // Each answer held long enough for every transfer on the wire to have
    // started while the first is still held.
    const int count = static_cast<int>(eng::HttpClient::kMaxTransfers) + 2;
    ASSERT_LE(static_cast<size_t>(count), sizeof kFiles / sizeof kFiles[0]);
    for (int n = 1; n <= count; ++n) {
        server().setFault(mediaFile(n), Fault::delay(400));
    }
    for (int n = 1; n <= count; ++n) {
        send(rootUrl() + mediaFile(n));
    }
    ASSERT_TRUE(waitForAnswers(count));
    ASSERT_EQ(answers.size(), static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n) {
        EXPECT_EQ(answers[n - 1].url, rootUrl() + mediaFile(n));
        EXPECT_EQ(answers[n - 1].code, 200);
        EXPECT_TRUE(answers[n - 1].succeed);
        EXPECT_GT(answers[n - 1].bytes, 0u);
    }
    // One connection per transfer on the wire at once, no more; the last
    // two went on connections that the first ones left open.
    EXPECT_EQ(server().getRecords().size(), static_cast<size_t>(count));
    EXPECT_EQ(clientPorts().size(), eng::HttpClient::kMaxTransfers);
}

TEST_F(HttpClientConnectionTest, AnAnswerThatEndsFirstWaitsForTheRequestsSentBeforeIt)
{
    server().setFault(mediaFile(1), Fault::delay(500));
    send(rootUrl() + mediaFile(1));
    send(rootUrl() + mediaFile(2));
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(answers[0].url, rootUrl() + mediaFile(1));
    EXPECT_EQ(answers[1].url, rootUrl() + mediaFile(2));
    // The second transfer took less time than the first, which it did not
    // wait for.
    const std::vector<std::string> lines = eng::Trace::getInstance()->getTexts("request");
    ASSERT_EQ(lines.size(), 2u);
    const auto seconds = [](const std::string& line) { return std::stod(line.substr(line.rfind(' ') + 1)); };
    EXPECT_GE(seconds(lines[0]), 0.5) << lines[0];
    EXPECT_LT(seconds(lines[1]), seconds(lines[0])) << lines[1];
}

TEST_F(HttpClientConnectionTest, AKeptAliveConnectionCarriesTheNextRequests)
{
    const eng::HttpRequest::Type kinds[] = {eng::HttpRequest::Type::GET, eng::HttpRequest::Type::POST,
                                            eng::HttpRequest::Type::GET};
    size_t expected = 0;
    for (const eng::HttpRequest::Type kind : kinds) {
        send(rootUrl() + mediaFile(1), kind);
        ASSERT_TRUE(waitForAnswers(++expected));
        EXPECT_EQ(answers.back().code, 200);
    }
    ASSERT_EQ(server().getRecords().size(), 3u);
    EXPECT_EQ(server().getRecords()[1].getMethod(), "POST");
    EXPECT_EQ(clientPorts().size(), 1u);
}

// Side by side, each failure is reported as it is when its transfer runs
// alone, and the others are untouched by it.
TEST_F(HttpClientConnectionTest, AFailureAmongConcurrentTransfersIsReportedAsAlone)
{
    const RefusingPort refusing;
    const struct {
        std::string url;
        Fault fault;
        long code;
        bool succeed;
        // Why, in the trace, no answer came.
        std::string reason;
    } cases[] = {
        {rootUrl() + mediaFile(1), Fault::delay(300), 200, true, ""},
        {rootUrl() + mediaFile(2), Fault::closeConnection(), 0, false, "connection closed without an answer"},
        {rootUrl() + mediaFile(3), Fault::status(503), 503, false, ""},
        {refusing.url("/" + mediaFile(4)), Fault(), 0, false, "connection refused"},
        {rootUrl() + "media/ios_velka/top/type1/sp/missing.jpg", Fault(), 404, false, ""},
        {rootUrl() + mediaFile(5), Fault(), 200, true, ""},
    };
    for (const auto& c : cases) {
        if (c.fault.getKind() != Fault::FAULT_NONE) {
            server().setFault(c.url.substr(rootUrl().size()), c.fault);
        }
    }
    for (const auto& c : cases) {
        send(c.url);
    }
    const size_t count = sizeof cases / sizeof cases[0];
    ASSERT_TRUE(waitForAnswers(count));
    const std::vector<std::string> lines = eng::Trace::getInstance()->getTexts("request");
    ASSERT_EQ(lines.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(answers[i].url, c.url);
        EXPECT_EQ(answers[i].code, c.code) << c.url;
        EXPECT_EQ(answers[i].succeed, c.succeed) << c.url;
        const std::string path = c.url.substr(c.url.find('/', std::string("http://").size()));
        EXPECT_EQ(lines[i].find("GET " + path + " " + std::to_string(c.code) + " "), 0u) << lines[i];
        const std::string end = c.reason.empty() ? "s" : "s " + c.reason;
        EXPECT_EQ(lines[i].substr(lines[i].size() - std::min(end.size(), lines[i].size())), end) << lines[i];
        if (!c.succeed && c.code == 0) {
            EXPECT_EQ(answers[i].bytes, 0u) << c.url;
        }
    }
    // The transfer after the closed one went on as usual.
    EXPECT_EQ(server().getRecords(mediaFile(2)).size(), 1u);
}

// A connection kept open that the server closes without an answer: libcurl
// would send the request again on a new connection, and the server would
// do twice what it was asked once (a purchase). The transfer fails as it
// does on a new connection, and the server sees the request once.
TEST_F(HttpClientConnectionTest, AKeptAliveConnectionClosedWithoutAnAnswerSendsNothingAgain)
{
    const eng::HttpRequest::Type kinds[] = {eng::HttpRequest::Type::GET, eng::HttpRequest::Type::POST};
    for (const eng::HttpRequest::Type kind : kinds) {
        const bool post = kind == eng::HttpRequest::Type::POST;
        answers.clear();
        server().clearRecords();
        eng::Trace::getInstance()->clear();
        // The first request leaves its connection open; only the next one
        // on it is dropped, so a second sending would be answered.
        Fault dropOnce = Fault::closeConnection();
        dropOnce.setTimes(1);
        send(rootUrl() + mediaFile(6), kind);
        ASSERT_TRUE(waitForAnswers(1));
        server().setFault(mediaFile(7), dropOnce);
        send(rootUrl() + mediaFile(7), kind);
        ASSERT_TRUE(waitForAnswers(2));

        const std::vector<gameserver::RequestRecord> records = server().getRecords();
        ASSERT_EQ(records.size(), 2u) << post;
        EXPECT_EQ(records[1].getClientPort(), records[0].getClientPort()) << "the open connection was reused";
        EXPECT_EQ(answers[1].code, 0) << post;
        EXPECT_FALSE(answers[1].succeed) << post;
        const std::vector<std::string> lines = eng::Trace::getInstance()->getTexts("request");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].find(std::string(post ? "POST /" : "GET /") + mediaFile(7) + " 0 "), 0u) << lines[1];
        EXPECT_NE(lines[1].find(" connection closed without an answer"), std::string::npos) << lines[1];
        server().clearFaults();
    }
}

} // namespace
