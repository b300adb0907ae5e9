#pragma once

namespace velkaris {

// What the web view's loading layer tells the home screen. Unlike the
// native screens' loading layer it knows no request types.
class WebViewLoadingLayerDelegate {
public:
    // startAnimation was called.
    virtual void onStartLoading() = 0;
    // Never called by the layer.
    virtual void onStopLoading() = 0;
    // The player chose "リトライ" in the reconnect question.
    virtual void onReconnectStart() = 0;
    // The player chose "トップに戻る".
    virtual void onReconnectCancelled() = 0;

protected:
    ~WebViewLoadingLayerDelegate() = default;
};

} // namespace velkaris
