#pragma once

#include "common/ui/CommonXTLayer.h"

#include <string>

namespace eng {
class Event;
class Ref;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

// A TMX tile map dragged about within its bounds, with two buttons hung on
// two of its tiles: the one that moves in a loop only logs, the still one
// leads back to the developer test page.
class DebugMap1Scene : public corvane::CommonXTLayer {
public:
    static constexpr int kMapTag = 100;
    static constexpr int kMovingMenuTag = 300;
    static constexpr int kMovingButtonTag = 200;
    static constexpr int kStillMenuTag = 301;
    static constexpr int kStillButtonTag = 201;
    static const char* const kMapFile;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static DebugMap1Scene* create();

    DebugMap1Scene();
    ~DebugMap1Scene() override;

    // False only when the gesture layer's init fails.
    bool init() override;
    // Starts the moving button's loop.
    void onEnter() override;
    void onExit() override;
    // True; the base reads it and does nothing with it.
    bool isInitKanvostudioActionRelease() override;
    // "bgm/battle_user1".
    std::string getPlayDefaultBgm() override;

    // The still button (tag 201) replaces the running scene with the
    // developer test page; any other sender logs "はずれですよ。残念！！".
    void clickNext0(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The drag scroll.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
};

} // namespace velkaris
