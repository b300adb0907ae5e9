#include "app/KamcordIF.h"

#include "app/KamcordIFJni.h"
#include "app/KamcordManager.h"

namespace velkaris {

KamcordIF* KamcordIF::getInstance()
{
    static KamcordIF* instance = new KamcordIF();
    return instance;
}

void KamcordIF::startRecording() { KamcordIFJni::getInstance()->startRecording(); }
void KamcordIF::stopRecording() { KamcordIFJni::getInstance()->stopRecording(); }
void KamcordIF::resumeRecording() { KamcordIFJni::getInstance()->resumeRecording(); }
void KamcordIF::pauseRecording() { KamcordIFJni::getInstance()->pauseRecording(); }
void KamcordIF::showView() { KamcordIFJni::getInstance()->showView(); }
bool KamcordIF::isRecording() { return KamcordIFJni::getInstance()->isRecording(); }
bool KamcordIF::isPaused() { return KamcordIFJni::getInstance()->isPaused(); }
bool KamcordIF::isEnabled() { return KamcordIFJni::getInstance()->isEnabled(); }

bool KamcordIF::isValidFlag() { return KamcordManager::getInstance()->isValidFlag(); }
std::string KamcordIF::getKey() { return KamcordManager::getInstance()->getKey(); }
std::string KamcordIF::getSecret() { return KamcordManager::getInstance()->getSecret(); }
std::string KamcordIF::getGameName() { return KamcordManager::getInstance()->getGameName(); }

} // namespace velkaris
