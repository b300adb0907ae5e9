#pragma once

#include "platform/engine/base/Ref.h"

#include <string>

namespace eng {

// An immutable text held as an engine object (values in Array/Dictionary).
class String : public Ref {
public:
    String() = default;
    explicit String(const std::string& text) : m_text(text) {}

    // Autoreleased string holding a copy of the text.
    static String* create(const std::string& text);
    // Autoreleased string from a printf-style format.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    bool init(const std::string& text);

    const std::string& getString() const { return m_text; }
    const char* getCString() const { return m_text.c_str(); }
    int length() const { return static_cast<int>(m_text.size()); }

    // Leading number of the text as the C library reads it; 0 when there is none.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0" and "false"; true otherwise.
    bool boolValue() const;

    // True when the other object is a String with the same text.
    bool isEqual(const Ref* other) const;

private:
    std::string m_text;
};

} // namespace eng
