#pragma once

#include "support/RecordingDelegate.h"
#include "support/ServerFixture.h"

#include <httplib.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A bare server on 127.0.0.1 that answers every GET and POST with the status
// and body set last: the answers the stand-in never gives.
class AnswerServer {
public:
    AnswerServer();
    ~AnswerServer();
    void answer(int status, const std::string& body);
    std::string url(const std::string& path) const;

private:
    httplib::Server m_server;
    std::thread m_listener;
    int m_port = 0;
    std::mutex m_mutex;
    int m_status = 200;
    std::string m_body;
};

// The stand-in, a writable folder, the start-up configuration the transports
// read, and no completion left over for the next test.
class TransportFixture : public ServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string signature(const std::string& json);
    // The Java side's record of browser launches since the last call: the
    // address of each launchUrl, oldest first.
    static std::vector<std::string> takeLaunchedUrls();

    static const char* const kAppName;
    static const char* const kAppVersion;

    RecordingDelegate m_delegate;
};
