#include "TransportFixture.h"

#include "common/http/CommonHttpStaticContents.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/base/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <string>
#include <vector>

using corvane::CommonHttpStaticContents;
using gameserver::Fault;

namespace {

const char* const kFile = "staticjson/debug/Title2/TitleUi_2.json";

class CommonHttpStaticContentsTest : public TransportFixture {
protected:
    void fetch(const std::string& url, corvane::CommonHttpStaticContentsDelegate* delegate)
    {
        CommonHttpStaticContents* http = CommonHttpStaticContents::create();
        ASSERT_NE(http, nullptr);
        http->setDelegate(delegate);
        http->execute(url, "", "", "0");
    }

    Completion fetchAndWait(const std::string& url)
    {
        const size_t before = m_delegate.calls.size();
        fetch(url, &m_delegate);
        EXPECT_TRUE(waitForCalls(m_delegate, before + 1));
        return m_delegate.calls.size() > before ? m_delegate.calls.back() : Completion();
    }

    // How the Java side hashes an identifier with a timestamp.
    static std::string javaHash(const std::string& id, const std::string& timestamp)
    {
        const std::string text = id + ":" + timestamp;
        unsigned char digest[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
        static const char hex[] = "0123456789abcdef";
        std::string out;
        for (const unsigned char byte : digest) {
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
        return out;
    }

    static std::string device(const char* key) { return settings::Settings::getInstance()->getDeviceValue(key); }
};

} // namespace

TEST_F(CommonHttpStaticContentsTest, FetchesTheFileWithTheDeviceHeaders)
{
    for (const bool kindle : {false, true}) {
        corvane::CommonConfigManager::getInstance()->setKindleFlag(kindle);
        server().clearRecords();
        const std::string timestamp = std::to_string(eng::Clock::getInstance()->epochSeconds());
        fetch(rootUrl() + kFile, &m_delegate);
        EXPECT_EQ(eng::HttpClient::getInstance()->getTimeoutForConnect(), 7);
        EXPECT_EQ(eng::HttpClient::getInstance()->getTimeoutForRead(), 10);
        ASSERT_TRUE(waitForCalls(m_delegate, m_delegate.calls.size() + 1));

        const Completion& done = m_delegate.calls.back();
        EXPECT_EQ(m_delegate.operations.back(), "static");
        EXPECT_TRUE(done.succeeded);
        EXPECT_EQ(done.status, 200);
        EXPECT_EQ(done.tag, "0");
        EXPECT_EQ(done.bytes, dataFile(kFile));
        EXPECT_EQ(done.length, static_cast<long>(dataFile(kFile).size()));
        EXPECT_EQ(done.body, "");

        std::vector<std::string> expected = {
            "Content-Type: application/x-www-form-urlencoded",
            "Uiid: " + device("uiid"),
            "Timestamp: " + timestamp,
            "Uiid-Hash: " + javaHash(device("uiid"), timestamp),
            "User-Agent: " + std::string(kAppName) + "/" + kAppVersion,
        };
        if (kindle) {
            expected.push_back("X-Kindle: 1");
        } else {
            expected.push_back("New-Uiid: " + device("new_uiid"));
            expected.push_back("New-Uiid-Hash: " + javaHash(device("new_uiid"), timestamp));
        }
        EXPECT_EQ(done.headers, expected) << "kindle " << kindle;

        const std::vector<gameserver::RequestRecord> records = server().getRecords(kFile);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].getMethod(), "GET");
        EXPECT_EQ(records[0].getHeader("Uiid-Hash"), javaHash(device("uiid"), timestamp));
        EXPECT_EQ(records[0].hasHeader("X-Kindle"), kindle);
        EXPECT_EQ(records[0].hasHeader("New-Uiid"), !kindle);
        EXPECT_EQ(records[0].hasHeader("New-Uiid-Hash"), !kindle);
        // A frame later the clock, and so the next timestamp, has moved on.
        pumpFrames(60);
    }
}

TEST_F(CommonHttpStaticContentsTest, FailuresComeWithoutBytes)
{
    struct Case {
        std::string path;
        Fault fault;
        int status;
    };
    const std::vector<Case> cases = {
        {"staticjson/debug/missing.json", Fault::status(404), 404},
        {kFile, Fault::status(208), 208},
        {kFile, Fault::status(503), 503},
        {kFile, Fault::closeConnection(), 0},
    };
    for (const Case& c : cases) {
        server().setFault(c.path, c.fault);
        eng::Log::getInstance()->clear();
        const Completion done = fetchAndWait(rootUrl() + c.path);
        EXPECT_FALSE(done.succeeded) << c.status;
        EXPECT_EQ(done.status, c.status);
        EXPECT_FALSE(done.hasBytes) << c.status;
        EXPECT_EQ(done.length, 0) << c.status;
        EXPECT_TRUE(eng::Log::getInstance()->contains("CommonHttpStaticContents onHttpRequestHandler is error"));
        server().clearFaults();
    }
}

TEST_F(CommonHttpStaticContentsTest, AnEmptyAnswerSucceedsWithoutBytes)
{
    AnswerServer bare;
    bare.answer(200, "");
    const Completion done = fetchAndWait(bare.url(kFile));
    EXPECT_TRUE(done.succeeded);
    EXPECT_FALSE(done.hasBytes);
    EXPECT_EQ(done.length, 0);
}

TEST_F(CommonHttpStaticContentsTest, WithoutADelegateTheAnswerIsIgnored)
{
    fetch(rootUrl() + kFile, nullptr);
    ASSERT_TRUE(waitForClient());
    EXPECT_EQ(server().getRecords(kFile).size(), 1u);
    EXPECT_FALSE(eng::Log::getInstance()->contains("Http Request Url:"));
}
