/*
 * Uploads the stored battle records and clears them only after an answer that confirms them.
 * execute makes this instance the node's delegate and sends under kTag; the completion checks the
 * transfer, the tag and the result type in that order. The delegate is tested before each call, so
 * confirmed records are cleared even when nobody listens any more.
 */
#include "api/managers/S2LogUploadNetworkManager.h"

#include "api/managers/S2LogUploadNetworkManagerDelegate.h"
#include "api/requests/HttpJsonS2Log.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"
#include "platform/http/HttpRequest.h"
#include "store/S2logModel.h"

namespace velkaris {

namespace {

const char* const kTag = "s2log";

} // namespace

S2LogUploadNetworkManager* S2LogUploadNetworkManager::getInstance()
{
    static S2LogUploadNetworkManager* instance = new S2LogUploadNetworkManager();
    return instance;
}

bool S2LogUploadNetworkManager::init() { return true; }

void S2LogUploadNetworkManager::setDelegate(S2LogUploadNetworkManagerDelegate* delegate) { m_delegate = delegate; }

S2LogUploadNetworkManagerDelegate* S2LogUploadNetworkManager::getDelegate() const { return m_delegate; }

void S2LogUploadNetworkManager::execute()
{
    HttpJsonS2Log* request = HttpJsonS2Log::create();
    if (request == nullptr) {
        // Without an answer to wait for, the screen would wait for ever.
        if (m_delegate != nullptr) {
            m_delegate->onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(0);
        }
        return;
    }
    request->setDelegate(this);
    request->execute(kTag);
}

void S2LogUploadNetworkManager::release() {}

void S2LogUploadNetworkManager::onHttpMsgPackRequestCompleted(eng::HttpRequest* request,
                                                              eng::HttpResponse* /*response*/, int statusCode,
                                                              bool succeeded, std::string json, eng::Ref* /*parsed*/)
{
    // Tested before the tag, so a failed transfer is reported whatever tag it carries.
    if (!succeeded) {
        if (m_delegate != nullptr) {
            m_delegate->onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(statusCode);
        }
        return;
    }
    if (request == nullptr || std::string(kTag) != request->getTag()) {
        return;
    }
    HttpDataS2LogNormalResponse answer;
    answer.init(json);
    const eng::Dictionary* result = answer.getDictionary();
    // Only the exact text "1" deletes records: "01", " 1" or "1x" would read
    // as 1 and throw away what the server may not have kept.
    if (result != nullptr && result->valueForKey("result_type")->getString() == "1") {
        // Cleared before the report: a delegate that starts another upload from its callback would
        // otherwise send the same records again.
        S2logModel::clearS2Log();
        if (m_delegate != nullptr) {
            m_delegate->onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(1);
        }
        return;
    }
    // A refusal passes on the transfer's own status: a result type of "0" under status 200 is
    // reported as a failure with 200.
    if (m_delegate != nullptr) {
        m_delegate->onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(statusCode);
    }
}

} // namespace velkaris
