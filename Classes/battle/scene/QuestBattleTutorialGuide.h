#pragma once

#include <vector>

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace fx {
class Player;
}

namespace velkaris {

class QuestCardSprite;
class QuestWaveModel;
class TutorialNarrationLayerDelegate;

// The tutorial battle's guide on the battle screen. In wave 1 it leaves only
// the card to move next bright, shows the hand and the select frame of each
// fixed move (steps 0 to 4), the long-press hand once the narration asks to
// end the phase (step 6), and plays the narrations that follow the moves of
// the tutorial's cards. The screen owns it and calls it from its poll, its
// touches and its dialogs; the guide's pictures are children of the screen.
class QuestBattleTutorialGuide {
public:
    // Tutorial guide steps: the long-press hand is step 6.
    static constexpr int kLongTapGuideStep = 6;

    // The screen the guide draws on (its squares are its children by
    // number) and the narrations' delegate. Each call below that takes a
    // wave guides that wave's cards (none: nothing to guide).
    void attach(eng::Node* screen, TutorialNarrationLayerDelegate* narrationDelegate);

    // --- from the poll, wave 1 ---
    // The player's banner: the first card of the turn is the one to move.
    void onSelfBanner(QuestWaveModel* wave);
    // The player's moves: the next step's hand, once per step.
    void onSelfMove(int selfTurnCnt);

    // --- from the touches ---
    // The squares the card may go to in the current player turn.
    static std::vector<int> getCanMoveMassTutorial(const QuestWaveModel* wave, const QuestCardSprite* card);
    // A card was put on a new square; wave1 when the tutorial's first wave
    // is being played.
    void onCardMoved(QuestWaveModel* wave, const QuestCardSprite* card, bool wave1);
    // The phase-end question opened in the second player turn of wave 1.
    void onPhaseEndDialogOpened();

    // --- from the dialogs ---
    void onNarrationEnded();
    void onPhaseEndDialogEnded();

    int getTutorialNextCardId() const;
    int getGuideStep() const;
    fx::Player* getGuidePlayer() const;
    eng::Sprite* getGuideSelectBox() const;
    // The narration has asked for the long press that ends the phase.
    bool isTutorialPhaseEndEnabled() const;

private:
    static void activeSelfCardTutoril(QuestWaveModel* wave, int cardId);
    int getNextMoveCardIdTutorial(const QuestWaveModel* wave);
    void putUpGuide(const char* animation, int handMassNo, int selectMassNo);
    void removeGuide();
    void removeGuidePlayer();
    void playTutorialNarration(int order);
    eng::Node* square(int massNo) const;

    eng::Node* m_screen = nullptr;
    TutorialNarrationLayerDelegate* m_narrationDelegate = nullptr;
    fx::Player* m_guidePlayer = nullptr;
    eng::Sprite* m_guideSelectBox = nullptr;
    bool m_isGuideShown = false;
    int m_guideStep = 0;
    int m_tutorialNextCardId = 0;
    bool m_isTutorialPhaseEndEnabled = false;
};

} // namespace velkaris
