#pragma once

#include "api/managers/VelkarisNetworkManager.h"
#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataNormalResponse.h"

#include <string>
#include <utility>

namespace eng {
class HttpResponse;
class Ref;
} // namespace eng

namespace velkaris {

// A network manager that sends one request of one endpoint and accepts or
// refuses its answer. A manager is a declaration:
//
//   class QuestDeckInitNetworkManager
//       : public VelkarisRequestNetworkManager<QuestDeckInitNetworkManager, QuestDeckInitNetworkManagerDelegate,
//                                              HttpJsonNewQuestDeckScheme, HttpDataNewQuestDeckSchemeArrayResponse> {
//   public:
//       static constexpr auto kSuccess =
//           &QuestDeckInitNetworkManagerDelegate::onHttpJsonRequestSuccess_QuestDeckInitNetworkManager;
//       static constexpr auto kFailure =
//           &QuestDeckInitNetworkManagerDelegate::onHttpJsonRequestFailed_QuestDeckInitNetworkManager;
//   };
//
// and may declare, publicly, any of these to replace the default:
//   static std::string getTag()                   the request tag; "" sends the
//                                                 empty tag and tests no tag
//   static bool isAccepted(const Response&)       the acceptance rule; by default
//                                                 at least 1 row, or a dictionary
//   void onAccepted(Response*)                    the success payload; by default
//                                                 the response, which passes to the
//                                                 screen
//   void onRefused(int statusCode)                by default fail(kFailure, code)
template <class Manager, class Delegate, class Node, class Response>
class VelkarisRequestNetworkManager : public VelkarisNetworkManager<Manager, Delegate> {
public:
    // Sends Node with the manager's tag and the endpoint's arguments.
    template <class... Arguments>
    void execute(Arguments&&... arguments)
    {
        this->template send<Node>(Manager::getTag(), std::forward<Arguments>(arguments)...);
    }

    // The completion every such manager follows: without a delegate (its
    // screen has gone) it is ignored; a failed transfer (any status the
    // transport refuses) takes the failure path whatever its tag; an answer
    // to a tag not sent is ignored; otherwise the response is built from
    // the answer's text and accepted or refused, a refused answer taking
    // the failure path with the status it came with.
    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override
    {
        (void)response;
        (void)parsed;
        Manager* manager = static_cast<Manager*>(this);
        if (this->m_delegate == nullptr) {
            return;
        }
        if (!succeeded) {
            manager->onRefused(statusCode);
            return;
        }
        const std::string tag = Manager::getTag();
        if (!tag.empty() && !this->isTag(request, tag)) {
            return;
        }
        Response* answer = new Response();
        answer->init(json);
        if (!Manager::isAccepted(*answer)) {
            delete answer;
            manager->onRefused(statusCode);
            return;
        }
        manager->onAccepted(answer);
    }

    static std::string getTag()
    {
        return std::string();
    }
    static bool isAccepted(const VelkarisHttpDataArrayResponse& answer)
    {
        return answer.getDictsSize() >= 1;
    }
    static bool isAccepted(const VelkarisHttpDataNormalResponse& answer)
    {
        return answer.getDictionary() != nullptr;
    }
    void onAccepted(Response* answer)
    {
        this->succeed(Manager::kSuccess, answer);
    }
    void onRefused(int statusCode)
    {
        this->fail(Manager::kFailure, statusCode);
    }

protected:
    VelkarisRequestNetworkManager() = default;
    ~VelkarisRequestNetworkManager() = default;
};

} // namespace velkaris
