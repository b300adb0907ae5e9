#pragma once

namespace corvane {

// Told by a loading window's owner about its loading; the window itself only
// calls onStopLoading.
class CommonLoadingLayerDelegate {
public:
    // Loading has started for the owner's request type.
    virtual void onStartLoading(int requestType) = 0;
    // The loading window has gone.
    virtual void onStopLoading() = 0;
};

} // namespace corvane
