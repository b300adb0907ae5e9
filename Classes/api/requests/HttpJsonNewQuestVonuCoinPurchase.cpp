#include "api/requests/HttpJsonNewQuestVonuCoinPurchase.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

HttpDataNewQuestVonuCoinPurchaseRequest::~HttpDataNewQuestVonuCoinPurchaseRequest()
{
    eng::log("HttpDataNewQuestVonuCoinPurchaseRequest destructor");
    release();
}

} // namespace velkaris
