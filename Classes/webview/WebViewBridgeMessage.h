#pragma once

#include <picojson.h>

#include <string>

namespace velkaris {

// One call of a page to the native side: "android://<method>(<JSON object>)".
// Found as the pattern "android:\/\/(.+)\((.+)\)" (ECMAScript) would find
// it: leftmost start, both groups greedy and on one line, so the method runs
// to the last "(" that still leaves a parameter, and the parameter to the
// last ")". Done without the regex engine, whose backtracking recurses once
// per character and would overflow the stack on a long address.
class WebViewBridgeMessage {
public:
    // False when the message holds no call.
    bool match(const std::string& message);
    // The matched text, group 1 and group 2.
    const std::string& getMatchedText() const;
    const std::string& getMethod() const;
    const std::string& getParameterText() const;

    // Parses the parameter text; false when it is not a JSON object. A text
    // the JSON reader refuses (broken, nested too deep, a number beyond a
    // double) also fills error with the reason; a value of another kind
    // leaves it empty.
    bool readParameter(std::string* error);
    // The member as text; `fallback` when it is missing or not a string.
    std::string getString(const std::string& name, const std::string& fallback) const;

private:
    std::string m_matchedText;
    std::string m_method;
    std::string m_parameterText;
    picojson::object m_parameter;
};

} // namespace velkaris
