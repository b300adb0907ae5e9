/*
 * Keeps one status's turn count, magnitude and giver as plain values, and treats the status as in
 * force only while the count is above 0.
 */
#include "battle/model/QuestCardStatus.h"

#include <limits>

namespace velkaris {

QuestCardStatus::QuestCardStatus() { initStatus(); }

void QuestCardStatus::initStatus()
{
    m_statusTurn = 0;
    m_exeSpriteId = 0;
}

void QuestCardStatus::setExeSpriteId(int exeSpriteId) { m_exeSpriteId = exeSpriteId; }

int QuestCardStatus::getExeSpriteId() const { return m_exeSpriteId; }

void QuestCardStatus::setTurn(int turn) { m_statusTurn = turn; }

int QuestCardStatus::getTurn() const { return m_statusTurn; }

void QuestCardStatus::setMagn(int magn) { m_statusMagn = magn; }

int QuestCardStatus::getMagn() const { return m_statusMagn; }

// A count of 2 goes to 1, then 0, and stays at 0 on further calls.
void QuestCardStatus::decreaseTurn()
{
    // A script may set the lowest int; it stays there instead of wrapping.
    if (m_statusTurn != 0 && m_statusTurn != std::numeric_limits<int>::min()) {
        --m_statusTurn;
    }
}

// Zero and negative counts both read as not in force.
bool QuestCardStatus::isInForce() const { return m_statusTurn > 0; }

} // namespace velkaris
