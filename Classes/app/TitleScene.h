#pragma once

#include "common/ui/CommonFrameLayer.h"
#include "platform/ui/Widget.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>

namespace eng {
class Event;
class Ref;
class Scene;
class Touch;
} // namespace eng

namespace fx {
class Player;
} // namespace fx

namespace velkaris {

// The tap-to-start screen, pushed over the web view scene. It shows the title
// animation, the version and the looping "next" button (kept for the run by
// SingletonKanvostudioManager); the first tap on "next" plays the tap
// animation, and at its end the stored tutorial state decides where the
// player goes: my page, the tutorial page, the tutorial battle, the tutorial
// clear screen or the quest map.
class TitleScene : public corvane::CommonFrameLayer, public VelkarisSceneFunction {
public:
    // The top-visual player's tag, and its tag once a tap was accepted.
    static constexpr int kTopVisualTag = 998;
    static constexpr int kTopVisualTappedTag = 999;

    // A new scene holding one screen made by create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static TitleScene* create();

    TitleScene();
    ~TitleScene() override;

    bool init() override;
    // Plays "bgm/menu", takes touches from the web view, plays the title voice.
    void onEnter() override;
    // Stops the stored layout animation and takes the stored button off this
    // screen, for the next title screen to show.
    void onExit() override;
    // A touch anywhere: the click sound; claimed.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    bool isInitKanvostudioActionRelease() override;
    std::string getPlayDefaultBgm() override;

    // The "next" button's touch events. Ignored while the tap guard is set,
    // without the top-visual player, and after a tap was accepted; otherwise
    // the guard is cleared 0.15 s later, a began plays "se/titlebottan" and
    // an end starts the tap animation and locks every later tap.
    void onClickNext(eng::Ref* sender, ui::Widget::TouchEventType type);
    // The tap animation has ended: goes where the stored tutorial state says.
    void ssbpCompleteCallBack(fx::Player* player);
    void continueTapFlagReset();

    bool isTapGuard() const;
    // Null when the effect file is missing.
    fx::Player* getTopVisualPlayer() const;

private:
    // The web view scene, or null when there is none.
    static KanvoSceneDelegate* webViewDelegate();
    static bool isShortScreen();

    void addLoopEffect();

    bool m_tapGuard = false;
    fx::Player* m_topVisualPlayer = nullptr;
};

} // namespace velkaris
