#pragma once

namespace eng {

class ApplicationDelegate;

// The platform's application object: passes launch and background events to
// the game's delegate and runs the frame loop for the host and tests.
class Application {
public:
    static Application* getInstance();

    // Not owned; null clears it.
    void setDelegate(ApplicationDelegate* delegate);
    ApplicationDelegate* getDelegate() const;

    // Reports launch finished; false when there is no delegate or it failed.
    bool launch();
    // Runs n frames of dt seconds. While the director's loop is stopped
    // (background) the clock still moves and no frame runs.
    void runFrames(int frames, double dt = 1.0 / 60.0);
    // Runs frames of dt until `seconds` of virtual time have passed.
    void runFor(double seconds, double dt = 1.0 / 60.0);
    // Tell the delegate; twice in a row counts once.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const;

private:
    Application() = default;
    void runFrame(double dt);

    ApplicationDelegate* m_delegate = nullptr;
    bool m_inBackground = false;
};

} // namespace eng
