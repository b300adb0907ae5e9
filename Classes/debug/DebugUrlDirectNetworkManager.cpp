/*
 * Sends the tool's request and turns its outcome into at most one delegate call. A failed
 * transport, a null dictionary and a result type other than 1 all end in failWithoutDialog, while
 * a successful answer under another tag is dropped without a call.
 */
#include "debug/DebugUrlDirectNetworkManager.h"

#include "debug/HttpDataDebugUrlDirectNormalResponse.h"
#include "debug/HttpJsonDebugUrlDirect.h"

namespace velkaris {

const char* const DebugUrlDirectNetworkManager::kTag = "debugurldirect";

void DebugUrlDirectNetworkManager::execute(const std::string& url) { send<HttpJsonDebugUrlDirect>(kTag, url); }

void DebugUrlDirectNetworkManager::onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse*,
                                                              int statusCode, bool succeeded, std::string json,
                                                              eng::Ref*)
{
    if (!succeeded) {
        failWithoutDialog(statusCode);
        return;
    }
    if (!isTag(request, kTag)) {
        return;
    }
    HttpDataDebugUrlDirectNormalResponse answer;
    answer.init(json);
    // A good HTTP status is not enough: a 200 answer with "result_type" 0 goes on to the failure
    // call, which then carries 200.
    if (answer.getDictionary() != nullptr && answer.getResultType() == 1) {
        succeed(&DebugUrlDirectNetworkManagerDelegate::onHttpJsonRequestSuccess_DebugUrlDirectNetworkManager, 1);
        return;
    }
    failWithoutDialog(statusCode);
}

void DebugUrlDirectNetworkManager::failWithoutDialog(int statusCode)
{
    closeLoading();
    report(&DebugUrlDirectNetworkManagerDelegate::onHttpJsonRequestFailed_DebugUrlDirectNetworkManager, statusCode);
}

} // namespace velkaris
