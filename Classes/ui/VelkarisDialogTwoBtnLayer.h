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

class VelkarisDialogTwoBtnLayerDelegate;

// A modal question with a left and a right button, from the layout
// DialogUi_3 (iPhone and iPad) or DialogUi_1 (Android), centred on the
// visible area. It pops open (0.25 s fade-in and back-out scale from 0.7);
// while visible it claims every touch that reaches it (priority -2), its
// buttons still working. A press closes it (0.1 s fade-out and shrink), and
// only then is the delegate told which button it was.
class VelkarisDialogTwoBtnLayer : public corvane::CommonBaseLayer {
public:
    // 1 hides the dialog when it closes, so showDialog can show it again;
    // any other value removes it.
    enum REMOVE_OPTION : int32_t { REMOVE_OPTION_REMOVE = 0, REMOVE_OPTION_HIDE = 1 };
    enum BUTTON_TYPE : int32_t { BUTTON_TYPE_LEFT = 1, BUTTON_TYPE_RIGHT = 2 };

    // Tags of the opening pop action and of showDialog's delayed show.
    static const int kOpenActionTag = 500;
    static const int kShowActionTag = 501;

    // Null when the layer cannot initialise or its layout cannot be read.
    static VelkarisDialogTwoBtnLayer* create(std::string text, std::string leftText, std::string rightText);

    VelkarisDialogTwoBtnLayer();
    ~VelkarisDialogTwoBtnLayer() override;

    // Plays the layout's "dialog1Open" when layout animations are on.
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
    virtual bool init(std::string text, std::string leftText, std::string rightText);
    // The close: 0.1 s fade-out and shrink, then hide or remove, then the
    // delegate's operation for the button.
    virtual void removeDialog(BUTTON_TYPE button);

    virtual void setDelegate(VelkarisDialogTwoBtnLayerDelegate* delegate);
    virtual VelkarisDialogTwoBtnLayerDelegate* getDelegate() const;
    virtual void setRemoveOption(REMOVE_OPTION option);
    virtual REMOVE_OPTION getRemoveOption() const;
    // The root widget of the layout (a child of the dialog).
    virtual ui::Widget* getLayout() const;

    // "ccs/DialogUi_3/DialogUi_3.json" or "ccs/DialogUi_1/DialogUi_1.json".
    std::string getUiJsonFullPath() const;
    // "DialogUi_3.json" or "DialogUi_1.json": the key of the layout's animations.
    std::string getUiJsonFileName() const;

    // With remove option 1: visible again at full opacity after 0.15 s.
    void showDialog();
    // Puts the dialog away unanswered: a show still on its way is dropped
    // and the dialog hidden; the delegate hears nothing. A close under way
    // (a button was pressed) goes on, so that its answer still comes.
    void hideDialog();

    void onClickLeftButton(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickRightButton(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickLeftAnimationFinished();
    void onClickRightAnimationFinished();

private:
    void onClickButton(ui::Widget::TouchEventType type, BUTTON_TYPE button);

    REMOVE_OPTION m_removeOption = REMOVE_OPTION_REMOVE;
    ui::Widget* m_layout = nullptr;
    VelkarisDialogTwoBtnLayerDelegate* m_delegate = nullptr;
    std::string m_text;
    // Set from a press until the dialog has closed, so a second press
    // during the close does not answer twice.
    bool m_closing = false;
};

} // namespace velkaris
