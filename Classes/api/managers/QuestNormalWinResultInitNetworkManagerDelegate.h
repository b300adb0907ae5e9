#pragma once

namespace velkaris {

class HttpDataNewQuestResultSettingNormalResponse;

// Implemented by the first result page, which runs
// QuestNormalWinResultInitNetworkManager.
class QuestNormalWinResultInitNetworkManagerDelegate {
public:
    // The accepted result; the page owns it from now on and hands it on to
    // the later result pages. The mission-clear images are on the device and
    // the battle-start mark is cleared.
    virtual void onHttpJsonRequestSuccess_QuestNormalWinResultInitNetworkManager(
        HttpDataNewQuestResultSettingNormalResponse* response) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestNormalWinResultInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestNormalWinResultInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
