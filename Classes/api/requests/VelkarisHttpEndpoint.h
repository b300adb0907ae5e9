#pragma once

#include "api/requests/VelkarisHttpJson.h"
#include "platform/engine/base/Ref.h"

#include <string>
#include <utility>

namespace velkaris {

// The request node of one game server endpoint, written once for all of
// them. An endpoint declares its node as
//
//   class HttpJsonNewQuestBattleId
//       : public VelkarisHttpEndpoint<HttpJsonNewQuestBattleId, HttpDataNewQuestBattleIdRequest> {};
//
// and gets create() and execute(tag, arguments...), whose arguments are
// those of the parameter class's init. Transport is the game client the node
// travels on (VelkarisHttpMsgPack for the record upload). A node whose
// server asks for a "key" form field declares its own static
// getTransportKey().
template <class Node, class Request, class Transport = VelkarisHttpJson>
class VelkarisHttpEndpoint : public Transport {
public:
    // A new node, autoreleased; null when init fails.
    static Node* create()
    {
        return eng::createObject<Node>();
    }

    // Builds the parameters with init(arguments...), sends the web API root
    // + path and their JSON with the tag, and drops the parameters: the
    // node keeps nothing of them, a second request is a new node. The
    // answer goes to the delegate set on the node.
    template <class... Arguments>
    void execute(const std::string& tag, Arguments&&... arguments)
    {
        Request request;
        request.init(std::forward<Arguments>(arguments)...);
        Transport::execute(request.getUri(), Node::getTransportKey(), request.getJson(), tag);
    }

    // The "key" form field; endpoints send none.
    static std::string getTransportKey()
    {
        return std::string();
    }
};

} // namespace velkaris
