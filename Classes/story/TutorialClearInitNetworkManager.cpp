/*
 * Finishes the tutorial through a chain of requests: end the tutorial, fetch the reward info, then
 * download the reward pictures one after another into a folder under the writable path. Each
 * completion handler checks its answer and starts the next step, with m_awaited naming the request
 * whose answer may advance the chain. m_imageIndex links the request tag, the reward entry and the
 * saved file of the current picture. A run ends through succeed() or failRun().
 */
#include "story/TutorialClearInitNetworkManager.h"

#include "api/requests/HttpJsonNewTutorialEndTutorial.h"
#include "api/requests/HttpJsonNewTutorialGetRewardInfo.h"
#include "common/http/CommonHttpBinary.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/util/FileUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/http/HttpRequest.h"

namespace velkaris {

namespace {

// A name the server gives a picture, to be written inside the picture
// folder and nowhere else: no folder part, nothing that climbs out.
bool isPlainFileName(const std::string& name)
{
    // An empty name or "." would denote the folder itself, and a name such as "a/b.png" is refused
    // for its slash.
    return !name.empty() && name != "." && name.find('/') == std::string::npos
           && corvane::FileUtils::isConfinedRelativePath(name);
}

} // namespace

const char* const TutorialClearInitNetworkManager::kEndTutorialTag = "newtutorialendtutorial";
const char* const TutorialClearInitNetworkManager::kRewardInfoTag = "newtutorialgetrewardinfo";
const char* const TutorialClearInitNetworkManager::kImageTagPrefix = "tutorialclearimage";
const char* const TutorialClearInitNetworkManager::kImageFolder = "images/tutorial_clear/";

void TutorialClearInitNetworkManager::execute()
{
    m_resultType = 0;
    m_imageIndex = 0;
    // Read once per run, so all its pictures are fetched from the same root.
    m_mediaRootUrl = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl();
    m_awaited = send<HttpJsonNewTutorialEndTutorial>(kEndTutorialTag);
}

void TutorialClearInitNetworkManager::onHttpJsonRequestCompleted(eng::HttpRequest* request,
                                                                 eng::HttpResponse* /*response*/, int statusCode,
                                                                 bool succeeded, std::string json,
                                                                 eng::Ref* /*parsed*/)
{
    // takeAwaited() comes first, so a matching answer is used up even when no delegate is left to
    // hear of it.
    if (!takeAwaited(request) || m_delegate == nullptr) {
        return;
    }
    if (!succeeded) {
        failRun(statusCode);
        return;
    }
    if (isTag(request, kEndTutorialTag)) {
        HttpDataNewTutorialEndTutorialNormalResponse answer;
        answer.init(json);
        if (answer.getDictionary() == nullptr) {
            failRun(statusCode);
            return;
        }
        m_resultType = answer.getResultType();
        // The transfer itself succeeded here; a result other than 1 still ends the run, reported
        // with the transfer's status code.
        if (m_resultType != 1) {
            failRun(statusCode);
            return;
        }
        m_awaited = send<HttpJsonNewTutorialGetRewardInfo>(kRewardInfoTag);
        return;
    }
    if (isTag(request, kRewardInfoTag)) {
        // Frees the reward info of an earlier run, so pointers obtained from getRewardInfo() or a
        // former success callback must not be used past this point.
        delete m_rewardInfo;
        m_rewardInfo = new HttpDataNewTutorialGetRewardInfoNormalResponse();
        m_rewardInfo->init(json);
        if (m_rewardInfo->getDictionary() == nullptr || m_rewardInfo->getResultType() != 1) {
            failRun(statusCode);
            return;
        }
        // Without pictures there is nothing to download, and the run succeeds at once.
        if (m_rewardInfo->getTutorialClearKeyCnt() < 1) {
            succeed(&TutorialClearInitNetworkManagerDelegate::onHttpJsonRequestSuccess_TutorialClearInitNetworkManager,
                    m_resultType, m_rewardInfo);
            return;
        }
        startImageDownload(statusCode);
    }
}

void TutorialClearInitNetworkManager::onHttpBinaryRequestCompleted(eng::HttpRequest* request,
                                                                   eng::HttpResponse* /*response*/, int statusCode,
                                                                   bool succeeded, unsigned char* bytes, long length)
{
    if (!takeAwaited(request) || m_delegate == nullptr) {
        return;
    }
    const std::string expected = kImageTagPrefix + std::to_string(m_imageIndex);
    // An empty picture or a stray answer would leave the chain waiting for
    // ever behind the loading layer: it fails like a failed transfer.
    if (!succeeded || !isTag(request, expected) || bytes == nullptr || length <= 0 || !saveImage(bytes, length)) {
        failRun(statusCode);
        return;
    }
    // With two pictures, saving number 0 makes the index 1 and starts the second download; saving
    // that one makes it 2, which is no longer below the count, so the run succeeds.
    ++m_imageIndex;
    if (m_imageIndex < m_rewardInfo->getTutorialClearKeyCnt()) {
        startImageDownload(statusCode);
        return;
    }
    succeed(&TutorialClearInitNetworkManagerDelegate::onHttpJsonRequestSuccess_TutorialClearInitNetworkManager,
            m_resultType, m_rewardInfo);
}

// Fetches the picture at m_imageIndex, which must be below the reward count. The name is checked
// before the transfer because saveImage() later appends the same name to the local folder; the
// server's image path goes into the URL only.
void TutorialClearInitNetworkManager::startImageDownload(int statusCode)
{
    const std::string file = m_rewardInfo->getTutorialItemImgFile(m_imageIndex);
    if (!isPlainFileName(file)) {
        eng::log("TutorialClearInitNetworkManager: refused picture name \"%s\"", file.c_str());
        failRun(statusCode);
        return;
    }
    corvane::CommonHttpBinary* download = corvane::CommonHttpBinary::create();
    if (download == nullptr) {
        failRun(statusCode);
        return;
    }
    download->setDelegate(this);
    // Set before execute(), so that an answer is recognised however early it arrives.
    m_awaited = download;
    download->execute(m_mediaRootUrl + m_rewardInfo->getTutorialItemImgPath(m_imageIndex) + file, "",
                      kImageTagPrefix + std::to_string(m_imageIndex));
}

// Must run before m_imageIndex advances, since the index selects the file name. The folder is
// created on first use; a false result makes the caller fail the run.
bool TutorialClearInitNetworkManager::saveImage(unsigned char* bytes, long length)
{
    const std::string folder = getImageFolderPath();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isDirectoryExist(folder) && !files->createDirectory(folder)) {
        eng::log("TutorialClearInitNetworkManager: cannot create the folder %s", folder.c_str());
        return false;
    }
    const std::string path = folder + m_rewardInfo->getTutorialItemImgFile(m_imageIndex);
    if (!corvane::FileUtils::saveToFile(path, bytes, length)) {
        eng::log("TutorialClearInitNetworkManager: cannot write the file %s", path.c_str());
        return false;
    }
    return true;
}

