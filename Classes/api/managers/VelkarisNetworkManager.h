#pragma once

#include "api/managers/VelkarisNetworkLoading.h"
#include "common/http/CommonHttpJsonDelegate.h"
#include "platform/http/HttpRequest.h"

#include <string>
#include <utility>

namespace velkaris {

// What every network manager shares, written once: the one instance, the
// screen's delegate and loading layer (pointed at, not owned), sending a
// request node with this manager as its delegate, and the two outcomes. A
// chain manager derives from it and writes its completion with isTag,
// succeed and fail; a manager of one request derives from
// VelkarisRequestNetworkManager instead, which writes the completion too.
//
// Manager is the deriving class (its default constructor is used once, by
// getInstance); Delegate is its screen interface, whose operations are
// named after the manager: onHttpJsonRequestSuccess_<Manager>(payload) and
// onHttpJsonRequestFailed_<Manager>(int statusCode).
template <class Manager, class Delegate>
class VelkarisNetworkManager : public corvane::CommonHttpJsonDelegate {
public:
    // Created on first use, kept for the life of the process.
    static Manager* getInstance()
    {
        static Manager* instance = new Manager();
        return instance;
    }

    // Prepares a run; nothing to reset. Returns true.
    bool init()
    {
        return true;
    }
    void setDelegate(Delegate* delegate)
    {
        m_delegate = delegate;
    }
    void setLoadingLayer(VelkarisNetworkLoading* loadingLayer)
    {
        m_loadingLayer = loadingLayer;
    }
    // A screen's start of a run: init, its delegate and loading layer, then
    // the manager's execute with the endpoint's arguments.
    template <class... Arguments>
    void executeWith(Delegate* delegate, VelkarisNetworkLoading* loadingLayer, Arguments&&... arguments)
    {
        // Through Manager: a manager's own init or execute hides these.
        Manager* manager = static_cast<Manager*>(this);
        manager->init();
        manager->setDelegate(delegate);
        manager->setLoadingLayer(loadingLayer);
        manager->execute(std::forward<Arguments>(arguments)...);
    }
    // Nothing: the instance lives on.
    void release() {}
    // A screen that goes away forgets its run: when delegate is still the
    // one set, delegate and loading layer are dropped, and the answers still
    // to come are ignored.
    void forgetDelegate(const Delegate* delegate)
    {
        if (m_delegate == delegate) {
            m_delegate = nullptr;
            m_loadingLayer = nullptr;
        }
    }

protected:
    VelkarisNetworkManager() = default;
    // Never destroyed through the base: the instance is never destroyed.
    ~VelkarisNetworkManager() = default;

    // A new Node with this manager as its delegate, executed with the tag
    // and the endpoint's arguments. No retry and no time limit of its own:
    // a retry is the user's, through the reconnect dialog. Returns the node
    // (the target of its answer's request; null when it could not be made),
    // for chains that tell their runs apart; nothing of it is kept here.
    template <class Node, class... Arguments>
    Node* send(const std::string& tag, Arguments&&... arguments)
    {
        Node* node = Node::create();
        if (node != nullptr) {
            node->setDelegate(this);
            node->execute(tag, std::forward<Arguments>(arguments)...);
        }
        return node;
    }

    // Exact, case-sensitive comparison of the answered request's tag.
    static bool isTag(const eng::HttpRequest* request, const std::string& tag)
    {
        return request != nullptr && tag == request->getTag();
    }

    // An accepted answer: the loading layer goes, then the delegate's
    // success operation gets the payload. A manager with a step of its own
    // between the two calls closeLoading, takes its step, then report.
    template <class... Parameters, class... Arguments>
    void succeed(void (Delegate::*operation)(Parameters...), Arguments&&... arguments)
    {
        closeLoading();
        report(operation, std::forward<Arguments>(arguments)...);
    }
    void closeLoading()
    {
        if (m_loadingLayer != nullptr) {
            m_loadingLayer->removeLoadingWindow();
        }
    }
    template <class... Parameters, class... Arguments>
    void report(void (Delegate::*operation)(Parameters...), Arguments&&... arguments)
    {
        if (m_delegate != nullptr) {
            (m_delegate->*operation)(std::forward<Arguments>(arguments)...);
        }
    }

    // A failed or refused answer: the loading layer's dialog for the status,
    // then the delegate's failure operation with the same status.
    void fail(void (Delegate::*operation)(int), int statusCode)
    {
        if (m_loadingLayer != nullptr) {
            m_loadingLayer->showReconnectDialog(statusCode);
        }
        if (m_delegate != nullptr) {
            (m_delegate->*operation)(statusCode);
        }
    }

    VelkarisNetworkLoading* m_loadingLayer = nullptr;
    Delegate* m_delegate = nullptr;
};

} // namespace velkaris
