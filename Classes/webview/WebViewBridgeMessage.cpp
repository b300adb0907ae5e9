/*
 * Finds a page's call in a message and reads its JSON parameter. The calls build on each other:
 * match stores the texts, readParameter parses the stored parameter text, and getString looks into
 * the parsed object. A new match clears all of this, so readParameter has to run again before
 * getString finds members.
 */
#include "webview/WebViewBridgeMessage.h"

#include "platform/json/JsonReader.h"

namespace velkaris {

namespace {

const std::string kPrefix = "android://";

// The pattern's "." stops at these.
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

} // namespace

bool WebViewBridgeMessage::match(const std::string& message)
{
    m_matchedText.clear();
    m_method.clear();
    m_parameterText.clear();
    m_parameter.clear();
    // A prefix that starts no complete call is skipped and the search goes on one character later.
    for (std::string::size_type start = message.find(kPrefix); start != std::string::npos;
         start = message.find(kPrefix, start + 1)) {
        const std::string::size_type methodStart = start + kPrefix.size();
        std::string::size_type lineEnd = methodStart;
        while (lineEnd < message.size() && !isLineEnd(message[lineEnd])) {
            ++lineEnd;
        }
        // The parameter ends at the last ")" of the line.
        const std::string::size_type close = message.rfind(')', lineEnd - 1);
        // The shortest call after the prefix is "m(x)", with ")" at offset 3. The test also drops
        // a ")" that rfind found before the method.
        if (close == std::string::npos || close < methodStart + 3) {
            continue;
        }
        // The method ends at the last "(" that leaves a character before ")".
        const std::string::size_type open = message.rfind('(', close - 2);
        if (open == std::string::npos || open < methodStart + 1) {
            continue;
        }
        m_matchedText = message.substr(start, close + 1 - start);
        m_method = message.substr(methodStart, open - methodStart);
        m_parameterText = message.substr(open + 1, close - open - 1);
        return true;
    }
    return false;
}

const std::string& WebViewBridgeMessage::getMatchedText() const { return m_matchedText; }

const std::string& WebViewBridgeMessage::getMethod() const { return m_method; }

const std::string& WebViewBridgeMessage::getParameterText() const { return m_parameterText; }

bool WebViewBridgeMessage::readParameter(std::string* error)
{
    // Cleared first, so after a failed read getString gives its fallbacks and not members of an
    // earlier call.
    m_parameter.clear();
    error->clear();
    picojson::value value;
    if (!json::JsonReader::parse(m_parameterText, &value, error) || !value.is<picojson::object>()) {
        return false;
    }
    m_parameter = value.get<picojson::object>();
    return true;
}

std::string WebViewBridgeMessage::getString(const std::string& name, const std::string& fallback) const
{
    const auto member = m_parameter.find(name);
    if (member == m_parameter.end() || !member->second.is<std::string>()) {
        return fallback;
    }
    return member->second.get<std::string>();
}

} // namespace velkaris
