/*
 * Drives the JSON transport against local servers and checks both ends of each exchange: what the
 * server received and what the delegate was told. A test sets a fault or a fixed answer, posts,
 * pumps until the completion arrives, then compares status, text, parsed tree, log and cache.
 * Faults, log, cache and client time-outs are shared state, so a test prepares or restores what it
 * depends on. Success hangs on the status alone, and a 412 answer additionally updates the stored
 * force update address.
 */
#include "TransportFixture.h"

#include "common/http/CommonHttpJson.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Trace.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using corvane::CommonHttpJson;
using gameserver::Fault;

namespace {

// Adds the posting helpers to the shared fixture. Completions are recorded in m_delegate in order
// of arrival, so at(0) is a test's first and back() its latest.
class CommonHttpJsonTest : public TransportFixture {
protected:
    // A transport that nobody keeps: the client holds it until its completion.
    void post(const std::string& path, const std::string& key, const std::string& json, const std::string& tag,
              corvane::CommonHttpJsonDelegate* delegate)
    {
        CommonHttpJson* http = eng::createObject<CommonHttpJson>();
        ASSERT_NE(http, nullptr);
        http->setDelegate(delegate);
        http->execute(path.compare(0, 7, "http://") == 0 ? path : rootUrl() + path, key, json, tag);
    }

    // Waits for one more completion than were recorded before the post, then checks that exactly
    // one came. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value, and the last line avoids calling back() on an empty list.
    Completion postAndWait(const std::string& path, const std::string& json = std::string(),
                           const std::string& key = std::string())
    {
        const size_t before = m_delegate.calls.size();
        post(path, key, json, "tag", &m_delegate);
        EXPECT_TRUE(waitForCalls(m_delegate, before + 1)) << path;
        EXPECT_EQ(m_delegate.calls.size(), before + 1) << path;
        return m_delegate.calls.empty() ? Completion() : m_delegate.calls.back();
    }

    // Keeps the order of the received fields and any repeats, so a comparison with a list checks
    // the order too.
    static std::vector<std::string> fieldNames(const gameserver::RequestRecord& record)
    {
        std::vector<std::string> names;
        for (const auto& field : record.getFields()) {
            names.push_back(field.first);
        }
        return names;
    }

    static std::string forceUpdateUrl() { return corvane::SingletonCommonCache::getInstance()->getForceUpdateUrl(); }
};

} // namespace

TEST_F(CommonHttpJsonTest, PostsTheSignedFormWithItsHeadersAndHandsOverTheAnswer)
{
    const std::string json = "{\"last_version_no\":\"0\"}";
    post("setting/get_info", "", json, "download setting", &m_delegate);
    eng::HttpClient* client = eng::HttpClient::getInstance();
    // These limits sit on the shared client, so they are read right after the post, before another
    // transport can set its own.
    EXPECT_EQ(client->getTimeoutForConnect(), 7);
    EXPECT_EQ(client->getTimeoutForRead(), 10);
    ASSERT_TRUE(waitForCalls(m_delegate));

    const Completion& done = m_delegate.calls.at(0);
    EXPECT_EQ(m_delegate.operations.at(0), "json");
    EXPECT_TRUE(done.succeeded);
    EXPECT_EQ(done.status, 200);
    EXPECT_EQ(done.tag, "download setting");
    EXPECT_EQ(done.json, dataFile("api/setting/get_info.json"));
    EXPECT_EQ(done.parsedKind, "dictionary");
    // The body carries the percent-encoded JSON with lower-case hex, { as %7b and " as %22, while
    // the signature is taken over the plain JSON. The key was empty, so no key field appears
    // between them.
    EXPECT_EQ(done.body, "json_data=%7b%22last_version_no%22%3a%220%22%7d&signature=" + signature(json));
    const std::string system = corvane::CommonNativeInfoManager::getInstance()->getSystemNameVersion();
    EXPECT_FALSE(system.empty());
    const std::string userAgent = std::string(kAppName) + "/" + kAppVersion + " (" + system + ")";
    // Compares the whole list, so an extra header or a changed order fails as well.
    EXPECT_EQ(done.headers, (std::vector<std::string>{"Content-Type: application/x-www-form-urlencoded",
                                                       "User-Agent: " + userAgent}));

    const std::vector<gameserver::RequestRecord> records = server().getRecords("setting/get_info");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getMethod(), "POST");
    EXPECT_EQ(records[0].getError(), "");
    // Decoding on the server must give back the exact text that was signed.
    EXPECT_EQ(records[0].getField("json_data"), json);
    EXPECT_EQ(records[0].getHeader("User-Agent"), userAgent);
    EXPECT_EQ(records[0].getHeader("Content-Type"), "application/x-www-form-urlencoded");

    const eng::Log* log = eng::Log::getInstance();
    EXPECT_TRUE(log->contains("Http Request URL: " + rootUrl() + "setting/get_info"));
    EXPECT_TRUE(log->contains("Http Request Json: " + json));
    EXPECT_TRUE(log->contains("Http Request Url: " + rootUrl() + "setting/get_info status code: 200 tag: download setting"));
    EXPECT_TRUE(log->contains("Http Response Json: " + done.json + " (" + std::to_string(done.json.size()) + " bytes)"));
}

