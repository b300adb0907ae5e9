#pragma once

#include "common/http/CommonHttpDataNormalResponse.h"

#include <string>

namespace corvane {

// The body of a 412 (force update) answer: {"url": "<update page>"}.
class CommonHttpDataForceUpdateNormalResponse : public CommonHttpDataNormalResponse {
public:
    // The text of "url"; "" when the answer is no object or "url" is missing
    // or not a text.
    std::string getUrl() const;
};

} // namespace corvane
