#pragma once

#include "platform/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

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

class VelkarisLoadingLayer;
class VelkarisLoadingLayerDelegate;

// What the game's layers share: how their buttons take a tap, and what the
// modal ones (dialogs, loading layers, pop-up menus, the settings pop-up) do
// alike.
class VelkarisLayerUtils {
public:
    // The name of a loading layer's spinner among its children.
    static const char* const kSpinnerName; // "loadingLayer"
    // The tag of a dialog's layout among its children.
    static const int kDialogLayoutTag = 10002;

    // A button's touch event on layer: began plays the click sound (the
    // layer's began hook); ended, released on the button, calls the ended
    // hook and answers true: the button acts now. Moved and cancelled: false.
    static bool isTapped(corvane::CommonBaseLayer* layer, ui::Widget::TouchEventType type);

    // The widget `name` among parent's own children; null when there is none
    // (or no parent).
    static ui::Widget* childWidget(const eng::Node* parent, const char* name);
    // Makes owner's handler the widget's touch listener.
    template <class Owner>
    static void bindTouch(ui::Widget* widget, Owner* owner,
                          void (Owner::*handler)(eng::Ref*, ui::Widget::TouchEventType))
    {
        widget->addTouchEventListener(
            [owner, handler](eng::Ref* sender, ui::Widget::TouchEventType type) { (owner->*handler)(sender, type); });
    }
    // The same for the widget `name` among parent's children, returned; null,
    // nothing bound, when there is none.
    template <class Owner>
    static ui::Widget* bindTouch(const eng::Node* parent, const char* name, Owner* owner,
                                 void (Owner::*handler)(eng::Ref*, ui::Widget::TouchEventType))
    {
        ui::Widget* widget = childWidget(parent, name);
        if (widget != nullptr) {
            bindTouch(widget, owner, handler);
        }
        return widget;
    }
    // The fifteen buttons of the pop-up menus (KanvoMenuLayer and
    // WebViewMenuLayer), children of their layout's "base": each bound to the
    // menu's handler of the same name, in this order. Returns the names of
    // the buttons not found, every name when there is no base.
    template <class Menu>
    static std::vector<const char*> bindMenuButtons(Menu* menu, const eng::Node* base)
    {
        using Handler = void (Menu::*)(eng::Ref*, ui::Widget::TouchEventType);
        const struct {
            const char* name;
            Handler handler;
        } buttons[] = {
            {"close", &Menu::onClickClose},
            {"title", &Menu::onClickTitle},
            {"mydata", &Menu::onClickMyInfo},
            {"item", &Menu::onClickItem},
            {"present", &Menu::onClickPresentBox},
            {"treasure", &Menu::onClickTreasure},
            {"battle", &Menu::onClickBattle},
            {"friend", &Menu::onClickFriend},
            {"albam", &Menu::onClickLibrary},
            {"achievement", &Menu::onClickAchievement},
            {"trade", &Menu::onClickTrade},
            {"help", &Menu::onClickHelp},
            {"setting", &Menu::onClickSettings},
            {"bbs", &Menu::onClickBbs},
            {"info", &Menu::onClickNews},
        };
        std::vector<const char*> missing;
        for (const auto& button : buttons) {
            if (bindTouch(base, button.name, menu, button.handler) == nullptr) {
                missing.push_back(button.name);
            }
        }
        return missing;
    }

    // A dialog's layout (the dialogs and the settings pop-up): tagged
    // kDialogLayoutTag, anchored at its centre, placed at the centre of the
    // visible area (visibleSize, as the layer stored it) and added to layer
    // at local order 0.
    static void addCentredLayout(eng::Node* layer, ui::Widget* layout, const eng::Size& visibleSize);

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

    // How a screen shows the loading layer of a request.
    struct LoadingLayerOptions {
        // Its local order on the screen.
        int zOrder = 0;
        // The spinner shows while the request runs.
        bool spinner = false;
        // Done, the layer hides itself instead of leaving the screen.
        bool hideWhenDone = false;
        // Started at once: the delegate's onStartLoading sends the request.
        bool start = true;
        // *kept holds a reference of its own (see keepLoadingLayer).
        bool retained = false;
    };
    // A new visible loading layer of requestType heard by delegate, set up
    // as options say, put in *kept before it starts (the start hands it to
    // the request at once) and added to screen. Null when none could be
    // made; *kept is then unchanged.
    static VelkarisLoadingLayer* showLoadingLayer(eng::Node* screen, VelkarisLoadingLayerDelegate* delegate,
                                                  int requestType, VelkarisLoadingLayer** kept,
                                                  const LoadingLayerOptions& options);
    // Keeps layer in *kept (retained; the one kept before is detached from
    // its delegate and released); null just lets the kept one go.
    static void keepLoadingLayer(VelkarisLoadingLayer** kept, VelkarisLoadingLayer* layer);

    // A loading layer's spinner, its child kSpinnerName: the library's
    // loading window, made on the first show (with delegate, on the black
    // background or the plain one) and afterwards only hidden and shown.
    // Shown it takes visible as its visibility; hidden it is invisible.
    static void showSpinner(eng::Node* layer, corvane::CommonLoadingLayerDelegate* delegate, bool show, bool visible,
                            bool blackBackground);
};

} // namespace velkaris
