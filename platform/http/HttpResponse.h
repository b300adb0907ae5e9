#pragma once

#include "platform/engine/base/Ref.h"

#include <string>
#include <vector>

namespace eng {

class HttpRequest;

// The outcome of one transfer, handed to the request's callback on the main
// thread. The client fills it in; tests of completion handlers may build one
// themselves with the setters.
class HttpResponse : public Ref {
public:
    // Retains request (may be null) until the response is destroyed.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const;

    // The HTTP status libcurl reports; 0 when no answer came (refused,
    // time-out, bad URL).
    void setResponseCode(long code);
    long getResponseCode() const;

    // True only when the transfer completed and the status is 200 to 299.
    void setSucceed(bool succeed);
    bool isSucceed() const;

    // Body bytes exactly as received (also for 4xx/5xx answers); empty when
    // nothing came. Not zero-terminated.
    void setResponseData(std::vector<char> data);
    std::vector<char>* getResponseData();

    // Raw header lines of the answer, as received (status line included).
    void setResponseHeader(std::vector<char> header);
    std::vector<char>* getResponseHeader();

    // libcurl's description of a failed transfer; "" when the transfer
    // completed (whatever its status).
    void setErrorBuffer(const std::string& text);
    const char* getErrorBuffer() const;

private:
    HttpRequest* m_request;
    long m_code;
    bool m_succeed;
    std::vector<char> m_data;
    std::vector<char> m_header;
    std::string m_error;
};

} // namespace eng
