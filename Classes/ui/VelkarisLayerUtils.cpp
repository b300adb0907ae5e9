/*
 * Gives the layers one way to turn widget events into taps, centre a layout, claim touches, play a
 * layout animation and put a loading layer on a screen. The functions hold no state: what has to
 * last sits in the node tree, found again by name or tag, or in the caller's kept pointer.
 * showLoadingLayer fills that pointer before it starts the request.
 */
#include "ui/VelkarisLayerUtils.h"

#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonBaseLayer.h"
#include "common/ui/CommonLoadingLayer.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/nodes/Node.h"
#include "platform/ui/Helper.h"
#include "ui/VelkarisLoadingLayer.h"

#include <memory>

namespace velkaris {

const char* const VelkarisLayerUtils::kSpinnerName = "loadingLayer";

bool VelkarisLayerUtils::isTapped(corvane::CommonBaseLayer* layer, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        layer->onClickButtonCommonFuncBegan();
        return false;
    }
    if (type != ui::Widget::TouchEventType::ENDED) {
        return false;
    }
    layer->onClickButtonCommonFuncEnded();
    return true;
}

ui::Widget* VelkarisLayerUtils::childWidget(const eng::Node* parent, const char* name)
{
    return parent == nullptr ? nullptr : ui::Helper::getChildWidgetByName(parent, name);
}

void VelkarisLayerUtils::addCentredLayout(eng::Node* layer, ui::Widget* layout, const eng::Size& visibleSize)
{
    layout->setTag(kDialogLayoutTag);
    layout->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // A visible area of 960 by 640 puts the layout's centre at (480, 320).
    layout->setPosition(eng::Vec2(visibleSize.width * 50 / 100, visibleSize.height * 50 / 100));
    layer->addChild(layout, 0);
}

void VelkarisLayerUtils::claimTouches(eng::Node* layer, const std::function<bool(eng::Touch*, eng::Event*)>& began,
                                      int priority)
{
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = began;
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, layer);
    dispatcher->setPriority(listener, priority);
}

bool VelkarisLayerUtils::playLayoutAnimation(eng::Node* layer, const std::string& layoutFile, const char* name,
                                             const std::function<void()>& finished)
{
    corvane::CommonAnimationManager* animation = corvane::CommonAnimationManager::getInstance();
    if (!animation->isAnimation()) {
        return false;
    }
    // The reference taken here is given back by the shared pointer's deleter, once the last copy
    // of the closure below is destroyed, whether or not the closure ever ran.
    layer->retain();
    const std::shared_ptr<eng::Node> held(layer, [](eng::Node* node) { node->release(); });
    // held is not used in the body; capturing it is what ties the layer's lifetime to the
    // callback.
    eng::CallFunc* callback = eng::CallFunc::create([held, finished] { finished(); });
    return animation->playActionByName(layoutFile.c_str(), name, callback) != nullptr;
}

void VelkarisLayerUtils::showSpinner(eng::Node* layer, corvane::CommonLoadingLayerDelegate* delegate, bool show,
                                     bool visible, bool blackBackground)
{
    eng::Node* spinner = layer->getChildByName(kSpinnerName);
    // Hiding before the first show creates nothing.
    if (!show) {
        if (spinner != nullptr) {
            spinner->setVisible(false);
        }
        return;
    }
    // From the second show on only the visibility is taken over. The delegate and blackBackground
    // of such a call are ignored: a spinner made black stays black.
    if (spinner != nullptr) {
        spinner->setVisible(visible);
        return;
    }
    corvane::CommonLoadingLayer* loading = corvane::CommonLoadingLayer::create();
    if (loading == nullptr) {
        return;
    }
    loading->setDelegate(delegate);
    loading->startAnimation(0, blackBackground);
    loading->setRemoveOption(corvane::CommonLoadingLayer::REMOVE_OPTION_HIDE);
    loading->setVisible(visible);
    layer->addChild(loading, 0, kSpinnerName);
}

VelkarisLoadingLayer* VelkarisLayerUtils::showLoadingLayer(eng::Node* screen, VelkarisLoadingLayerDelegate* delegate,
                                                            int requestType, VelkarisLoadingLayer** kept,
                                                            const LoadingLayerOptions& options)
{
    VelkarisLoadingLayer* layer = VelkarisLoadingLayer::create(requestType);
    if (layer == nullptr) {
        return nullptr;
    }
    if (options.retained) {
        // With a reference of its own, the caller has the earlier layer detached and released
        // here. Otherwise *kept is a plain borrow that is simply overwritten.
        keepLoadingLayer(kept, layer);
    } else {
        *kept = layer;
    }
    layer->setDelegate(delegate);
    // Must come before the spinner is asked for, because loadingLayerShow passes the layer's
    // current visibility on to it.
    layer->setVisible(true);
    if (options.hideWhenDone) {
        layer->setRemoveOption(VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
    }
    if (options.start) {
        layer->startAnimation();
    }
    if (options.spinner) {
        layer->loadingLayerShow(true, true);
    }
    screen->addChild(layer, options.zOrder);
    return layer;
}

void VelkarisLayerUtils::keepLoadingLayer(VelkarisLoadingLayer** kept, VelkarisLoadingLayer* layer)
{
    // Retaining before releasing matters when the same layer is kept again: a count of 1 goes to 2
    // and back to 1 instead of reaching 0. Its delegate is still cleared on the way, so a delegate
    // has to be set after this call, as showLoadingLayer does.
    if (layer != nullptr) {
        layer->retain();
    }
    if (*kept != nullptr) {
        (*kept)->setDelegate(nullptr);
        (*kept)->release();
    }
    *kept = layer;
}

} // namespace velkaris
