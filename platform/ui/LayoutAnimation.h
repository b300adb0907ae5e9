#pragma once

#include "platform/engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class Widget;

// One named animation of a layout: tracks that move properties of widgets of
// the layout's tree over a duration (seconds, from the layout file). It runs
// on the Director's scheduler, so on the engine's virtual clock. While it
// plays it keeps itself, its tree and its targets alive.
class LayoutAnimation : public eng::Ref {
public:
    enum class Property { POSITION, SCALE, ROTATION, OPACITY, COLOR, VISIBLE };
    enum class Ease { LINEAR, IN, OUT, IN_OUT };

    struct Key {
        float time = 0.0f;
        // x, y for POSITION and SCALE; r, g, b for COLOR; the first value otherwise.
        float value[3] = {0.0f, 0.0f, 0.0f};
        Ease ease = Ease::LINEAR;
    };
    struct Track {
        // Names from the root separated by "/"; "" is the root.
        std::string target;
        Property property = Property::OPACITY;
        // In time order.
        std::vector<Key> keys;
    };

    // Autoreleased.
    static LayoutAnimation* create(const std::string& name, float duration, bool loop, std::vector<Track> tracks);

    LayoutAnimation();
    ~LayoutAnimation() override;
    bool init(const std::string& name, float duration, bool loop, std::vector<Track> tracks);

    // The tree the tracks' targets are found in (retained; null: none).
    void setRoot(Widget* root);
    Widget* getRoot() const;

    // Starts from the beginning (a playing animation restarts); the callback,
    // when given, runs once in the frame in which the duration has passed
    // (never for a looping animation). Without a root nothing plays.
    void play();
    void play(const std::function<void()>& onEnd);
    // Stops where it is; no callback.
    void stop();
    bool isPlaying() const;

    const std::string& getName() const;
    float getDuration() const;
    bool isLoop() const;
    const std::vector<Track>& getTracks() const;
    // Seconds since play (within the current loop for a looping animation).
    double getElapsed() const;

    // The track's value at time t (before the first key the first value,
    // after the last the last).
    static Key valueAt(const Track& track, float time);

private:
    void step(float dt);
    void apply(float time);
    void finishRun();

    std::string m_name;
    float m_duration = 0.0f;
    bool m_loop = false;
    std::vector<Track> m_tracks;
    Widget* m_root = nullptr;
    std::vector<Widget*> m_targets; // retained while playing, one per track (may be null)
    std::function<void()> m_onEnd;
    double m_elapsed = 0.0;
    bool m_playing = false;
};

} // namespace ui
