#pragma once

#include "api/requests/HttpJsonDownloadBundle.h"
#include "app/HttpDownloadListManager.h"

#include <vector>

namespace corvane {
class CommonBaseDownload;
} // namespace corvane

namespace velkaris {

// The last start-up step: "bundle/get_info", the list of files this device
// lacks, then one download per listed file into the writable path, all at
// once. The screen polls isDownloadJsonFinishFlag until the list has been
// handled, then updateCurDownloadCnt until the step is finished or in error.
// When every file is written they are synced to disk together, off the
// frame, and only then does the largest row version become the common
// cache's bundle version: a device that stops on the way (the app killed,
// the power lost) finds no version for files that may not be whole, and
// downloads them again.
//
// Only the latest request writes: a new init detaches the list request and
// drops the downloads of the one before (a dropped download that is still in
// flight is detached and writes nothing), so a retry never has two writers
// on one file. A row whose dir, file name or path would leave the writable
// path or the server root is logged and fails the step like a failed
// download (status 0): nothing of that list is fetched and the version is
// not stored.
class HttpDownloadBundleManager : public HttpDownloadListManager<HttpJsonDownloadBundle> {
public:
    static HttpDownloadBundleManager* getInstance();

    // The family's resets, plus: list not arrived, version to store = the
    // stored bundle version, and the earlier request given up.
    bool init();
    // Sends the list request ("bundle" key) and waits for that one only.
    void execute();
    // Drops every download (one still in flight is detached).
    void release();

    // True once the list answer of the running request has been handled,
    // whatever its outcome.
    bool isDownloadJsonFinishFlag() const;
    // Counts the written files in list order; the first download that gave
    // up puts the manager in error with its status. When every file is
    // written their sync is asked for; once it answered (at once for an
    // empty list) the step is finished and the version stored, or, when the
    // sync failed, the step is in error (status 0). Returns the files
    // fetched.
    int updateCurDownloadCnt();
    // The version that a finished step stores.
    int getLastVersionNo() const;

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    HttpDownloadBundleManager() = default;
    ~HttpDownloadBundleManager() = default;

    void startDownloads(const HttpDataDownloadBundleArrayResponse& rows);
    void dropRequest();
    void synced(int generation, bool ok);

    // Retained.
    std::vector<corvane::CommonBaseDownload*> m_downloads;
    int m_lastVersionNo = 0;
    bool m_downloadJsonFinishFlag = false;
    // The files' sync was asked for; a sync of an earlier init's files
    // (another generation) finishes nothing.
    bool m_syncing = false;
    int m_generation = 0;
    // The list request in flight, retained so that init can detach it.
    HttpJsonDownloadBundle* m_request = nullptr;
};

} // namespace velkaris
