#pragma once

#include "api/managers/QuestNormalWinResultInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisNetworkManager.h"
#include "api/requests/QuestWaveResults.h"
#include "common/http/CommonHttpBinaryDelegate.h"
#include "common/http/CommonHttpMsgPackDelegate.h"

#include <string>
#include <vector>

namespace eng {
class HttpResponse;
class Ref;
} // namespace eng

namespace velkaris {

class HttpDataNewQuestResultSettingNormalResponse;

// What the first result page needs after a won battle, as one chain behind
// its loading layer: the battle records kept on the device go up
// ("s2log", over the MessagePack client; removed from the device when the
// server took them, kept otherwise, and the chain goes on either way), the
// quest result is reported ("newquestresultsetting"; an answer object with
// result type 1 is accepted), then the image of every mission-clear reward
// of the answer is fetched, one at a time ("newquestresultsettingmissionclear"
// + row index), and saved under the writable path's "images/mission_clear/".
// Then the battle-start mark is cleared, the loading layer goes and the page
// gets the result. A failed or refused result, a failed image or one that
// came without bytes or could not be saved ends the chain with the
// reconnect dialog and one failure call; a reconnect runs execute again,
// from the upload.
//
// A reward whose file name is not a plain name is skipped (logged). Answers
// of requests the current run does not await are ignored, and so is the
// whole run once the page has gone (forgetDelegate).
class QuestNormalWinResultInitNetworkManager
    : public VelkarisNetworkManager<QuestNormalWinResultInitNetworkManager,
                                    QuestNormalWinResultInitNetworkManagerDelegate>,
      public corvane::CommonHttpMsgPackDelegate,
      public corvane::CommonHttpBinaryDelegate {
public:
    // The folder of the saved images, below the writable path.
    static const char* const kMissionClearFolder;

    void execute(const std::string& battleId, int questResult, const QuestWaveResults& waveResults);

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;
    void onHttpMsgPackRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                       bool succeeded, std::string json, eng::Ref* parsed) override;
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override;

private:
    // The node just sent, whose answer the chain waits for, under tag.
    void awaitAnswer(const eng::Ref* node, const std::string& tag);
    // False (and nothing more to do) unless request is the one awaited,
    // under its tag, and the page is still there.
    bool takeAwaited(const eng::HttpRequest* request);
    // The image of the first reward row from index on with a plain file
    // name; finishes when there is none.
    void requestImage(int index);
    void finishChain();
    void failChain(int statusCode);
    void dropResultResponse();

    HttpDataNewQuestResultSettingNormalResponse* m_resultResponse = nullptr;
    int m_rewardIndex = 0;
    std::string m_mediaRootUrl;
    // The file name of every reward image requested in this run, in order.
    std::vector<std::string> m_rewardFileNames;
    std::string m_battleId;
    int m_questResult = 0;
    QuestWaveResults m_waveResults;
    const eng::Ref* m_awaited = nullptr;
    std::string m_awaitedTag;
};

} // namespace velkaris
