#include "platform/json/JsonReader.h"

#include <cmath>
#include <cstdio>

namespace json {

namespace {

using Iter = std::string::const_iterator;

// Shared by the contexts of every level of one read.
struct ReadState {
    int depth = 0;
    bool tooDeep = false;
    bool tooLarge = false;
    bool refused() const { return tooDeep || tooLarge; }
};

// picojson's default context with the limits: depth counted for objects as
// well as arrays (picojson counts arrays only), and no number value made
// from an infinity (its constructor would throw). picojson ignores what
// set_number returns, so a refused number stops the read at the next
// callback instead.
class LimitedContext {
public:
    LimitedContext(picojson::value* out, ReadState* state) : m_out(out), m_state(state) {}
    LimitedContext(const LimitedContext&) = delete;
    LimitedContext& operator=(const LimitedContext&) = delete;

    bool set_null()
    {
        *m_out = picojson::value();
        return true;
    }
    bool set_bool(bool b)
    {
        *m_out = picojson::value(b);
        return true;
    }
    bool set_number(double f)
    {
        if (!std::isfinite(f)) {
            m_state->tooLarge = true;
            return false;
        }
        *m_out = picojson::value(f);
        return true;
    }
    template <typename It> bool parse_string(picojson::input<It>& in)
    {
        *m_out = picojson::value(picojson::string_type, false);
        return picojson::_parse_string(m_out->get<std::string>(), in);
    }
    bool parse_array_start()
    {
        if (!enter()) {
            return false;
        }
        *m_out = picojson::value(picojson::array_type, false);
        return true;
    }
    template <typename It> bool parse_array_item(picojson::input<It>& in, std::size_t)
    {
        picojson::array& array = m_out->get<picojson::array>();
        array.push_back(picojson::value());
        LimitedContext item(&array.back(), m_state);
        return picojson::_parse(item, in) && !m_state->refused();
    }
    bool parse_array_stop(std::size_t)
    {
        --m_state->depth;
        return true;
    }
    bool parse_object_start()
    {
        if (!enter()) {
            return false;
        }
        *m_out = picojson::value(picojson::object_type, false);
        return true;
    }
    template <typename It> bool parse_object_item(picojson::input<It>& in, const std::string& key)
    {
        picojson::object& object = m_out->get<picojson::object>();
        LimitedContext member(&object[key], m_state);
        return picojson::_parse(member, in) && !m_state->refused();
    }
    bool parse_object_stop()
    {
        --m_state->depth;
        return true;
    }

private:
    bool enter()
    {
        if (m_state->depth >= JsonReader::kMaxDepth) {
            m_state->tooDeep = true;
            return false;
        }
        ++m_state->depth;
        return true;
    }

    picojson::value* m_out;
    ReadState* m_state;
};

std::string where(const std::string& text, Iter stop)
{
    int line = 1;
    int column = 1;
    for (Iter at = text.begin(); at != stop; ++at) {
        if (*at == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " at line %d, column %d", line, column);
    return buffer;
}

} // namespace

bool JsonReader::parse(const std::string& text, picojson::value* out, std::string* error)
{
    ReadState state;
    picojson::value value;
    LimitedContext context(&value, &state);
    // The input itself rather than picojson's front end, whose error text
    // reads on to the end of the line and so loses the place.
    picojson::input<Iter> in(text.begin(), text.end());
    const bool parsed = picojson::_parse(context, in);
    if (parsed && !state.refused()) {
        out->swap(value);
        return true;
    }
    *out = picojson::value();
    if (error != nullptr) {
        const std::string at = where(text, in.cur());
        if (state.tooDeep) {
            *error = "arrays or objects nested deeper than " + std::to_string(kMaxDepth) + at;
        } else if (state.tooLarge) {
            *error = "a number beyond the range of a double" + at;
        } else {
            *error = "syntax error" + at;
        }
    }
    return false;
}

} // namespace json
