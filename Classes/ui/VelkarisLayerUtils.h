#pragma once

#include "platform/ui/Widget.h"

#include <functional>
#include <string>

namespace corvane {
class CommonBaseLayer;
class CommonLoadingLayerDelegate;
} // namespace corvane

namespace eng {
class Event;
class Node;
class Touch;
} // namespace eng

namespace velkaris {

// What the game's layers share: how their buttons take a tap, and what the
// modal ones (dialogs, loading layers, pop-up menus, the settings pop-up) do
// alike.
class VelkarisLayerUtils {
public:
    // The name of a loading layer's spinner among its children.
    static const char* const kSpinnerName; // "loadingLayer"

    // A button's touch event on layer: began plays the click sound (the
    // layer's began hook); ended, released on the button, calls the ended
    // hook and answers true: the button acts now. Moved and cancelled: false.
    static bool isTapped(corvane::CommonBaseLayer* layer, ui::Widget::TouchEventType type);

    // Makes layer take the touches that reach it: a one-by-one listener that
    // swallows what began claims, registered for layer in scene-graph order
    // and then moved to the fixed priority (lower is asked first). The
    // listener goes with the layer.
    static void claimTouches(eng::Node* layer, const std::function<bool(eng::Touch*, eng::Event*)>& began,
                             int priority);
    // The same with the layer's own onTouchBegan as began.
    template <class Layer>
    static void claimTouches(Layer* layer, int priority)
    {
        claimTouches(
            layer, [layer](eng::Touch* touch, eng::Event* event) { return layer->onTouchBegan(touch, event); },
            priority);
    }

    // Plays the layout animation `name` of layoutFile (the file name that
    // keys it, "DialogUi_2.json") when layout animations are on, and runs
    // finished in the frame it ends. The layer is held until then, so that
    // whoever added it may let it go meanwhile. False when nothing plays
    // (animations off, or no such animation): the caller goes on at once.
    static bool playLayoutAnimation(eng::Node* layer, const std::string& layoutFile, const char* name,
                                    const std::function<void()>& finished);

    // A loading layer's spinner, its child kSpinnerName: the library's
    // loading window, made on the first show (with delegate, on the black
    // background or the plain one) and afterwards only hidden and shown.
    // Shown it takes visible as its visibility; hidden it is invisible.
    static void showSpinner(eng::Node* layer, corvane::CommonLoadingLayerDelegate* delegate, bool show, bool visible,
                            bool blackBackground);
};

} // namespace velkaris
