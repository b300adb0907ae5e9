#pragma once

#include <string>

namespace eng {
class Node;
}

namespace fx {
class Player;
}

namespace velkaris {

// The phase banner at the start of each side's phase: the "battle_wave"
// effect's player or enemy phase animation with the sound "se/turn_start".
// Finished when the animation has played its last frame; without the effect
// file it is finished on the next frame, with no banner, so the battle goes
// on.
class QuestTurnSwitchAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };
    // 1 the enemies' side; any other value the player's.
    enum SIDE_TYPE : int { SIDE_TYPE_SELF = 0, SIDE_TYPE_ENEMY = 1 };

    // The process-wide instance, made on first use and never freed.
    static QuestTurnSwitchAnimationModel* getInstance();

    void init();
    void executeAnimation(eng::Node* layer, SIDE_TYPE side);
    // The text only picks the animation; it is not drawn.
    void turnSwitchAnimation(const std::string& text);
    void ssbpEndCallBack(fx::Player* player);
    bool isAnimationFinished() const;

    int getState() const { return m_state; }

private:
    QuestTurnSwitchAnimationModel() = default;

    static QuestTurnSwitchAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    SIDE_TYPE m_side = SIDE_TYPE_SELF;
};

} // namespace velkaris
