#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/recovery_item_confirm": how many recovery items the player holds, asked before a continue.

// "battle_id".
class HttpDataNewQuestRecoveryItemConfirmRequest : public VelkarisHttpDataRequest {
public:
    HttpDataNewQuestRecoveryItemConfirmRequest() = default;
    // Logs "HttpDataNewQuestRecoveryItemConfirmRequest destructor".
    ~HttpDataNewQuestRecoveryItemConfirmRequest();
    void init(const std::string& battleId)
    {
        VelkarisHttpDataRequest::init();
        setText("battle_id", battleId);
    }
    std::string getPath() override { return "newquest/recovery_item_confirm"; }
};

class HttpDataNewQuestRecoveryItemConfirmNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // Recovery items the player holds; the managers refuse a negative count.
    int getRecoveryItemCnt() const { return getInteger("recovery_item_cnt"); }
    // The items for the player's own use, shown in brackets.
    int getRecoveryItemForSelfCnt() const { return getInteger("recovery_item_for_self_cnt"); }
    // Id of this revival, sent back with "newquest/recovery_battle".
    std::string getRecoveryId() const { return getText("recovery_id"); }
};

class HttpJsonNewQuestRecoveryItemConfirm
    : public VelkarisHttpEndpoint<HttpJsonNewQuestRecoveryItemConfirm, HttpDataNewQuestRecoveryItemConfirmRequest> {};

} // namespace velkaris
