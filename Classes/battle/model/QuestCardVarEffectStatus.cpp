/*
 * Holds a raise and a cut of one value, whose magnitudes combine by subtraction while their turn
 * counts run down separately. The turn counts play no part in the magnitude, so a caller that
 * wants an expired effect gone has to reset it.
 */
#include "battle/model/QuestCardVarEffectStatus.h"

namespace velkaris {

namespace {

const int kClearBuffMagn = 10000;

} // namespace

QuestCardVarEffectStatus::QuestCardVarEffectStatus() { clearVarMagn(); }

void QuestCardVarEffectStatus::clearVarMagn()
{
    m_buffMagn = kClearBuffMagn;
    m_deBuffMagn = 0;
    m_restVarBuffTurn = 0;
    m_restVarDeBuffTurn = 0;
}

void QuestCardVarEffectStatus::setBuffMagn(int buffMagn) { m_buffMagn = buffMagn; }

void QuestCardVarEffectStatus::setDeBuffMagn(int deBuffMagn) { m_deBuffMagn = deBuffMagn; }

// With the cleared raise of 10000 and a cut of 2500 this gives 7500. The subtraction is done in 64
// bits because a large raise minus a negative cut would overflow an int.
int QuestCardVarEffectStatus::getCurMagn() const
{
    // Scripts may set any pair; the difference stays within an int.
    const long long magn = static_cast<long long>(m_buffMagn) - m_deBuffMagn;
    if (magn > 2147483647LL) {
        return 2147483647;
    }
    if (magn < -2147483647LL - 1) {
        return -2147483647 - 1;
    }
    return static_cast<int>(magn);
}

int QuestCardVarEffectStatus::getRestVarBuffTurn() const { return m_restVarBuffTurn; }

void QuestCardVarEffectStatus::setRestVarBuffTurn(int turn) { m_restVarBuffTurn = turn; }

int QuestCardVarEffectStatus::getRestVarDeBuffTurn() const { return m_restVarDeBuffTurn; }

void QuestCardVarEffectStatus::setRestVarDeBuffTurn(int turn) { m_restVarDeBuffTurn = turn; }

void QuestCardVarEffectStatus::minusRestVarBuffTurn()
{
    if (m_restVarBuffTurn > 0) {
        --m_restVarBuffTurn;
    }
}

void QuestCardVarEffectStatus::minusRestVarDeBuffTurn()
{
    if (m_restVarDeBuffTurn > 0) {
        --m_restVarDeBuffTurn;
    }
}

} // namespace velkaris
