#pragma once

namespace velkaris {

// One variable-effect slot of a card: a raise and a cut of one value, each
// with its own turns. A clear slot's magnitude is 10000 (the raise) minus 0
// (the cut); the magnitudes do not change when the turns run out.
class QuestCardVarEffectStatus {
public:
    QuestCardVarEffectStatus();

    void clearVarMagn();
    void setBuffMagn(int buffMagn);
    void setDeBuffMagn(int deBuffMagn);
    int getCurMagn() const;
    int getRestVarBuffTurn() const;
    void setRestVarBuffTurn(int turn);
    int getRestVarDeBuffTurn() const;
    void setRestVarDeBuffTurn(int turn);
    // One turn less while above 0.
    void minusRestVarBuffTurn();
    void minusRestVarDeBuffTurn();

private:
    int m_buffMagn = 10000;
    int m_restVarBuffTurn = 0;
    int m_deBuffMagn = 0;
    int m_restVarDeBuffTurn = 0;
};

} // namespace velkaris
