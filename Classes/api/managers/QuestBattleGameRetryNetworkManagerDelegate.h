#pragma once

namespace velkaris {

// Implemented by the screen that runs QuestBattleGameRetryNetworkManager.
class QuestBattleGameRetryNetworkManagerDelegate {
public:
    // The answer's result type, untested: 1 resumes the battle. The stored
    // recovery id is already cleared.
    virtual void onHttpJsonRequestSuccess_QuestBattleGameRetryNetworkManager(int resultType) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestBattleGameRetryNetworkManager(int statusCode) = 0;

protected:
    ~QuestBattleGameRetryNetworkManagerDelegate() = default;
};

} // namespace velkaris
