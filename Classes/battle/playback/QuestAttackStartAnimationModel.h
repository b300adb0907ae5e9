#pragma once

#include <string>

namespace eng {
class Node;
}

namespace velkaris {

// A text banner ("- Player Attack -" or "- Enemy Attack -") sliding across
// a dark band over three seconds. No battle step starts it; it reports
// finished on the next frame, whatever the banner still does.
class QuestAttackStartAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };
    // 1 the enemies' side; any other value the player's.
    enum SIDE_TYPE : int { SIDE_TYPE_SELF = 0, SIDE_TYPE_ENEMY = 1 };
    // The band's draw node among the banner's children.
    static constexpr int BAND_TAG = 1;

    // The process-wide instance, made on first use and never freed.
    static QuestAttackStartAnimationModel* getInstance();

    void init();
    void executeAnimation(eng::Node* layer, SIDE_TYPE side);
    void startAttackAnimation(const std::string& text);
    bool isAnimationFinished() const;

    int getState() const { return m_state; }

private:
    QuestAttackStartAnimationModel() = default;

    static QuestAttackStartAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
};

} // namespace velkaris
