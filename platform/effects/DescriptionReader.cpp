/*
 * Checks a JSON document step by step and hands out typed, range-checked values. readRoot must
 * come first: it fills m_document, and the objects and lists returned afterwards are pointers into
 * it, valid while the reader lives and until readRoot runs again. Failures go through fail, which
 * keeps the first message; an empty m_error is what ok() takes as success. The value readers still
 * return something usable after an error, so callers can read on and check once, provided they
 * test pointers for null.
 */
#include "platform/effects/DescriptionReader.h"

#include "platform/json/JsonReader.h"

#include <cmath>
#include <cstdio>

namespace fx {

namespace {

// "%g" keeps limits short in messages: 1000 gives "1000", where std::to_string would give
// "1000.000000". It rounds to six significant digits and turns 100000000 into "1e+08".
std::string shortNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

} // namespace

const DescriptionReader::Object* DescriptionReader::readRoot(const std::string& text, const std::string& format,
                                                             int version, const std::set<std::string>& rootKeys)
{
    std::string syntax;
    if (!json::JsonReader::parse(text, &m_document, &syntax)) {
        // The empty place leaves out the "where: " prefix, as a syntax error belongs to no
        // element.
        fail("", "not JSON (" + syntax + ")");
        return nullptr;
    }
    const Object* root = object(m_document, "document");
    if (!root) {
        return nullptr;
    }
    checkKeys(*root, rootKeys, "document");
    // this-> is needed because the parameter `text` hides the method of that name. If "format" is
    // missing, text() has already recorded its own error, and the mismatch reported next is
    // dropped by fail.
    if (ok() && this->text(*root, "format", true, "", "document") != format) {
        fail("document", "\"format\" must be \"" + format + "\"");
    }
    // The same number serves as low and high, so a single version passes; with version 1, a file
    // saying 2 gets "must be a whole number from 1 to 1".
    integer(*root, "version", true, version, version, version, "document");
    return ok() ? root : nullptr;
}

bool DescriptionReader::ok() const { return m_error.empty(); }

const std::string& DescriptionReader::error() const { return m_error; }

void DescriptionReader::fail(const std::string& where, const std::string& what)
{
    // Later errors are often consequences of the first, so they are dropped. `what` must not be
    // empty when `where` is, or the failure would leave ok() true.
    if (m_error.empty()) {
        m_error = where.empty() ? what : where + ": " + what;
    }
}

void DescriptionReader::checkKeys(const Object& object, const std::set<std::string>& allowed,
                                  const std::string& where)
{
    // Calling this before the values are read makes a misspelt key show up as unknown, rather than
    // as a missing key or a silent fallback. With several unknown keys, the first in the map's
    // order is reported.
    for (const auto& entry : object) {
        if (!allowed.count(entry.first)) {
            fail(where, "unknown key \"" + entry.first + "\"");
        }
    }
}

bool DescriptionReader::has(const Object& object, const std::string& key) { return find(object, key) != nullptr; }

const picojson::value* DescriptionReader::find(const Object& object, const std::string& key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

std::string DescriptionReader::text(const Object& object, const std::string& key, bool required,
                                    const std::string& fallback, const std::string& where)
{
    const picojson::value* value = find(object, key);
    // A key that is present is checked even when it is optional: the fallback does not excuse a
    // value of the wrong type.
    if (!value && !required) {
        return fallback;
    }
    if (!value || !value->is<std::string>()) {
        fail(where, "\"" + key + "\" must be a text");
        return fallback;
    }
    return value->get<std::string>();
}

std::string DescriptionReader::name(const Object& object, const std::string& key, const std::string& where)
{
    const std::string value = text(object, key, true, "", where);
    if (ok() && value.empty()) {
        fail(where, "\"" + key + "\" must not be empty");
    }
    return value;
}

int DescriptionReader::integer(const Object& object, const std::string& key, bool required, int fallback, int low,
                               int high, const std::string& where)
{
    const picojson::value* value = find(object, key);
    if (!value && !required) {
        return fallback;
    }
    // JSON numbers are held as doubles, so wholeness is tested by value: 12 and 12.0 pass, 12.5
    // does not. The null test comes first and guards the rest of the chain.
    const bool whole = value && value->is<double>() && std::isfinite(value->get<double>()) &&
                       value->get<double>() == std::floor(value->get<double>());
    // The range is compared as double before the cast below, because converting a double that does
    // not fit an int is undefined.
    if (!whole || value->get<double>() < low || value->get<double>() > high) {
        fail(where, "\"" + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high));
        return fallback;
    }
    return static_cast<int>(value->get<double>());
}

double DescriptionReader::number(const Object& object, const std::string& key, bool required, double fallback,
                                 double low, bool aboveLow, double high, const std::string& where)
{
    const picojson::value* value = find(object, key);
    if (!value && !required) {
        return fallback;
    }
    const bool finite = value && value->is<double>() && std::isfinite(value->get<double>());
    // The 0.0 is a placeholder for a missing or mistyped value; the !finite test below rejects
    // that case whatever the limits are.
    const double number = finite ? value->get<double>() : 0.0;
    // With low 0, aboveLow set and high 1000, 0 fails, 0.001 and 1000 pass, and the message reads
    // "above 0 and up to 1000". The fallback is returned earlier without this check, so callers
    // may pass one outside the range.
    if (!finite || number < low || (aboveLow && number == low) || number > high) {
        fail(where, "\"" + key + "\" must be a number " + (aboveLow ? "above " : "from ") + shortNumber(low) +
                        (aboveLow ? " and up to " : " to ") + shortNumber(high));
        return fallback;
    }
    return number;
}

bool DescriptionReader::boolean(const Object& object, const std::string& key, bool required, bool fallback,
                                const std::string& where)
{
    const picojson::value* value = find(object, key);
    if (!value && !required) {
        return fallback;
    }
    if (!value || !value->is<bool>()) {
        fail(where, "\"" + key + "\" must be true or false");
        return fallback;
    }
    return value->get<bool>();
}

// A null result alone does not tell a missing optional list from an error; ok() does.
const DescriptionReader::Array* DescriptionReader::list(const Object& object, const std::string& key,
                                                        bool required, const std::string& where)
{
    const picojson::value* value = find(object, key);
    if (!value && !required) {
        return nullptr;
    }
    if (!value || !value->is<Array>()) {
        fail(where, "\"" + key + "\" must be a list");
        return nullptr;
    }
    return &value->get<Array>();
}

const DescriptionReader::Object* DescriptionReader::object(const picojson::value& value, const std::string& where)
{
    if (!value.is<Object>()) {
        fail(where, "must be an object");
        return nullptr;
    }
    return &value.get<Object>();
}

} // namespace fx
