#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"

namespace velkaris {

// The direct URL tool's answer.
class HttpDataDebugUrlDirectNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // "result_type" as an int; 0 when the answer has none, so a missing one
    // is never taken for success.
    int getResultType() const { return getInteger("result_type"); }
};

} // namespace velkaris
