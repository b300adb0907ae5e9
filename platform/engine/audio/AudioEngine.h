#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// The sound stand-in: plays nothing, records every call as a line of text
// (for instance "playEffect se/click.ogg 0.80", the number being the volume in
// force) and sends each play to the run trace as "sound".
class AudioEngine {
public:
    static AudioEngine* getInstance();

    void preloadBackgroundMusic(const std::string& path);
    // Records "playBackgroundMusic <path> <volume>", plus " loop" when looping.
    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Resumes only music that was paused.
    void resumeBackgroundMusic();
    // True while music plays (not while paused or stopped).
    bool isBackgroundMusicPlaying() const;
    // Volumes are kept within 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    void preloadEffect(const std::string& path);
    // Records "playEffect <path> <volume>", plus " loop" when looping; returns a
    // new id (never 0).
    unsigned int playEffect(const std::string& path, bool loop = false);
    // With the platform's pitch, pan (-1 left .. 1 right) and gain: recorded as
    // above with the volume heard (effects volume x gain, within 0..1), plus
    // " pitch=<p>" and " pan=<p>" when they are not 1 and 0.
    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain);
    void stopEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;
    void unloadEffect(const std::string& path);

    // The most recent calls are kept, as the log keeps its lines: far more
    // than a test or a screen makes.
    static const std::size_t kKeptCalls;
    // The recorded calls, oldest first.
    const std::vector<std::string>& getCalls() const { return m_calls; }
    // The virtual time (Clock::now) of each recorded call, in the same order.
    const std::vector<double>& getCallTimes() const { return m_callTimes; }
    void clearCalls();
    // Back to the start state (volumes 1, nothing playing, no calls); for tests.
    void reset();

private:
    AudioEngine() = default;
    void record(const std::string& call);

    unsigned int play(const std::string& path, bool loop, float volume, const std::string& extra);

    std::vector<std::string> m_calls;
    std::vector<double> m_callTimes;
    std::string m_musicPath;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    unsigned int m_nextEffectId = 1;
};

} // namespace eng
