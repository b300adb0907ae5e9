#pragma once

#include "platform/engine/director/Application.h"

namespace eng {

// What the game implements to hear from the platform: launch finished, and
// going to the background and coming back. Constructing one makes it the
// process's application (Application::getInstance()->getDelegate()), the way
// the platform finds the object the game's entry hook created; destroying
// the registered one leaves the process without an application.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate()
    {
        if (Application::getInstance()->getDelegate() == this) {
            Application::getInstance()->setDelegate(nullptr);
        }
    }

    // The view and loop are ready; the game starts its first scene. False
    // means the game could not start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

protected:
    ApplicationDelegate() { Application::getInstance()->setDelegate(this); }
    ApplicationDelegate(const ApplicationDelegate&) = delete;
    ApplicationDelegate& operator=(const ApplicationDelegate&) = delete;
};

} // namespace eng
