#include "app/KamcordIFJni.h"

namespace velkaris {

namespace {

const char* const kClassName = "AppActivity";

} // namespace

KamcordIFJni* KamcordIFJni::getInstance()
{
    static KamcordIFJni* instance = new KamcordIFJni();
    return instance;
}

std::string KamcordIFJni::getJniPackageRoot() const { return "org/kanvoapp/cpp/"; }

void KamcordIFJni::startRecording() const { run(kClassName, "kamcordStartRecording", {}); }
void KamcordIFJni::stopRecording() const { run(kClassName, "kamcordStopRecording", {}); }
void KamcordIFJni::resumeRecording() const { run(kClassName, "kamcordResumeRecording", {}); }
void KamcordIFJni::pauseRecording() const { run(kClassName, "kamcordPauseRecording", {}); }
void KamcordIFJni::showView() const { run(kClassName, "kamcordShowView", {}); }
bool KamcordIFJni::isRecording() const { return run(kClassName, "getIsKamcordRecording", {}) == "1"; }
bool KamcordIFJni::isPaused() const { return run(kClassName, "getIsKamcordPaused", {}) == "1"; }
bool KamcordIFJni::isEnabled() const { return run(kClassName, "getIsKamcordEnabled", {}) == "1"; }

} // namespace velkaris
