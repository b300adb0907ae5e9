#include "api/requests/HttpJsonNewQuestResultSetting.h"

namespace velkaris {

void HttpDataNewQuestResultSettingRequest::init(const std::string& battleId, int questResult,
                                               const QuestWaveResults& waveResults)
{
    VelkarisHttpDataRequest::init();
    setText("battle_id", battleId);
    setInteger("quest_result", questResult);
    for (int wave = 1; wave <= QuestWaveResults::kWaveCount; ++wave) {
        setInteger("wave" + std::to_string(wave) + "_result", waveResults.get(wave));
    }
}

} // namespace velkaris
