#pragma once

namespace eng {
class HttpRequest;
class HttpResponse;
} // namespace eng

namespace corvane {

// Listener of a binary transport. Called once per request, on the main
// thread, unless the listener has detached itself (setDelegate(nullptr)).
class CommonHttpBinaryDelegate {
public:
    // On success bytes points into the response's own buffer (null for an
    // empty body) and is valid during this call only: copy what you keep;
    // length is its size. On failure bytes is null and length 0. statusCode
    // is what the client reports (0 when no answer came).
    virtual void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                              bool succeeded, unsigned char* bytes, long length) = 0;
};

} // namespace corvane
