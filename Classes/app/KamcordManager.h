#pragma once

#include <string>

namespace velkaris {

// The battle scene's gameplay recording through the activity's SDK. Whether
// a recording runs or is paused is asked from the activity each time; without
// it the commands do nothing and the queries are false. Main thread only.
class KamcordManager {
public:
    // The process-wide instance, created on first use.
    static KamcordManager* getInstance();

    // Kept; nothing reads it.
    void setEnableFlag(bool flag);

    void startRecording();
    void stopRecording();
    void resumeRecording();
    void pauseRecording();
    // Opens the SDK's own view.
    void showView();
    bool isRecording();
    bool isPaused();
    bool isEnabled();

    // The SDK's settings: always valid; the developer key and secret are
    // settings (never log them); the game's Japanese title.
    bool isValidFlag() const;
    std::string getKey() const;
    std::string getSecret() const;
    std::string getGameName() const;

private:
    KamcordManager() = default;

    bool m_enableFlag = false;
};

} // namespace velkaris
