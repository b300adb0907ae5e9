#pragma once

namespace velkaris {

class HttpDataNewTutorialGetRewardInfoNormalResponse;

// What the tutorial clear screen hears of its request chain.
class TutorialClearInitNetworkManagerDelegate {
public:
    // The chain is complete and every reward picture is on the device.
    // resultType is the end-tutorial answer's; rewardInfo stays the
    // manager's until its next run.
    virtual void onHttpJsonRequestSuccess_TutorialClearInitNetworkManager(
        int resultType, HttpDataNewTutorialGetRewardInfoNormalResponse* rewardInfo) = 0;
    // The chain stopped; the loading layer shows its dialog already.
    virtual void onHttpJsonRequestFailed_TutorialClearInitNetworkManager(int statusCode) = 0;

protected:
    ~TutorialClearInitNetworkManagerDelegate() = default;
};

} // namespace velkaris
