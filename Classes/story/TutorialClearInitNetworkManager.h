#pragma once

#include "api/managers/VelkarisNetworkManager.h"
#include "common/http/CommonHttpBinaryDelegate.h"
#include "story/TutorialClearInitNetworkManagerDelegate.h"

#include <string>

namespace eng {
class HttpRequest;
class HttpResponse;
class Ref;
} // namespace eng

namespace velkaris {

class HttpDataNewTutorialGetRewardInfoNormalResponse;

// The end of the tutorial on the game server. execute() sends
// "tutorial/end_tutorial"; an answer with "result_type" 1 sends
// "tutorial/get_reward_info"; an answer to that with "result_type" 1 has each
// reward's picture fetched from the media root, one after the other, and
// saved under the writable folder's "images/tutorial_clear/" by its file
// name; then the screen gets the reward answer.
//
// Any failure stops the run with one dialog and one failure report: a
// failed transfer, an answer that is no object or whose "result_type" is not
// 1, a picture answer that is empty or not the one awaited, a picture name
// that is not a plain file name, a picture that cannot be written. Answers
// to an earlier run, and every answer once the screen has detached itself
// (setDelegate(nullptr)), are ignored.
class TutorialClearInitNetworkManager
    : public VelkarisNetworkManager<TutorialClearInitNetworkManager, TutorialClearInitNetworkManagerDelegate>,
      public corvane::CommonHttpBinaryDelegate {
public:
    static const char* const kEndTutorialTag;   // "newtutorialendtutorial"
    static const char* const kRewardInfoTag;    // "newtutorialgetrewardinfo"
    static const char* const kImageTagPrefix;   // "tutorialclearimage", then the row index
    static const char* const kImageFolder;      // "images/tutorial_clear/"

    // Starts a run from the end-tutorial request (a retry too).
    void execute();

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override;

    TutorialClearInitNetworkManagerDelegate* getDelegate() const;
    VelkarisNetworkLoading* getLoadingLayer() const;
    // The end-tutorial answer's "result_type"; 0 at each start.
    int getResultType() const;
    // The latest reward answer (owned), kept until the next one replaces it.
    HttpDataNewTutorialGetRewardInfoNormalResponse* getRewardInfo() const;
    // The reward row whose picture is fetched.
    int getImageIndex() const;
    // The folder the pictures go to: the writable path + kImageFolder.
    static std::string getImageFolderPath();

private:
    void startImageDownload(int statusCode);
    void failRun(int statusCode);
    // True, and nothing awaited any more, when request is the one awaited.
    bool takeAwaited(const eng::HttpRequest* request);
    // The picture of the awaited row written to its file; false (logged) when not.
    bool saveImage(unsigned char* bytes, long length);

    int m_resultType = 0;
    HttpDataNewTutorialGetRewardInfoNormalResponse* m_rewardInfo = nullptr;
    int m_imageIndex = 0;
    std::string m_mediaRootUrl;
    // The request node whose answer the run waits for; null: none.
    const eng::Ref* m_awaited = nullptr;
};

} // namespace velkaris
