#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gameserver {

// An application/x-www-form-urlencoded body: name=value pairs joined by "&",
// both sides percent-encoded ("+" stands for a blank). The fields keep the
// order in which they came, so the server can check it.
class FormBody {
public:
    using Field = std::pair<std::string, std::string>;

    // Decodes the whole body. False with a message for an empty segment, a
    // segment without "=", or a malformed escape; the fields are then empty.
    bool decode(const std::string& body, std::string* error);

    const std::vector<Field>& getFields() const { return m_fields; }
    std::vector<std::string> getNames() const;
    bool has(const std::string& name) const;
    // The first field of that name, or "" when there is none.
    std::string get(const std::string& name) const;

    // Percent-decoding of one name or value; false for "%" not followed by
    // two hex digits.
    static bool percentDecode(const std::string& text, std::string* out);

private:
    std::vector<Field> m_fields;
};

} // namespace gameserver
