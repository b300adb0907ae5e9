#pragma once

namespace eng {
class Dictionary;
} // namespace eng

namespace velkaris {

// Told of freshly stored server settings. Nothing at start-up registers one.
class HttpDownloadSettingManagerDelegate {
public:
    virtual void onHttpJsonRequestCompletedDidFinished_HttpDownloadSettingManager(eng::Dictionary* settings) = 0;

protected:
    ~HttpDownloadSettingManagerDelegate() = default;
};

} // namespace velkaris
