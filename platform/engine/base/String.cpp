/*
 * Text is wrapped in reference-counted objects built through createObject, and is read back as
 * numbers or flags with C library parsing that never throws.
 */
#include "platform/engine/base/String.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace eng {

String* String::create(const std::string& text) { return createObject<String>(text); }

String* String::createWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It uses a copy because vsnprintf consumes its argument list
    // and the second pass needs a fresh one. A zero or negative (failed) length leaves the text
    // empty.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // One extra char holds the terminator vsnprintf writes; the second resize removes it.
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return create(text);
}

bool String::init(const std::string& text)
{
    m_text = text;
    return true;
}

int String::intValue() const
{
    // strtol rather than stoi: out-of-range or junk text must not throw.
    const long value = std::strtol(m_text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

float String::floatValue() const { return std::strtof(m_text.c_str(), nullptr); }

double String::doubleValue() const { return std::strtod(m_text.c_str(), nullptr); }

bool String::boolValue() const { return !(m_text.empty() || m_text == "0" || m_text == "false"); }

bool String::isEqual(const Ref* other) const
{
    const String* text = dynamic_cast<const String*>(other);
    return text != nullptr && text->m_text == m_text;
}

} // namespace eng
