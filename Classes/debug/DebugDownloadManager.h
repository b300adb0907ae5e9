#pragma once

#include <vector>

namespace corvane {
class CommonBaseDownload;
} // namespace corvane

namespace velkaris {

// Ten picture downloads from the media host in one go, for trying the
// library's download out: init starts them, getRestDownloadCnt counts the
// ones not done, release lets them go. Nothing waits and nothing is shown.
class DebugDownloadManager {
public:
    // Created on first use, kept for the life of the process.
    static DebugDownloadManager* getInstance();

    // Starts "980×780.png" to "998×798.png" (the multiplication sign, not an
    // x) from the active media root into the writable folder, and lists
    // them. True.
    bool init();
    // 10.
    int getMaxDownloadCnt() const;
    // 10 less the listed downloads that finished without error: a failed
    // one is never done, and two inits list twenty (down to -10).
    int getRestDownloadCnt() const;
    // Lets every listed download go; the instance stays.
    void release();

private:
    DebugDownloadManager() = default;
    ~DebugDownloadManager() = default;

    // Retained.
    std::vector<corvane::CommonBaseDownload*> m_downloads;
};

} // namespace velkaris
