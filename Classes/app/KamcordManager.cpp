#include "app/KamcordManager.h"

#include "app/KamcordIF.h"
#include "platform/settings/Settings.h"

namespace velkaris {

KamcordManager* KamcordManager::getInstance()
{
    static KamcordManager* instance = new KamcordManager();
    return instance;
}

void KamcordManager::setEnableFlag(bool flag) { m_enableFlag = flag; }

void KamcordManager::startRecording() { KamcordIF::getInstance()->startRecording(); }
void KamcordManager::stopRecording() { KamcordIF::getInstance()->stopRecording(); }
void KamcordManager::resumeRecording() { KamcordIF::getInstance()->resumeRecording(); }
void KamcordManager::pauseRecording() { KamcordIF::getInstance()->pauseRecording(); }
void KamcordManager::showView() { KamcordIF::getInstance()->showView(); }
bool KamcordManager::isRecording() { return KamcordIF::getInstance()->isRecording(); }
bool KamcordManager::isPaused() { return KamcordIF::getInstance()->isPaused(); }
bool KamcordManager::isEnabled() { return KamcordIF::getInstance()->isEnabled(); }

bool KamcordManager::isValidFlag() const { return true; }
std::string KamcordManager::getKey() const { return settings::Settings::getInstance()->getRecordingKey(); }
std::string KamcordManager::getSecret() const { return settings::Settings::getInstance()->getRecordingSecret(); }
std::string KamcordManager::getGameName() const { return "天穹ヴェルカリス"; }

} // namespace velkaris
