/*
 * Splits a form body into decoded name and value pairs, kept in their order of arrival. decode()
 * cuts at "&" and "=" first and only then calls percentDecode() on each side, so an escaped
 * separator inside a value stays data.
 */
#include "FormBody.h"

namespace gameserver {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Outside 0 to 15, so the caller can tell a bad digit from a value.
    return -1;
}

} // namespace

bool FormBody::percentDecode(const std::string& text, std::string* out)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: for "%4", i + 2 is 2, equal to the size, and
            // the text is refused.
            if (i + 2 >= text.size()) {
                return false;
            }
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            // "%41" gives 4 * 16 + 1 = 65, the letter "A".
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += c;
        }
    }
    *out = decoded;
    return true;
}

bool FormBody::decode(const std::string& body, std::string* error)
{
    // Cleared before the parsing, which fills a local list, so a failure leaves neither an earlier
    // body's fields nor half of this one's.
    m_fields.clear();
    std::vector<Field> fields;
    size_t start = 0;
    // An empty body still runs once and is refused for its empty segment, as is the end of "a=1&".
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) {
            end = body.size();
        }
        const std::string segment = body.substr(start, end - start);
        // Only the first "=" separates, so "a=b=c" is the name "a" with the value "b=c".
        const size_t equals = segment.find('=');
        if (segment.empty() || equals == std::string::npos) {
            *error = "form body: field \"" + segment + "\" is not name=value";
            return false;
        }
        Field field;
        if (!percentDecode(segment.substr(0, equals), &field.first)
            || !percentDecode(segment.substr(equals + 1), &field.second)) {
            *error = "form body: field \"" + segment.substr(0, equals) + "\" has a malformed %-escape";
            return false;
        }
        fields.push_back(field);
        start = end + 1;
    }
    m_fields = fields;
    return true;
}

std::vector<std::string> FormBody::getNames() const
{
    std::vector<std::string> names;
    for (const Field& field : m_fields) {
        names.push_back(field.first);
    }
    return names;
}

bool FormBody::has(const std::string& name) const
{
    for (const Field& field : m_fields) {
        if (field.first == name) {
            return true;
        }
    }
    return false;
}

std::string FormBody::get(const std::string& name) const
{
    for (const Field& field : m_fields) {
        if (field.first == name) {
            return field.second;
        }
    }
    return std::string();
}

} // namespace gameserver
