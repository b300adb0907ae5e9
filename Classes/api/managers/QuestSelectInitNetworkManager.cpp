/*
 * Gathers a mission's progress and the quest master data through three requests and reports them
 * as one outcome. Each request node of the run is listed in m_awaited, and an answer counts only
 * when takeFromRun finds its node there. The progress answer waits in m_progressResponse until the
 * tagged quest master answer has been accepted. endRun empties both members before success or
 * failure is reported, so a delegate that calls execute from its callback starts a new run
 * undisturbed.
 */
#include "api/managers/QuestSelectInitNetworkManager.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonDownloadQuestInfo.h"
#include "api/requests/HttpJsonNewQuestInfoProgress.h"
#include "platform/http/HttpRequest.h"
#include "store/QuestInfoSettingManager.h"

#include <algorithm>

namespace velkaris {

namespace {

const char kProgressTag[] = "questinfoprogress";
const char kQuestInfoTag[] = "questinfo";

} // namespace

void QuestSelectInitNetworkManager::execute(int missionId)
{
    endRun();
    sendInRun<HttpJsonDownloadQuestInfo>("");
    sendInRun<HttpJsonNewQuestInfoProgress>(kProgressTag, missionId);
}

void QuestSelectInitNetworkManager::onHttpJsonRequestCompleted(eng::HttpRequest* request,
                                                               eng::HttpResponse* /*response*/, int statusCode,
                                                               bool succeeded, std::string json,
                                                               eng::Ref* /*parsed*/)
{
    if (!takeFromRun(request)) {
        return;
    }
    if (m_delegate == nullptr) {
        // The screen has gone: nothing of this run reaches anyone.
        endRun();
        return;
    }
    if (!succeeded) {
        failRun(statusCode);
        return;
    }
    if (isTag(request, kProgressTag)) {
        auto* progress = new HttpDataNewQuestInfoProgressArrayResponse();
        progress->init(json);
        // An answer without rows is refused with the status it arrived with, so the dialog can get
        // the code of a transfer that succeeded.
        if (progress->getDictsSize() < 1) {
            delete progress;
            failRun(statusCode);
            return;
        }
        delete m_progressResponse;
        m_progressResponse = progress;
        sendInRun<HttpJsonDownloadQuestInfo>(kQuestInfoTag);
        return;
    }
    if (isTag(request, kQuestInfoTag)) {
        // Read as progress rows only to count them.
        HttpDataNewQuestInfoProgressArrayResponse quests;
        quests.init(json);
        if (quests.getDictsSize() < 1) {
            failRun(statusCode);
            return;
        }
        // The master data is refilled before the delegate hears of success, so the screen can
        // already read it in its callback.
        QuestInfoSettingManager::getInstance()->init(json);
        SingletonUserCache::getInstance()->setJsonQuestInfoString(json);
        // Moved to a local and nulled first, because endRun deletes whatever m_progressResponse
        // still holds and the payload has to outlive it.
        HttpDataNewQuestInfoProgressArrayResponse* progress = m_progressResponse;
        m_progressResponse = nullptr;
        endRun();
        succeed(&QuestSelectInitNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestSelectInitNetworkManager,
                progress);
    }
    // The first, untagged quest master answer is not used.
}

template <class Node, class... Arguments>
void QuestSelectInitNetworkManager::sendInRun(const std::string& tag, Arguments... arguments)
{
    const Node* node = send<Node>(tag, arguments...);
    // The pointer is kept for comparison only; it neither owns the node nor is dereferenced.
    if (node != nullptr) {
        m_awaited.push_back(node);
    }
}

bool QuestSelectInitNetworkManager::takeFromRun(const eng::HttpRequest* request)
{
    const eng::Ref* node = request != nullptr ? request->getTarget() : nullptr;
    const auto found = std::find(m_awaited.begin(), m_awaited.end(), node);
    if (node == nullptr || found == m_awaited.end()) {
        return false;
    }
    // Erased on its first answer, so a second one from the same node is refused.
    m_awaited.erase(found);
    return true;
}

void QuestSelectInitNetworkManager::endRun()
{
    m_awaited.clear();
    delete m_progressResponse;
    m_progressResponse = nullptr;
}

void QuestSelectInitNetworkManager::failRun(int statusCode)
{
    endRun();
    fail(&QuestSelectInitNetworkManagerDelegate::onHttpJsonRequestFailed_QuestSelectInitNetworkManager, statusCode);
}

} // namespace velkaris
