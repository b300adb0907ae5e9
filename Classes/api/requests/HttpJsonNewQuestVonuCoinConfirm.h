#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/vonu_coin_confirm": the player's premium-currency balance and the price of a recovery item.

// "battle_id".
class HttpDataNewQuestVonuCoinConfirmRequest : public VelkarisHttpDataRequest {
public:
    HttpDataNewQuestVonuCoinConfirmRequest() = default;
    // Logs "HttpDataNewQuestVonuCoinConfirmRequest destructor".
    ~HttpDataNewQuestVonuCoinConfirmRequest();
    void init(const std::string& battleId)
    {
        VelkarisHttpDataRequest::init();
        setText("battle_id", battleId);
    }
    std::string getPath() override { return "newquest/vonu_coin_confirm"; }
};

class HttpDataNewQuestVonuCoinConfirmNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // The balance; the manager refuses a negative one.
    int getVonuCoinCnt() const { return getInteger("vonu_coin_cnt"); }
    // Id of this purchase, sent back with "newquest/vonu_coin_purchase".
    std::string getVonuCoinId() const { return getText("vonu_coin_id"); }
    // The price of one item.
    int getVonuCoinUseCnt() const { return getInteger("vonu_coin_use_cnt"); }
};

class HttpJsonNewQuestVonuCoinConfirm
    : public VelkarisHttpEndpoint<HttpJsonNewQuestVonuCoinConfirm, HttpDataNewQuestVonuCoinConfirmRequest> {};

} // namespace velkaris
