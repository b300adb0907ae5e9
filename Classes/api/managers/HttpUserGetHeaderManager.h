#pragma once

#include "common/http/CommonHttpJsonDelegate.h"

#include <string>

namespace velkaris {

// Refreshes the header bars' values ("user/json/get_header"). It has no
// delegate and no loading layer: the bars poll isFinished and isError. The
// answer's text travels to them through the common cache's settings slot,
// and the bundle version read at execute becomes the stored settings
// version.
class HttpUserGetHeaderManager : public corvane::CommonHttpJsonDelegate {
public:
    // Created on first use, kept for the life of the process.
    static HttpUserGetHeaderManager* getInstance();

    // Clears both flags, status 200, reads the bundle version. Returns true.
    bool init();
    // The same resets, then sends the request with the empty tag.
    void execute();
    // Nothing: the instance lives on.
    void release();

    // Set when the request failed, or when its answer was no JSON object.
    bool isError() const;
    // Set when an answer object has been stored in the common cache.
    bool isFinished() const;
    // 200, or the status of the failed request.
    int getStatusCode() const;

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    HttpUserGetHeaderManager() = default;
    ~HttpUserGetHeaderManager() = default;

    void reset();

    bool m_error = false;
    bool m_finished = false;
    int m_statusCode = 200;
    int m_bundleVersionNo = 0;
};

} // namespace velkaris
