#pragma once

namespace velkaris {

// Implemented by every screen that runs server requests through a
// VelkarisLoadingLayer; each call carries the request type the layer was
// created with.
class VelkarisLoadingLayerDelegate {
public:
    // Start the request of this type now.
    virtual void onStartLoading(int requestType) = 0;
    // Never called by the layer.
    virtual void onStopLoading() = 0;
    // The user asked to try again: execute the same request again.
    virtual void onReconnectStart(int requestType) = 0;
    // The user gave up on this request.
    virtual void onReconnectCancelled(int requestType) = 0;

protected:
    ~VelkarisLoadingLayerDelegate() = default;
};

} // namespace velkaris
