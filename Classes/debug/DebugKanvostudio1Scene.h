#pragma once

#include "common/ui/CommonXTLayer.h"
#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Ref;
class Scene;
} // namespace eng

namespace velkaris {

// A layout of the layout editor shown scaled down, for trying the layout
// reader out: the root widget takes no touches and no widget of the layout
// is bound to the scene. Touches come all at once.
class DebugKanvostudio1Scene : public corvane::CommonXTLayer {
public:
    static constexpr int kLayoutTag = 100;
    static const char* const kLayoutFile;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static DebugKanvostudio1Scene* create();

    DebugKanvostudio1Scene();
    ~DebugKanvostudio1Scene() override;

    // False only when the gesture layer's init fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // True; the base reads it and does nothing with it.
    bool isInitKanvostudioActionRelease() override;
    // "bgm/battle_user1".
    std::string getPlayDefaultBgm() override;

    // Replaces the running scene with the developer test page.
    void clickNext0(eng::Ref* sender);
    // A widget handler bound to nothing: logs began and ended.
    void onClickNext(eng::Ref* sender, ui::Widget::TouchEventType type);
};

} // namespace velkaris
