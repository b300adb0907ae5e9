#include "common/util/JsonUtils.h"

#include "platform/engine/Array.h"
#include "platform/engine/Dictionary.h"
#include "platform/engine/String.h"

#include <exception>

namespace corvane {

namespace {

// Builds the engine tree of value. Every object it makes starts with the one
// reference of its maker: the top one goes to the caller, the others are
// handed to their containers, and a tree given up half-way (a number deep
// inside) is released at once instead of waiting for the autorelease pool.
eng::Ref* convert(const picojson::value& value)
{
    if (value.is<std::string>()) {
        return new eng::String(value.get<std::string>());
    }
    if (value.is<picojson::array>()) {
        eng::Array* array = new eng::Array();
        for (const picojson::value& element : value.get<picojson::array>()) {
            eng::Ref* object = convert(element);
            if (object == nullptr) {
                array->release();
                return nullptr;
            }
            array->addObject(object);
            object->release();
        }
        return array;
    }
    if (value.is<picojson::object>()) {
        eng::Dictionary* dictionary = new eng::Dictionary();
        for (const auto& member : value.get<picojson::object>()) {
            eng::Ref* object = convert(member.second);
            if (object == nullptr) {
                dictionary->release();
                return nullptr;
            }
            dictionary->setObject(object, member.first);
            object->release();
        }
        return dictionary;
    }
    // Numbers, booleans and null have no engine object: the JSON is text-only.
    return nullptr;
}

void writeEscaped(const std::string& text, std::string* out)
{
    static const char hex[] = "0123456789abcdef";
    out->push_back('"');
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out->append("\\\"");
            break;
        case '\\':
            out->append("\\\\");
            break;
        case '\b':
            out->append("\\b");
            break;
        case '\f':
            out->append("\\f");
            break;
        case '\n':
            out->append("\\n");
            break;
        case '\r':
            out->append("\\r");
            break;
        case '\t':
            out->append("\\t");
            break;
        default:
            if (c < 0x20) {
                out->append("\\u00");
                out->push_back(hex[c >> 4]);
                out->push_back(hex[c & 0x0f]);
            } else {
                out->push_back(ch);
            }
            break;
        }
    }
    out->push_back('"');
}

void writeValue(const eng::Ref* object, std::string* out);

void writeDictionary(const eng::Dictionary* dictionary, std::string* out)
{
    out->push_back('{');
    bool first = true;
    for (const std::string& key : dictionary->allKeys()) {
        if (!first) {
            out->push_back(',');
        }
        first = false;
        writeEscaped(key, out);
        out->push_back(':');
        writeValue(dictionary->objectForKey(key), out);
    }
    out->push_back('}');
}

void writeArray(const eng::Array* array, std::string* out)
{
    out->push_back('[');
    bool first = true;
    for (const eng::Ref* element : *array) {
        if (!first) {
            out->push_back(',');
        }
        first = false;
        writeValue(element, out);
    }
    out->push_back(']');
}

void writeValue(const eng::Ref* object, std::string* out)
{
    if (const auto* string = dynamic_cast<const eng::String*>(object)) {
        writeEscaped(string->getString(), out);
    } else if (const auto* dictionary = dynamic_cast<const eng::Dictionary*>(object)) {
        writeDictionary(dictionary, out);
    } else if (const auto* array = dynamic_cast<const eng::Array*>(object)) {
        writeArray(array, out);
    } else {
        // No value of the system is of another kind; keep the text valid JSON.
        out->append("\"\"");
    }
}

} // namespace

eng::Ref* JsonUtils::parseToObject(const std::string& text)
{
    const std::string::size_type end = text.find('\0');
    const std::string::const_iterator last = end == std::string::npos ? text.end() : text.begin() + end;
    picojson::value value;
    std::string error;
    // picojson throws on a number beyond double range; such a text is refused
    // like any other that holds a number.
    try {
        picojson::parse(value, text.begin(), last, &error);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!error.empty()) {
        return nullptr;
    }
    return parseToObject(value);
}

eng::Ref* JsonUtils::parseToObject(const char* text)
{
    return text == nullptr ? nullptr : parseToObject(std::string(text));
}

eng::Ref* JsonUtils::parseToObject(const picojson::value& value)
{
    return convert(value);
}

eng::Dictionary* JsonUtils::parseToDictionary(const std::string& text)
{
    eng::Ref* object = parseToObject(text);
    eng::Dictionary* dictionary = dynamic_cast<eng::Dictionary*>(object);
    if (dictionary == nullptr && object != nullptr) {
        object->release();
    }
    return dictionary;
}

eng::Array* JsonUtils::parseToArray(const std::string& text)
{
    eng::Ref* object = parseToObject(text);
    eng::Array* array = dynamic_cast<eng::Array*>(object);
    if (array == nullptr && object != nullptr) {
        object->release();
    }
    return array;
}

std::string JsonUtils::parseObjectToJson(const eng::Ref* object, const std::string& key)
{
    std::string json;
    if (!key.empty()) {
        writeEscaped(key, &json);
        json.push_back(':');
    }
    writeValue(object, &json);
    return json;
}

std::string JsonUtils::parseCCDictionaryToJson(const eng::Dictionary* dictionary)
{
    std::string json;
    if (dictionary == nullptr) {
        return "{}";
    }
    writeDictionary(dictionary, &json);
    return json;
}

std::string JsonUtils::parseCCArrayToJson(const eng::Array* array)
{
    std::string json;
    if (array == nullptr) {
        return "[]";
    }
    writeArray(array, &json);
    return json;
}

} // namespace corvane
