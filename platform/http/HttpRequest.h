#pragma once

#include "platform/engine/base/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class HttpClient;
class HttpResponse;

// One HTTP request for the shared HttpClient. Main thread only. Created with
// new (the creator holds one reference); HttpClient::send takes a reference
// of its own until the completion has been delivered.
class HttpRequest : public Ref {
public:
    // The numbering the game uses: 0 GET, 1 POST.
    enum class Type { GET = 0, POST = 1 };

    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest();
    ~HttpRequest() override;

    // Full URL, "http://" or "https://"; anything else fails the transfer.
    void setUrl(const std::string& url);
    const char* getUrl() const;

    // GET by default.
    void setRequestType(Type type);
    Type getRequestType() const;

    // Whole header lines, "Name: value", sent unchanged and in order.
    void setHeaders(const std::vector<std::string>& headers);
    const std::vector<std::string>& getHeaders() const;

    // Copies size bytes (zero bytes included). Sent only with POST; a GET
    // carries no body whatever is set here.
    void setRequestData(const char* data, size_t size);
    // The stored bytes (not zero-terminated) and their count.
    const char* getRequestData() const;
    size_t getRequestDataSize() const;

    // Caller's text, handed back with the completion.
    void setTag(const std::string& tag);
    const char* getTag() const;

    // The completion target and what to call on it. The request retains
    // target (may be null) until the request itself is destroyed, so a
    // target that nobody else keeps lives until its completion has run.
    // Replacing the target releases the earlier one.
    void setResponseCallback(Ref* target, Callback callback);
    Ref* getTarget() const;
    const Callback& getCallback() const;

private:
    std::string m_url;
    Type m_type;
    std::vector<std::string> m_headers;
    std::vector<char> m_data;
    std::string m_tag;
    Ref* m_target;
    Callback m_callback;
};

} // namespace eng
