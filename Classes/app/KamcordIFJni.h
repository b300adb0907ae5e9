#pragma once

#include "common/native/CommonJni.h"

#include <string>

namespace velkaris {

// The gameplay-recording commands and queries of the activity, each called
// without arguments. Queries are true when the activity answers "1".
class KamcordIFJni : public corvane::CommonJni {
public:
    static KamcordIFJni* getInstance();

    // "org/kanvoapp/cpp/": the activity's package.
    std::string getJniPackageRoot() const override;

    void startRecording() const;
    void stopRecording() const;
    void resumeRecording() const;
    void pauseRecording() const;
    // Opens the recording SDK's own view.
    void showView() const;
    bool isRecording() const;
    bool isPaused() const;
    bool isEnabled() const;

protected:
    KamcordIFJni() = default;
};

} // namespace velkaris
