#pragma once

#include "api/requests/HttpJsonDeleteImage.h"
#include "app/HttpDownloadListManager.h"

namespace velkaris {

// The third start-up step: "device/api/delete_image_info", the media images
// whose cached copies are out of date. Each listed image found in the
// texture cache (under the key of active media root + path + file name) is
// dropped; the largest version among the dropped ones becomes the common
// cache's image-delete version. A row whose path or file name would leave
// the media root is logged and skipped.
class HttpDeleteImageManager : public HttpDownloadListManager<HttpJsonDeleteImage> {
public:
    static HttpDeleteImageManager* getInstance();

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    HttpDeleteImageManager() = default;
    ~HttpDeleteImageManager() = default;
};

} // namespace velkaris
