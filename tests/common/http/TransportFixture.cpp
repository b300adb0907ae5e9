#include "TransportFixture.h"

#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/settings/Settings.h"
#include "support/JavaCallRecord.h"
#include "tools/gameserver/Signature.h"

#include <chrono>

const char* const TransportFixture::kAppName = "VelkarisTest";
const char* const TransportFixture::kAppVersion = "2.3.4";

AnswerServer::AnswerServer()
{
    const auto handler = [this](const httplib::Request& /*request*/, httplib::Response& response) {
        std::lock_guard<std::mutex> lock(m_mutex);
        response.status = m_status;
        if (!m_body.empty()) {
            response.set_content(m_body, "application/json");
        }
    };
    m_server.Get(".*", handler);
    m_server.Post(".*", handler);
    // Each answer closes its connection, so that the stop does not wait for
    // one the client keeps open.
    m_server.set_keep_alive_max_count(1);
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_listener = std::thread([this] { m_server.listen_after_bind(); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server.is_running() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

AnswerServer::~AnswerServer()
{
    m_server.stop();
    if (m_listener.joinable()) {
        m_listener.join();
    }
}

void AnswerServer::answer(int status, const std::string& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_status = status;
    m_body = body;
}

std::string AnswerServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/" + path;
}

void TransportFixture::SetUp()
{
    ServerFixture::SetUp();
    if (HasFatalFailure()) {
        return;
    }
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    config->setUserAgentAppName(kAppName);
    config->setAppVersion(kAppVersion);
    config->setWebApiRootUrl(rootUrl());
    config->setWebStaticJsonRootUrl(rootUrl() + "staticjson/");
    config->setKindleFlag(false);
    corvane::SingletonCommonCache::getInstance()->init();
}

void TransportFixture::TearDown()
{
    // Nothing of this test may reach the next one through the shared client.
    EXPECT_TRUE(waitForClient());
    for (eng::Ref* object : m_delegate.kept) {
        object->release();
    }
    m_delegate.kept.clear();
    ServerFixture::TearDown();
}

std::string TransportFixture::signature(const std::string& json)
{
    return gameserver::Signature::compute(settings::Settings::getInstance()->getSigningSalt(), json);
}

std::vector<std::string> TransportFixture::takeLaunchedUrls()
{
    std::vector<std::string> urls;
    for (const std::vector<std::string>& call : javatest::takeCalls()) {
        if (call.size() == 2 && call[0] == "launchUrl") {
            urls.push_back(call[1]);
        }
    }
    return urls;
}
