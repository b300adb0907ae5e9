#pragma once

namespace velkaris {

// Implemented by the screen that runs QuestBattleGameOverNetworkManager.
class QuestBattleGameOverNetworkManagerDelegate {
public:
    // The answer's result type, untested. The battle-start mark is already
    // cleared.
    virtual void onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager(int resultType) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestBattleGameOverNetworkManager(int statusCode) = 0;

protected:
    ~QuestBattleGameOverNetworkManagerDelegate() = default;
};

} // namespace velkaris
