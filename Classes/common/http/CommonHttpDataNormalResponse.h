#pragma once

#include <string>

namespace eng {
class Dictionary;
} // namespace eng

namespace corvane {

// Base of the responses whose answer is one JSON object. Owns the parsed
// dictionary and gives it back when destroyed; a holder that keeps the
// dictionary longer retains it.
class CommonHttpDataNormalResponse {
public:
    CommonHttpDataNormalResponse();
    ~CommonHttpDataNormalResponse();
    CommonHttpDataNormalResponse(const CommonHttpDataNormalResponse&) = delete;
    CommonHttpDataNormalResponse& operator=(const CommonHttpDataNormalResponse&) = delete;

    // Parses text into the dictionary: null unless the top value is a JSON
    // object of texts (an array, a bare text, a number anywhere give null).
    // A second call gives back the earlier dictionary.
    void init(const std::string& text);
    // The dictionary, or null.
    eng::Dictionary* getDictionary() const;

private:
    eng::Dictionary* m_dictionary;
};

} // namespace corvane
