#include "RequestRecord.h"

#include "platform/json/JsonReader.h"

#include <picojson.h>

#include <cstdlib>
#include <strings.h>

namespace gameserver {

namespace {

picojson::value pairsToObject(const std::vector<RequestRecord::Pair>& pairs)
{
    picojson::object object;
    for (const RequestRecord::Pair& pair : pairs) {
        object[pair.first] = picojson::value(pair.second);
    }
    return picojson::value(object);
}

bool objectToPairs(const picojson::value& value, std::vector<RequestRecord::Pair>* out)
{
    if (!value.is<picojson::object>()) {
        return false;
    }
    for (const auto& entry : value.get<picojson::object>()) {
        if (!entry.second.is<std::string>()) {
            return false;
        }
        out->emplace_back(entry.first, entry.second.get<std::string>());
    }
    return true;
}

std::string textOf(const picojson::object& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->second.is<std::string>() ? it->second.get<std::string>() : std::string();
}

} // namespace

std::string RequestRecord::getHeader(const std::string& name) const
{
    for (const Pair& header : m_headers) {
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0) {
            return header.second;
        }
    }
    return std::string();
}

bool RequestRecord::hasHeader(const std::string& name) const
{
    for (const Pair& header : m_headers) {
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

std::string RequestRecord::getField(const std::string& name) const
{
    for (const Pair& field : m_fields) {
        if (field.first == name) {
            return field.second;
        }
    }
    return std::string();
}

bool RequestRecord::hasField(const std::string& name) const
{
    for (const Pair& field : m_fields) {
        if (field.first == name) {
            return true;
        }
    }
    return false;
}

std::string RequestRecord::toJsonLine() const
{
    picojson::object object;
    object["method"] = picojson::value(m_method);
    object["path"] = picojson::value(m_path);
    object["status"] = picojson::value(std::to_string(m_status));
    object["headers"] = pairsToObject(m_headers);
    object["fields"] = pairsToObject(m_fields);
    object["fault"] = picojson::value(m_fault);
    object["error"] = picojson::value(m_error);
    object["client_port"] = picojson::value(std::to_string(m_clientPort));
    return picojson::value(object).serialize();
}

bool RequestRecord::fromJsonLine(const std::string& line, RequestRecord* out)
{
    picojson::value value;
    if (!json::JsonReader::parse(line, &value, nullptr) || !value.is<picojson::object>()) {
        return false;
    }
    const picojson::object& object = value.get<picojson::object>();
    RequestRecord record;
    record.m_method = textOf(object, "method");
    record.m_path = textOf(object, "path");
    record.m_status = std::atoi(textOf(object, "status").c_str());
    record.m_fault = textOf(object, "fault");
    record.m_error = textOf(object, "error");
    record.m_clientPort = std::atoi(textOf(object, "client_port").c_str());
    const auto headers = object.find("headers");
    const auto fields = object.find("fields");
    if (headers == object.end() || fields == object.end() || !objectToPairs(headers->second, &record.m_headers)
        || !objectToPairs(fields->second, &record.m_fields)) {
        return false;
    }
    *out = record;
    return true;
}

} // namespace gameserver
