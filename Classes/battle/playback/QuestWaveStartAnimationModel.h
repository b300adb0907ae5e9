#pragma once

namespace eng {
class Node;
}

namespace fx {
class Player;
}

namespace velkaris {

// The banner of a wave's start: "battle n of m" with the digits' pictures
// put on the "battle_wave" effect's number cell maps, or "last battle" on
// the last wave. Finished at the banner's last frame; without the effect
// file it is finished on the next frame.
class QuestWaveStartAnimationModel {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };

    // The process-wide instance, made on first use and never freed.
    static QuestWaveStartAnimationModel* getInstance();

    void init();
    void executeAnimation(eng::Node* layer, int waveNo, int waveCount);
    // A wave count above 9 counts as 1: every wave is then the last battle.
    void waveAnimation(int waveNo, int waveCount);
    void ssbpEndRemoveCallBack(fx::Player* player);
    bool isAnimationFinished() const;

    int getState() const { return m_state; }

private:
    QuestWaveStartAnimationModel() = default;

    static QuestWaveStartAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
};

} // namespace velkaris
