/*
 * Ties a card sprite to a square of a grid model and tracks whether its short move is still
 * running. Square changes are passed on to the grid, while the move touches only the sprite's
 * position and a flag, so a caller has to update the square and the position separately.
 */
#include "debug/DebugCardSprite.h"

#include "debug/DebugMassGridModel.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Sequence.h"

namespace velkaris {

namespace {

const float kMoveSeconds = 0.01f;

} // namespace

DebugCardSprite* DebugCardSprite::create(DebugMassGridModel* grid) { return eng::createObject<DebugCardSprite>(grid); }

DebugCardSprite::DebugCardSprite() = default;

DebugCardSprite::~DebugCardSprite() = default;

bool DebugCardSprite::init(DebugMassGridModel* grid)
{
    if (!VelkarisSprite::init()) {
        return false;
    }
    // May be null: the square methods then skip the grid, and setCurrentMassNo still keeps the
    // number.
    m_grid = grid;
    m_moving = false;
    return true;
}

void DebugCardSprite::setCurrentMassNo(int massNo, int side)
{
    m_currentMassNo = massNo;
    if (m_grid != nullptr) {
        m_grid->putCharacter(massNo, side);
    }
}

void DebugCardSprite::deleteCurrentMassNo(int massNo)
{
    if (m_grid != nullptr) {
        m_grid->deleteCharacter(massNo);
    }
}

int DebugCardSprite::getCurrentMassNo() const { return m_currentMassNo; }

void DebugCardSprite::moveSprite(const eng::Vec2& position)
{
    // Set before the action starts, so isMoving is true at once; the callback behind the move
    // clears it.
    m_moving = true;
    runAction(eng::Sequence::create(eng::MoveTo::create(kMoveSeconds, position),
                                    eng::CallFunc::create([this] { stopSprite(); }), nullptr));
}

// Clears the flag only; an action still running is not stopped.
void DebugCardSprite::stopSprite() { m_moving = false; }

bool DebugCardSprite::isMoving() const { return m_moving; }

} // namespace velkaris
