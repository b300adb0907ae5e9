#pragma once

#include "ui/VelkarisSprite.h"

namespace eng {
struct Vec2;
} // namespace eng

namespace velkaris {

class DebugMassGridModel;

// A battle card as the grid scene uses it, until the battle's own card
// sprite is on this branch: a sprite on a grid, with the square it stands
// on and a short move to a point.
class DebugCardSprite : public VelkarisSprite {
public:
    // Autoreleased; null when init fails. The grid is not owned.
    static DebugCardSprite* create(DebugMassGridModel* grid);

    DebugCardSprite();
    ~DebugCardSprite() override;

    using VelkarisSprite::init;
    virtual bool init(DebugMassGridModel* grid);

    // Keeps the square and marks it on the grid for side (1 player, 2 enemy).
    void setCurrentMassNo(int massNo, int side);
    // Frees the square on the grid; the card's own square stays.
    void deleteCurrentMassNo(int massNo);
    int getCurrentMassNo() const;

    // Moving until a move to position of 0.01 s has ended.
    void moveSprite(const eng::Vec2& position);
    void stopSprite();
    bool isMoving() const;

private:
    DebugMassGridModel* m_grid = nullptr;
    int m_currentMassNo = 0;
    bool m_moving = false;
};

} // namespace velkaris
