#pragma once

#include "common/http/CommonHttpJsonDelegate.h"

#include <string>

namespace velkaris {

// What the start-up download managers share: one request of the game server
// API at a time, whose outcome the download screen polls (the managers call
// nobody back). Node is the endpoint's request node. A manager derives from
// this and handles the completion.
template <class Node>
class HttpDownloadListManager : public corvane::CommonHttpJsonDelegate {
public:
    // Called right before execute: clears both flags and the kept text,
    // status 200, counts 0 of 0. Returns true.
    bool init()
    {
        m_error = false;
        m_finished = false;
        m_responseCode = 200;
        m_json.clear();
        m_downloadCnt = 0;
        m_curDownloadCnt = 0;
        return true;
    }
    // Sends the request with the empty tag; the answer comes back to this
    // manager.
    void execute() { send(); }
    // Nothing to give back.
    void release() {}

    // True once the request failed; the status is in getResponseCode().
    bool isError() const { return m_error; }
    // True once the answer was handled.
    bool isFinished() const { return m_finished; }
    // Files to fetch and files fetched: 1 and 1 after an answer that held
    // data, else 0 and 0.
    int getDownloadCnt() const { return m_downloadCnt; }
    int getCurDownloadCnt() const { return m_curDownloadCnt; }
    // 200 while running, the failing status after a failure.
    int getResponseCode() const { return m_responseCode; }

protected:
    HttpDownloadListManager() = default;
    ~HttpDownloadListManager() = default;

    // The request node sent, or null (and the manager in error with status
    // 0) when it could not be made.
    Node* send()
    {
        Node* node = Node::create();
        if (node == nullptr) {
            fail(0);
            return nullptr;
        }
        node->setDelegate(this);
        node->execute("");
        return node;
    }
    void fail(int statusCode)
    {
        m_error = true;
        m_responseCode = statusCode;
    }
    // An answer that held data: kept, and counted as one file of one.
    void keep(const std::string& json)
    {
        m_json = json;
        m_downloadCnt = 1;
        m_curDownloadCnt = 1;
    }

    bool m_error = false;
    bool m_finished = false;
    int m_responseCode = 200;
    // Kept, read by nobody.
    std::string m_json;
    int m_downloadCnt = 0;
    int m_curDownloadCnt = 0;
};

} // namespace velkaris
