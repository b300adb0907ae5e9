#pragma once

#include "api/managers/QuestSelectInitNetworkManagerDelegate.h"
#include "api/managers/VelkarisNetworkManager.h"

#include <string>
#include <vector>

namespace eng {
class HttpResponse;
class Ref;
} // namespace eng

namespace velkaris {

class HttpDataNewQuestInfoProgressArrayResponse;

// The quest list of one mission. execute(missionId) sends the quest master
// request (empty tag) and the mission's progress ("questinfoprogress") at
// once; a progress answer with rows is kept and the quest master request
// goes again ("questinfo"); an answer to that with rows refills the quest
// master data in memory and in the user cache, and the screen gets the kept
// progress answer.
//
// A run ends with one outcome: the first failed or refused answer of any of
// its requests shows one dialog and reports one failure, and whatever else
// of that run answers later (the untagged request included) is ignored, as
// is every answer to a run that a later execute replaced.
class QuestSelectInitNetworkManager
    : public VelkarisNetworkManager<QuestSelectInitNetworkManager, QuestSelectInitNetworkManagerDelegate> {
public:
    void execute(int missionId);

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    // Sends one request of this run and waits for its answer.
    template <class Node, class... Arguments>
    void sendInRun(const std::string& tag, Arguments... arguments);
    // Takes the answered node out of the run; false when it is not one of
    // the run's requests still awaited.
    bool takeFromRun(const eng::HttpRequest* request);
    // Nothing of this run is awaited any more; the kept answer is dropped.
    void endRun();
    void failRun(int statusCode);

    HttpDataNewQuestInfoProgressArrayResponse* m_progressResponse = nullptr;
    // The request nodes of the current run that have not answered yet.
    std::vector<const eng::Ref*> m_awaited;
};

} // namespace velkaris
