#pragma once

namespace velkaris {

// The turns of one status of a card and who gave it: the shape shared by
// the abnormal statuses and the avoid status. Only the scripts set, count
// down and clear it; the native side reads whether it is in force.
class QuestCardStatus {
public:
    // Sets the turns and the card that applied it to 0; the magnitude stays.
    void initStatus();
    void setExeSpriteId(int exeSpriteId);
    int getExeSpriteId() const;
    void setTurn(int turn);
    int getTurn() const;
    void setMagn(int magn);
    int getMagn() const;
    // One turn less unless the count is 0 (a negative count keeps falling).
    void decreaseTurn();

protected:
    QuestCardStatus();
    ~QuestCardStatus() = default;
    bool isInForce() const;

private:
    int m_exeSpriteId = 0;
    int m_statusTurn = 0;
    int m_statusMagn = 0;
};

} // namespace velkaris
