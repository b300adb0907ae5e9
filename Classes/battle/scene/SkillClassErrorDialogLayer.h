#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class SkillClassErrorDialogLayerDelegate;

// The one-button dialog that ends a battle whose scripts failed (the
// battle's state poll and the preparation screen show it). The button plays
// the layout's "dialog2Close" (when layout animations are on) and then tells
// the owner, which replaces the scene; the dialog stays until then. While
// shown it takes every touch (priority -2), its button first.
class SkillClassErrorDialogLayer : public corvane::CommonBaseLayer {
public:
    static SkillClassErrorDialogLayer* create(std::string message, std::string buttonText);

    SkillClassErrorDialogLayer();
    ~SkillClassErrorDialogLayer() override;

    // Plays "dialog2Open"; the run trace shows the message as a dialog.
    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    using corvane::CommonBaseLayer::init;
    virtual bool init(std::string message, std::string buttonText);
    // Nothing: the dialog goes with the scene its owner replaces.
    virtual void removeDialog();

    void setDelegate(SkillClassErrorDialogLayerDelegate* delegate);
    // "ccs/DialogUi_2/DialogUi_2.json".
    std::string getUiJsonFullPath() const;
    // "DialogUi_2.json".
    std::string getUiJsonFileName() const;

    void onClickLeftButton(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickLeftAnimationFinished();

private:
    SkillClassErrorDialogLayerDelegate* m_delegate = nullptr;
    std::string m_message;
    // The owner leaves once: later presses do nothing.
    bool m_pressed = false;
};

} // namespace velkaris
