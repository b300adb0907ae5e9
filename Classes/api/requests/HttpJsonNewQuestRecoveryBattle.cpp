#include "api/requests/HttpJsonNewQuestRecoveryBattle.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

HttpDataNewQuestRecoveryBattleRequest::~HttpDataNewQuestRecoveryBattleRequest()
{
    eng::log("HttpDataNewQuestRecoveryBattleRequest destructor");
    release();
}

} // namespace velkaris
