#include "BattlePlayer.h"

#include "GesturePlayer.h"
#include "SceneReader.h"

#include "platform/engine/nodes/Node.h"

#include <algorithm>
#include <limits>

namespace {

const int kSquareCount = 35;
// What the battle screen puts up, as its dump shows it.
const char* const kCardKind = "QuestCardSprite";
const char* const kOwnBar = "hpbar_user";
const char* const kEnemyBar = "hpbar_enemy";
const char* const kPhaseButton = "btn_phase";
const char* const kMenuButton = "btn_menu";
const char* const kPhaseEndButton = "phase_end_button";
// The frames that light up the squares a pressed card may reach.
const int kMoveRangeFrameTag = 1003;
// The marks of the squares a card dragged over one would strike.
const int kAttackRangeTag = 1020;
const char* const kNarrationKind = "TutorialNarrationLayer";
// A narration is read before it is tapped away.
const double kNarrationRead = 1.5;
const char* const kCardStatusKind = "QuestBattleCardStatusLayer";
// The banners of a wave's start and of each side's phase.
const char* const kBannerEffect = "effect=battle_wave";
const char* const kLongPressGuide = "animation=tutorial_operation/long_tap";
const char* const kGuideFrameTexture = "texture=images/cardSelectBox.png";
// A person's pace: a look between gestures, and no second touch on a card
// soon enough to count as a double tap.
const double kPause = 0.35;
// A dialog's opening animation is over by then.
const double kDialogSettle = 0.5;
// A press that lit nothing before the turn began is tried again this much
// later.
const double kProbeAgain = 1.5;
const double kAfterBanner = 0.6;
// A new wave's screen is looked at this long before its menu is opened.
const double kFirstLook = 3.0;

std::string massLabel(int massNo) { return "mass:" + std::to_string(massNo); }

std::string cardLabel(const eng::Node* card) { return "tag:" + std::to_string(card->getTag()); }

bool hasShownBar(eng::Node* card, const char* bar)
{
    return SceneReader::findShown(card, SceneReader::named(bar)) != nullptr;
}

} // namespace

BattlePlayer::BattlePlayer(GesturePlayer* gestures) : m_gestures(gestures) {}

void BattlePlayer::setRetire(bool retire) { m_retire = retire; }

void BattlePlayer::startScreen(double now)
{
    m_screenSince = now;
    m_inTurn = false;
    m_handled.clear();
    m_pressedTag = -1;
    m_phaseEndAsked = -1.0;
}

const std::string& BattlePlayer::getWaiting() const { return m_waiting; }

int BattlePlayer::getTurns() const { return m_turns; }

bool BattlePlayer::hasRetired() const { return m_retired; }

bool BattlePlayer::hasAnsweredScriptError() const { return m_scriptErrorAnswered; }

void BattlePlayer::wait(const std::string& what) { m_waiting = what; }

std::vector<eng::Node*> BattlePlayer::readSquares(eng::Node* layer) const
{
    std::vector<eng::Node*> squares(kSquareCount + 1, nullptr);
    for (eng::Node* child : layer->getChildren()) {
        const int tag = child->getTag();
        if (tag >= 1 && tag <= kSquareCount && child->getDescription() == "Sprite") {
            squares[static_cast<std::size_t>(tag)] = child;
        }
    }
    return squares;
}

