#pragma once

#include "common/http/CommonHttpJsonDelegate.h"
#include "support/ServerFixture.h"
#include "tools/gameserver/RequestRecord.h"

#include <string>
#include <vector>

// What one completion of a request node brought, copied during the call.
struct ApiCompletion {
    int status = -1;
    bool succeeded = false;
    std::string json;
    std::string url;
    std::string tag;
    std::vector<std::string> headers;
};

// Listens to request nodes directly, without a manager.
class ApiRecordingDelegate : public corvane::CommonHttpJsonDelegate {
public:
    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

    std::vector<ApiCompletion> calls;
};

// The game-server stand-in, a fresh writable folder and store, the start-up
// configuration the game's clients read (web API root and media roots on
// the stand-in), both caches set up, and no request left over for the next
// test.
class ApiFixture : public ServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The only record of path; a failure when there is not exactly one.
    gameserver::RequestRecord onlyRecord(const std::string& path);

    static const char* const kAppName;
    static const char* const kAppVersion;
};