// A large request goes whole to the server; the log keeps an excerpt.
TEST_F(CommonHttpJsonTest, ALargeRequestIsSentWholeAndLoggedAsABoundedExcerpt)
{
    // Makes 300010 bytes: 8 before the x's, 300000 of them and 2 after. The log line therefore has
    // to end its excerpt with "... (300010 bytes)".
    const std::string json = "{\"log\":\"" + std::string(300000, 'x') + "\"}";
    eng::Log::getInstance()->clear();
    const Completion done = postAndWait("setting/get_info", json);
    ASSERT_TRUE(done.succeeded);
    const std::vector<gameserver::RequestRecord> records = server().getRecords("setting/get_info");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getField("json_data"), json);
    // The limit of 600 holds for each whole line, prefix and byte count included. Clearing the log
    // before the post keeps older lines out of the loop.
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        EXPECT_LE(line.size(), 600u) << line.substr(0, 60);
    }
    EXPECT_TRUE(eng::Log::getInstance()->contains("... (" + std::to_string(json.size()) + " bytes)"));
}

// The delegate gets every byte of a large answer; the log only its length
// and its start, cut before a character and never inside one.
TEST_F(CommonHttpJsonTest, ALargeAnswerIsLoggedAsItsLengthAndABoundedExcerpt)
{
    // "あ" is three bytes: 512 falls inside one of them.
    std::string large = "{\"a\":\"";
    // The opening takes 6 bytes and each character 3, so the loop stops at 200001 and the closing
    // brings the text to 200003. Since 512 - 6 = 506 = 3 * 168 + 2, a cut at 512 would split a
    // character, and the last whole one ends at 510.
    while (large.size() < 200000) {
        large += "あ";
    }
    large += "\"}";
    AnswerServer bare;
    bare.answer(200, large);
    const Completion done = postAndWait(bare.url("tutorial/get_info"));
    ASSERT_TRUE(done.succeeded);
    EXPECT_EQ(done.json, large);

    std::string line;
    // Goes through all lines without stopping, so the latest response line is the one examined.
    for (const std::string& each : eng::Log::getInstance()->getLines()) {
        if (each.rfind("Http Response Json: ", 0) == 0) {
            line = each;
        }
    }
    const std::string tail = "... (" + std::to_string(large.size()) + " bytes)";
    ASSERT_GT(line.size(), tail.size());
    EXPECT_LE(line.size(), std::string("Http Response Json: ").size() + 512 + tail.size());
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
    // 20 is the length of "Http Response Json: ". What lies between that prefix and the tail is
    // the excerpt alone.
    const std::string excerpt = line.substr(20, line.size() - 20 - tail.size());
    EXPECT_EQ(excerpt, large.substr(0, excerpt.size()));
    // Takes off the 6 opening bytes first; the rest must divide by 3. An excerpt of 510 bytes
    // passes with 504, one of 512 would leave 2 over.
    EXPECT_EQ((excerpt.size() - 6) % 3, 0u) << "whole characters only";
    // The lower bound catches a cut that drops far more than the one split character.
    EXPECT_GT(excerpt.size(), 500u);
}

