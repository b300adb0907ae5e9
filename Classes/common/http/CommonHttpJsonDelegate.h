#pragma once

#include <string>

namespace eng {
class HttpRequest;
class HttpResponse;
class Ref;
} // namespace eng

namespace corvane {

// Listener of a JSON transport. Called once per request, on the main thread.
class CommonHttpJsonDelegate {
public:
    // succeeded: accepted status and a completed transfer. Then json is the
    // whole body and parsed its engine tree (null for an empty body or one
    // that does not parse), valid during this call only: retain it to keep
    // it. On failure json is "" and parsed null; statusCode is what the
    // client reports (0 when no answer came).
    virtual void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                            bool succeeded, std::string json, eng::Ref* parsed) = 0;
};

} // namespace corvane
