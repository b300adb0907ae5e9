/*
 * Holds what one request is made of. HttpClient::send copies the address, type, headers and body
 * for its worker, so setting them after send() no longer changes what goes out. The callback is
 * read from the request only at delivery, so one replaced before then takes effect.
 */
#include "HttpRequest.h"

#include <utility>

namespace eng {

HttpRequest::HttpRequest() : m_type(Type::GET), m_target(nullptr) {}

HttpRequest::~HttpRequest()
{
    if (m_target != nullptr) {
        m_target->release();
    }
}

void HttpRequest::setUrl(const std::string& url) { m_url = url; }

const char* HttpRequest::getUrl() const { return m_url.c_str(); }

void HttpRequest::setRequestType(Type type) { m_type = type; }

HttpRequest::Type HttpRequest::getRequestType() const { return m_type; }

void HttpRequest::setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }

const std::vector<std::string>& HttpRequest::getHeaders() const { return m_headers; }

void HttpRequest::setRequestData(const char* data, size_t size)
{
    // Null empties the body whatever size says.
    if (data == nullptr) {
        m_data.clear();
        return;
    }
    m_data.assign(data, data + size);
}

const char* HttpRequest::getRequestData() const { return m_data.data(); }

size_t HttpRequest::getRequestDataSize() const { return m_data.size(); }

void HttpRequest::setTag(const std::string& tag) { m_tag = tag; }

const char* HttpRequest::getTag() const { return m_tag.c_str(); }

void HttpRequest::setResponseCallback(Ref* target, Callback callback)
{
    // Retain first: the new target may be the one already held.
    if (target != nullptr) {
        target->retain();
    }
    // Gives back the reference an earlier call took; the one taken above is given back by the next
    // call or the destructor.
    if (m_target != nullptr) {
        m_target->release();
    }
    m_target = target;
    m_callback = std::move(callback);
}

Ref* HttpRequest::getTarget() const { return m_target; }

const HttpRequest::Callback& HttpRequest::getCallback() const { return m_callback; }

} // namespace eng
