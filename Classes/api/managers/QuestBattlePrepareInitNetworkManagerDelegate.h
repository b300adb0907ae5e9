#pragma once

#include <string>
#include <vector>

namespace velkaris {

class HttpDataNewQuestDeckArrayResponse;
class HttpDataNewQuestEnemyArrayResponse;
class HttpDataNewQuestFriendDeckArrayResponse;
class QuestStorySummary;

// Implemented by the battle preparation screen, which runs
// QuestBattlePrepareInitNetworkManager.
class QuestBattlePrepareInitNetworkManagerDelegate {
public:
    // Everything the battle needs from the server. The answers belong to the
    // screen from now on (it hands them to the battle): the deck, the
    // friend's card (null without a friend), the enemies of each wave in
    // wave order (one to six), and the story told before the battle and
    // after a win, made from the answer's rows (null when the quest has none
    // or its answer had no rows). The battle start is already marked in the user cache;
    // card and chain images may still be downloading.
    virtual void onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager(
        std::string battleId, HttpDataNewQuestDeckArrayResponse* deck,
        HttpDataNewQuestFriendDeckArrayResponse* friendDeck, std::vector<HttpDataNewQuestEnemyArrayResponse*> enemies,
        QuestStorySummary* storyBeforeBattle, QuestStorySummary* storyWinBattle) = 0;
    // The reconnect dialog for statusCode is already up.
    virtual void onHttpJsonRequestFailed_QuestBattlePrepareInitNetworkManager(int statusCode) = 0;

protected:
    ~QuestBattlePrepareInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
