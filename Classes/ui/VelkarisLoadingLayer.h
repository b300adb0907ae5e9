#pragma once

#include "api/managers/VelkarisNetworkLoading.h"
#include "common/ui/CommonBaseLayer.h"
#include "common/ui/CommonLoadingLayerDelegate.h"
#include "ui/VelkarisDialogOneBtnLayerDelegate.h"
#include "ui/VelkarisDialogTwoBtnLayerDelegate.h"

#include <cstdint>
#include <string>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class VelkarisDialogOneBtnLayer;
class VelkarisDialogTwoBtnLayer;
class VelkarisLoadingLayerDelegate;

// The overlay through which a native screen runs a server request. While it
// is visible it claims every touch (priority -1). The screen's network
// manager calls (through VelkarisNetworkLoading) removeLoadingWindow on
// success, or showReconnectDialog with the status code on failure: force
// update for 412, maintenance for 503, the retry question otherwise. The
// answer reaches the screen through the delegate.
//
// Set-up: create(type), setDelegate(screen), optionally setShowLoadingBg and
// loadingLayerShow(true, ...), setVisible(true), startAnimation(), optionally
// setRemoveOption(REMOVE_OPTION_HIDE), then add it to the screen. The
// screens do it through VelkarisLayerUtils::showLoadingLayer.
class VelkarisLoadingLayer : public corvane::CommonBaseLayer,
                             public VelkarisDialogOneBtnLayerDelegate,
                             public VelkarisDialogTwoBtnLayerDelegate,
                             public corvane::CommonLoadingLayerDelegate,
                             public VelkarisNetworkLoading {
public:
    // 1 makes removeLoadingWindow hide the layer; any other value removes it.
    enum REMOVE_OPTION : int32_t { REMOVE_OPTION_REMOVE = 0, REMOVE_OPTION_HIDE = 1 };

    static VelkarisLoadingLayer* create(int requestType);

    VelkarisLoadingLayer();
    ~VelkarisLoadingLayer() override;

    void onEnter() override;
    void onExit() override;
    // The spinner follows: a hidden layer must let touches through, and the
    // spinner's own listener would take them otherwise.
    void setVisible(bool visible) override;

    // The layer's own listener: claims the touch while the layer is shown.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // The base's init stays in view beside this one.
    using corvane::CommonBaseLayer::init;
    virtual bool init(int requestType);
    // Calls the delegate's onStartLoading(request type) when one is set.
    virtual void startAnimation();
    // Hides (remove option 1) or removes the layer; tells nobody.
    void removeLoadingWindow() override;

    // The dialogs' answers.
    void onVelkarisDialogOneBtnLeftButton() override;
    void onVelkarisDialogTwoBtnLeftButton() override;
    void onVelkarisDialogTwoBtnRightButton() override;
    // As the spinner's delegate: nothing.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;

    virtual void setDelegate(VelkarisLoadingLayerDelegate* delegate);
    virtual VelkarisLoadingLayerDelegate* getDelegate() const;
    virtual void setRemoveOption(REMOVE_OPTION option);
    virtual REMOVE_OPTION getRemoveOption() const;
    // Black spinner (true, the default) or the plain one, when it is created.
    virtual void setShowLoadingBg(bool show);
    virtual bool getShowLoadingBg() const;
    virtual int getRequestType() const;
    // The last dialogs shown (children of this layer until they close).
    virtual VelkarisDialogOneBtnLayer* getDialogOneBtnLayer() const;
    virtual VelkarisDialogTwoBtnLayer* getDialogTwoBtnLayer() const;

    // Shows (creating it once) or hides the spinner, the child "loadingLayer".
    // The second flag has no effect.
    void loadingLayerShow(bool show, bool unused);
    // The dialog for a failed request's status code; hides the spinner.
    void showReconnectDialog(int statusCode) override;

private:
    void addOneBtnDialog(const std::string& text, const std::string& buttonText, bool hideOnClose);

    int m_requestType = 0;
    VelkarisDialogOneBtnLayer* m_dialogOneBtnLayer = nullptr;
    VelkarisDialogTwoBtnLayer* m_dialogTwoBtnLayer = nullptr;
    REMOVE_OPTION m_removeOption = REMOVE_OPTION_REMOVE;
    int m_oneBtnAction = 0;
    std::string m_forceUpdateUrl;
    bool m_showLoadingBg = true;
    VelkarisLoadingLayerDelegate* m_delegate = nullptr;
    // What loadingLayerShow asked for last.
    bool m_spinnerShown = false;
};

} // namespace velkaris
