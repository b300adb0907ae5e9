#pragma once

namespace velkaris {

class HttpDataNewQuestMissionProgressArrayResponse;

// Implemented by the screen that runs QuestMapInitNetworkManager.
class QuestMapInitNetworkManagerDelegate {
public:
    // The accepted answer; the screen owns it from now on.
    virtual void onHttpJsonRequestSuccess_QuestMapInitNetworkManager(
        HttpDataNewQuestMissionProgressArrayResponse* response) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestMapInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestMapInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
