#pragma once

namespace velkaris {

class HttpDataNewQuestInfoProgressArrayResponse;

// Implemented by the screen that runs QuestSelectInitNetworkManager.
class QuestSelectInitNetworkManagerDelegate {
public:
    // The mission's progress answer; the screen owns it from now on.
    virtual void onHttpJsonRequestSuccess_QuestSelectInitNetworkManager(
        HttpDataNewQuestInfoProgressArrayResponse* response) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestSelectInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestSelectInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
