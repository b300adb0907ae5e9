#pragma once

#include "platform/engine/base/Vec2.h"

#include <set>
#include <string>
#include <vector>

namespace eng {
class Node;
}

class GesturePlayer;

// Plays the battle screen as a person would, from what it shows: in each
// player turn it drags each living card of its own (the cards whose gauge
// shows the player's bar) to a square it may reach (the squares that light
// up while the card is pressed) next to an enemy if there is one, else the
// one nearest to an enemy, then ends the phase with the phase button, or a
// long press where the screen shows none, and confirms. In the tutorial's
// guided wave it follows the guide: from the hand's square to the framed
// one. It answers the battle's own dialogs: the phase end, the menu's
// retire when asked for, the script error's "戻る".
class BattlePlayer {
public:
    explicit BattlePlayer(GesturePlayer* gestures);

    // Ask for the menu's retire at the next player turn.
    void setRetire(bool retire);
    // A new battle screen (a wave, or the wave resumed after a continue).
    void startScreen(double now);

    // One look at the battle screen `layer` after a frame; may start a
    // gesture. `now`: seconds of the virtual clock.
    void update(eng::Node* layer, double now);

    // What the player waits for, for the host's "why" lines.
    const std::string& getWaiting() const;
    int getTurns() const;
    bool hasRetired() const;
    bool hasAnsweredScriptError() const;

private:
    struct Card {
        eng::Node* node;
        bool own;
        int massNo; // the square it stands on, 0 when between squares
    };

    std::vector<Card> readCards(eng::Node* layer) const;
    // Square number -> node, from the grid's 35 squares.
    std::vector<eng::Node*> readSquares(eng::Node* layer) const;
    int squareAt(const std::vector<eng::Node*>& squares, const eng::Vec2& point) const;
    bool answerDialogs(eng::Node* layer, double now);
    bool followGuide(eng::Node* layer, const std::vector<eng::Node*>& squares, double now);
    void playTurn(eng::Node* layer, double now);
    // The squares the attack range marks cover.
    std::vector<int> readMarkedSquares(eng::Node* layer, const std::vector<eng::Node*>& squares) const;
    // The card pressed: drag it to its best lit square, or let go.
    void finishPress(eng::Node* layer, const std::vector<eng::Node*>& squares, double now);
    void endPhase(eng::Node* layer, double now);
    void wait(const std::string& what);
    bool tapShown(eng::Node* layer, const std::string& name, const std::string& label, double now);

    GesturePlayer* m_gestures;
    bool m_retire = false;
    bool m_retired = false;
    bool m_scriptErrorAnswered = false;
    double m_screenSince = 0.0;
    int m_turns = 0;
    // The player's turn as the phase button shows it.
    bool m_inTurn = false;
    // A pressed card lit its squares in this turn: it is the player's.
    bool m_turnConfirmed = false;
    std::set<int> m_handled;
    // The card held down while its reachable squares light up.
    int m_pressedTag = -1;
    double m_nextMove = 0.0;
    double m_phaseEndAsked = -1.0;
    double m_narrationSince = -1.0;
    std::string m_waiting;
};
