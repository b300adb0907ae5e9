#pragma once

#include "platform/engine/nodes/Sprite.h"
#include "platform/http/HttpRequest.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class HttpResponse;
class Ref;
} // namespace eng

namespace corvane {

// Base of the library's HTTP transports. A transport is an engine object
// that lives for one request: created, given its delegate, executed once and
// released by the engine's HTTP client after its completion has run (the
// request keeps its completion target alive until then). No fields.
//
// Each transport adds, after getHttpRequestType, the virtual operations
// getRequestHeaders() (whole header lines) and
// onHttpRequestHandler(client, response) (its completion target), plus a
// delegate and an execute() that ends in sendRequest().
class CommonBaseHttp : public eng::Sprite {
public:
    CommonBaseHttp();
    ~CommonBaseHttp() override;

    // Initialises the transport as a plain node (no texture); returns the
    // node's result.
    bool init() override;
    // The request method; the base sends GET.
    virtual eng::HttpRequest::Type getHttpRequestType();

    // The signed form body of the game server's API: "json_data" (the
    // percent-encoded JSON, "{}" when json is empty), "&key=" and key as it
    // is (only when key is not empty), "&signature=" and the signature over
    // the raw JSON ("{}" when empty), in that order.
    std::string getRequestData(const std::string& json, const std::string& key);
    // Logs "Http Request Url: %s status code: %ld tag: %s" for the finished
    // transfer; true when the status is accepted and the client reports the
    // transfer as succeeded. A null response is a failure.
    bool validate(eng::HttpRequest* request, eng::HttpResponse* response);
    // True for 200 to 207, 209 and 210; any other code logs "Error code[%d]"
    // and gives false (208 is refused).
    bool responseCodeCheck(int code);

    // True for an absolute "http://" or "https://" address with a host and
    // no blank or control character: the only addresses a force-update
    // answer may send the player to.
    static bool isWebUrl(const std::string& url);

protected:
    // The sending sequence of every transport: a new engine request with
    // headers, url, getHttpRequestType() and tag; this transport as its
    // completion target, handled by handler; data (up to its first zero
    // byte) attached when the method is POST, or always when
    // attachDataOnGet; the shared client's time-outs set to the pair given;
    // then the request goes to the client, which keeps it (and through it
    // this transport) until the completion has been delivered.
    void sendRequest(const std::string& url, const std::string& tag, const std::vector<std::string>& headers,
                     const std::string& data, int connectTimeout, int readTimeout,
                     eng::HttpRequest::Callback handler, bool attachDataOnGet = false);

    // The header lines of the two form transports: "Content-Type:
    // application/x-www-form-urlencoded", then "User-Agent: " with the app
    // name, "/", the app version and the system name and version in
    // parentheses.
    std::vector<std::string> getFormRequestHeaders() const;

    // The whole body of response as text (every byte, in order; "" without
    // a response).
    static std::string getResponseBody(eng::HttpResponse* response);
    // getResponseBody, logged as "Http Response Json: %s (%zu bytes)" with
    // StringUtils::getExcerpt of it and its length: answers can be large and
    // the log is no place to keep them.
    static std::string getLoggedResponseJson(eng::HttpResponse* response);

    // A delegate's completion call: request, response, status code,
    // succeeded, then the answer (JSON text and its engine tree, or bytes
    // and their length).
    using JsonCompletion =
        std::function<void(eng::HttpRequest*, eng::HttpResponse*, int, bool, std::string, eng::Ref*)>;
    using BinaryCompletion =
        std::function<void(eng::HttpRequest*, eng::HttpResponse*, int, bool, unsigned char*, long)>;

    // The completion of the two form transports once they know they have a
    // delegate; deliver is called once. On success: the whole body (logged
    // as by getLoggedResponseJson) and its engine tree, lent for the call
    // (null for an empty body or one that does not parse). On failure: ""
    // and null, after a 412 answer has logged "Http network is force
    // update" and, when its body names an address, handed onForceUpdateUrl
    // (where the two transports differ) that address if it is a web address
    // and "" if it is not.
    void completeJsonRequest(eng::HttpResponse* response,
                             const std::function<void(const std::string&)>& onForceUpdateUrl,
                             const JsonCompletion& deliver);
    // The completion of the two GET transports once they know they have a
    // delegate; deliver is called once. On success: the body's bytes (valid
    // while the response lives) and their length. On failure: after the log
    // line failureLine, a null pointer and 0.
    void completeBinaryRequest(eng::HttpResponse* response, const char* failureLine, const BinaryCompletion& deliver);

    // For a 412 answer's body: false when it names no address (no body, no
    // text "url", or an empty one). Otherwise true, with url the address
    // when it is a web address, else "" (the address is logged and dropped:
    // an older address must not stand in for it).
    static bool readForceUpdateUrl(const std::string& body, std::string* url);
};

} // namespace corvane
