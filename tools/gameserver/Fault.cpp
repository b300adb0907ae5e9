/*
 * Turns the option text of a fault into a Fault and back, and rewrites answer bodies for the kinds
 * that need it. parse() splits off the "*N" count, picks a factory by the rest and adds the count
 * last; describeWithTimes() gives the same form back. Nothing is sent or paused here: the caller
 * reads the kind and acts on it.
 */
#include "Fault.h"

#include <picojson.h>

#include <cstdlib>

namespace gameserver {

namespace {

// At most nine digits are taken, so the largest value, 999999999, fits an int and atoi cannot
// overflow. Signs and blanks are refused; "0" is written to *out but still returns false.
bool readPositive(const std::string& text, int* out)
{
    if (text.empty() || text.size() > 9) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    *out = std::atoi(text.c_str());
    return *out > 0;
}

// Depth first; the first text found becomes a number.
bool turnFirstTextIntoNumber(picojson::value* value)
{
    if (value->is<std::string>()) {
        const std::string text = value->get<std::string>();
        // The text's leading number is kept where it has one: "12x" becomes 12, "abc" becomes 0,
        // and an empty text becomes 1.
        const double number = text.empty() ? 1.0 : std::atof(text.c_str());
        *value = picojson::value(number);
        return true;
    }
    if (value->is<picojson::array>()) {
        for (picojson::value& element : value->get<picojson::array>()) {
            if (turnFirstTextIntoNumber(&element)) {
                return true;
            }
        }
    } else if (value->is<picojson::object>()) {
        // picojson keeps an object's members in a std::map, so they are visited in key order and
        // the same document changes at the same place each time.
        for (auto& entry : value->get<picojson::object>()) {
            if (turnFirstTextIntoNumber(&entry.second)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The url matters for status 412 only; when it is left empty, the server fills one in as the fault
// is taken.
Fault Fault::status(int code, const std::string& url)
{
    Fault fault;
    fault.m_kind = FAULT_STATUS;
    fault.m_status = code;
    fault.m_url = url;
    return fault;
}

Fault Fault::delay(int milliseconds)
{
    Fault fault;
    fault.m_kind = FAULT_DELAY;
    fault.m_delayMilliseconds = milliseconds;
    return fault;
}

Fault Fault::trickle(int milliseconds)
{
    Fault fault;
    fault.m_kind = FAULT_TRICKLE;
    fault.m_delayMilliseconds = milliseconds;
    return fault;
}

Fault Fault::closeConnection()
{
    Fault fault;
    fault.m_kind = FAULT_CLOSE;
    return fault;
}

Fault Fault::notJson()
{
    Fault fault;
    fault.m_kind = FAULT_NOT_JSON;
    return fault;
}

Fault Fault::nonStringScalar()
{
    Fault fault;
    fault.m_kind = FAULT_NON_STRING_SCALAR;
    return fault;
}

Fault Fault::emptyArray()
{
    Fault fault;
    fault.m_kind = FAULT_EMPTY_ARRAY;
    return fault;
}

Fault Fault::resultType(const std::string& value)
{
    Fault fault;
    fault.m_kind = FAULT_RESULT_TYPE;
    fault.m_resultType = value;
    return fault;
}

bool Fault::parse(const std::string& text, Fault* out, std::string* error)
{
    std::string kind = text;
    int times = 0;
    // The split is at the first "*": "503*2" gives kind "503" and times 2, while "503*2*3" fails
    // because "2*3" is not a number. A result text can therefore hold no "*".
    const size_t star = text.find('*');
    if (star != std::string::npos) {
        kind = text.substr(0, star);
        if (!readPositive(text.substr(star + 1), &times)) {
            *error = "fault \"" + text + "\": the count after \"*\" must be a positive number";
            return false;
        }
    }
    Fault fault;
    int number = 0;
    // A kind made of digits is a status. "0" is not positive, so it falls through the other forms
    // to the general message, while "99" gets the message about the range.
    if (readPositive(kind, &number)) {
        if (number < 100 || number > 599) {
            *error = "fault \"" + text + "\": a status must lie between 100 and 599";
            return false;
        }
        fault = status(number);
    } else if (kind == "delay") {
        fault = delay();
    } else if (kind.compare(0, 6, "delay:") == 0) {
        if (!readPositive(kind.substr(6), &number)) {
            *error = "fault \"" + text + "\": the delay must be a positive number of milliseconds";
            return false;
        }
        fault = delay(number);
    } else if (kind.compare(0, 8, "trickle:") == 0) {
        if (!readPositive(kind.substr(8), &number)) {
            *error = "fault \"" + text + "\": the pause must be a positive number of milliseconds";
            return false;
        }
        fault = trickle(number);
    } else if (kind == "close") {
        fault = closeConnection();
    } else if (kind == "notjson") {
        fault = notJson();
    } else if (kind == "number") {
        fault = nonStringScalar();
    } else if (kind == "empty") {
        // The length test refuses "result:" with nothing after it.
        fault = emptyArray();
    } else if (kind.compare(0, 7, "result:") == 0 && kind.size() > 7) {
        fault = resultType(kind.substr(7));
    } else {
        *error = "fault \"" + text
            + "\": expected a status, \"delay\", \"delay:MS\", \"trickle:MS\", \"close\", \"notjson\", \"number\", "
              "\"empty\" or "
              "\"result:TEXT\"";
        return false;
    }
    // Set after the branches, because each factory returns a fresh Fault whose count is 0, which
    // would overwrite an earlier one. *out is written only once the whole text is accepted.
    fault.m_times = times;
    *out = fault;
    return true;
}

bool Fault::altersBody() const
{
    return m_kind == FAULT_NOT_JSON || m_kind == FAULT_NON_STRING_SCALAR || m_kind == FAULT_EMPTY_ARRAY
        || m_kind == FAULT_RESULT_TYPE;
}

std::string Fault::alterBody(const std::string& body) const
{
    switch (m_kind) {
    case FAULT_NOT_JSON:
        return "<html><body>Internal proxy page</body></html>";
    case FAULT_EMPTY_ARRAY:
        return "[]";
    case FAULT_NON_STRING_SCALAR: {
        picojson::value value;
        // picojson::parse returns an error text, empty on success. A body that does not parse, or
        // holds no text at all, is replaced by a fixed one, so the answer still carries a number
        // where a text is expected.
        if (!picojson::parse(value, body).empty() || !turnFirstTextIntoNumber(&value)) {
            return "[{\"value\":1}]";
        }
        return value.serialize();
    }
    case FAULT_RESULT_TYPE: {
        picojson::value value;
        // Only an object can hold the member; a list or a body that is not JSON goes out
        // unchanged.
        if (!picojson::parse(value, body).empty() || !value.is<picojson::object>()) {
            return body;
        }
        // Replaces the member, or adds it when the document has none.
        value.get<picojson::object>()["result_type"] = picojson::value(m_resultType);
        return value.serialize();
    }
    default:
        return body;
    }
}

std::string Fault::describe() const
{
    switch (m_kind) {
    case FAULT_STATUS:
        return std::to_string(m_status);
    case FAULT_DELAY:
        return "delay:" + std::to_string(m_delayMilliseconds);
    case FAULT_TRICKLE:
        return "trickle:" + std::to_string(m_delayMilliseconds);
    case FAULT_CLOSE:
        return "close";
    case FAULT_NOT_JSON:
        return "notjson";
    case FAULT_NON_STRING_SCALAR:
        return "number";
    case FAULT_EMPTY_ARRAY:
        return "empty";
    case FAULT_RESULT_TYPE:
        return "result:" + m_resultType;
    default:
        return "";
    }
}

std::string Fault::describeWithTimes() const
{
    // An unlimited fault gets no suffix, since parse() would refuse "*0".
    return m_times > 0 ? describe() + "*" + std::to_string(m_times) : describe();
}

} // namespace gameserver
