/*
 * Builds the row of turn-order icons for one card model and slides it along as turns are taken.
 * executeAnimation fills the icon slots from the living cards and starts their staggered entrance;
 * popAnimationIcon then sends the front icon off and moves the rest up one place. The two share
 * the slots and the pop index, so init must come first, then executeAnimation, then one pop per
 * turn. The finished state means that the entrance has been started, so a pop can arrive while
 * icons are still hopping and has to settle them first.
 */
#include "battle/playback/QuestAttackSortInitAnimationModel.h"

#include "battle/model/QuestBattleModelDelegate.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/JumpTo.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/nodes/Node.h"

#include <vector>

namespace velkaris {

QuestAttackSortInitAnimationModel* QuestAttackSortInitAnimationModel::m_instance = nullptr;

// Later calls return the same object, so icons held in its slots carry over until the next
// executeAnimation releases them.
QuestAttackSortInitAnimationModel* QuestAttackSortInitAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestAttackSortInitAnimationModel();
    }
    return m_instance;
}

bool QuestAttackSortInitAnimationModel::init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cardModel,
                                             QuestBattleModelDelegate* delegate)
{
    // Stored without a retain, so these objects must outlive the playback. Slots and pop index are
    // left alone here; executeAnimation resets both.
    m_layer = layer;
    m_questMassModel = grid;
    m_questCardModel = cardModel;
    m_delegate = delegate;
    m_state = STATE_IDLE;
    return true;
}

void QuestAttackSortInitAnimationModel::executeAnimation()
{
    m_state = STATE_PLAYING;
    m_popIndex = 0;
    clearIconSlots();
    const std::vector<QuestCardSprite*> cards =
        m_questCardModel != nullptr ? m_questCardModel->getQuestCardSpriteList() : std::vector<QuestCardSprite*>();
    int slot = 0;
    float xAccumulated = 0.0f;
    float previousExtra = 0.0f;
    // Without a delegate or cards the loop does nothing and the state still reaches finished, so a
    // caller polling for the end is not held up.
    for (int k = 0; k < static_cast<int>(cards.size()) && slot < ICON_SLOT_COUNT && m_delegate != nullptr; ++k) {
        QuestCardSprite* card = cards[static_cast<std::size_t>(k)];
        if (card == nullptr || card->isDead()) {
            continue;
        }
        eng::Node* icon = m_delegate->getAttackSortSprite(card->getSpriteId());
        if (icon == nullptr) {
            // The bar has no icon for this card: it takes no slot, so the
            // pops still meet the icons in order.
            continue;
        }
        eng::Vec2 place = m_delegate->getAttackSortIconLocation(slot + 1);
        // Held while in a slot: a battle screen may go (a new wave) before
        // the next turn fills the slots again.
        icon->retain();
        m_iconSlots[slot] = icon;
        if (icon->getParent() != nullptr) {
            icon->getParent()->reorderChild(icon, k + 4);
        }
        const float width = icon->getContentSize().width;
        place.y -= icon->getContentSize().height;
        icon->setScale(1.0f, 0.0f);
        icon->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
        // An earlier pop may have faded this same icon out.
        icon->setOpacity(255);
        const float scale = k == 0 ? 1.0f : 0.75f;
        const float gap = k == 0 ? 15.0f : 4.0f;
        const float extra = (width - width * scale) / 2.0f;
        // Closes the space that shrinking leaves on both sides of an icon. With width 100, the
        // first icon has extra 0 and the sum is -15, so it shifts 15 right; the second has extra
        // 12.5, giving -6.5; the third gives 14.5, a shift to the left.
        xAccumulated += previousExtra + extra - gap;
        place.x -= xAccumulated;
        previousExtra = extra;
        icon->setPosition(place);

        // The hop starts and ends at the same place, so it is purely vertical. For k = 2 the icon
        // stays flat for 0.2 s, lands at 0.55 s and stops squashing at 0.85 s.
        eng::Action* entry = eng::Sequence::create(
            eng::DelayTime::create(static_cast<float>(k) * 0.1f),
            eng::Spawn::create(eng::JumpTo::create(0.35f, place, 40.0f, 1),
                               eng::Sequence::create(eng::ScaleTo::create(0.25f, scale, 1.24f * scale),
                                                     eng::ScaleTo::create(0.2f, scale),
                                                     eng::ScaleTo::create(0.1f, 1.2f * scale, 0.65f * scale),
                                                     eng::ScaleTo::create(0.1f, scale), nullptr),
                               nullptr),
            nullptr);
        entry->setTag(ENTRY_ACTION_TAG);
        icon->runAction(entry);
        ++slot;
    }
    endAnimation();
}

