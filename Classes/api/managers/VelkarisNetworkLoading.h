#pragma once

namespace velkaris {

class VelkarisLoadingLayer;

// The two things a network manager asks of a screen's loading layer. Kept
// out of the manager templates so that they need only a declaration of the
// layer. Both do nothing without a layer.
class VelkarisNetworkLoading {
public:
    // An accepted answer: the layer hides or removes itself.
    static void removeLoadingWindow(VelkarisLoadingLayer* loadingLayer);
    // A failed or refused answer: force update for 412, maintenance for
    // 503, the retry question for any other code.
    static void showReconnectDialog(VelkarisLoadingLayer* loadingLayer, int statusCode);
};

} // namespace velkaris
