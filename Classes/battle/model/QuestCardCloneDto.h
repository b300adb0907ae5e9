#pragma once

namespace velkaris {

// The saved state of one battle card (sprite id, current HP, alive flag),
// made when a wave ends or a battle is lost and given back to the card of the
// same sprite id in the next battle screen. No virtual destructor: final.
class QuestCardCloneDto final {
public:
    QuestCardCloneDto() = default;

    virtual int getSpriteId() const { return m_spriteId; }
    virtual void setSpriteId(int spriteId) { m_spriteId = spriteId; }
    virtual int getCurHpValue() const { return m_curHpValue; }
    virtual void setCurHpValue(int curHpValue) { m_curHpValue = curHpValue; }
    // 0 dead, otherwise alive.
    virtual int getAliveState() const { return m_aliveState; }
    virtual void setAliveState(int aliveState) { m_aliveState = aliveState; }

private:
    int m_spriteId = 0;
    int m_curHpValue = 0;
    int m_aliveState = 0;
};

} // namespace velkaris
