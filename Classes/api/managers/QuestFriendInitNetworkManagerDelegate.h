#pragma once

namespace velkaris {

class HttpDataNewQuestFriendArrayResponse;

// Implemented by the screen that runs QuestFriendInitNetworkManager.
class QuestFriendInitNetworkManagerDelegate {
public:
    // The accepted answer; the screen owns it from now on.
    virtual void onHttpJsonRequestSuccess_QuestFriendInitNetworkManager(
        HttpDataNewQuestFriendArrayResponse* response) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestFriendInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestFriendInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
