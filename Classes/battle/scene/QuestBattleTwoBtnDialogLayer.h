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

// What the battle's two-button questions share (the defeat dialog, the
// recovery item and premium-currency questions, the deck question): a
// layout centred on the visible area with a text and the buttons "button1"
// and "button2", a swallowing listener at priority -2 (the buttons still
// come first), the layout's open animation on entering, and a press that
// plays the close animation (when layout animations are on) before the
// dialog goes and its owner hears the answer. A dialog answers once: later
// presses do nothing.
class QuestBattleTwoBtnDialogLayer : public corvane::CommonBaseLayer {
public:
    // What sets one dialog apart.
    struct Look {
        const char* folder;        // "ccs/DialogUi_1"
        const char* file;          // "DialogUi_1.json"
        const char* textName;      // the text widget the dialog writes
        const char* openAnimation; // played on entering
        const char* closeAnimation;
        const char* touchLog; // written on every touch that reaches the dialog
        bool claimsWhileHidden;
    };

    // 1 hides the dialog when it closes; any other value removes it.
    enum REMOVE_OPTION : int32_t { REMOVE_OPTION_REMOVE = 0, REMOVE_OPTION_HIDE = 1 };

    ~QuestBattleTwoBtnDialogLayer() override;

    void onEnter() override;
    // The base's leaving, then the layout animations go.
    void onExit() override;

    // Logs the dialog's line; claims the touch while the dialog is shown
    // (or always, for a dialog that claims while hidden too).
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // Hides (remove option 1) or removes the dialog at once.
    virtual void removeDialog();
    void setRemoveOption(REMOVE_OPTION option);
    REMOVE_OPTION getRemoveOption() const;

    void onClickButton1(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickButton2(eng::Ref* sender, ui::Widget::TouchEventType type);
    // removeDialog, then the owner's operation of that button.
    virtual void onClickButton1AnimationFinished() = 0;
    virtual void onClickButton2AnimationFinished() = 0;

    // The layout's folder, "/" and file name.
    std::string getUiJsonFullPath() const;
    // The file name alone: the key of the layout's animations.
    std::string getUiJsonFileName() const;
    ui::Widget* getLayout() const;

protected:
    QuestBattleTwoBtnDialogLayer();

    // The base's init, the layout, the text and the two buttons, the
    // listener. False (logged) when the layout lacks a widget it needs:
    // such a dialog could never be answered.
    bool initDialog(const Look& look, const std::string& text, const std::string& button1Title,
                    const std::string& button2Title);

    REMOVE_OPTION m_removeOption = REMOVE_OPTION_REMOVE;

private:
    void onClickButton(ui::Widget::TouchEventType type, int button);

    Look m_look{};
    ui::Widget* m_layout = nullptr;
    bool m_answered = false;
};

} // namespace velkaris
