#pragma once

#include "common/http/CommonHttpJsonDelegate.h"
#include "common/http/CommonHttpMsgPackDelegate.h"
#include "common/http/CommonHttpStaticContentsDelegate.h"
#include "support/ServerFixture.h"

#include <httplib.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What one completion brought, copied while the request and response lived.
struct Completion {
    int status = -1;
    bool succeeded = false;
    std::string json;
    // "null", "dictionary", "array" or "string"; count of its entries.
    std::string parsedKind = "null";
    int parsedCount = 0;
    // The bytes of a static contents answer; hasBytes false for a null pointer.
    bool hasBytes = false;
    std::string bytes;
    long length = -1;
    // The request as the transport handed it to the client.
    std::string url;
    std::string tag;
    std::vector<std::string> headers;
    std::string body;
};

// Listens to all three transports and records every call.
class RecordingDelegate : public corvane::CommonHttpJsonDelegate,
                          public corvane::CommonHttpMsgPackDelegate,
                          public corvane::CommonHttpStaticContentsDelegate {
public:
    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;
    void onHttpMsgPackRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                       bool succeeded, std::string json, eng::Ref* parsed) override;
    void onHttpStaticContentsRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                              bool succeeded, unsigned char* bytes, long length) override;

    std::vector<Completion> calls;
    // Which operation was called last: "json", "msgpack" or "static".
    std::vector<std::string> operations;
    // Retains every parsed tree it is given (released by the test).
    bool keepParsed = false;
    std::vector<eng::Ref*> kept;

private:
    Completion record(eng::HttpRequest* request, int statusCode, bool succeeded);
};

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
