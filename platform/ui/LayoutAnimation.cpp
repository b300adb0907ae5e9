/*
 * Plays keyframe tracks on the widgets of one tree. A run begins in play, which looks up the
 * targets and registers step with the scheduler; each step advances the elapsed time and apply
 * writes the interpolated values to the widgets. Both ways out of a run, stop and the natural end
 * in step, go through finishRun, which undoes what play took: the scheduler entry, the targets'
 * references and the animation's reference to itself.
 */
#include "platform/ui/LayoutAnimation.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/scheduling/Scheduler.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Widget.h"

#include <cmath>

namespace ui {

namespace {

// Frames of 1/60 s do not add up to a round duration exactly.
const double kTimeEpsilon = 1e-6;

// Maps progress 0..1 to eased progress, with 0 and 1 kept as they are. At t = 0.25, IN gives
// 0.0625, OUT 0.4375 and IN_OUT 0.125; the two halves of IN_OUT meet at 0.5.
float eased(LayoutAnimation::Ease ease, float t)
{
    switch (ease) {
    case LayoutAnimation::Ease::IN:
        return t * t;
    case LayoutAnimation::Ease::OUT:
        return t * (2.0f - t);
    case LayoutAnimation::Ease::IN_OUT:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case LayoutAnimation::Ease::LINEAR:
        break;
    }
    return t;
}

// Rounds, then clamps before the cast: 127.5 becomes 128, -3 becomes 0 and 300 becomes 255.
unsigned char toByte(float value)
{
    const float rounded = std::round(value);
    return static_cast<unsigned char>(rounded < 0.0f ? 0.0f : (rounded > 255.0f ? 255.0f : rounded));
}

} // namespace

LayoutAnimation* LayoutAnimation::create(const std::string& name, float duration, bool loop, std::vector<Track> tracks)
{
    return eng::createObject<LayoutAnimation>(name, duration, loop, std::move(tracks));
}

LayoutAnimation::LayoutAnimation() = default;

LayoutAnimation::~LayoutAnimation()
{
    // A playing animation holds a reference to itself, so it is stopped here.
    if (m_root) {
        m_root->release();
    }
}

bool LayoutAnimation::init(const std::string& name, float duration, bool loop, std::vector<Track> tracks)
{
    m_name = name;
    m_duration = duration > 0.0f ? duration : 0.0f;
    m_loop = loop;
    m_tracks = std::move(tracks);
    return true;
}

void LayoutAnimation::setRoot(Widget* root)
{
    // Retain before release: when the same widget is passed again, its count cannot drop to zero
    // in between.
    if (root) {
        root->retain();
    }
    if (m_root) {
        m_root->release();
    }
    m_root = root;
}

Widget* LayoutAnimation::getRoot() const
{
    return m_root;
}

void LayoutAnimation::play()
{
    play(nullptr);
}

void LayoutAnimation::play(const std::function<void()>& onEnd)
{
    stop();
    if (!m_root) {
        return;
    }
    retain();
    m_playing = true;
    m_onEnd = onEnd;
    m_elapsed = 0.0;
    for (const Track& track : m_tracks) {
        Widget* target = Helper::seekWidgetByPath(m_root, track.target);
        if (target) {
            target->retain();
        }
        // A target that is not found is stored as null and not skipped, because apply pairs
        // m_targets[i] with m_tracks[i].
        m_targets.push_back(target);
    }
    // Puts the widgets in their starting state at once, without waiting for the first scheduler
    // step.
    apply(0.0f);
    eng::Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { step(dt); }, this, 0, false);
}

void LayoutAnimation::stop()
{
    // Lets each run be finished once; a second finishRun would release a reference that play never
    // took.
    if (!m_playing) {
        return;
    }
    m_onEnd = nullptr;
    finishRun();
}

void LayoutAnimation::finishRun()
{
    m_playing = false;
    eng::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    for (Widget* target : m_targets) {
        if (target) {
            target->release();
        }
    }
    m_targets.clear();
    // Last: this may be the last reference.
    release();
}

bool LayoutAnimation::isPlaying() const
{
    return m_playing;
}

const std::string& LayoutAnimation::getName() const
{
    return m_name;
}

float LayoutAnimation::getDuration() const
{
    return m_duration;
}

bool LayoutAnimation::isLoop() const
{
    return m_loop;
}

const std::vector<LayoutAnimation::Track>& LayoutAnimation::getTracks() const
{
    return m_tracks;
}

double LayoutAnimation::getElapsed() const
{
    return m_elapsed;
}

void LayoutAnimation::step(float dt)
{
    if (!m_playing) {
        return;
    }
    m_elapsed += dt;
    if (m_loop) {
        if (m_duration > 0.0f) {
            // Keeps the overshoot, so loops do not drift: with a duration of 2 s, 2.01 s becomes
            // 0.01 s and not 0.
            m_elapsed = std::fmod(m_elapsed, static_cast<double>(m_duration));
        }
        apply(static_cast<float>(m_elapsed));
        return;
    }
    if (m_elapsed + kTimeEpsilon < m_duration) {
        apply(static_cast<float>(m_elapsed));
        return;
    }
    // The last frame usually overshoots; the end state is applied at exactly the duration.
    m_elapsed = m_duration;
    apply(m_duration);
    // Copied to a local, since the callback may call play, which assigns m_onEnd while the
    // function is still running.
    const std::function<void()> onEnd = m_onEnd;
    m_onEnd = nullptr;
    // Keep this alive through the callback, which may release or replay it.
    retain();
    finishRun();
    if (onEnd) {
        onEnd();
    }
    release();
}

// Finds the first key later than the time and blends from the key before it, using the later key's
// ease. Keys at 0 s (10) and 2 s (30) give 20 at 1 s when linear and 15 with IN. VISIBLE holds the
// earlier key until the next is reached. Of two later keys with equal times the second wins at
// that time, which makes a jump.
LayoutAnimation::Key LayoutAnimation::valueAt(const Track& track, float time)
{
    if (track.keys.empty()) {
        return Key();
    }
    if (time <= track.keys.front().time) {
        return track.keys.front();
    }
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
        const Key& to = track.keys[i];
        if (time < to.time) {
            const Key& from = track.keys[i - 1];
            Key result = from;
            if (track.property == Property::VISIBLE) {
                return result;
            }
            const float span = to.time - from.time;
            const float t = span > 0.0f ? eased(to.ease, (time - from.time) / span) : 1.0f;
            for (int v = 0; v < 3; ++v) {
                result.value[v] = from.value[v] + (to.value[v] - from.value[v]) * t;
            }
            result.time = time;
            return result;
        }
    }
    return track.keys.back();
}

void LayoutAnimation::apply(float time)
{
    for (std::size_t i = 0; i < m_tracks.size() && i < m_targets.size(); ++i) {
        Widget* target = m_targets[i];
        if (!target) {
            continue;
        }
        const Track& track = m_tracks[i];
        const Key key = valueAt(track, time);
        switch (track.property) {
        case Property::POSITION:
            target->setPosition(key.value[0], key.value[1]);
            break;
        case Property::SCALE:
            target->setScale(key.value[0], key.value[1]);
            break;
        case Property::ROTATION:
            target->setRotation(key.value[0]);
            break;
        case Property::OPACITY:
            target->setOpacity(toByte(key.value[0]));
            break;
        case Property::COLOR:
            target->setColor(eng::Color3B(toByte(key.value[0]), toByte(key.value[1]), toByte(key.value[2])));
            break;
        case Property::VISIBLE:
            target->setVisible(key.value[0] != 0.0f);
            break;
        }
    }
}

} // namespace ui
