#pragma once

namespace velkaris {

class HttpDataNewQuestDeckSchemeArrayResponse;

// Implemented by the screen that runs QuestDeckInitNetworkManager.
class QuestDeckInitNetworkManagerDelegate {
public:
    // The accepted answer; the screen owns it from now on.
    virtual void onHttpJsonRequestSuccess_QuestDeckInitNetworkManager(
        HttpDataNewQuestDeckSchemeArrayResponse* response) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestDeckInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestDeckInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