// Pictures saved earlier in the run stay on disk. Clearing m_awaited makes takeAwaited() turn away
// whatever answer still comes in.
void TutorialClearInitNetworkManager::failRun(int statusCode)
{
    m_awaited = nullptr;
    fail(&TutorialClearInitNetworkManagerDelegate::onHttpJsonRequestFailed_TutorialClearInitNetworkManager,
         statusCode);
}

// Accepts an answer just once, by comparing the request's target with m_awaited. The field is
// cleared before the handler goes on, so the next step can store its own request there.
bool TutorialClearInitNetworkManager::takeAwaited(const eng::HttpRequest* request)
{
    if (request == nullptr || m_awaited == nullptr || request->getTarget() != m_awaited) {
        return false;
    }
    m_awaited = nullptr;
    return true;
}

TutorialClearInitNetworkManagerDelegate* TutorialClearInitNetworkManager::getDelegate() const { return m_delegate; }

VelkarisNetworkLoading* TutorialClearInitNetworkManager::getLoadingLayer() const { return m_loadingLayer; }

int TutorialClearInitNetworkManager::getResultType() const { return m_resultType; }

HttpDataNewTutorialGetRewardInfoNormalResponse* TutorialClearInitNetworkManager::getRewardInfo() const
{
    return m_rewardInfo;
}

int TutorialClearInitNetworkManager::getImageIndex() const { return m_imageIndex; }

std::string TutorialClearInitNetworkManager::getImageFolderPath()
{
    // Joined without adding a separator: the writable path has to end in one, as kImageFolder does
    // for the file names appended to it.
    return corvane::SingletonCommonCache::getInstance()->getWritablePath() + kImageFolder;
}

} // namespace velkaris