TEST_F(CommonHttpJsonTest, TheServerReadsTheFieldsInOrderAndAcceptsTheirSignature)
{
    struct Case {
        std::string path;
        std::string key;
        std::string json;
        std::vector<std::string> fields;
        std::string jsonData;
    };
    // Covers three rules: empty JSON is sent and signed as "{}", a key that is not empty travels
    // between json_data and signature, and text with spaces, &, =, +, % and multi-byte characters
    // arrives unchanged.
    const std::vector<Case> cases = {
        {"tutorial/get_info", "", "", {"json_data", "signature"}, "{}"},
        {"bundle/get_info", "bundle", "{\"resolution_name\":\"iPhone5\",\"last_version_no\":\"0\"}",
         {"json_data", "key", "signature"}, "{\"resolution_name\":\"iPhone5\",\"last_version_no\":\"0\"}"},
        {"newquest/deck", "", "{\"deck_id\":\"デッキ 1&2=3+4%\",\"user_id\":\"-1\"}", {"json_data", "signature"},
         "{\"deck_id\":\"デッキ 1&2=3+4%\",\"user_id\":\"-1\"}"},
    };
    for (const Case& c : cases) {
        const Completion done = postAndWait(c.path, c.json, c.key);
        EXPECT_TRUE(done.succeeded) << c.path;
        const std::vector<gameserver::RequestRecord> records = server().getRecords(c.path);
        ASSERT_EQ(records.size(), 1u) << c.path;
        EXPECT_EQ(records[0].getError(), "") << c.path;
        EXPECT_EQ(fieldNames(records[0]), c.fields) << c.path;
        EXPECT_EQ(records[0].getField("json_data"), c.jsonData) << c.path;
        // An absent field reads as an empty text here, so it is the list of names above that
        // proves the key was left out.
        EXPECT_EQ(records[0].getField("key"), c.key) << c.path;
    }
}

TEST_F(CommonHttpJsonTest, TheStatusDecidesSuccess)
{
    struct Case {
        int status;
        bool succeeded;
    };
    // Success is not the whole 2xx range: 209 and 210 pass, while their neighbours 208 and 211
    // fail.
    const Case cases[] = {
        {208, false}, {209, true}, {210, true}, {211, false}, {404, false}, {500, false}, {503, false},
    };
    for (const Case& c : cases) {
        server().setFault("tutorial/get_info", Fault::status(c.status));
        // Cleared in each round, or the error line of an earlier status could still be found in
        // the log.
        eng::Log::getInstance()->clear();
        const Completion done = postAndWait("tutorial/get_info");
        EXPECT_EQ(done.status, c.status);
        EXPECT_EQ(done.succeeded, c.succeeded) << c.status;
        EXPECT_EQ(eng::Log::getInstance()->contains("Error code[" + std::to_string(c.status) + "]"), !c.succeeded);
        if (c.succeeded) {
            // The stand-in's fault answers carry a message object.
            EXPECT_EQ(done.parsedKind, "dictionary") << c.status;
            EXPECT_NE(done.json, "") << c.status;
        } else {
            // A failed completion still reports its status, but neither the text nor a tree is
            // handed over.
            EXPECT_EQ(done.json, "") << c.status;
            EXPECT_EQ(done.parsedKind, "null") << c.status;
        }
    }
}

TEST_F(CommonHttpJsonTest, ATransferWithoutAnAnswerFailsWithStatusZero)
{
    // Status 0 stands for a transfer that brought no HTTP answer. It is the same whether the
    // connection was accepted and then closed or refused from the start, so the delegate needs no
    // separate case.
    server().setFault("tutorial/get_info", Fault::closeConnection());
    const Completion closed = postAndWait("tutorial/get_info");
    EXPECT_FALSE(closed.succeeded);
    EXPECT_EQ(closed.status, 0);
    EXPECT_EQ(closed.json, "");

    const Completion refused = postAndWait("http://127.0.0.1:1/tutorial/get_info");
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.status, 0);
}

// An API answer that never comes fails at the 10 s read time-out, measured
// in real time from the moment the request went out: the form body sent
// just before must not keep the transfer alive past it.
TEST_F(CommonHttpJsonTest, AnAnswerThatNeverComesFailsAtTheReadTimeOut)
{
    server().setFault("tutorial/get_info", Fault::delay());
    // The server has to stay silent for longer than the read limit, otherwise its late answer
    // would arrive first and the test would measure nothing. The delay is in milliseconds and the
    // limit in seconds, hence the factor 1000.
    ASSERT_GT(Fault::kDefaultDelayMilliseconds, 1000 * CommonHttpJson::kReadTimeout);
    const auto start = std::chrono::steady_clock::now();
    post("tutorial/get_info", "", "{\"user_id\":\"-1\"}", "silent", &m_delegate);
    // Pumps for up to 20 s, well beyond the 10 s limit, so that a late time-out shows up in the
    // elapsed check below and not as an absent completion.
    ASSERT_TRUE(pumpUntil([this] { return !m_delegate.calls.empty(); }, 20.0));
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Completion& done = m_delegate.calls.at(0);
    EXPECT_FALSE(done.succeeded);
    EXPECT_EQ(done.status, 0);
    EXPECT_EQ(done.tag, "silent");
    // The lower bound matters as much as the upper: an early failure would cut off answers that
    // are slow but still in time.
    EXPECT_GE(elapsed, static_cast<double>(CommonHttpJson::kReadTimeout));
    // Within a frame or two, give or take a busy machine.
    EXPECT_LT(elapsed, CommonHttpJson::kReadTimeout + 0.25);
    // One record shows that the timed-out request was not sent a second time.
    EXPECT_EQ(server().getRecords("tutorial/get_info").size(), 1u);
}

