#include "api/requests/HttpJsonNewQuestResultSetting.h"

namespace velkaris {

void HttpDataNewQuestResultSettingRequest::init(const std::string& battleId, int /*questId*/,
                                               const std::string& /*friendUserId*/, int questResult,
                                               int wave1Result, int wave2Result, int wave3Result, int wave4Result,
                                               int wave5Result, int wave6Result)
{
    VelkarisHttpDataRequest::init();
    setText("battle_id", battleId);
    setInteger("quest_result", questResult);
    const int waveResults[] = {wave1Result, wave2Result, wave3Result, wave4Result, wave5Result, wave6Result};
    for (int wave = 1; wave <= 6; ++wave) {
        setInteger("wave" + std::to_string(wave) + "_result", waveResults[wave - 1]);
    }
}

} // namespace velkaris
