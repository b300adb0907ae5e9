/*
 * Runs the requests that follow a battle as one chain: the log upload, the result request, then
 * the reward images one at a time. Each completion handler first asks takeAwaited whether the
 * answer is the one being waited for, then starts the next step, whose node awaitAnswer records. A
 * failed upload does not stop the chain, whereas a failed result request or image ends it through
 * failChain. The result answer stays in m_resultResponse from its arrival until finishChain hands
 * it over or dropResultResponse frees it.
 */
#include "api/managers/QuestNormalWinResultInitNetworkManager.h"

#include "api/SingletonUserCache.h"
#include "api/managers/VelkarisRewardImageFile.h"
#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "api/requests/HttpJsonS2Log.h"
#include "common/http/CommonHttpBinary.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Logging.h"
#include "platform/http/HttpRequest.h"
#include "store/S2logModel.h"

namespace velkaris {

namespace {

const char kUploadTag[] = "s2log";
const char kResultTag[] = "newquestresultsetting";
const char kImageTag[] = "newquestresultsettingmissionclear";

constexpr auto kSuccess =
    &QuestNormalWinResultInitNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestNormalWinResultInitNetworkManager;
constexpr auto kFailure =
    &QuestNormalWinResultInitNetworkManagerDelegate::onHttpJsonRequestFailed_QuestNormalWinResultInitNetworkManager;

} // namespace

const char* const QuestNormalWinResultInitNetworkManager::kMissionClearFolder = "images/mission_clear/";

void QuestNormalWinResultInitNetworkManager::execute(const std::string& battleId, int questResult,
                                                     const QuestWaveResults& waveResults)
{
    m_battleId = battleId;
    m_questResult = questResult;
    m_waveResults = waveResults;
    m_rewardIndex = 0;
    m_rewardFileNames.clear();
    m_mediaRootUrl = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl();
    // An earlier run may have left its answer here. It is freed, and with m_awaited null a late
    // completion from that run is ignored.
    dropResultResponse();
    m_awaited = nullptr;
    HttpJsonS2Log* upload = HttpJsonS2Log::create();
    if (upload == nullptr) {
        // Nothing would ever answer: the layer must not stay up.
        failChain(0);
        return;
    }
    upload->setDelegate(static_cast<corvane::CommonHttpMsgPackDelegate*>(this));
    upload->execute(kUploadTag);
    awaitAnswer(upload, kUploadTag);
}

void QuestNormalWinResultInitNetworkManager::onHttpMsgPackRequestCompleted(eng::HttpRequest* request,
                                                                           eng::HttpResponse* /*response*/,
                                                                           int /*statusCode*/, bool succeeded,
                                                                           std::string json, eng::Ref* /*parsed*/)
{
    if (!takeAwaited(request)) {
        return;
    }
    if (succeeded && isTag(request, kUploadTag)) {
        HttpDataS2LogNormalResponse answer;
        answer.init(json);
        if (answer.getDictionary() != nullptr && answer.getResultType() == 1) {
            S2logModel::clearS2Log();
        }
    }
    // A refused upload keeps the records for a later one; the result goes
    // all the same.
    awaitAnswer(send<HttpJsonNewQuestResultSetting>(kResultTag, m_battleId, m_questResult, m_waveResults), kResultTag);
    // A null node means that no completion can arrive, so the chain has to end here, with status
    // 0.
    if (m_awaited == nullptr) {
        failChain(0);
    }
}

void QuestNormalWinResultInitNetworkManager::onHttpJsonRequestCompleted(eng::HttpRequest* request,
                                                                        eng::HttpResponse* /*response*/, int statusCode,
                                                                        bool succeeded, std::string json,
                                                                        eng::Ref* /*parsed*/)
{
    if (!takeAwaited(request)) {
        return;
    }
    if (!succeeded) {
        failChain(statusCode);
        return;
    }
    dropResultResponse();
    m_resultResponse = new HttpDataNewQuestResultSettingNormalResponse();
    m_resultResponse->init(json);
    // The answer is already stored in the member at this point, so failChain frees a rejected one
    // too.
    if (m_resultResponse->getDictionary() == nullptr || m_resultResponse->getResultType() != 1) {
        failChain(statusCode);
        return;
    }
    requestImage(0);
}

void QuestNormalWinResultInitNetworkManager::onHttpBinaryRequestCompleted(eng::HttpRequest* request,
                                                                          eng::HttpResponse* /*response*/,
                                                                          int statusCode, bool succeeded,
                                                                          unsigned char* bytes, long length)
{
    if (!takeAwaited(request)) {
        return;
    }
    // No bytes is as good as no image: the page would find no file.
    if (!succeeded || m_rewardFileNames.empty() ||
        !VelkarisRewardImageFile::save(kMissionClearFolder, m_rewardFileNames.back(), bytes, length)) {
        failChain(statusCode);
        return;
    }
    requestImage(m_rewardIndex + 1);
}

void QuestNormalWinResultInitNetworkManager::awaitAnswer(const eng::Ref* node, const std::string& tag)
{
    m_awaited = node;
    m_awaitedTag = tag;
}

// Node and tag must both match, since a later node can lie at the address of a freed one. A match
// is used up at once, so a second completion of the same request is ignored.
bool QuestNormalWinResultInitNetworkManager::takeAwaited(const eng::HttpRequest* request)
{
    if (request == nullptr || m_awaited == nullptr || request->getTarget() != m_awaited ||
        !isTag(request, m_awaitedTag)) {
        return false;
    }
    m_awaited = nullptr;
    // With no delegate left to take the result, the chain stops quietly: the kept answer is freed
    // and no further request goes out.
    if (m_delegate == nullptr) {
        dropResultResponse();
        return false;
    }
    return true;
}

// Starts the first download at or after index whose file name is accepted, and finishes the chain
// when none is left. With three keys and a refused name at 1, image 0 is fetched, its completion
// asks for 1, the loop moves on to 2, and the completion of 2 asks for 3, which finishes.
// m_rewardFileNames then holds two names, so the current file is its last entry, not the one at
// m_rewardIndex.
void QuestNormalWinResultInitNetworkManager::requestImage(int index)
{
    const int count = m_resultResponse->getMissionClearKeyCnt();
    for (m_rewardIndex = index; m_rewardIndex < count; ++m_rewardIndex) {
        const std::string file = m_resultResponse->getMissionItemImgFile(m_rewardIndex);
        if (!VelkarisRewardImageFile::isPlainFileName(file)) {
            eng::log("reward image name refused: %s%s", kMissionClearFolder, file.c_str());
            continue;
        }
        m_rewardFileNames.push_back(file);
        const std::string url = m_mediaRootUrl + m_resultResponse->getMissionItemImgPath(m_rewardIndex) + file;
        corvane::CommonHttpBinary* download = corvane::CommonHttpBinary::create();
        if (download == nullptr) {
            failChain(0);
            return;
        }
        download->setDelegate(this);
        const std::string tag = kImageTag + std::to_string(m_rewardIndex);
        download->execute(url, std::string(), tag);
        awaitAnswer(download, tag);
        return;
    }
    finishChain();
}

void QuestNormalWinResultInitNetworkManager::finishChain()
{
    // The member is emptied before the screen is called, so that an execute from inside that call
    // cannot free the answer the screen now owns.
    HttpDataNewQuestResultSettingNormalResponse* result = m_resultResponse;
    // Handed over: the page owns it now.
    m_resultResponse = nullptr;
    // Reached only when the whole chain succeeded; failChain leaves the battle start marked.
    SingletonUserCache::getInstance()->clearBattleStart();
    succeed(kSuccess, result);
}

void QuestNormalWinResultInitNetworkManager::failChain(int statusCode)
{
    dropResultResponse();
    fail(kFailure, statusCode);
}

void QuestNormalWinResultInitNetworkManager::dropResultResponse()
{
    // Deleting null does nothing, so this may be called whether or not an answer is held.
    delete m_resultResponse;
    m_resultResponse = nullptr;
}

} // namespace velkaris
