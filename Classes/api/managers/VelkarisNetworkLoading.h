#pragma once

namespace velkaris {

// The two things a network manager asks of a screen's loading layer. The
// layer (VelkarisLoadingLayer) implements them, so that the managers, which
// sit below the screens' UI, never need the layer's definition.
class VelkarisNetworkLoading {
public:
    // An accepted answer: the layer hides or removes itself.
    virtual void removeLoadingWindow() = 0;
    // A failed or refused answer: force update for 412, maintenance for
    // 503, the retry question for any other code.
    virtual void showReconnectDialog(int statusCode) = 0;

protected:
    ~VelkarisNetworkLoading() = default;
};

} // namespace velkaris
