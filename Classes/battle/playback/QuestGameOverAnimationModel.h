#pragma once

namespace eng {
class Layer;
class Node;
} // namespace eng

namespace fx {
class Player;
}

namespace velkaris {

// The game over when every card of the player has fallen: the music stops,
// the defeat sound (twice, as the game has it) and a random defeat voice,
// then the game-over banner. Finished 2.0 s after the banner's last frame
// (at once without the effect file, so the battle goes on).
class QuestGameOverAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };

    // The process-wide instance, made on first use and never freed.
    static QuestGameOverAnimationModel* getInstance();

    // State 0; the end flag stays until the next animation starts.
    void init();
    void executeAnimation(eng::Node* layer);
    void gameOverAnimation();
    // One of "voice/quest_failed_1" to "_3" from the process's lrand48().
    void palyGameOverVoice();
    void ssbpEndRemoveCallBack(fx::Player* player);
    bool isAnimationFinished() const;

    int getState() const { return m_state; }
    bool isEndFlag() const { return m_endFlag; }

private:
    QuestGameOverAnimationModel() = default;

    static QuestGameOverAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    eng::Layer* m_container = nullptr; // the battle layer's
    bool m_endFlag = false;
};

} // namespace velkaris
