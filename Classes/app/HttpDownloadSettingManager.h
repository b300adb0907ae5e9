#pragma once

#include "api/requests/HttpJsonDownloadSetting.h"
#include "app/HttpDownloadListManager.h"

namespace velkaris {

class HttpDownloadSettingManagerDelegate;

// The first start-up step: "setting/get_info". An answer that is one JSON
// object becomes the server settings (CommonSettingManager and the common
// cache's settings text, version stored as 0); any successful answer
// finishes the step.
class HttpDownloadSettingManager : public HttpDownloadListManager<HttpJsonDownloadSetting> {
public:
    static HttpDownloadSettingManager* getInstance();

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

    // Told of every stored settings dictionary; null by default.
    void setDelegate(HttpDownloadSettingManagerDelegate* delegate);
    HttpDownloadSettingManagerDelegate* getDelegate() const;

private:
    HttpDownloadSettingManager() = default;
    ~HttpDownloadSettingManager() = default;

    HttpDownloadSettingManagerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
