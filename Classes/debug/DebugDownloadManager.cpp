/*
 * Starts a fixed batch of picture downloads and keeps a reference to each, so that progress can be
 * polled later. init fills the list, getRestDownloadCnt reads each download's state on demand, and
 * release empties the list again.
 */
#include "debug/DebugDownloadManager.h"

#include "common/download/CommonBaseDownload.h"
#include "common/store/CommonConfigManager.h"

#include <string>

namespace velkaris {

namespace {

const int kMaxDownloadCnt = 10;
// U+00D7 between the two sides of each name.
const char* const kTimes = "\xc3\x97";

} // namespace

DebugDownloadManager* DebugDownloadManager::getInstance()
{
    static DebugDownloadManager* instance = new DebugDownloadManager();
    return instance;
}

bool DebugDownloadManager::init()
{
    const corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    for (int c = getMaxDownloadCnt(); c >= 1; --c) {
        // Counting c down makes the names grow: c = 10 gives 980 and 780, c = 1 gives 998 and 798.
        const std::string fileName = std::to_string(1000 - 2 * c) + kTimes + std::to_string(800 - 2 * c) + ".png";
        corvane::CommonBaseDownload* download = corvane::CommonBaseDownload::create();
        if (download == nullptr) {
            continue;
        }
        download->execute(false, config->getActiveMediaRootUrl(), config->getBakMediaRootUrl(), "", "", fileName,
                          corvane::CommonBaseDownload::COMMON_FILE_KIND_TYPE_IMAGE);
        // The list's own reference, given back in release(); without it the pointer could outlive
        // the download.
        download->retain();
        m_downloads.push_back(download);
    }
    return true;
}

int DebugDownloadManager::getMaxDownloadCnt() const { return kMaxDownloadCnt; }

int DebugDownloadManager::getRestDownloadCnt() const
{
    // Starts from the fixed maximum, not the list's size, so a download that could not be created
    // also counts as outstanding.
    int rest = getMaxDownloadCnt();
    for (const corvane::CommonBaseDownload* download : m_downloads) {
        if (!download->isError() && download->isFinished()) {
            --rest;
        }
    }
    return rest;
}

void DebugDownloadManager::release()
{
    while (!m_downloads.empty()) {
        corvane::CommonBaseDownload* download = m_downloads.front();
        // Taken off the list before its reference is dropped, so the list never holds a pointer
        // already given up.
        m_downloads.erase(m_downloads.begin());
        download->release();
    }
}

} // namespace velkaris
