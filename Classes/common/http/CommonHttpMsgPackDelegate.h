#pragma once

#include <string>

namespace eng {
class HttpRequest;
class HttpResponse;
class Ref;
} // namespace eng

namespace corvane {

// Listener of a MessagePack transport (the battle record upload). Called
// once per request, on the main thread, with the arguments of
// CommonHttpJsonDelegate::onHttpJsonRequestCompleted.
class CommonHttpMsgPackDelegate {
public:
    virtual void onHttpMsgPackRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                               bool succeeded, std::string json, eng::Ref* parsed) = 0;
};

} // namespace corvane
