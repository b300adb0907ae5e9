#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gameserver {

// What the stand-in saw of one request and what it answered; written as one
// JSON line per request so that tests can read what the client sent.
class RequestRecord {
public:
    using Pair = std::pair<std::string, std::string>;

    const std::string& getMethod() const { return m_method; }
    void setMethod(const std::string& method) { m_method = method; }
    // Below the root, without the leading "/", e.g. "setting/get_info".
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }
    const std::vector<Pair>& getHeaders() const { return m_headers; }
    void addHeader(const std::string& name, const std::string& value) { m_headers.emplace_back(name, value); }
    // The decoded form fields, in body order (empty for a GET).
    const std::vector<Pair>& getFields() const { return m_fields; }
    void setFields(const std::vector<Pair>& fields) { m_fields = fields; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    // The fault played on this request ("" when none).
    const std::string& getFault() const { return m_fault; }
    void setFault(const std::string& fault) { m_fault = fault; }
    // Why the request was refused ("" when it was not).
    const std::string& getError() const { return m_error; }
    void setError(const std::string& error) { m_error = error; }
    // The port the request came from: the requests of one connection share
    // it, so the records tell which connections a client kept open.
    int getClientPort() const { return m_clientPort; }
    void setClientPort(int port) { m_clientPort = port; }

    // Header lookup ignores case, as HTTP does; "" when absent.
    std::string getHeader(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
    // "" when absent.
    std::string getField(const std::string& name) const;
    bool hasField(const std::string& name) const;

    // One line of JSON, no newline: {"method":..,"path":..,"status":..,
    // "headers":{..},"fields":{..},"fault":..,"error":..,"client_port":..};
    // every value a text.
    std::string toJsonLine() const;
    // The reverse of toJsonLine; false when the line is not such a record.
    static bool fromJsonLine(const std::string& line, RequestRecord* out);

private:
    std::string m_method;
    std::string m_path;
    std::vector<Pair> m_headers;
    std::vector<Pair> m_fields;
    int m_status = 0;
    std::string m_fault;
    std::string m_error;
    int m_clientPort = 0;
};

} // namespace gameserver
