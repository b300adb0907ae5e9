/*
 * Carries one transfer's result to the request's callback. HttpClient::deliverNext builds and
 * fills it on the main thread, then releases it once the callback returns, so a callback that
 * needs it longer must retain it.
 */
#include "HttpResponse.h"

#include "HttpRequest.h"

#include <utility>

namespace eng {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request), m_code(0), m_succeed(false)
{
    if (m_request != nullptr) {
        m_request->retain();
    }
}

HttpResponse::~HttpResponse()
{
    if (m_request != nullptr) {
        m_request->release();
    }
}

HttpRequest* HttpResponse::getHttpRequest() const { return m_request; }

void HttpResponse::setResponseCode(long code) { m_code = code; }

long HttpResponse::getResponseCode() const { return m_code; }

// The client passes true only for a completed transfer with a code from 200 to 299: a complete 404
// answer gives false with an empty error text.
void HttpResponse::setSucceed(bool succeed) { m_succeed = succeed; }

bool HttpResponse::isSucceed() const { return m_succeed; }

void HttpResponse::setResponseData(std::vector<char> data) { m_data = std::move(data); }

std::vector<char>* HttpResponse::getResponseData() { return &m_data; }

void HttpResponse::setResponseHeader(std::vector<char> header) { m_header = std::move(header); }

std::vector<char>* HttpResponse::getResponseHeader() { return &m_header; }

void HttpResponse::setErrorBuffer(const std::string& text) { m_error = text; }

const char* HttpResponse::getErrorBuffer() const { return m_error.c_str(); }

} // namespace eng
