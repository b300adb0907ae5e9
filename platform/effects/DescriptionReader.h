#pragma once

#include <picojson.h>

#include <set>
#include <string>

namespace fx {

// Reads the small JSON descriptions of this folder (particle systems and
// armatures; the formats are in platform/effects/README.md). It keeps the
// first error with where it was found ("armatures[1].movements[0]: \"frames\"
// must be a whole number from 1 to 100000"); every step after an error does
// nothing, so a reader checks ok() once at the end.
class DescriptionReader {
public:
    using Object = picojson::object;
    using Array = picojson::array;

    // Parses `text` and checks the root: an object whose "format" is `format`
    // and "version" is `version`, with no key outside `rootKeys` (which must
    // list "format" and "version"). Null on any error.
    const Object* readRoot(const std::string& text, const std::string& format, int version,
                           const std::set<std::string>& rootKeys);

    bool ok() const;
    const std::string& error() const;
    void fail(const std::string& where, const std::string& what);

    // A misspelt key must not pass unnoticed.
    void checkKeys(const Object& object, const std::set<std::string>& allowed, const std::string& where);
    static bool has(const Object& object, const std::string& key);

    // Each gives `fallback` when the key is missing and not required, and
    // fails (giving `fallback`) for a missing required key or a wrong value.
    std::string text(const Object& object, const std::string& key, bool required, const std::string& fallback,
                     const std::string& where);
    // "" fails too: names must say something.
    std::string name(const Object& object, const std::string& key, const std::string& where);
    // A whole number from low to high.
    int integer(const Object& object, const std::string& key, bool required, int fallback, int low, int high,
                const std::string& where);
    // A finite number from low to high; `aboveLow` excludes low itself.
    double number(const Object& object, const std::string& key, bool required, double fallback, double low,
                  bool aboveLow, double high, const std::string& where);
    bool boolean(const Object& object, const std::string& key, bool required, bool fallback,
                 const std::string& where);
    // Null when missing and not required, or on an error.
    const Array* list(const Object& object, const std::string& key, bool required, const std::string& where);
    const Object* object(const picojson::value& value, const std::string& where);

private:
    static const picojson::value* find(const Object& object, const std::string& key);

    picojson::value m_document;
    std::string m_error;
};

} // namespace fx
