#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class QuestBattleMenuDialogLayerDelegate;

// The battle menu: three texts the caller composes ("number", "name" and
// "wave") and two buttons, "button1" and "close". It pops open (0.25 s,
// action tag 500, plus the layout's "battleMenuDialogOpen"); a released
// button plays "battleMenuDialogClose" (when layout animations are on), then
// the dialog fades away in 0.15 s while its delegate hears which button it
// was. While in the tree it takes every touch its buttons do not take.
class QuestBattleMenuDialogLayer : public corvane::CommonBaseLayer {
public:
    static constexpr int kOpenActionTag = 500;

    // The integer is taken and not shown.
    static QuestBattleMenuDialogLayer* create(std::string number, std::string name, std::string wave, int value);

    QuestBattleMenuDialogLayer();
    // Logs "QuestBattleMenuDialogLayer destructor".
    ~QuestBattleMenuDialogLayer() override;

    void onEnter() override;
    void onExit() override;
    // Logs "QuestBattleMenuDialogLayer::onTouchBegan" and claims the touch.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    using corvane::CommonBaseLayer::init;
    virtual bool init(std::string number, std::string name, std::string wave, int value);
    // Stops the opening, fades and shrinks for 0.15 s, then removes itself.
    virtual void removeDialog();

    void setDelegate(QuestBattleMenuDialogLayerDelegate* delegate);
    // "ccs/BattleMenuDialogUi_1/BattleMenuDialogUi_1.json".
    std::string getUiJsonFullPath() const;
    // "BattleMenuDialogUi_1.json".
    std::string getUiJsonFileName() const;

    void onClickButton1(eng::Ref* sender, ui::Widget::TouchEventType type);
    // Bound to no widget of the layout.
    void onClickButton2(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickButton3(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickButton1AnimationFinished();
    void onClickButton2AnimationFinished();
    void onClickButton3AnimationFinished();

private:
    void onClickButton(ui::Widget::TouchEventType type, int button);

    QuestBattleMenuDialogLayerDelegate* m_delegate = nullptr;
    // Set by the first release: the menu closes once and answers once.
    bool m_closing = false;
};

} // namespace velkaris
