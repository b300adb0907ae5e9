#include "TransportFixture.h"

#include "common/http/CommonHttpBinary.h"
#include "common/http/CommonHttpBinaryDelegate.h"
#include "platform/engine/base/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "support/GameServerData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using corvane::CommonHttpBinary;

// Copies what each completion brought while the request and bytes lived.
class BinaryRecorder : public corvane::CommonHttpBinaryDelegate {
public:
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* /*response*/, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override
    {
        Completion completion;
        completion.status = statusCode;
        completion.succeeded = succeeded;
        completion.hasBytes = bytes != nullptr;
        completion.length = length;
        if (bytes != nullptr && length > 0) {
            completion.bytes.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
        }
        completion.url = request->getUrl();
        completion.tag = request->getTag();
        completion.headers = request->getHeaders();
        completion.body.assign(request->getRequestData(), request->getRequestDataSize());
        calls.push_back(completion);
    }

    std::vector<Completion> calls;
};

class CommonHttpBinaryTest : public TransportFixture {
protected:
    // One fetch to its end; the recorder's last call.
    Completion fetch(const std::string& url, const std::string& requestData = "", const std::string& tag = "t")
    {
        CommonHttpBinary* binary = CommonHttpBinary::create();
        binary->setDelegate(&m_recorder);
        const size_t before = m_recorder.calls.size();
        binary->execute(url, requestData, tag);
        EXPECT_TRUE(pumpUntil([this, before] { return m_recorder.calls.size() > before; }));
        EXPECT_EQ(m_recorder.calls.size(), before + 1);
        return m_recorder.calls.empty() ? Completion() : m_recorder.calls.back();
    }

    BinaryRecorder m_recorder;
};

TEST_F(CommonHttpBinaryTest, BytesOfTheAnswerReachTheDelegate)
{
    const std::vector<unsigned char> png = gameServerMediaFile("box/silver_80.png");
    ASSERT_FALSE(png.empty());
    const std::string url = server().getMediaRootUrl() + "ios_velka/box/silver_80.png";
    const Completion done = fetch(url, "", "commonbasesprite");
    EXPECT_TRUE(done.succeeded);
    EXPECT_EQ(done.status, 200);
    EXPECT_EQ(done.bytes, std::string(png.begin(), png.end()));
    EXPECT_EQ(done.length, static_cast<long>(png.size()));
    EXPECT_EQ(done.headers, std::vector<std::string>{"Content-Type: image/png"});
    EXPECT_EQ(eng::HttpClient::getInstance()->getTimeoutForConnect(), 7);
    EXPECT_EQ(eng::HttpClient::getInstance()->getTimeoutForRead(), 8);
    EXPECT_TRUE(eng::Log::getInstance()->contains("Http Request URL: " + url));
    EXPECT_TRUE(eng::Log::getInstance()->contains("Http Request Url: " + url + " status code: 200 tag: commonbasesprite"));
    const std::vector<gameserver::RequestRecord> records = server().getRecords("media/ios_velka/box/silver_80.png");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getMethod(), "GET");
    EXPECT_EQ(records[0].getHeader("Content-Type"), "image/png");
}

// A GET whose answer never comes fails at its 8 s read time-out, in real
// time, like the API's POST at its own.
TEST_F(CommonHttpBinaryTest, AnAnswerThatNeverComesFailsAtTheReadTimeOut)
{
    const std::string path = "media/ios_velka/box/silver_80.png";
    server().setFault(path, gameserver::Fault::delay());
    const auto start = std::chrono::steady_clock::now();
    CommonHttpBinary* binary = CommonHttpBinary::create();
    binary->setDelegate(&m_recorder);
    binary->execute(rootUrl() + path, "", "silent");
    ASSERT_TRUE(pumpUntil([this] { return !m_recorder.calls.empty(); }, 20.0));
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Completion& done = m_recorder.calls.at(0);
    EXPECT_FALSE(done.succeeded);
    EXPECT_EQ(done.status, 0);
    EXPECT_FALSE(done.hasBytes);
    EXPECT_GE(elapsed, static_cast<double>(CommonHttpBinary::kReadTimeout));
    EXPECT_LT(elapsed, CommonHttpBinary::kReadTimeout + 0.25);
}

