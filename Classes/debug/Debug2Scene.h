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

// The sound settings tried out: a touch on one picture plays a sound
// effect, on the other a voice, and three knobs dragged sideways set the
// music, sound-effect and voice volumes (x over the visible width). A knob
// follows only a finger that stays on it. The drag state is kept for the
// whole process, across visits.
class Debug2Scene : public corvane::CommonXTLayer {
public:
    static constexpr int kSeTag = 100;
    static constexpr int kVoiceTag = 200;
    static constexpr int kBgmKnobTag = 101;
    static constexpr int kSeKnobTag = 102;
    static constexpr int kVoiceKnobTag = 103;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static Debug2Scene* create();

    Debug2Scene();
    ~Debug2Scene() override;

    // False only when the gesture layer's init fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // "bgm/battle_user1".
    std::string getPlayDefaultBgm() override;

    // Replaces the running scene with the developer test page.
    void clickNext0(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The process-wide drag state: the knob's tag (-1 before any) and
    // whether a touch began on a knob.
    static int getSelectedKnob();
    static bool isDragging();
    static void resetDragState();
};

} // namespace velkaris