int BattlePlayer::squareAt(const std::vector<eng::Node*>& squares, const eng::Vec2& point) const
{
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int massNo = 1; massNo <= kSquareCount; ++massNo) {
        const eng::Node* square = squares[static_cast<std::size_t>(massNo)];
        if (square == nullptr) {
            continue;
        }
        const float distance = SceneReader::centre(square).getDistance(point);
        const float reach = square->getContentSize().width / 2.0f;
        if (distance < bestDistance && distance <= (reach > 0.0f ? reach : 1.0f)) {
            best = massNo;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<BattlePlayer::Card> BattlePlayer::readCards(eng::Node* layer) const
{
    std::vector<Card> cards;
    const std::vector<eng::Node*> squares = readSquares(layer);
    for (eng::Node* child : layer->getChildren()) {
        // A card that has fallen fades out, then is hidden.
        if (child->getDescription() != kCardKind || !child->isVisible() || child->getOpacity() == 0) {
            continue;
        }
        const bool own = hasShownBar(child, kOwnBar);
        if (!own && !hasShownBar(child, kEnemyBar)) {
            continue;
        }
        cards.push_back({child, own, squareAt(squares, SceneReader::centre(child))});
    }
    return cards;
}

bool BattlePlayer::tapShown(eng::Node* layer, const std::string& name, const std::string& label, double now)
{
    eng::Node* node = SceneReader::findShown(layer, SceneReader::named(name));
    if (node == nullptr || !SceneReader::isShownInTree(node)) {
        return false;
    }
    m_gestures->tap(label.empty() ? name : label, SceneReader::centre(node));
    m_nextMove = now + kPause;
    return true;
}

bool BattlePlayer::answerDialogs(eng::Node* layer, double now)
{
    // A card's status, opened by a touch taken as a double tap: closed.
    if (eng::Node* status = SceneReader::findShown(layer, SceneReader::kind(kCardStatusKind))) {
        if (tapShown(status, "btn_close", "", now)) {
            wait("the card status to close");
            return true;
        }
    }
    // The tutorial's narration closes with a tap.
    if (eng::Node* narration = SceneReader::findShown(layer, SceneReader::kind(kNarrationKind))) {
        if (m_narrationSince < 0.0) {
            m_narrationSince = now;
        }
        if (now - m_narrationSince >= kNarrationRead) {
            wait("the narration to close");
            m_gestures->tap("", SceneReader::centre(narration));
            m_narrationSince = -1.0;
            m_nextMove = now + 1.0;
        }
        return true;
    }
    m_narrationSince = -1.0;
    // The script error: back to where the records go up.
    if (eng::Node* back = SceneReader::findShown(layer, SceneReader::showing("戻る"))) {
        wait("the script error dialog to close");
        m_gestures->tap("戻る", SceneReader::centre(back));
        m_scriptErrorAnswered = true;
        m_nextMove = now + 2.0;
        return true;
    }
    // The retire question after the menu's retire.
    if (SceneReader::findShown(layer, SceneReader::showing("リタイアしますか？")) != nullptr) {
        if (eng::Node* button = SceneReader::findShown(layer, SceneReader::showing("OK"))) {
            wait("the retire to end the battle");
            m_gestures->tap("OK", SceneReader::centre(button));
            m_retired = true;
            m_nextMove = now + 5.0;
            return true;
        }
    }
    if (eng::Node* phaseEnd = SceneReader::findShown(layer, SceneReader::named(kPhaseEndButton))) {
        if (m_phaseEndAsked < 0.0) {
            m_phaseEndAsked = now;
        }
        if (now - m_phaseEndAsked >= kDialogSettle) {
            wait("the phase to end");
            m_gestures->tap(kPhaseEndButton, SceneReader::centre(phaseEnd));
            m_phaseEndAsked = -1.0;
            m_nextMove = now + 1.0;
        }
        return true;
    }
    // The menu, opened for the retire: its first button.
    if (m_retire && !m_retired) {
        if (eng::Node* menuWave = SceneReader::findShown(layer, SceneReader::named("wave"))) {
            eng::Node* dialog = menuWave->getParent();
            if (eng::Node* retire = SceneReader::findShown(dialog, SceneReader::named("button1"))) {
                wait("the retire question");
                m_gestures->tap("button1", SceneReader::centre(retire));
                m_nextMove = now + 1.0;
                return true;
            }
        }
    }
    return false;
}

bool BattlePlayer::followGuide(eng::Node* layer, const std::vector<eng::Node*>& squares, double now)
{
    // The tutorial shows where to drag: a frame on the square to reach, the
    // hand above the card to move.
    eng::Node* frame = SceneReader::findShown(layer, [](const eng::Node* node) {
        return node->getParent() != nullptr && node->getDescription() == "Sprite" &&
               node->describe().compare(0, std::string(kGuideFrameTexture).size(), kGuideFrameTexture) == 0;
    });
    if (frame == nullptr) {
        return false;
    }
    const int to = squareAt(squares, frame->getPosition());
    if (to == 0) {
        return false;
    }
    // The card to move is the lit one among ours: the others are greyed.
    const std::vector<Card> cards = readCards(layer);
    for (const Card& card : cards) {
        if (card.own && card.massNo != to && card.node->getColor() == eng::Color3B::WHITE) {
            wait("the guided move");
            m_gestures->drag(cardLabel(card.node), SceneReader::centre(card.node), massLabel(to),
                             SceneReader::centre(squares[static_cast<std::size_t>(to)]));
            m_nextMove = now + 1.0;
            return true;
        }
    }
    return false;
}

void BattlePlayer::update(eng::Node* layer, double now)
{
    if (layer == nullptr) {
        return;
    }
    if (m_retired || m_scriptErrorAnswered) {
        // The battle is over; the screen hands over by itself.
        wait(m_retired ? "the quest list after the retire" : "the records to be sent");
        return;
    }
    if (m_gestures->isHeld()) {
        finishPress(layer, readSquares(layer), now);
        return;
    }
    if (m_gestures->isBusy()) {
        // The pause counts from the gesture's end.
        m_nextMove = std::max(m_nextMove, now + kPause);
        return;
    }
    if (now < m_nextMove) {
        return;
    }
    if (answerDialogs(layer, now)) {
        return;
    }
    for (eng::Node* child : layer->getChildren()) {
        const std::string fields = child->describe();
        if (child->isVisible() && child->getDescription() == "Player" && fields.find(kBannerEffect) != std::string::npos &&
            fields.find(" playing") != std::string::npos) {
            wait("the banner to end");
            // A banner runs into the next: none is taken for the last until
            // a moment has passed without one.
            m_nextMove = now + kAfterBanner;
            return;
        }
    }
    const std::vector<eng::Node*> squares = readSquares(layer);
    eng::Node* phase = SceneReader::findShown(layer, SceneReader::named(kPhaseButton));
    const bool phaseShown = phase != nullptr && SceneReader::isShownInTree(phase) && SceneReader::isSettled(phase);
    if (!phaseShown) {
        if (m_inTurn) {
            m_inTurn = false;
        }
        // The tutorial's guided wave shows no phase button: its guide shows
        // the moves, then the long press that ends the phase.
        if (followGuide(layer, squares, now)) {
            return;
        }
        if (eng::Node* hand = SceneReader::findShown(layer, [](const eng::Node* node) {
                return node->getDescription() == "Player" &&
                       node->describe().find(kLongPressGuide) != std::string::npos;
            })) {
            wait("the phase end question (long press)");
            m_gestures->longPress("", hand->getParent()->convertToWorldSpace(hand->getPosition()));
            m_nextMove = now + 1.5;
            return;
        }
        wait("the player's turn (the phase button)");
        return;
    }
    if (!m_inTurn) {
        m_inTurn = true;
        m_turnConfirmed = false;
        m_handled.clear();
        ++m_turns;
    }
    if (m_retire && now - m_screenSince >= kFirstLook) {
        eng::Node* menu = SceneReader::findShown(layer, SceneReader::named(kMenuButton));
        if (menu != nullptr && SceneReader::isShownInTree(menu) && SceneReader::isSettled(menu)) {
            wait("the battle menu");
            m_gestures->tap(kMenuButton, SceneReader::centre(menu));
            m_nextMove = now + 1.0;
            return;
        }
    }
    playTurn(layer, now);
}

void BattlePlayer::playTurn(eng::Node* layer, double now)
{
    const std::vector<Card> cards = readCards(layer);
    bool enemies = false;
    for (const Card& card : cards) {
        enemies = enemies || !card.own;
    }
    if (!enemies) {
        // None has come in yet, or the wave is over.
        wait("the enemies");
        return;
    }
    for (const Card& card : cards) {
        if (!card.own || m_handled.count(card.node->getTag()) != 0) {
            continue;
        }
        m_handled.insert(card.node->getTag());
        if (card.massNo == 0) {
            // Still coming in, or between squares.
            continue;
        }
        // Pressed, the card shows the squares it may reach.
        wait("the squares the pressed card reaches");
        m_pressedTag = card.node->getTag();
        m_gestures->hold(cardLabel(card.node), SceneReader::centre(card.node));
        return;
    }
    if (!m_turnConfirmed) {
        wait("the player's turn (a card that lights its squares)");
        m_handled.clear();
        m_nextMove = now + kProbeAgain;
        return;
    }
    endPhase(layer, now);
}

std::vector<int> BattlePlayer::readMarkedSquares(eng::Node* layer, const std::vector<eng::Node*>& squares) const
{
    std::vector<int> marked;
    for (eng::Node* child : layer->getChildren()) {
        if (child->getTag() == kAttackRangeTag && child->isVisible()) {
            const int massNo = squareAt(squares, SceneReader::centre(child));
            if (massNo != 0) {
                marked.push_back(massNo);
            }
        }
    }
    return marked;
}

void BattlePlayer::finishPress(eng::Node* layer, const std::vector<eng::Node*>& squares, double now)
{
    const std::vector<Card> cards = readCards(layer);
    // The squares it lights, but for those another card stands on.
    std::vector<int> lit;
    for (int massNo = 1; massNo <= kSquareCount; ++massNo) {
        eng::Node* square = squares[static_cast<std::size_t>(massNo)];
        if (square == nullptr || square->getChildByTag(kMoveRangeFrameTag) == nullptr) {
            continue;
        }
        bool taken = false;
        for (const Card& card : cards) {
            taken = taken || (card.massNo == massNo && card.node->getTag() != m_pressedTag);
        }
        if (!taken) {
            lit.push_back(massNo);
        }
    }
    m_pressedTag = -1;
    m_nextMove = now + kPause;
    if (lit.empty()) {
        if (!m_turnConfirmed) {
            // The first card lit nothing: the turn has not begun yet.
            wait("the player's turn (a card that lights its squares)");
            m_handled.clear();
            m_nextMove = now + kProbeAgain;
        }
        // It has acted already, or cannot move: let go.
        m_gestures->releaseHeld();
        return;
    }
    m_turnConfirmed = true;
    // Over each square the card shows whom it would strike from there: the
    // square that strikes the most enemies, and among equals (or when none
    // strikes one) the one nearest to an enemy.
    int best = 0;
    int bestHits = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int massNo : lit) {
        const eng::Vec2 at = SceneReader::centre(squares[static_cast<std::size_t>(massNo)]);
        m_gestures->moveHeld(at);
        int hits = 0;
        for (int marked : readMarkedSquares(layer, squares)) {
            for (const Card& enemy : cards) {
                hits += !enemy.own && enemy.massNo == marked ? 1 : 0;
            }
        }
        float distance = std::numeric_limits<float>::max();
        for (const Card& enemy : cards) {
            if (!enemy.own) {
                distance = std::min(distance, at.getDistance(SceneReader::centre(enemy.node)));
            }
        }
        if (hits > bestHits || (hits == bestHits && distance < bestDistance)) {
            best = massNo;
            bestHits = hits;
            bestDistance = distance;
        }
    }
    m_gestures->dragHeldTo(massLabel(best), SceneReader::centre(squares[static_cast<std::size_t>(best)]));
}

void BattlePlayer::endPhase(eng::Node* layer, double now)
{
    eng::Node* phase = SceneReader::findShown(layer, SceneReader::named(kPhaseButton));
    if (phase != nullptr && SceneReader::isShownInTree(phase)) {
        wait("the phase end question");
        m_gestures->tap(kPhaseButton, SceneReader::centre(phase));
    } else {
        // No phase button: a long press on open ground asks the same.
        wait("the phase end question (long press)");
        m_gestures->longPress("", eng::Vec2(layer->getContentSize().width / 2.0f, 60.0f));
    }
    m_nextMove = now + 1.0;
}
