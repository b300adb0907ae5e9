/*
 * Brings the media bundle up to date in two phases: one request fetches the list, then a download
 * per row fetches the files. The completion handler fills the download list, and the screen's
 * polling of updateCurDownloadCnt() moves the work on, up to a disk sync and the stored version. A
 * generation number ties a late sync answer to the run that started it. Call init() before
 * execute() for a new run, and poll the count once the list phase has ended.
 */
#include "app/HttpDownloadBundleManager.h"

#include "common/download/CommonBaseDownload.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/util/FileUtils.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/http/HttpRequest.h"

namespace velkaris {

namespace {

// Rows of this host type are static contents from the static JSON root.
const char* const kWebHostType = "web";

// The file name must not be empty, since a row without one names no file; path and folder are left
// to the confinement check.
bool isConfinedRow(const std::string& path, const std::string& dir, const std::string& fileName)
{
    return !fileName.empty() && corvane::FileUtils::isConfinedRelativePath(path)
           && corvane::FileUtils::isConfinedRelativePath(dir) && corvane::FileUtils::isConfinedRelativePath(fileName);
}

} // namespace

HttpDownloadBundleManager* HttpDownloadBundleManager::getInstance()
{
    static HttpDownloadBundleManager* instance = new HttpDownloadBundleManager();
    return instance;
}

bool HttpDownloadBundleManager::init()
{
    // The old request and the old downloads go first, so nothing from an earlier run is counted in
    // the new one.
    dropRequest();
    release();
    HttpDownloadListManager::init();
    m_downloadJsonFinishFlag = false;
    m_syncing = false;
    // A sync from the previous run may still be pending; its callback carries the old number and
    // is ignored.
    ++m_generation;
    // If the new list turns out empty, this same number is written back at the end, so the stored
    // version does not change.
    m_lastVersionNo = corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo();
    return true;
}

void HttpDownloadBundleManager::execute()
{
    dropRequest();
    m_request = send();
    if (m_request != nullptr) {
        // This hold keeps the pointer valid for the comparison in the completion handler, and is
        // given up there or in dropRequest().
        m_request->retain();
    } else {
        // Without a request no completion will arrive, so the list phase is ended here; otherwise
        // the poll would wait forever.
        m_downloadJsonFinishFlag = true;
    }
}

void HttpDownloadBundleManager::release()
{
    for (corvane::CommonBaseDownload* download : m_downloads) {
        // Balances the retain made in startDownloads().
        download->release();
    }
    m_downloads.clear();
}

bool HttpDownloadBundleManager::isDownloadJsonFinishFlag() const { return m_downloadJsonFinishFlag; }

// Counts the finished files and, as a side effect, ends the step. With three files and two
// finished it returns 2; once the third is done it starts the sync and returns 3, yet the step is
// not finished until the sync has answered. Before the list has arrived there are no downloads,
// and a target still at 0 would be met at once.
int HttpDownloadBundleManager::updateCurDownloadCnt()
{
    int count = 0;
    for (const corvane::CommonBaseDownload* download : m_downloads) {
        if (download->isError()) {
            fail(download->getResponseCode());
            // The first failed download decides the step's error code, and the count covers just
            // the files before it.
            break;
        }
        if (download->isFinished()) {
            ++count;
        }
    }
    // m_syncing keeps later polls from starting a second sync while the first is running.
    if (count >= m_downloadCnt && !m_error && !m_finished && !m_syncing) {
        if (m_downloads.empty()) {
            // With nothing downloaded there is nothing to flush, so the step completes directly.
            synced(m_generation, true);
        } else {
            // The version marks the bundle whole: it is written after the
            // files are on the disk, never before.
            m_syncing = true;
            const int generation = m_generation;
            eng::FileUtils::getInstance()->syncLater(
                corvane::SingletonCommonCache::getInstance()->getWritablePath(),
                [this, generation](bool ok) { synced(generation, ok); });
        }
    }
    m_curDownloadCnt = count;
    return count;
}

void HttpDownloadBundleManager::synced(int generation, bool ok)
{
    // An answer from an earlier run, or one arriving after a failure, must neither finish the step
    // nor store a version.
    if (generation != m_generation || m_error) {
        return;
    }
    m_syncing = false;
    if (!ok) {
        eng::log("HttpDownloadBundleManager could not sync the downloaded files");
        // No HTTP status belongs to a disk failure, hence the code 0. The version stays unwritten,
        // so a retry asks for the files again.
        fail(0);
        return;
    }
    m_finished = true;
    corvane::SingletonCommonCache::getInstance()->setJsonBundleLastVersionNo(m_lastVersionNo);
}

int HttpDownloadBundleManager::getLastVersionNo() const { return m_lastVersionNo; }

void HttpDownloadBundleManager::onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse*,
                                                           int statusCode, bool succeeded, std::string json,
                                                           eng::Ref*)
{
    // Only the request sent last reaches here (init detaches earlier ones).
    if (m_request == nullptr || request == nullptr || request->getTarget() != m_request) {
        return;
    }
    // The request holds the node until this call has returned.
    m_request->release();
    m_request = nullptr;
    if (!succeeded) {
        fail(statusCode);
    } else {
        HttpDataDownloadBundleArrayResponse rows;
        rows.init(json);
        if (rows.getDictsSize() >= 1) {
            startDownloads(rows);
            m_curDownloadCnt = 0;
            m_json = json;
        }
    }
    // Set last and on failure too: it says that the list phase is over, not that it went well. A
    // poll that sees it finds the downloads and their target count already set.
    m_downloadJsonFinishFlag = true;
}

