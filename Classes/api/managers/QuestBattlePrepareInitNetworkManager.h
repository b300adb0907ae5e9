#pragma once

#include "api/managers/QuestBattlePrepareInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisNetworkManager.h"
#include "common/http/CommonHttpBinaryDelegate.h"

#include <string>
#include <vector>

namespace eng {
class HttpResponse;
class Ref;
} // namespace eng

namespace velkaris {

class QuestStorySummary;

class HttpDataNewQuestDeckArrayResponse;
class HttpDataNewQuestEnemyArrayResponse;
class HttpDataNewQuestFriendDeckArrayResponse;
class HttpDataNewQuestStoryArrayResponse;

// What the server supplies before a battle, fetched behind one loading
// layer as one chain of requests, strictly one after another: the story
// before the battle and the story after a win (each only when the quest
// master row names one), a new battle id, the deck, the friend's card (not
// without a friend, "-1"), the enemies of wave 1 and of every further wave
// with a non-zero enemy id, and the battle start. Then the battle start is
// marked in the user cache, every card and chain image not yet cached is
// fetched into the texture cache (neither counted nor awaited), the loading
// layer goes and the screen gets every answer (the stories made into their
// summaries) in one success call. Any
// failure ends the chain with the reconnect dialog and one failure call; a
// reconnect runs execute again from the first step.
//
// Answers of requests not awaited by the current run (stray tags, a run
// that a later execute replaced) are ignored, and so is the whole run once
// the screen has gone (forgetDelegate). Answers not handed over are freed.
class QuestBattlePrepareInitNetworkManager
    : public VelkarisNetworkManager<QuestBattlePrepareInitNetworkManager, QuestBattlePrepareInitNetworkManagerDelegate>,
      public corvane::CommonHttpBinaryDelegate {
public:
    // The tutorial battle runs with quest id 1, friend "-1" and deck id
    // "tutorial". A quest id without a quest master row fails at once
    // (status 0: the reconnect question).
    void execute(int mapId, int missionId, int questId, const std::string& friendUserId, const std::string& deckId,
                 bool tutorial);

    // "start_story_id" / "end_story_id" of the quest's master row; "None"
    // (no story) without a row.
    std::string getStoryIdForBeforeBattle() const;
    std::string getStoryIdForWinBattle() const;
    // "love_pt" of the battle id request: 0 in the tutorial, else 1.
    int getBattleRewardSettingsLovePt() const;
    // The card image and then the chain image of every deck row, friend
    // row and enemy row (waves in order), each fetched unless cached.
    void executeImageDownload();
    // Fetches the active media root + path + file into the texture cache,
    // unless it is cached already.
    void downloadCardImage(const std::string& path, const std::string& file);

    // The answer's rows as a story: one addStory per row, in order; null for
    // no answer. The caller owns it.
    static QuestStorySummary* createStorySummary(const HttpDataNewQuestStoryArrayResponse* story);

#if VELKARIS_DEVELOPER
    // The developer build's fixed sample story, fed row by row as the
    // server's rows are; the caller owns it. The preparation never calls them.
    QuestStorySummary* getQuestStorySummaryForBeforeBattle();
    // The same story; logs "getStoryActionList size=%d" with its commands.
    QuestStorySummary* getQuestStorySummaryForWinBattle();
#endif

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;
    // A fetched image with bytes goes to the texture cache under its URL's
    // key; anything else is ignored.
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override;

private:
    // The quest's row in the quest master data; -1 without one.
    static int findQuestIndex(int questId);
    // Sends one request of the chain with this manager as its delegate and
    // awaits its answer.
    template <class Node, class... Arguments>
    void sendInChain(const std::string& tag, Arguments... arguments);
    void sendStoryOrBattleId(bool afterBeforeStory);
    void sendEnemies();
    void sendBattleStart();
    void onStory(const std::string& json, QuestStorySummary** kept);
    void finishChain();
    void failChain(int statusCode);
    // Frees the answers of this run that were not handed over.
    void dropAnswers();

    int m_mapId = 0;
    int m_missionId = 0;
    std::string m_battleId;
    int m_questId = 0;
    std::string m_friendUserId;
    std::string m_deckId;
    bool m_tutorial = false;
    int m_questIndex = -1;
    int m_waveNo = 1;
    HttpDataNewQuestDeckArrayResponse* m_deck = nullptr;
    HttpDataNewQuestFriendDeckArrayResponse* m_friendDeck = nullptr;
    std::vector<HttpDataNewQuestEnemyArrayResponse*> m_enemies;
    QuestStorySummary* m_storyBeforeBattle = nullptr;
    QuestStorySummary* m_storyWinBattle = nullptr;
    // The request node whose answer the chain waits for (null between runs)
    // and its tag.
    const eng::Ref* m_awaited = nullptr;
    std::string m_awaitedTag;
};

} // namespace velkaris
