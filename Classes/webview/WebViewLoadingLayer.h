#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "common/ui/CommonLoadingLayerDelegate.h"
#include "ui/VelkarisDialogTwoBtnLayerDelegate.h"

#include <string>

namespace eng {
class Event;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

class VelkarisDialogTwoBtnLayer;
class WebViewLoadingLayerDelegate;

// The home screen's loading overlay: the library's spinner while a page
// loads, and one fixed reconnect question when a page fails. The scene shows
// and hides the layer itself; the layer only shows or hides its spinner.
// It takes every touch while shown (fixed priority -1, swallowing).
class WebViewLoadingLayer : public corvane::CommonBaseLayer,
                            public VelkarisDialogTwoBtnLayerDelegate,
                            public corvane::CommonLoadingLayerDelegate {
public:
    // Null when the base layer cannot initialise.
    static WebViewLoadingLayer* create();
    // A new scene holding a new loading layer.
    static eng::Scene* scene();

    WebViewLoadingLayer();
    ~WebViewLoadingLayer() override;

    // Builds the hidden reconnect question and the modal touch listener.
    bool init() override;
    void onEnter() override;
    // Also releases the loaded layout animations.
    void onExit() override;

    // Claimed (and swallowed) unless the layer and its existing spinner are
    // both hidden; so a layer whose spinner was never made claims while
    // hidden too.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // The spinner's own reports; ignored.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    // "リトライ" and "トップに戻る": the delegate hears it, then the
    // spinner shows again for the load that follows.
    void onVelkarisDialogTwoBtnLeftButton() override;
    void onVelkarisDialogTwoBtnRightButton() override;

    // Not owned.
    void setDelegate(WebViewLoadingLayerDelegate* delegate);
    // Shows the spinner (made on first use, child "loadingLayer") or hides it.
    void loadingLayerShow(bool show);
    // Tells the delegate onStartLoading when one is set.
    void startAnimation();
    // Hides the spinner and shows the reconnect question; the address only
    // says which page failed and changes nothing.
    void showWebReconnectDialog(std::string url);
    // Puts away the question, shown or on its way, when its page is left
    // without an answer (the back key): it must not come back with the
    // next load. The delegate hears nothing. False when no question was
    // asked.
    bool hideWebReconnectDialog();
    // The reconnect question (a child of the layer).
    VelkarisDialogTwoBtnLayer* getDialog() const;

private:
    int m_touchPriority = -1;
    WebViewLoadingLayerDelegate* m_delegate = nullptr;
    VelkarisDialogTwoBtnLayer* m_dialog = nullptr;
    // From showWebReconnectDialog until it is answered or put away.
    bool m_questionAsked = false;
};

} // namespace velkaris
