/*
 * Destroying the coin confirm request writes one log line, then calls the inherited release().
 */
#include "api/requests/HttpJsonNewQuestVonuCoinConfirm.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDataNewQuestVonuCoinConfirmRequest::~HttpDataNewQuestVonuCoinConfirmRequest()
{
    eng::log("HttpDataNewQuestVonuCoinConfirmRequest destructor");
    release();
}

} // namespace velkaris
