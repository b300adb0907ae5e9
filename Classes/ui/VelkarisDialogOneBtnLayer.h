#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "platform/ui/Widget.h"

#include <cstdint>
#include <string>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class VelkarisDialogOneBtnLayerDelegate;

// A modal message with one button, from the layout DialogUi_4 (iPhone and
// iPad) or DialogUi_2 (Android), centred on the visible area. While visible
// it claims every touch that reaches it (priority -2); its button still
// works. The button closes the dialog, and only then is the delegate told.
class VelkarisDialogOneBtnLayer : public corvane::CommonBaseLayer {
public:
    // 1 hides the dialog when it closes; any other value removes it.
    enum REMOVE_OPTION : int32_t { REMOVE_OPTION_REMOVE = 0, REMOVE_OPTION_HIDE = 1 };

    // Null when the layer cannot initialise or its layout cannot be read.
    static VelkarisDialogOneBtnLayer* create(std::string text, std::string buttonText);

    VelkarisDialogOneBtnLayer();
    ~VelkarisDialogOneBtnLayer() override;

    // Plays the layout's "dialog2Open" when layout animations are on.
    void onEnter() override;
    void onExit() override;

    // The dialog's own listener: claims the touch while the dialog and every
    // ancestor are visible (its listener is asked even inside a hidden parent).
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // The base's init stays in view beside this one.
    using corvane::CommonBaseLayer::init;
    virtual bool init(std::string text, std::string buttonText);
    // Hides (remove option 1) or removes the dialog at once.
    virtual void removeDialog();

    virtual void setDelegate(VelkarisDialogOneBtnLayerDelegate* delegate);
    virtual VelkarisDialogOneBtnLayerDelegate* getDelegate() const;
    virtual void setRemoveOption(REMOVE_OPTION option);
    virtual REMOVE_OPTION getRemoveOption() const;

    // "ccs/DialogUi_4/DialogUi_4.json" or "ccs/DialogUi_2/DialogUi_2.json".
    std::string getUiJsonFullPath() const;
    // "DialogUi_4.json" or "DialogUi_2.json": the key of the layout's animations.
    std::string getUiJsonFileName() const;

    void onClickLeftButton(eng::Ref* sender, ui::Widget::TouchEventType type);
    // removeDialog, then the delegate.
    void onClickLeftAnimationFinished();

private:
    REMOVE_OPTION m_removeOption = REMOVE_OPTION_REMOVE;
    VelkarisDialogOneBtnLayerDelegate* m_delegate = nullptr;
    std::string m_text;
    // Set while the close animation runs, so a second press does nothing.
    bool m_closing = false;
};

} // namespace velkaris
