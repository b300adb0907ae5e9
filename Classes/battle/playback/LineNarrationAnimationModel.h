#pragma once

namespace eng {
class Layer;
class Node;
} // namespace eng

namespace velkaris {

class LineNarrationLogSummary;

// The enemies' lines before their turn, one after another on a panel in the
// middle of the screen: each fades in for 0.2 s, stays its display time and
// fades out for 0.2 s before the next one comes. It stays in state 0 while
// the lines play and is finished when the last has faded out (at once when
// there is none).
class LineNarrationAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };

    // The process-wide instance, made on first use and never freed.
    static LineNarrationAnimationModel* getInstance();

    // Keeps both (not owned); state 0.
    virtual bool init(eng::Node* layer, LineNarrationLogSummary* summary);
    void executeAnimation();
    void lineNarrationAnimation();
    bool isAnimationFinished() const;

    int getState() const { return m_state; }
    // The panels' holder of the last play; the battle layer's.
    eng::Layer* getContainer() const { return m_container; }

private:
    LineNarrationAnimationModel() = default;

    static LineNarrationAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    eng::Layer* m_container = nullptr;
    LineNarrationLogSummary* m_summary = nullptr;
};

} // namespace velkaris
