/*
 * Prepares a quest battle by a chain of requests, each sent only after the one before it was
 * answered: the stories the quest has, the battle id, the player's deck, the friend's deck if
 * there is one, the enemies wave by wave, and the battle start. onHttpJsonRequestCompleted drives
 * the chain, picking the next step by the request's tag. Answers collect in members this object
 * owns until finishChain hands them to the screen or dropAnswers deletes them. Card images are
 * fetched beside the chain, and nothing waits for them.
 */
#include "api/managers/QuestBattlePrepareInitNetworkManager.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonNewQuestBattleId.h"
#include "api/requests/HttpJsonNewQuestBattleStart.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "api/requests/HttpJsonNewQuestStory.h"
#include "common/http/CommonHttpBinary.h"
#include "store/QuestInfoSettingManager.h"
#if VELKARIS_DEVELOPER
#include "debug/DebugSampleStory.h"
#endif
#include "story/QuestStorySummary.h"
#include "common/store/CommonConfigManager.h"
#include "common/util/FileUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/http/HttpRequest.h"

#include <memory>

namespace velkaris {

namespace {

// Compared with the story ids of the quest list, and also returned for a quest that is not in the
// list, so both cases skip the story request.
const char kNoStory[] = "None";
// The friend id that means no friend: the friend deck step is left out and the screen gets a null
// friend deck.
const char kNoFriend[] = "-1";
const char kStoryBeforeBattleTag[] = "newqueststorybeforebattle";
const char kStoryWinBattleTag[] = "newqueststorywinbattle";
const char kBattleIdTag[] = "newquestbattleid";
const char kDeckTag[] = "newquestdeck";
const char kFriendDeckTag[] = "newquestfrienddeck";
// Only a prefix: the wave number is appended, as in "newquestenemy2", so each wave's answer has
// its own tag.
const char kEnemyTag[] = "newquestenemy";
const char kBattleStartTag[] = "newquestbattlestart";

constexpr auto kSuccess =
    &QuestBattlePrepareInitNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager;
constexpr auto kFailure =
    &QuestBattlePrepareInitNetworkManagerDelegate::onHttpJsonRequestFailed_QuestBattlePrepareInitNetworkManager;

// The card image and the chain image of every row of one answer.
template <class Rows>
void downloadRowImages(QuestBattlePrepareInitNetworkManager* manager, const Rows* rows)
{
    // Null is normal for the friend deck of a battle without a friend.
    if (rows == nullptr) {
        return;
    }
    for (int i = 0; i < rows->getDictsSize(); ++i) {
        manager->downloadCardImage(rows->getImgPath(i), rows->getImgFile(i));
        manager->downloadCardImage(rows->getChainImagePath(i), rows->getChainImageFile(i));
    }
}

} // namespace

void QuestBattlePrepareInitNetworkManager::execute(int mapId, int missionId, int questId,
                                                   const std::string& friendUserId, const std::string& deckId,
                                                   bool tutorial)
{
    m_mapId = mapId;
    m_missionId = missionId;
    m_questId = questId;
    m_friendUserId = friendUserId;
    m_deckId = deckId;
    m_tutorial = tutorial;
    // Frees what an earlier unfinished run had collected. Answers already handed to the screen are
    // not touched, since finishChain emptied the members.
    dropAnswers();
    m_battleId.clear();
    m_waveNo = 1;
    m_awaited = nullptr;
    // Looked up once and kept for the run; the enemy ids of all waves are read through this row
    // index.
    m_questIndex = findQuestIndex(questId);
    if (m_questIndex < 0) {
        // Without its row the chain would fetch another quest's enemies.
        failChain(0);
        return;
    }
    sendStoryOrBattleId(false);
}

// Searches the list afresh from the quest id rather than using m_questIndex, so an unknown quest
// yields "None" instead of a read at index -1.
std::string QuestBattlePrepareInitNetworkManager::getStoryIdForBeforeBattle() const
{
    const int index = findQuestIndex(m_questId);
    return index < 0 ? kNoStory : QuestInfoSettingManager::getInstance()->getStartStoryId(index);
}

std::string QuestBattlePrepareInitNetworkManager::getStoryIdForWinBattle() const
{
    const int index = findQuestIndex(m_questId);
    return index < 0 ? kNoStory : QuestInfoSettingManager::getInstance()->getEndStoryId(index);
}

// Sent along with the battle id request: 0 in the tutorial, 1 otherwise.
int QuestBattlePrepareInitNetworkManager::getBattleRewardSettingsLovePt() const
{
    return m_tutorial ? 0 : 1;
}

// Reads the decks and enemies from the members, so it has to run before finishChain empties them.
void QuestBattlePrepareInitNetworkManager::executeImageDownload()
{
    downloadRowImages(this, m_deck);
    downloadRowImages(this, m_friendDeck);
    for (const HttpDataNewQuestEnemyArrayResponse* enemies : m_enemies) {
        downloadRowImages(this, enemies);
    }
}

void QuestBattlePrepareInitNetworkManager::downloadCardImage(const std::string& path, const std::string& file)
{
    const std::string url = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() + path + file;
    // An image already in the cache costs no request. The cache is keyed by the full url, which is
    // also what onHttpBinaryRequestCompleted stores under.
    if (corvane::FileUtils::getImageCache(url) != nullptr) {
        return;
    }
    corvane::CommonHttpBinary* download = corvane::CommonHttpBinary::create();
    if (download != nullptr) {
        download->setDelegate(this);
        download->execute(url, std::string(), std::string());
    }
}

void QuestBattlePrepareInitNetworkManager::onHttpJsonRequestCompleted(eng::HttpRequest* request,
                                                                      eng::HttpResponse* /*response*/, int statusCode,
                                                                      bool succeeded, std::string json,
                                                                      eng::Ref* /*parsed*/)
{
    // Only the answer being waited for moves the chain: both the sending node and the tag must
    // match. A late answer from a run that execute has since replaced is dropped here.
    if (request == nullptr || m_awaited == nullptr || request->getTarget() != m_awaited ||
        !isTag(request, m_awaitedTag)) {
        return;
    }
    // Cleared before the answer is handled, so a repeated completion is ignored; sendInChain sets
    // it again for the next step.
    m_awaited = nullptr;
    if (m_delegate == nullptr) {
        // The screen has gone: the run ends here, unseen.
        dropAnswers();
        return;
    }
    if (!succeeded) {
        failChain(statusCode);
        return;
    }
    // Built before m_waveNo is raised below, so it names the wave whose answer is arriving.
    const std::string enemyTag = kEnemyTag + std::to_string(m_waveNo);
    if (isTag(request, kStoryBeforeBattleTag)) {
        onStory(json, &m_storyBeforeBattle);
        // True skips the story just answered; with false the same story would be requested again
        // without end.
        sendStoryOrBattleId(true);
    } else if (isTag(request, kStoryWinBattleTag)) {
        onStory(json, &m_storyWinBattle);
        sendInChain<HttpJsonNewQuestBattleId>(kBattleIdTag, m_questId, getBattleRewardSettingsLovePt());
    } else if (isTag(request, kBattleIdTag)) {
        HttpDataNewQuestBattleIdNormalResponse answer;
        answer.init(json);
        m_battleId = answer.getBattleId();
        // Every later request carries the battle id, so the chain cannot go on without one.
        if (m_battleId.empty()) {
            failChain(statusCode);
            return;
        }
        sendInChain<HttpJsonNewQuestDeck>(kDeckTag, m_battleId, m_deckId);
    } else if (isTag(request, kDeckTag)) {
        // Held by a unique_ptr until the rows are checked, so a rejected answer is freed on the
        // early return. Only an accepted one passes to m_deck, which dropAnswers then looks after.
        std::unique_ptr<HttpDataNewQuestDeckArrayResponse> deck(new HttpDataNewQuestDeckArrayResponse());
        deck->init(json);
        if (deck->getDictsSize() < 1) {
            failChain(statusCode);
            return;
        }
        m_deck = deck.release();
        if (m_friendUserId == kNoFriend) {
            sendEnemies();
        } else {
            sendInChain<HttpJsonNewQuestFriendDeck>(kFriendDeckTag, m_battleId, m_friendUserId);
        }
    } else if (isTag(request, kFriendDeckTag)) {
        std::unique_ptr<HttpDataNewQuestFriendDeckArrayResponse> friendDeck(
            new HttpDataNewQuestFriendDeckArrayResponse());
        friendDeck->init(json);
        if (friendDeck->getDictsSize() < 1) {
            failChain(statusCode);
            return;
        }
        m_friendDeck = friendDeck.release();
        sendEnemies();
    } else if (isTag(request, enemyTag)) {
        std::unique_ptr<HttpDataNewQuestEnemyArrayResponse> enemies(new HttpDataNewQuestEnemyArrayResponse());
        enemies->init(json);
        if (enemies->getDictsSize() < 1) {
            failChain(statusCode);
            return;
        }
        m_enemies.push_back(enemies.release());
        ++m_waveNo;
        // With enemy ids 501, 502 and 0, the answer to wave 1 raises m_waveNo to 2 and 502 is
        // requested; the answer to wave 2 raises it to 3, whose id 0 ends the waves and leads to
        // the battle start.
        if (QuestInfoSettingManager::getInstance()->getEnemyId(m_waveNo, m_questIndex) != 0) {
            sendEnemies();
        } else {
            sendBattleStart();
        }
    } else if (isTag(request, kBattleStartTag)) {
        HttpDataNewQuestBattleStartNormalResponse answer;
        answer.init(json);
        // Result type 1 is the only one that starts the battle; any other ends the run as a
        // failure, with the request's own status code.
        if (answer.getDictionary() == nullptr || answer.getResultType() != 1) {
            failChain(statusCode);
            return;
        }
        finishChain();
    }
}

void QuestBattlePrepareInitNetworkManager::onHttpBinaryRequestCompleted(eng::HttpRequest* request,
                                                                        eng::HttpResponse* /*response*/,
                                                                        int /*statusCode*/, bool succeeded,
                                                                        unsigned char* bytes, long length)
{
    // A failed or empty download is simply not cached; it has no effect on the chain or on what
    // the screen is told.
    if (request != nullptr && succeeded && bytes != nullptr && length > 0) {
        corvane::FileUtils::setImageCache(request->getUrl(), bytes, length);
    }
}

// Returns the first row with this quest id, or -1 when there is none or the list is empty.
int QuestBattlePrepareInitNetworkManager::findQuestIndex(int questId)
{
    const QuestInfoSettingManager* quests = QuestInfoSettingManager::getInstance();
    for (int i = 0; i < quests->getDictCnt(); ++i) {
        if (quests->getQuestId(i) == questId) {
            return i;
        }
    }
    return -1;
}

template <class Node, class... Arguments>
void QuestBattlePrepareInitNetworkManager::sendInChain(const std::string& tag, Arguments... arguments)
{
    // Node and tag are remembered together, as the completion tests both.
    m_awaited = send<Node>(tag, arguments...);
    m_awaitedTag = tag;
    if (m_awaited == nullptr) {
        // Nothing would ever answer: the layer must not stay up.
        failChain(0);
    }
}

// Picks the first step still due. For a quest with start story "None" and end story "12", it
// requests story 12 at once, and the battle id follows after that answer.
void QuestBattlePrepareInitNetworkManager::sendStoryOrBattleId(bool afterBeforeStory)
{
    if (!afterBeforeStory) {
        const std::string before = getStoryIdForBeforeBattle();
        if (before != kNoStory) {
            sendInChain<HttpJsonNewQuestStory>(kStoryBeforeBattleTag, before);
            return;
        }
    }
    const std::string win = getStoryIdForWinBattle();
    if (win != kNoStory) {
        sendInChain<HttpJsonNewQuestStory>(kStoryWinBattleTag, win);
        return;
    }
    sendInChain<HttpJsonNewQuestBattleId>(kBattleIdTag, m_questId, getBattleRewardSettingsLovePt());
}

void QuestBattlePrepareInitNetworkManager::sendEnemies()
{
    // Wave 1 goes whatever its id; later waves only while their id is not 0.
    const int enemyId = QuestInfoSettingManager::getInstance()->getEnemyId(m_waveNo, m_questIndex);
    // The number in the tag must be the current m_waveNo, because the completion rebuilds the tag
    // from it to recognise the answer.
    sendInChain<HttpJsonNewQuestEnemy>(kEnemyTag + std::to_string(m_waveNo), m_battleId, enemyId);
}

void QuestBattlePrepareInitNetworkManager::sendBattleStart()
{
    // Without a friend the id sent here is still "-1".
    sendInChain<HttpJsonNewQuestBattleStart>(kBattleStartTag, m_battleId, m_questId, m_friendUserId, m_deckId);
}

void QuestBattlePrepareInitNetworkManager::onStory(const std::string& json, QuestStorySummary** kept)
{
    HttpDataNewQuestStoryArrayResponse story;
    story.init(json);
    // No rows: the quest tells no such story, which is no failure.
    if (story.getDictsSize() > 0) {
        // Frees any summary already held before the pointer is replaced. The response is a local
        // object, so the rows are passed on to a summary that outlives it.
        delete *kept;
        *kept = createStorySummary(&story);
    }
}

// The caller owns the summary returned; null in gives null out.
QuestStorySummary* QuestBattlePrepareInitNetworkManager::createStorySummary(
    const HttpDataNewQuestStoryArrayResponse* story)
{
    if (story == nullptr) {
        return nullptr;
    }
    QuestStorySummary* summary = new QuestStorySummary();
    for (int i = 0; i < story->getDictsSize(); ++i) {
        summary->addStory(story->getFuncName(i), story->getSettingName(i), story->getCharaId(i),
                          story->getCharaName(i), story->getMessage(i));
    }
    return summary;
}

// The mark is stored first, so it is already set when the screen hears of the success.
void QuestBattlePrepareInitNetworkManager::finishChain()
{
    SingletonUserCache::getInstance()->setBattleStart();
    executeImageDownload();
    HttpDataNewQuestDeckArrayResponse* deck = m_deck;
    HttpDataNewQuestFriendDeckArrayResponse* friendDeck = m_friendDeck;
    // Copies the pointers, not the answers; clearing m_enemies below empties the list without
    // deleting what they point to.
    const std::vector<HttpDataNewQuestEnemyArrayResponse*> enemies = m_enemies;
    QuestStorySummary* storyBeforeBattle = m_storyBeforeBattle;
    QuestStorySummary* storyWinBattle = m_storyWinBattle;
    // Handed over: the screen owns them now.
    m_deck = nullptr;
    m_friendDeck = nullptr;
    m_enemies.clear();
    m_storyBeforeBattle = nullptr;
    // With the members empty, the next dropAnswers cannot delete objects the screen is using.
    m_storyWinBattle = nullptr;
    succeed(kSuccess, m_battleId, deck, friendDeck, enemies, storyBeforeBattle, storyWinBattle);
}

// Deletes the partial answers before the screen is told, so a failure hands nothing over. Status 0
// stands for a failure without any answer, such as an unknown quest or a request that could not be
// sent.
void QuestBattlePrepareInitNetworkManager::failChain(int statusCode)
{
    dropAnswers();
    fail(kFailure, statusCode);
}

// Can be called at any time and repeatedly: deleting null does nothing, and each pointer is reset
// after its delete.
void QuestBattlePrepareInitNetworkManager::dropAnswers()
{
    delete m_deck;
    m_deck = nullptr;
    delete m_friendDeck;
    m_friendDeck = nullptr;
    for (HttpDataNewQuestEnemyArrayResponse* enemies : m_enemies) {
        delete enemies;
    }
    m_enemies.clear();
    delete m_storyBeforeBattle;
    m_storyBeforeBattle = nullptr;
    delete m_storyWinBattle;
    m_storyWinBattle = nullptr;
}

#if VELKARIS_DEVELOPER
// Builds a new summary from the built-in sample rows without a request; the caller owns it.
QuestStorySummary* QuestBattlePrepareInitNetworkManager::getQuestStorySummaryForBeforeBattle()
{
    QuestStorySummary* story = new QuestStorySummary();
    for (const DebugSampleStory::Row& row : DebugSampleStory::getRows()) {
        story->addStory(row.funcName, row.settingName, row.charaId, row.charaName, row.message);
    }
    return story;
}

// Uses the same sample rows as the story before the battle and logs how many actions came out.
QuestStorySummary* QuestBattlePrepareInitNetworkManager::getQuestStorySummaryForWinBattle()
{
    QuestStorySummary* story = getQuestStorySummaryForBeforeBattle();
    eng::log("getStoryActionList size=%d", static_cast<int>(story->getStoryActionList().size()));
    return story;
}
#endif

} // namespace velkaris
