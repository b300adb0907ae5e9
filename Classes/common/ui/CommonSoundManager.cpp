/*
 * Turns sound names into file names and hands them to the audio engine, which does the preloading
 * and playing. setExtension has to run before any call that asks for the extension. The only
 * playback state kept here is the name of the current music, which playBgm compares and stopBgm
 * clears. The music volume is passed on to the engine, while effect and voice volumes travel with
 * each single play.
 */
#include "common/ui/CommonSoundManager.h"

#include "common/app/CommonAppManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/Log.h"

#include <utility>

namespace corvane {

CommonSoundManager* CommonSoundManager::getInstance()
{
    // Never deleted, so it stays usable during shutdown whatever order other static objects are
    // destroyed in.
    static CommonSoundManager* instance = new CommonSoundManager();
    return instance;
}

void CommonSoundManager::setExtension()
{
    m_extension = CommonAppManager::getInstance()->getCommonOsType() == 1 ? ".caf" : ".ogg";
}

// With ".ogg" set, "se/click" becomes "se/click.ogg"; before setExtension has run it stays
// "se/click".
std::string CommonSoundManager::getSoundFileName(std::string name) const { return name + m_extension; }

// Without appendExtension the name reaches the engine unchanged, so it must already be a complete
// file name.
std::string CommonSoundManager::chooseFileName(const std::string& name, bool appendExtension) const
{
    return appendExtension ? getSoundFileName(name) : name;
}

void CommonSoundManager::addPreloadBgm(std::string name, bool appendExtension)
{
    eng::AudioEngine::getInstance()->preloadBackgroundMusic(chooseFileName(name, appendExtension));
}

void CommonSoundManager::addPreloadSe(std::string name, bool appendExtension)
{
    eng::AudioEngine::getInstance()->preloadEffect(chooseFileName(name, appendExtension));
}

void CommonSoundManager::addPreloadVoice(std::string name, bool appendExtension)
{
    eng::AudioEngine::getInstance()->preloadEffect(chooseFileName(name, appendExtension));
}

bool CommonSoundManager::isPlayable(const std::string& name)
{
    if (!name.empty()) {
        return true;
    }
    // One flag covers music, effects and voices together, which keeps repeated empty names from
    // flooding the log.
    if (!m_namelessLogged) {
        m_namelessLogged = true;
        eng::log("CommonSoundManager: a sound without a name is not played");
    }
    return false;
}

void CommonSoundManager::playBgm(std::string name, bool appendExtension)
{
    if (!isPlayable(name)) {
        return;
    }
    // The stored name alone does not prove that music is still sounding, so the engine is asked
    // first; a track that has ended starts again even under the same name.
    if (eng::AudioEngine::getInstance()->isBackgroundMusicPlaying()) {
        if (name == m_playingBgmName) {
            return;
        }
        // Has to come before the new name is stored, because stopBgm clears m_playingBgmName.
        stopBgm();
    }
    // Built before name is moved from; afterwards its content can no longer be relied on.
    const std::string fileName = chooseFileName(name, appendExtension);
    m_playingBgmName = std::move(name);
    eng::AudioEngine::getInstance()->playBackgroundMusic(fileName, true);
}

void CommonSoundManager::stopBgm()
{
    m_playingBgmName.clear();
    eng::AudioEngine::getInstance()->stopBackgroundMusic(true);
}

// The gain of this one play: the engine-wide effects volume would change the
// effects already sounding too.
void CommonSoundManager::playEffectAt(const std::string& fileName, float volume)
{
    eng::AudioEngine::getInstance()->playEffect(fileName, false, 1.0f, 0.0f, volume);
}

void CommonSoundManager::playSe(std::string name, bool appendExtension)
{
    if (!isPlayable(name)) {
        return;
    }
    playEffectAt(chooseFileName(name, appendExtension), m_seVolume);
}

void CommonSoundManager::playVoice(std::string name, bool appendExtension)
{
    if (!isPlayable(name)) {
        return;
    }
    playEffectAt(chooseFileName(name, appendExtension), m_voiceVolume);
}

void CommonSoundManager::setBgmVolume(float volume)
{
    eng::AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
    m_bgmVolume = volume;
}

// Effects already sounding keep the gain they were started with.
void CommonSoundManager::setSeVolume(float volume) { m_seVolume = volume; }

void CommonSoundManager::setVoiceVolume(float volume) { m_voiceVolume = volume; }

float CommonSoundManager::getBgmVolume() const { return m_bgmVolume; }

float CommonSoundManager::getSeVolume() const { return m_seVolume; }

float CommonSoundManager::getVoiceVolume() const { return m_voiceVolume; }

} // namespace corvane
