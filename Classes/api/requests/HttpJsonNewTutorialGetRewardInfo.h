/*
 * Fetches the tutorial rewards under a fixed path and reads them as a list of items, each field
 * looked up by the item's index.
 */
#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "tutorial/get_reward_info": the rewards of the finished tutorial. No
// parameters.

class HttpDataNewTutorialGetRewardInfoRequest : public VelkarisHttpDataRequest {
public:
    std::string getPath() override { return "tutorial/get_reward_info"; }
};

// The reward items are the list "tutorial_clear_key".
class HttpDataNewTutorialGetRewardInfoNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // 1: success.
    int getResultType() const { return getInteger("result_type"); }
    // The bound for i in the item getters below: with a count of 3, the indexes 0 to 2 are in the
    // list. A missing list counts 0, so a loop over it does nothing.
    int getTutorialClearKeyCnt() const { return getListCount("tutorial_clear_key"); }
    std::string getTutorialItemName(int i) const { return getListText("tutorial_clear_key", i, "item_name"); }
    // 0 stands for an absent item or field as well as for a sent 0.
    int getTutorialItemCount(int i) const { return getListInteger("tutorial_clear_key", i, "item_count"); }
    std::string getTutorialItemImgPath(int i) const { return getListText("tutorial_clear_key", i, "item_img_path"); }
    std::string getTutorialItemImgFile(int i) const { return getListText("tutorial_clear_key", i, "item_img_file"); }
};

class HttpJsonNewTutorialGetRewardInfo
    : public VelkarisHttpEndpoint<HttpJsonNewTutorialGetRewardInfo, HttpDataNewTutorialGetRewardInfoRequest> {};

} // namespace velkaris
