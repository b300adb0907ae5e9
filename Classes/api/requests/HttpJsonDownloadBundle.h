#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "bundle/get_info": the bundle files to download for this device.

// "resolution_name", "last_version_no" (the bundle version kept in the
// common cache), "frame_size_width" and "frame_size_height" (six decimals).
class HttpDataDownloadBundleRequest : public VelkarisHttpDataRequest {
public:
    void init();
    std::string getPath() override { return "bundle/get_info"; }
};

// One row per file: root (by host type) + path + file name, saved in dir.
class HttpDataDownloadBundleArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    int getLastVersionNo(int i) const { return getInteger(i, "last_version_no"); }
    std::string getHostType(int i) const { return getText(i, "host_type"); }
    // The caller reads it as an integer file kind.
    std::string getFileKindType(int i) const { return getText(i, "file_kind_type"); }
    std::string getPath(int i) const { return getText(i, "path"); }
    std::string getDir(int i) const { return getText(i, "dir"); }
    std::string getFileName(int i) const { return getText(i, "file_name"); }
};

// The one start-up request whose form body carries "key".
class HttpJsonDownloadBundle : public VelkarisHttpEndpoint<HttpJsonDownloadBundle, HttpDataDownloadBundleRequest> {
public:
    static std::string getTransportKey() { return "bundle"; }
};

} // namespace velkaris
