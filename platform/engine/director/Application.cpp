/*
 * Launch and background events go to the registered delegate, and frames are driven through the
 * director. Every run method ends in runFrame, which picks between a full frame and a bare clock
 * step.
 */
#include "platform/engine/director/Application.h"

#include "platform/engine/director/ApplicationDelegate.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"

namespace eng {

Application* Application::getInstance()
{
    static Application application;
    return &application;
}

void Application::setDelegate(ApplicationDelegate* delegate) { m_delegate = delegate; }

ApplicationDelegate* Application::getDelegate() const { return m_delegate; }

bool Application::launch() { return m_delegate && m_delegate->applicationDidFinishLaunching(); }

void Application::runFrame(double dt)
{
    Director* director = Director::getInstance();
    if (director->isAnimationRunning()) {
        director->mainLoop(dt);
    } else {
        // mainLoop would leave the clock still while stopped, so time is moved here instead.
        Clock::getInstance()->advance(dt);
    }
}

void Application::runFrames(int frames, double dt)
{
    for (int i = 0; i < frames; ++i) {
        runFrame(dt);
    }
}

void Application::runFor(double seconds, double dt)
{
    // A step of zero or less would never bring the loop to its end.
    if (dt <= 0.0) {
        return;
    }
    // Half a step of slack so that rounding never adds or drops a frame.
    for (double done = 0.0; done + dt / 2.0 < seconds; done += dt) {
        // With seconds 0.3 and dt 0.25 one frame runs, since 0.25 + 0.125 is past 0.3.
        runFrame(dt);
    }
}

void Application::enterBackground()
{
    if (m_inBackground) {
        return;
    }
    // Set before the delegate is told, so a nested call returns early.
    m_inBackground = true;
    if (m_delegate) {
        m_delegate->applicationDidEnterBackground();
    }
}

void Application::enterForeground()
{
    if (!m_inBackground) {
        return;
    }
    m_inBackground = false;
    if (m_delegate) {
        m_delegate->applicationWillEnterForeground();
    }
}

bool Application::isInBackground() const { return m_inBackground; }

} // namespace eng
