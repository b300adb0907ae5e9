/*
 * Keeps the state of a sound system and logs the calls made to it as text. Calls that play, stop,
 * pause, load or change volume go through record, which stores the line with its time; starting
 * music or an effect also goes to Trace. Music has a playing and a paused flag, at most one of
 * them set, while effects have only a volume and a running id.
 */
#include "platform/engine/audio/AudioEngine.h"

#include "platform/engine/base/Trace.h"
#include "platform/engine/scheduling/Clock.h"

#include <cmath>
#include <cstdio>

namespace eng {

namespace {

float clampVolume(float volume)
{
    // NaN fails both comparisons and would pass through unchanged, so it is tested by name and
    // becomes 0.
    if (std::isnan(volume) || volume < 0.0f) {
        return 0.0f;
    }
    return volume > 1.0f ? 1.0f : volume;
}

std::string formatVolume(float volume)
{
    char buffer[16];
    // snprintf cuts longer text to fit the buffer, which matters for pitch and pan as they are not
    // limited beforehand.
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(volume));
    return buffer;
}

} // namespace

AudioEngine* AudioEngine::getInstance()
{
    static AudioEngine instance;
    return &instance;
}

const std::size_t AudioEngine::kKeptCalls = 4096;

void AudioEngine::record(const std::string& call)
{
    // Both lists grow and shrink together, so index i means the same call in each.
    m_calls.push_back(call);
    m_callTimes.push_back(Clock::getInstance()->now());
    // A long run (battle after battle) must not grow with every sound.
    if (m_calls.size() > kKeptCalls) {
        // One call is added at a time, so dropping the oldest one is enough: call 4097 pushes out
        // the first.
        m_calls.erase(m_calls.begin());
        m_callTimes.erase(m_callTimes.begin());
    }
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) { record("preloadBackgroundMusic " + path); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    const std::string call = "playBackgroundMusic " + path + " " + formatVolume(m_musicVolume) + (loop ? " loop" : "");
    record(call);
    Trace::getInstance()->record("sound", call);
    m_musicPath = path;
    m_musicPlaying = true;
    m_musicPaused = false;
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    record(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    m_musicPlaying = false;
    m_musicPaused = false;
}

void AudioEngine::pauseBackgroundMusic()
{
    record("pauseBackgroundMusic");
    // Pausing without playing music is logged but sets no flag, so a later resume does not start
    // anything.
    if (m_musicPlaying) {
        m_musicPlaying = false;
        m_musicPaused = true;
    }
}

void AudioEngine::resumeBackgroundMusic()
{
    record("resumeBackgroundMusic");
    if (m_musicPaused) {
        m_musicPlaying = true;
        m_musicPaused = false;
    }
}

bool AudioEngine::isBackgroundMusicPlaying() const { return m_musicPlaying; }

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    // The limited value is both stored and logged, so a request for 1.5 appears as 1.00.
    m_musicVolume = clampVolume(volume);
    record("setBackgroundMusicVolume " + formatVolume(m_musicVolume));
}

float AudioEngine::getBackgroundMusicVolume() const { return m_musicVolume; }

void AudioEngine::preloadEffect(const std::string& path) { record("preloadEffect " + path); }

unsigned int AudioEngine::playEffect(const std::string& path, bool loop)
{
    return play(path, loop, m_effectsVolume, std::string());
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    std::string extra;
    if (pitch != 1.0f) {
        extra += " pitch=" + formatVolume(pitch);
    }
    if (pan != 0.0f) {
        extra += " pan=" + formatVolume(pan);
    }
    // Gain is limited before the product, so it can lower the effects volume but not raise it: 0.5
    // with gain 0.5 gives 0.25, with gain 3 it stays 0.5.
    return play(path, loop, clampVolume(m_effectsVolume * clampVolume(gain)), extra);
}

unsigned int AudioEngine::play(const std::string& path, bool loop, float volume, const std::string& extra)
{
    const std::string call = "playEffect " + path + " " + formatVolume(volume) + (loop ? " loop" : "") + extra;
    record(call);
    Trace::getInstance()->record("sound", call);
    const unsigned int soundId = m_nextEffectId++;
    // The unsigned counter wraps to 0 after its largest value; 0 is skipped to keep it from being
    // an id.
    if (m_nextEffectId == 0) {
        m_nextEffectId = 1;
    }
    return soundId;
}

void AudioEngine::stopEffect(unsigned int soundId) { record("stopEffect " + std::to_string(soundId)); }

void AudioEngine::pauseAllEffects() { record("pauseAllEffects"); }

void AudioEngine::resumeAllEffects() { record("resumeAllEffects"); }

void AudioEngine::stopAllEffects() { record("stopAllEffects"); }

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    record("setEffectsVolume " + formatVolume(m_effectsVolume));
}

float AudioEngine::getEffectsVolume() const { return m_effectsVolume; }

void AudioEngine::unloadEffect(const std::string& path) { record("unloadEffect " + path); }

void AudioEngine::clearCalls()
{
    m_calls.clear();
    m_callTimes.clear();
}

// Assigns a fresh state to the same object, so pointers from getInstance stay valid and ids begin
// at 1 again.
void AudioEngine::reset() { *this = AudioEngine(); }

} // namespace eng
