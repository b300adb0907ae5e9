#include "api/requests/HttpJsonNewQuestRecoveryItemConfirm.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDataNewQuestRecoveryItemConfirmRequest::~HttpDataNewQuestRecoveryItemConfirmRequest()
{
    eng::log("HttpDataNewQuestRecoveryItemConfirmRequest destructor");
    release();
}

} // namespace velkaris
