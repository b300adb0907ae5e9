#pragma once

namespace eng {
class Layer;
class Node;
} // namespace eng

namespace velkaris {

// The screen darkening after a won wave that is not the last. Finished once
// the shade has faded in, about 1.05 s after the start; the shade stays on
// the layer until the battle screen goes.
class QuestWaveWinAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };
    // The shade among the container's children.
    static constexpr int OVERLAY_TAG = 1;

    // The process-wide instance, made on first use and never freed.
    static QuestWaveWinAnimationModel* getInstance();

    void init();
    void executeAnimation(eng::Node* layer);
    void waveWinAnimation();
    bool isAnimationFinished() const;

    int getState() const { return m_state; }
    eng::Layer* getContainer() const { return m_container; }

private:
    QuestWaveWinAnimationModel() = default;

    static QuestWaveWinAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    // Retained: the finished test reads it even after the layer has gone.
    eng::Layer* m_container = nullptr;
};

} // namespace velkaris
