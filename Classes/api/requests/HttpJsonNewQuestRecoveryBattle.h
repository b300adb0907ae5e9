#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/recovery_battle": spends one recovery item and revives the battle.

// "battle_id", "recovery_id". The quest id and the wave number are taken
// and not sent: the server knows them from the battle id.
class HttpDataNewQuestRecoveryBattleRequest : public VelkarisHttpDataRequest {
public:
    HttpDataNewQuestRecoveryBattleRequest() = default;
    // Logs "HttpDataNewQuestRecoveryBattleRequest destructor".
    ~HttpDataNewQuestRecoveryBattleRequest();
    void init(const std::string& battleId, const std::string& recoveryId, int /*questId*/, int /*waveNo*/)
    {
        VelkarisHttpDataRequest::init();
        setText("battle_id", battleId);
        setText("recovery_id", recoveryId);
    }
    std::string getPath() override { return "newquest/recovery_battle"; }
};

class HttpDataNewQuestRecoveryBattleNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // 1: the battle resumes; otherwise the screen offers the currency.
    int getResultType() const { return getInteger("result_type"); }
};

class HttpJsonNewQuestRecoveryBattle
    : public VelkarisHttpEndpoint<HttpJsonNewQuestRecoveryBattle, HttpDataNewQuestRecoveryBattleRequest> {};

} // namespace velkaris
