#pragma once

#include <string>

namespace velkaris {

// The platform-neutral gameplay recording: commands and queries go to the
// activity, the SDK's settings come from KamcordManager.
class KamcordIF {
public:
    // The process-wide instance, created on first use.
    static KamcordIF* getInstance();

    void startRecording();
    void stopRecording();
    void resumeRecording();
    void pauseRecording();
    void showView();
    bool isRecording();
    bool isPaused();
    bool isEnabled();

    bool isValidFlag();
    // Secrets: never log them.
    std::string getKey();
    std::string getSecret();
    std::string getGameName();

private:
    KamcordIF() = default;
};

} // namespace velkaris
