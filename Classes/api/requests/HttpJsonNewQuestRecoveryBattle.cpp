#include "api/requests/HttpJsonNewQuestRecoveryBattle.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDataNewQuestRecoveryBattleRequest::~HttpDataNewQuestRecoveryBattleRequest()
{
    eng::log("HttpDataNewQuestRecoveryBattleRequest destructor");
    release();
}

} // namespace velkaris