// A server that sends a byte now and then never lets the silence limit run
// out: the whole transfer's limit ends it as a time-out. Shortened here; the
// client's own is three minutes.
TEST_F(CommonHttpJsonTest, AnAnswerThatTricklesFailsAtTheTransferLimit)
{
    eng::HttpClient* client = eng::HttpClient::getInstance();
    server().setFault("tutorial/get_info", Fault::trickle(250));
    // This limit belongs to the shared client and would cut short later tests. It and the fault
    // are therefore reset before ASSERT_TRUE(called), which leaves the function when it fails.
    client->setTimeoutForTransfer(2);
    const auto start = std::chrono::steady_clock::now();
    post("tutorial/get_info", "", "{\"user_id\":\"-1\"}", "trickled", &m_delegate);
    const bool called = pumpUntil([this] { return !m_delegate.calls.empty(); }, 20.0);
    client->setTimeoutForTransfer(eng::HttpClient::kDefaultTransferTimeout);
    server().clearFaults();
    ASSERT_TRUE(called);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Completion& done = m_delegate.calls.at(0);
    EXPECT_FALSE(done.succeeded);
    EXPECT_EQ(done.tag, "trickled");
    // libcurl counts the limit in whole milliseconds, cut down: it may end
    // the transfer up to 1 ms early.
    EXPECT_GE(elapsed, 2.0 - 0.001);
    EXPECT_LT(elapsed, 2.0 + 1.0);
    const std::vector<std::string> trace = eng::Trace::getInstance()->getTexts("request");
    ASSERT_FALSE(trace.empty());
    // To the delegate this looks like any other transfer without an answer, status 0 and no
    // success; the trace text is what shows that a time-out ended it.
    EXPECT_NE(trace.back().find("timed out"), std::string::npos) << trace.back();
}

TEST_F(CommonHttpJsonTest, AnAcceptedAnswerOfAnyShapeIsHandedOverWithItsTree)
{
    // An empty array is still a parsed tree: its kind is "array" with a count of 0, not "null".
    server().setFault("tutorial/get_info", Fault::emptyArray());
    const Completion empty = postAndWait("tutorial/get_info");
    EXPECT_TRUE(empty.succeeded);
    EXPECT_EQ(empty.json, "[]");
    EXPECT_EQ(empty.parsedKind, "array");
    EXPECT_EQ(empty.parsedCount, 0);

    // Text that gives no tree does not turn an accepted status into a failure. The delegate gets
    // the raw text with a null tree and has to check the tree before using it.
    server().setFault("tutorial/get_info", Fault::notJson());
    const Completion html = postAndWait("tutorial/get_info");
    EXPECT_TRUE(html.succeeded);
    EXPECT_NE(html.json, "");
    EXPECT_EQ(html.parsedKind, "null");

    server().setFault("tutorial/get_info", Fault::nonStringScalar());
    const Completion number = postAndWait("tutorial/get_info");
    EXPECT_TRUE(number.succeeded);
    EXPECT_NE(number.json, "");
    EXPECT_EQ(number.parsedKind, "null");

    // An empty body with status 200 is also a success, so neither the success flag nor the status
    // promises any text.
    AnswerServer bare;
    bare.answer(200, "");
    const Completion nothing = postAndWait(bare.url("tutorial/get_info"));
    EXPECT_TRUE(nothing.succeeded);
    EXPECT_EQ(nothing.json, "");
    EXPECT_EQ(nothing.parsedKind, "null");
}

