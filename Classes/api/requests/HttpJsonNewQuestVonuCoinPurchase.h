#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/vonu_coin_purchase": buys a recovery item with premium currency held on the server.

// "battle_id", "vonu_coin_id", unchanged.
class HttpDataNewQuestVonuCoinPurchaseRequest : public VelkarisHttpDataRequest {
public:
    HttpDataNewQuestVonuCoinPurchaseRequest() = default;
    // Logs "HttpDataNewQuestVonuCoinPurchaseRequest destructor".
    ~HttpDataNewQuestVonuCoinPurchaseRequest();
    void init(const std::string& battleId, const std::string& vonuCoinId)
    {
        VelkarisHttpDataRequest::init();
        setText("battle_id", battleId);
        setText("vonu_coin_id", vonuCoinId);
    }
    std::string getPath() override { return "newquest/vonu_coin_purchase"; }
};

class HttpDataNewQuestVonuCoinPurchaseNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // 1: bought, the item-use screen opens again; otherwise the screen
    // leaves the battle.
    int getResultType() const { return getInteger("result_type"); }
};

class HttpJsonNewQuestVonuCoinPurchase
    : public VelkarisHttpEndpoint<HttpJsonNewQuestVonuCoinPurchase, HttpDataNewQuestVonuCoinPurchaseRequest> {};

} // namespace velkaris
