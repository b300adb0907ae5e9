/*
 * Destroying the coin purchase request writes its log line before the inherited release() runs.
 */
#include "api/requests/HttpJsonNewQuestVonuCoinPurchase.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDataNewQuestVonuCoinPurchaseRequest::~HttpDataNewQuestVonuCoinPurchaseRequest()
{
    eng::log("HttpDataNewQuestVonuCoinPurchaseRequest destructor");
    release();
}

} // namespace velkaris
