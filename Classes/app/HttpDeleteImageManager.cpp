/*
 * Handles the answer that lists outdated media images and drops their copies from the texture
 * cache. The server's rows are checked, turned into cache keys and looked up one by one, and the
 * version is stored once after the loop. The start-up screen learns the outcome from the finished
 * and error state that the list manager base shares with the other steps.
 */
#include "app/HttpDeleteImageManager.h"

#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/util/FileUtils.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDeleteImageManager* HttpDeleteImageManager::getInstance()
{
    static HttpDeleteImageManager* instance = new HttpDeleteImageManager();
    return instance;
}

void HttpDeleteImageManager::onHttpJsonRequestCompleted(eng::HttpRequest*, eng::HttpResponse*, int statusCode,
                                                        bool succeeded, std::string json, eng::Ref*)
{
    if (!succeeded) {
        fail(statusCode);
        return;
    }
    HttpDataDeleteImageArrayResponse response;
    response.init(json);
    // An empty list is a success: the step finishes, and the stored version stays as it was.
    if (response.getDictsSize() < 1) {
        m_finished = true;
        return;
    }
    const std::string root = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl();
    bool dropped = false;
    int version = 0;
    for (int i = 0; i < response.getDictsSize(); ++i) {
        const std::string path = response.getPath(i);
        const std::string fileName = response.getFileName(i);
        // The server names images below the media root only; any other key
        // of the texture cache is not its to drop.
        if (fileName.empty() || !corvane::FileUtils::isConfinedRelativePath(path)
            || !corvane::FileUtils::isConfinedRelativePath(fileName)) {
            eng::log("HttpDeleteImageManager refused a row outside the media root: path=%s file_name=%s",
                     path.c_str(), fileName.c_str());
            continue;
        }
        const std::string url = root + path + fileName;
        // An image that is not cached needs no work, and its version does not count. If rows 3, 7
        // and 5 are listed and the one with 7 is not cached, version 5 is stored.
        if (corvane::FileUtils::getImageCache(url) == nullptr) {
            continue;
        }
        corvane::FileUtils::removeImageCache(url);
        const int rowVersion = response.getLastVersionNo(i);
        eng::log("Charater image cache delete : File name = %s, Ver = %d", corvane::StringUtils::getLogExcerpt(url).c_str(),
                 rowVersion);
        if (rowVersion > version) {
            version = rowVersion;
        }
        dropped = true;
    }
    // Without a dropped image, version is still 0 and must not overwrite the stored number.
    if (dropped) {
        corvane::SingletonCommonCache::getInstance()->setImageDeleteLastVersionNo(version);
    }
    keep(json);
    // Set last, so a poll that sees the step finished finds the cache and the version already
    // updated.
    m_finished = true;
}

} // namespace velkaris