void HttpDownloadBundleManager::startDownloads(const HttpDataDownloadBundleArrayResponse& rows)
{
    const corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    int version = 0;
    bool refused = false;
    for (int i = 0; i < rows.getDictsSize(); ++i) {
        const int rowVersion = rows.getLastVersionNo(i);
        // The first row replaces the initial 0 whatever its value; after that the largest wins, so
        // 4, 9, 6 gives 9.
        version = (i == 0 || rowVersion > version) ? rowVersion : version;
        const std::string path = rows.getPath(i);
        const std::string dir = rows.getDir(i);
        const std::string fileName = rows.getFileName(i);
        if (!isConfinedRow(path, dir, fileName)) {
            eng::log("HttpDownloadBundleManager refused a row outside the writable path: path=%s dir=%s file_name=%s",
                     path.c_str(), dir.c_str(), fileName.c_str());
            // The loop goes on, so the log names every refused row, and no download starts if
            // there is even one.
            refused = true;
        }
    }
    // Counts rows, not download objects. A row whose object could not be created therefore keeps
    // the finished count below the target.
    m_downloadCnt = rows.getDictsSize();
    m_lastVersionNo = version;
    // A row that cannot be fetched is a failed download: the step ends in
    // error (the retry question) and the version is not stored, or that row
    // would never be asked for again.
    if (refused) {
        fail(0);
        return;
    }
    for (int i = 0; i < rows.getDictsSize(); ++i) {
        const bool isStaticContents = rows.getHostType(i) == kWebHostType;
        const std::string root = isStaticContents ? config->getWebStaticJsonRootUrl() : config->getBundleRootUrl();
        // Static contents have no backup location, so they get an empty root.
        const std::string bakRoot = isStaticContents ? std::string() : config->getBakMediaRootUrl();
        const auto kind = static_cast<corvane::CommonBaseDownload::CommonFileKindType>(
            corvane::StringUtils::toInt(rows.getFileKindType(i)));

        corvane::CommonBaseDownload* download = corvane::CommonBaseDownload::create();
        if (download == nullptr) {
            fail(0);
            continue;
        }
        download->retain();
        // Listed before it starts, so the poll already watches the download when its first result
        // comes in.
        m_downloads.push_back(download);
        download->execute(isStaticContents, root, bakRoot, rows.getPath(i), rows.getDir(i), rows.getFileName(i), kind);
    }
}

void HttpDownloadBundleManager::dropRequest()
{
    if (m_request != nullptr) {
        // Others may still hold the request after the release below. Without its delegate, a late
        // answer can no longer reach this manager.
        m_request->setDelegate(nullptr);
        m_request->release();
        m_request = nullptr;
    }
}

} // namespace velkaris
