#pragma once

namespace eng {
class CallFunc;
}

namespace ui {
class LayoutAnimation;
}

namespace corvane {

// The one switch through which screens play the named animations of their UI
// layouts. While it is off nothing plays and no end callback ever runs, so a
// caller that needs the follow-up tests isAnimation() and does it at once.
// Start-up switches it off. Main thread only.
class CommonAnimationManager {
public:
    // The process-wide instance, created on first use with the switch on.
    static CommonAnimationManager* getInstance();

    // Stores the switch; returns true.
    bool init(bool enabled);
    bool isAnimation() const;

    // Plays the animation actionName of the layout read from layoutFileName
    // (the file name without folder, "DialogUi_4.json") and returns it; null
    // when the switch is off, when either name is null, or when the layout
    // player does not know the animation.
    ui::LayoutAnimation* playActionByName(const char* layoutFileName, const char* actionName);
    // The same; the player runs callback (kept until then) in the frame the
    // animation ends. A null callback plays without one.
    ui::LayoutAnimation* playActionByName(const char* layoutFileName, const char* actionName,
                                          eng::CallFunc* callback);
    // Stops and forgets every loaded layout animation; nothing while off.
    // Screens call it from onExit.
    void releaseActions();

private:
    CommonAnimationManager() = default;

    bool m_animation = true;
};

} // namespace corvane
