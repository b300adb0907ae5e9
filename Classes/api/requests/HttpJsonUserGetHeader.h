#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "user/json/get_header": the values of the header bar. No parameters.

class HttpDataUserGetHeaderRequest : public VelkarisHttpDataRequest {
public:
    std::string getPath() override { return "user/json/get_header"; }
};

class HttpDataUserGetHeaderNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    std::string getName() const { return getText("name"); }
    // The level, as text.
    std::string getLavel() const { return getText("level"); }
    int getVitality() const { return getInteger("vitality"); }
    int getMaxVitality() const { return getInteger("max_vitality"); }
    int getNextCurExp() const { return getInteger("next_cur_exp"); }
    int getNextMaxExp() const { return getInteger("next_max_exp"); }
    // The leader card image's folder, from "leader_img_dir".
    std::string getLeaderImgPath() const { return getText("leader_img_dir"); }
    std::string getLeaderImgFileName() const { return getText("leader_img_file"); }
    // The active media root, the folder and the file name, joined directly.
    std::string getLeaderImageURL() const;
};

class HttpJsonUserGetHeader : public VelkarisHttpEndpoint<HttpJsonUserGetHeader, HttpDataUserGetHeaderRequest> {};

} // namespace velkaris
