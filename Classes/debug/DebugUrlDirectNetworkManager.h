#pragma once

#include "api/managers/VelkarisNetworkManager.h"
#include "debug/DebugUrlDirectNetworkManagerDelegate.h"

#include <string>

namespace velkaris {

// The direct URL tool's request, the smallest network manager: the loading
// layer goes whatever the outcome (never a reconnect dialog), then the
// delegate hears success (result type 1) or failure (the status code).
class DebugUrlDirectNetworkManager
    : public VelkarisNetworkManager<DebugUrlDirectNetworkManager, DebugUrlDirectNetworkManagerDelegate> {
public:
    static const char* const kTag;

    // Posts the tool's parameter to url with the tag "debugurldirect".
    void execute(const std::string& url);

    // Not accepted, or accepted with another tag: nothing; accepted with the
    // tool's tag and "result_type" 1: success; otherwise failure.
    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    void failWithoutDialog(int statusCode);
};

} // namespace velkaris
