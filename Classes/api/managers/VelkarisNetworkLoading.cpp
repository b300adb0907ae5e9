/*
 * Forwards both calls to the given loading layer and does nothing when it is null, so callers need
 * no test of their own.
 */
#include "api/managers/VelkarisNetworkLoading.h"

#include "ui/VelkarisLoadingLayer.h"

namespace velkaris {

void VelkarisNetworkLoading::removeLoadingWindow(VelkarisLoadingLayer* loadingLayer)
{
    if (loadingLayer != nullptr) {
        loadingLayer->removeLoadingWindow();
    }
}

void VelkarisNetworkLoading::showReconnectDialog(VelkarisLoadingLayer* loadingLayer, int statusCode)
{
    if (loadingLayer != nullptr) {
        loadingLayer->showReconnectDialog(statusCode);
    }
}

} // namespace velkaris