TEST_F(CommonHttpJsonTest, AForceUpdateAnswerLeavesItsWebAddressInTheCommonCache)
{
    // The address is taken from the 412 body even though the delegate gets an empty text for it.
    // The cache is thus the way by which the address reaches other code.
    server().setFault("tutorial/get_info", Fault::status(412));
    const Completion standIn = postAndWait("tutorial/get_info");
    EXPECT_FALSE(standIn.succeeded);
    EXPECT_EQ(standIn.status, 412);
    EXPECT_EQ(standIn.json, "");
    EXPECT_TRUE(eng::Log::getInstance()->contains("Http network is force update"));
    EXPECT_EQ(forceUpdateUrl(), rootUrl() + "update/index.html");

    // Each answer meets an address stored before. One that names an address
    // that is not a web address clears it: the button must not open an
    // address the server no longer names. One that names none leaves it.
    struct Case {
        std::string body;
        std::string stored;
        bool dropLogged;
    };
    const std::string kept = "https://127.0.0.1/store/velkaris";
    const std::vector<Case> cases = {
        {"{\"url\":\"https://127.0.0.1/store/new\"}", "https://127.0.0.1/store/new", false},
        {"{\"url\":\"javascript:alert(1)\"}", "", true},
        {"{\"url\":\"file:///data/data/velkaris/keyvalue.json\"}", "", true},
        {"{\"url\":\"//127.0.0.1/update\"}", "", true},
        {"{\"url\":\"market://details?id=velkaris\"}", "", true},
        {"{\"url\":\"\"}", kept, false},
        {"{\"url\":[\"https://127.0.0.1/a\"]}", kept, false},
        {"[{\"url\":\"https://127.0.0.1/a\"}]", kept, false},
        {"<html>update</html>", kept, false},
        {"", kept, false},
        {"{\"url\":\"http://127.0.0.1:8080/update/index.html?v=2\"}", "http://127.0.0.1:8080/update/index.html?v=2",
         false},
    };
    AnswerServer bare;
    for (const Case& c : cases) {
        bare.answer(412, c.body);
        eng::Log::getInstance()->clear();
        // Puts the known address back for each case; otherwise a case that expects it to stay
        // would see what the previous case left.
        corvane::SingletonCommonCache::getInstance()->setForceUpdateUrl(kept);
        const Completion done = postAndWait(bare.url("tutorial/get_info"));
        EXPECT_FALSE(done.succeeded) << c.body;
        EXPECT_EQ(done.status, 412) << c.body;
        EXPECT_EQ(done.json, "") << c.body;
        EXPECT_EQ(forceUpdateUrl(), c.stored) << c.body;
        EXPECT_EQ(eng::Log::getInstance()->contains("Http network force update url is not a web address"),
                  c.dropLogged)
            << c.body;
    }
}

TEST_F(CommonHttpJsonTest, WithoutADelegateTheAnswerIsIgnoredEntirely)
{
    server().setFault("tutorial/get_info", Fault::status(412));
    post("tutorial/get_info", "", "", "nobody", nullptr);
    // With no delegate there is no call to count, so the test waits for the client itself to
    // finish.
    ASSERT_TRUE(waitForClient());
    // Proves that the request did go out; without it the checks below would also pass if nothing
    // had been sent.
    EXPECT_EQ(server().getRecords("tutorial/get_info").size(), 1u);
    EXPECT_EQ(forceUpdateUrl(), "");
    EXPECT_FALSE(eng::Log::getInstance()->contains("Http Request Url:"));
    EXPECT_FALSE(eng::Log::getInstance()->contains("Http network is force update"));
}

TEST_F(CommonHttpJsonTest, TheTransportAndTheTreeGoAfterTheCompletionUnlessKept)
{
    // Baseline for both halves. It is compared only after the client has finished and one more
    // frame has run, so that references held just for the completion have time to go.
    const int before = eng::Ref::getLiveCount();
    postAndWait("setting/get_info");
    ASSERT_TRUE(waitForClient());
    pumpFrames(1);
    EXPECT_EQ(eng::Ref::getLiveCount(), before);

    // Now the delegate holds on to the tree, which must stay readable after the transport has
    // finished. Its count is compared with the one noted during the completion.
    m_delegate.keepParsed = true;
    const Completion done = postAndWait("setting/get_info");
    ASSERT_TRUE(waitForClient());
    pumpFrames(1);
    ASSERT_EQ(m_delegate.kept.size(), 1u);
    const auto* settings = dynamic_cast<eng::Dictionary*>(m_delegate.kept[0]);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->count(), done.parsedCount);
    EXPECT_GT(eng::Ref::getLiveCount(), before);
}
