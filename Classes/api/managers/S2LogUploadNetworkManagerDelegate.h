#pragma once

namespace velkaris {

// Hears the outcome of the battle record upload (S2LogUploadNetworkManager).
class S2LogUploadNetworkManagerDelegate {
public:
    // The server took the records and the folder is gone; resultType is 1.
    virtual void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType) = 0;
    // Not sent, or refused: the records stay for the next upload.
    virtual void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode) = 0;

protected:
    ~S2LogUploadNetworkManagerDelegate() = default;
};

} // namespace velkaris
