#pragma once

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace velkaris {

// The battle grid as the grid scene uses it, until the battle's own grid
// model is on this branch: 7 rows of 5 squares numbered 1 to 35 from the top
// left, which card side stands where, the free neighbours of a square, and
// the layout of the square sprites on a board. A plain object.
class DebugMassGridModel {
public:
    static constexpr int kRows = 7;
    static constexpr int kColumns = 5;
    // The board node that addSprite lays the squares out on: the child with
    // this tag of the node given, whose own child named "frame" gives the
    // grid's place and size.
    static constexpr int kBoardTag = 10001;
    static const char* const kFrameName;

    DebugMassGridModel();

    // Every square free, the next square sprite number 1. True.
    bool init();
    // The next square number (1 to 35) as the sprite's tag; anchor (0.5,
    // 0.5), opacity 1, red; placed from the frame's top-left corner by its
    // row and column, plus (2, -1); added to node at zOrder. Nothing when
    // node has no board with a frame, or all 35 squares are laid out.
    void addSprite(eng::Node* node, eng::Sprite* sprite, int zOrder);

    // The neighbour on that side when it exists and is free, else 0.
    int getLeftMass(int massNo) const;
    int getUpMass(int massNo) const;
    int getRightMass(int massNo) const;
    int getDownMass(int massNo) const;

    // Marks the square taken by a card of that side (1 player, 2 enemy).
    void putCharacter(int massNo, int existsType);
    void deleteCharacter(int massNo);
    bool isExistsCharcterOnMass(int massNo) const;
    bool isExistsCharcterOnMass(int massNo, int existsType) const;

private:
    static bool isOnBoard(int massNo);
    // neighbour when it is on the board and free, else 0.
    int freeOrZero(int neighbour) const;

    int m_massSpriteCnt = 0;
    // Side type by square (index massNo - 1); 0 free.
    int m_existsType[kRows * kColumns] = {};
};

} // namespace velkaris
