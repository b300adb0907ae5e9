#pragma once

namespace eng {

// What the game implements to hear from the platform: launch finished, and
// going to the background and coming back.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    // The view and loop are ready; the game starts its first scene. False
    // means the game could not start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace eng
