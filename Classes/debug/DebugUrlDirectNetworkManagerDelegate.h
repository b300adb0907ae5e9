#pragma once

namespace velkaris {

// Implemented by the direct URL tool's scene.
class DebugUrlDirectNetworkManagerDelegate {
public:
    // The answer's "result_type" was 1 (given as it is).
    virtual void onHttpJsonRequestSuccess_DebugUrlDirectNetworkManager(int resultType) = 0;
    // Any other outcome, with the status the transport reported.
    virtual void onHttpJsonRequestFailed_DebugUrlDirectNetworkManager(int statusCode) = 0;

protected:
    ~DebugUrlDirectNetworkManagerDelegate() = default;
};

} // namespace velkaris
