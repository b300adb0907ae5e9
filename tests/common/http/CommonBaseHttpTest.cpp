#include "common/http/CommonBaseHttp.h"
#include "support/SourceTree.h"
#include "common/http/CommonHttpJson.h"
#include "common/http/CommonHttpMsgPack.h"
#include "common/http/CommonHttpStaticContents.h"
#include "platform/engine/base/Log.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/settings/Settings.h"
#include "tools/gameserver/Signature.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using corvane::CommonBaseHttp;

namespace {

class CommonBaseHttpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = testsupport::sourcePath(settings::Settings::defaultPath());
        std::string error;
        ASSERT_TRUE(settings::Settings::getInstance()->load(path, &error)) << error;
        eng::Log::getInstance()->clear();
        m_http = eng::createObject<CommonBaseHttp>();
        ASSERT_NE(m_http, nullptr);
        m_http->retain();
    }

    void TearDown() override
    {
        if (m_http != nullptr) {
            m_http->release();
        }
    }

    static std::string signature(const std::string& json)
    {
        return gameserver::Signature::compute(settings::Settings::getInstance()->getSigningSalt(), json);
    }

    CommonBaseHttp* m_http = nullptr;
};

} // namespace

TEST_F(CommonBaseHttpTest, FormBodyFieldsInOrderWithTheJsonEncodedAndTheKeyAsItIs)
{
    struct Case {
        std::string json;
        std::string key;
        std::string expectedWithoutSignature;
        std::string signed_;
    };
    const Case cases[] = {
        {"", "", "json_data=%7b%7d", "{}"},
        {"{}", "", "json_data=%7b%7d", "{}"},
        {"{\"last_version_no\":\"0\"}", "", "json_data=%7b%22last_version_no%22%3a%220%22%7d",
         "{\"last_version_no\":\"0\"}"},
        {"{\"resolution_name\":\"iPhone5\"}", "bundle",
         "json_data=%7b%22resolution_name%22%3a%22iPhone5%22%7d&key=bundle", "{\"resolution_name\":\"iPhone5\"}"},
        {"{\"name\":\"ヴェル a~b.c-d_e/+\"}", "a b&c",
         "json_data=%7b%22name%22%3a%22%e3%83%b4%e3%82%a7%e3%83%ab%20a~b.c-d_e%2f%2b%22%7d&key=a b&c",
         "{\"name\":\"ヴェル a~b.c-d_e/+\"}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_http->getRequestData(c.json, c.key), c.expectedWithoutSignature + "&signature=" + signature(c.signed_))
            << c.json << " / " << c.key;
    }
}

TEST_F(CommonBaseHttpTest, AcceptedStatusesAreTwoHundredToTwoHundredSevenNineAndTen)
{
    for (int code = 100; code < 600; ++code) {
        const bool accepted = (code >= 200 && code <= 207) || code == 209 || code == 210;
        eng::Log::getInstance()->clear();
        EXPECT_EQ(m_http->responseCodeCheck(code), accepted) << code;
        EXPECT_EQ(eng::Log::getInstance()->contains("Error code[" + std::to_string(code) + "]"), !accepted) << code;
    }
    EXPECT_FALSE(m_http->responseCodeCheck(0));
    EXPECT_TRUE(eng::Log::getInstance()->contains("Error code[0]"));
}

TEST_F(CommonBaseHttpTest, ValidateNeedsAnAcceptedStatusAndTheClientsSuccessAndAlwaysLogs)
{
    struct Case {
        long code;
        bool clientSucceeded;
        bool valid;
    };
    const Case cases[] = {
        {200, true, true}, {209, true, true}, {210, true, true}, {208, true, false},
        {211, true, false}, {200, false, false}, {0, false, false}, {412, false, false},
    };
    for (const Case& c : cases) {
        eng::HttpRequest* request = new eng::HttpRequest();
        request->setUrl("http://127.0.0.1:1/setting/get_info");
        request->setTag("download setting");
        eng::HttpResponse* response = new eng::HttpResponse(request);
        response->setResponseCode(c.code);
        response->setSucceed(c.clientSucceeded);
        eng::Log::getInstance()->clear();
        EXPECT_EQ(m_http->validate(request, response), c.valid) << c.code;
        EXPECT_TRUE(eng::Log::getInstance()->contains("Http Request Url: http://127.0.0.1:1/setting/get_info status code: "
                                                      + std::to_string(c.code) + " tag: download setting"))
            << c.code;
        response->release();
        request->release();
    }
    EXPECT_FALSE(m_http->validate(nullptr, nullptr));
}

TEST_F(CommonBaseHttpTest, RequestMethodPerTransport)
{
    EXPECT_EQ(m_http->getHttpRequestType(), eng::HttpRequest::Type::GET);
    corvane::CommonHttpJson json;
    corvane::CommonHttpMsgPack msgPack;
    corvane::CommonHttpStaticContents staticContents;
    EXPECT_EQ(json.getHttpRequestType(), eng::HttpRequest::Type::POST);
    EXPECT_EQ(msgPack.getHttpRequestType(), eng::HttpRequest::Type::POST);
    EXPECT_EQ(staticContents.getHttpRequestType(), eng::HttpRequest::Type::GET);
}

TEST(CommonBaseHttpWebUrlTest, OnlyAbsoluteHttpAndHttpsAddresses)
{
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=velkaris", true},
        {"http://127.0.0.1:8080/update/index.html", true},
        {"https://example.com", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"file:///data/data/app/shared_prefs/x.xml", false},
        {"market://details?id=velkaris", false},
        {"//example.com/update", false},
        {"/update/index.html", false},
        {"http://", false},
        {"https:///path", false},
        {"HTTPS://example.com/", true},
        {"httpx://example.com/", false},
        {"http:/example.com/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\r\nX-Injected: 1", false},
        {" https://example.com/", false},
        {"https:\\\\example.com\\", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonBaseHttp::isWebUrl(c.url), c.web) << c.url;
    }
}
