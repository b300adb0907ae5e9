#pragma once

#include "api/requests/HttpJsonNewTutorialGetInfo.h"
#include "app/HttpDownloadListManager.h"

namespace velkaris {

// The second start-up step: "tutorial/get_info". An answer object stores its
// "tutorial_progress" as the user cache's tutorial-complete flag; anything
// else (every failure delivers an empty text) is an error.
class HttpDownloadTutorialManager : public HttpDownloadListManager<HttpJsonNewTutorialGetInfo> {
public:
    static HttpDownloadTutorialManager* getInstance();

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    HttpDownloadTutorialManager() = default;
    ~HttpDownloadTutorialManager() = default;
};

} // namespace velkaris
