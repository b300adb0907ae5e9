#pragma once

#include <picojson.h>

#include <string>

namespace eng {
class Array;
class Dictionary;
class Ref;
} // namespace eng

namespace corvane {

// Conversion between JSON text and the engine's value objects. The system's
// JSON is text-only: every scalar is a string, so the trees hold only engine
// dictionaries, arrays and strings.
class JsonUtils {
public:
    // The tree of the JSON value at the start of text (read up to its first
    // zero byte; what follows the first complete value is ignored). Strings
    // become engine strings, arrays engine arrays, objects engine dictionaries
    // (members in picojson's order: ascending byte order of the names; a name
    // given twice keeps its last value). Null for text that does not parse,
    // for a value holding a number, a boolean or a null anywhere (even under
    // a name given again later) and for containers nested more than 100
    // deep. The top object carries one reference that belongs to the caller
    // (release it); the objects below belong to their containers.
    static eng::Ref* parseToObject(const std::string& text);
    // Same for a zero-terminated text (null gives null).
    static eng::Ref* parseToObject(const char* text);
    // Same for an already parsed value (null as well when nested more than
    // 100 deep).
    static eng::Ref* parseToObject(const picojson::value& value);
    // parseToObject, when the top value is an object; null otherwise.
    static eng::Dictionary* parseToDictionary(const std::string& text);
    // parseToObject, when the top value is an array; null otherwise.
    static eng::Array* parseToArray(const std::string& text);

    // The JSON text of one value, preceded by "\"key\":" when key is not
    // empty. Strings are escaped as JSON requires; no white space is written.
    // An object of any other kind (or null) is written as the empty string.
    static std::string parseObjectToJson(const eng::Ref* object, const std::string& key);
    // "{...}" with the members in the dictionary's order (insertion order).
    static std::string parseCCDictionaryToJson(const eng::Dictionary* dictionary);
    // "[...]" with the elements in index order.
    static std::string parseCCArrayToJson(const eng::Array* array);
};

} // namespace corvane
