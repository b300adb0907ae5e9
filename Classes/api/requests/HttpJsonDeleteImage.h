#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "device/api/delete_image_info": the media files whose cached copies must
// be dropped.

// "last_version_no": the image-delete version kept in the common cache.
class HttpDataDeleteImageRequest : public VelkarisHttpDataRequest {
public:
    void init();
    std::string getPath() override { return "device/api/delete_image_info"; }
};

// One row per media file, below the active media root.
class HttpDataDeleteImageArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    std::string getPath(int i) const { return getText(i, "path"); }
    std::string getFileName(int i) const { return getText(i, "file_name"); }
    int getLastVersionNo(int i) const { return getInteger(i, "last_version_no"); }
};

class HttpJsonDeleteImage : public VelkarisHttpEndpoint<HttpJsonDeleteImage, HttpDataDeleteImageRequest> {};

} // namespace velkaris
