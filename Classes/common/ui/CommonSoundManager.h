#pragma once

#include <string>

namespace corvane {

// The one way the system plays sound. Names carry their folder ("bgm/menu",
// "se/click", "voice/levelup") and no extension; the platform's extension is
// appended when the caller asks (appendExtension, which never means looping).
// Music that already plays under the same name is not restarted; effects and
// voices play at the volumes held here. A sound without a name is not played
// (the first such call is logged). Main thread only.
class CommonSoundManager {
public:
    // The process-wide instance, created on first use.
    static CommonSoundManager* getInstance();

    // ".caf" for the iOS family (CommonAppManager's OS type 1), else ".ogg".
    // Until it runs the extension is empty.
    void setExtension();
    // name followed by the extension.
    std::string getSoundFileName(std::string name) const;

    void addPreloadBgm(std::string name, bool appendExtension);
    // Voices are effects to the audio engine: both preload an effect.
    void addPreloadSe(std::string name, bool appendExtension);
    void addPreloadVoice(std::string name, bool appendExtension);

    // Starts looping music. When music plays under exactly this name (as the
    // caller wrote it, whatever appendExtension says) nothing happens; other
    // music playing is stopped first.
    void playBgm(std::string name, bool appendExtension);
    // Forgets the name, stops the music and releases its data.
    void stopBgm();
    // Once, without loop, at the effect volume; cannot be stopped from here.
    void playSe(std::string name, bool appendExtension);
    // Once, without loop, at the voice volume.
    void playVoice(std::string name, bool appendExtension);

    // Applied to the music at once, then stored.
    void setBgmVolume(float volume);
    // Stored only: used from the next playSe / playVoice on.
    void setSeVolume(float volume);
    void setVoiceVolume(float volume);
    float getBgmVolume() const;
    float getSeVolume() const;
    float getVoiceVolume() const;

private:
    CommonSoundManager() = default;

    std::string chooseFileName(const std::string& name, bool appendExtension) const;
    void playEffectAt(const std::string& fileName, float volume);
    // False for an empty name, which the data of a skill may leave.
    bool isPlayable(const std::string& name);

    std::string m_extension;
    std::string m_playingBgmName;
    bool m_namelessLogged = false;
    // Start-up sets all three before any sound plays.
    float m_bgmVolume = 1.0f;
    float m_seVolume = 1.0f;
    float m_voiceVolume = 1.0f;
};

} // namespace corvane