void QuestAttackSortInitAnimationModel::endAnimation() { m_state = STATE_FINISHED; }

bool QuestAttackSortInitAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED; }

// Cuts a running entrance short and puts the icon at rest; once the entrance has ended it changes
// nothing. Slots count from 0, the delegate's locations from 1.
void QuestAttackSortInitAnimationModel::setAttackSortIconLocation(int index)
{
    if (index < 0 || index >= ICON_SLOT_COUNT || m_iconSlots[index] == nullptr || m_delegate == nullptr) {
        return;
    }
    eng::Node* icon = m_iconSlots[index];
    eng::Action* entry = icon->getActionByTag(ENTRY_ACTION_TAG);
    if (entry == nullptr) {
        return;
    }
    icon->stopAction(entry);
    eng::Vec2 place = m_delegate->getAttackSortIconLocation(index + 1);
    place.y -= icon->getContentSize().height;
    icon->setPosition(place);
    icon->setScale(index <= 1 ? 1.0f : 0.75f);
}

// Does nothing once every filled slot has been popped. Popped icons stay retained in their slots.
void QuestAttackSortInitAnimationModel::popAnimationIcon()
{
    const int first = m_popIndex;
    if (first >= ICON_SLOT_COUNT || m_iconSlots[first] == nullptr) {
        return;
    }
    eng::Node* popped = m_iconSlots[first];
    setAttackSortIconLocation(first);
    const eng::Vec2 firstPosition = popped->getPosition();
    popped->runAction(eng::Spawn::create(eng::MoveTo::create(0.15f, eng::Vec2(-100.0f, firstPosition.y)),
                                         eng::FadeOut::create(0.15f), nullptr));
    // Each icon moves to where its predecessor stands now; the popped one
    // gets its own place too, and as the later move it wins: it fades out
    // where it is.
    eng::Vec2 previousPosition = firstPosition;
    float previousScale = popped->getScale();
    for (int i = first; i < ICON_SLOT_COUNT; ++i) {
        eng::Node* icon = m_iconSlots[i];
        if (icon == nullptr) {
            continue;
        }
        // Must precede the reads below, or a mid-hop position and a squashed scale would be handed
        // to the next icon.
        setAttackSortIconLocation(i);
        icon->runAction(eng::Spawn::create(eng::MoveTo::create(0.15f, previousPosition),
                                           eng::ScaleTo::create(0.15f, previousScale), nullptr));
        previousPosition = icon->getPosition();
        previousScale = icon->getScale();
    }
    m_popIndex = first + 1;
}

void QuestAttackSortInitAnimationModel::clearIconSlots()
{
    for (eng::Node*& slot : m_iconSlots) {
        if (slot != nullptr) {
            slot->release();
            slot = nullptr;
        }
    }
}

int QuestAttackSortInitAnimationModel::getState() const { return m_state; }

eng::Node* QuestAttackSortInitAnimationModel::getIconSlot(int index) const
{
    if (index < 0 || index >= ICON_SLOT_COUNT) {
        return nullptr;
    }
    return m_iconSlots[index];
}

int QuestAttackSortInitAnimationModel::getPopIndex() const { return m_popIndex; }

} // namespace velkaris
