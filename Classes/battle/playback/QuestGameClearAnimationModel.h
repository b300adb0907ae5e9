#pragma once

namespace eng {
class Layer;
class Node;
} // namespace eng

namespace fx {
class Player;
}

namespace velkaris {

// The quest clear after the last wave: the music stops for the clear
// jingle and a random clear voice, the clear banner plays and the screen
// darkens behind it. Finished when the banner has played its last frame
// (at once without the effect file, so the battle goes on).
class QuestGameClearAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };

    // The process-wide instance, made on first use and never freed.
    static QuestGameClearAnimationModel* getInstance();

    // State 0; the end flag stays until the next animation starts.
    void init();
    void executeAnimation(eng::Node* layer);
    void gameClearAnimation();
    // One of "voice/quest_clear_1" to "_3" from the process's lrand48(),
    // which the models do not seed.
    void palyWinVoice();
    void ssbpEndRemoveCallBack(fx::Player* player);
    bool isAnimationFinished() const;

    int getState() const { return m_state; }
    bool isEndFlag() const { return m_endFlag; }

private:
    QuestGameClearAnimationModel() = default;

    static QuestGameClearAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    eng::Layer* m_container = nullptr; // the battle layer's
    bool m_endFlag = false;
};

} // namespace velkaris
