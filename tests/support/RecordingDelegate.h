#pragma once

// Listens to the library's JSON, MessagePack and static contents transports
// and records every completion. Header only: the programs that use it link
// the transports and the HTTP client, test_support does not.

#include "common/http/CommonHttpJsonDelegate.h"
#include "common/http/CommonHttpMsgPackDelegate.h"
#include "common/http/CommonHttpStaticContentsDelegate.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"
#include "platform/http/HttpRequest.h"

#include <cstddef>
#include <string>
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

class RecordingDelegate : public corvane::CommonHttpJsonDelegate,
                          public corvane::CommonHttpMsgPackDelegate,
                          public corvane::CommonHttpStaticContentsDelegate {
public:
    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* /*response*/, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override
    {
        Completion completion = record(request, statusCode, succeeded);
        completion.json = json;
        if (auto* dictionary = dynamic_cast<eng::Dictionary*>(parsed)) {
            completion.parsedKind = "dictionary";
            completion.parsedCount = dictionary->count();
        } else if (auto* array = dynamic_cast<eng::Array*>(parsed)) {
            completion.parsedKind = "array";
            completion.parsedCount = array->count();
        } else if (dynamic_cast<eng::String*>(parsed) != nullptr) {
            completion.parsedKind = "string";
        }
        if (keepParsed && parsed != nullptr) {
            parsed->retain();
            kept.push_back(parsed);
        }
        calls.push_back(completion);
        operations.push_back("json");
    }

    void onHttpMsgPackRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                       bool succeeded, std::string json, eng::Ref* parsed) override
    {
        onHttpJsonRequestCompleted(request, response, statusCode, succeeded, json, parsed);
        operations.back() = "msgpack";
    }

    void onHttpStaticContentsRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* /*response*/,
                                              int statusCode, bool succeeded, unsigned char* bytes,
                                              long length) override
    {
        Completion completion = record(request, statusCode, succeeded);
        completion.hasBytes = bytes != nullptr;
        completion.length = length;
        if (bytes != nullptr && length > 0) {
            completion.bytes.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
        }
        calls.push_back(completion);
        operations.push_back("static");
    }

    std::vector<Completion> calls;
    // Which operation was called last: "json", "msgpack" or "static".
    std::vector<std::string> operations;
    // Retains every parsed tree it is given (released by the test).
    bool keepParsed = false;
    std::vector<eng::Ref*> kept;

private:
    static Completion record(eng::HttpRequest* request, int statusCode, bool succeeded)
    {
        Completion completion;
        completion.status = statusCode;
        completion.succeeded = succeeded;
        if (request != nullptr) {
            completion.url = request->getUrl();
            completion.tag = request->getTag();
            completion.headers = request->getHeaders();
            completion.body.assign(request->getRequestData(), request->getRequestDataSize());
        }
        return completion;
    }
};