TEST_F(CommonHttpBinaryTest, AcceptedStatusesOnlySucceed)
{
    const struct {
        int status;
        const char* body;
        bool succeeded;
    } cases[] = {
        {200, "", true},   {201, "x", true},  {207, "x", true},  {209, "x", true},  {210, "x", true},
        {208, "x", false}, {211, "x", false}, {404, "x", false}, {412, "x", false}, {503, "x", false},
    };
    AnswerServer bare;
    for (const auto& c : cases) {
        eng::Log::getInstance()->clear();
        bare.answer(c.status, c.body);
        const Completion done = fetch(bare.url("file.png"));
        EXPECT_EQ(done.status, c.status);
        EXPECT_EQ(done.succeeded, c.succeeded) << c.status;
        EXPECT_EQ(eng::Log::getInstance()->contains("CommonHttpBinary onHttpRequestHandler is error"), !c.succeeded)
            << c.status;
        if (c.succeeded) {
            EXPECT_EQ(done.bytes, c.body) << c.status;
            EXPECT_EQ(done.hasBytes, *c.body != '\0') << c.status;
            EXPECT_EQ(done.length, static_cast<long>(std::string(c.body).size())) << c.status;
        } else {
            // The body of a refused answer is never handed on.
            EXPECT_FALSE(done.hasBytes) << c.status;
            EXPECT_EQ(done.length, 0) << c.status;
        }
    }
    // No answer at all: the status the client reports.
    const Completion refused = fetch("http://127.0.0.1:1/nothing.png");
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.status, 0);
}

TEST_F(CommonHttpBinaryTest, OneContentTypeLinePerRequest)
{
    const struct {
        int type;
        const char* line;
    } cases[] = {
        {CommonHttpBinary::COMMON_CONTENT_TYPE_IMAGE_PNG, "Content-Type: image/png"},
        {CommonHttpBinary::COMMON_CONTENT_TYPE_AUDIO_MPEG, "Content-Type: audio/mpeg"},
        {CommonHttpBinary::COMMON_CONTENT_TYPE_APPLICATION_OCTET_STREAM, "Content-Type: application/octet-stream"},
        {3, "Content-Type: image/png"},
        {-1, "Content-Type: image/png"},
    };
    for (const auto& c : cases) {
        CommonHttpBinary* binary = CommonHttpBinary::create();
        binary->setContentType(static_cast<CommonHttpBinary::CommonContentTypeEnum>(c.type));
        EXPECT_EQ(binary->getRequestHeaders(), std::vector<std::string>{c.line}) << c.type;
        EXPECT_EQ(binary->getHttpRequestType(), eng::HttpRequest::Type::GET);
    }
    CommonHttpBinary* binary = CommonHttpBinary::create();
    binary->setContentType(CommonHttpBinary::COMMON_CONTENT_TYPE_AUDIO_MPEG);
    binary->setDelegate(&m_recorder);
    binary->execute(server().getMediaRootUrl() + "ios_velka/voice/65.m4a", "", "voice");
    ASSERT_TRUE(pumpUntil([this] { return !m_recorder.calls.empty(); }));
    EXPECT_EQ(server().getRecords("media/ios_velka/voice/65.m4a").at(0).getHeader("Content-Type"), "audio/mpeg");
}

TEST_F(CommonHttpBinaryTest, RequestDataIsKeptUpToItsFirstNulButNotSent)
{
    const std::string url = server().getMediaRootUrl() + "ios_velka/box/beast_40.png";
    const Completion done = fetch(url, std::string("a=1\0b=2", 7));
    EXPECT_TRUE(done.succeeded);
    EXPECT_EQ(done.body, "a=1");
    EXPECT_EQ(server().getRecords("media/ios_velka/box/beast_40.png").at(0).getMethod(), "GET");
}

TEST_F(CommonHttpBinaryTest, WithoutADelegateTheAnswerIsIgnored)
{
    CommonHttpBinary* binary = CommonHttpBinary::create();
    binary->execute(server().getMediaRootUrl() + "ios_velka/box/missing.png", "", "nobody");
    ASSERT_TRUE(waitForClient());
    EXPECT_EQ(server().getRecords("media/ios_velka/box/missing.png").size(), 1u);
    EXPECT_FALSE(eng::Log::getInstance()->contains("Http Request Url:"));
    EXPECT_FALSE(eng::Log::getInstance()->contains("CommonHttpBinary onHttpRequestHandler is error"));
}

} // namespace
