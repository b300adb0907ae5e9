#pragma once

#include "common/http/CommonHttpMsgPackDelegate.h"

#include <string>

namespace velkaris {

class S2LogUploadNetworkManagerDelegate;

// Sends every battle record of the device in one upload and deletes the
// record folder once the server has taken them. No loading layer, no
// dialog: the outcome goes to the one delegate set last. Main thread only.
class S2LogUploadNetworkManager : public corvane::CommonHttpMsgPackDelegate {
public:
    // Created on first use, kept for the life of the process.
    static S2LogUploadNetworkManager* getInstance();

    // Nothing to reset; returns true. Callers call it before execute.
    bool init();
    // Not owned; null until set. A later call replaces it. A delegate that
    // goes away before the answer sets null when getDelegate is still
    // itself, so the answer never reaches a destroyed object.
    void setDelegate(S2LogUploadNetworkManagerDelegate* delegate);
    S2LogUploadNetworkManagerDelegate* getDelegate() const;
    // Posts the record folder's files with the tag "s2log". When the
    // request cannot be made at all, the delegate hears a failure with
    // status 0 at once.
    void execute();
    // Nothing: the instance lives on.
    void release();

    // The answer. Failed: the delegate's failure with the status code. An
    // "s2log" answer whose "result_type" is exactly the text "1": the
    // folder is deleted, then the delegate's success with 1; any other
    // answer: failure with the status code, the records stay. Other tags:
    // nothing.
    void onHttpMsgPackRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                       bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    S2LogUploadNetworkManager() = default;
    ~S2LogUploadNetworkManager() = default;

    S2LogUploadNetworkManagerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
