/*
 * Keeps the occupancy of a numbered board and lays out one sprite per square. Two parts work side
 * by side: a counter that gives addSprite its square numbers, and an array of side types shared by
 * the put, delete and neighbour methods. Square numbers start at 1 while the array starts at 0,
 * hence the massNo - 1 at each access, behind an isOnBoard test. init resets both parts.
 */
#include "debug/DebugMassGridModel.h"

#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Sprite.h"

namespace velkaris {

namespace {

const int kSquares = DebugMassGridModel::kRows * DebugMassGridModel::kColumns;

} // namespace

const char* const DebugMassGridModel::kFrameName = "frame";

DebugMassGridModel::DebugMassGridModel() = default;

bool DebugMassGridModel::init()
{
    // Without this reset a second layout would find the counter still at 35, and addSprite would
    // refuse each sprite.
    m_massSpriteCnt = 0;
    for (int& type : m_existsType) {
        type = 0;
    }
    return true;
}

void DebugMassGridModel::addSprite(eng::Node* node, eng::Sprite* sprite, int zOrder)
{
    eng::Node* board = node != nullptr ? node->getChildByTag(kBoardTag) : nullptr;
    eng::Node* frame = board != nullptr ? board->getChildByName(kFrameName) : nullptr;
    if (frame == nullptr || sprite == nullptr || m_massSpriteCnt >= kSquares) {
        eng::log("DebugMassGridModel::addSprite no board frame or no square left");
        return;
    }
    // Counted after the checks, so a refused sprite uses up no number.
    const int massNo = ++m_massSpriteCnt;
    sprite->setTag(massNo);
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setOpacity(1);
    sprite->setColor(eng::Color3B::RED);
    const eng::Size frameSize = frame->getContentSize();
    const eng::Size size = sprite->getContentSize();
    // Square 8 gives column 7 % 5 = 2 and row 7 / 5 = 1: with 40 x 40 sprites its centre lies at
    // left + 20 + 80 + 2 and top - 20 - 40 - 1.
    const int column = (massNo - 1) % kColumns;
    const int row = (massNo - 1) / kColumns;
    const float left = frame->getPositionX() - frameSize.width / 2.0f;
    const float top = frame->getPositionY() + frameSize.height / 2.0f;
    sprite->setPosition(left + size.width / 2.0f + column * size.width + 2.0f,
                        top - size.height / 2.0f - row * size.height - 1.0f);
    node->addChild(sprite, zOrder);
}

bool DebugMassGridModel::isOnBoard(int massNo) { return massNo >= 1 && massNo <= kSquares; }

int DebugMassGridModel::freeOrZero(int neighbour) const
{
    return isOnBoard(neighbour) && m_existsType[neighbour - 1] == 0 ? neighbour : 0;
}

int DebugMassGridModel::getLeftMass(int massNo) const
{
    // Square 6 opens a row (5 % 5 = 0), so it has no left neighbour, although square 5 exists in
    // the row above.
    return isOnBoard(massNo) && (massNo - 1) % kColumns != 0 ? freeOrZero(massNo - 1) : 0;
}

int DebugMassGridModel::getUpMass(int massNo) const
{
    return isOnBoard(massNo) && massNo > kColumns ? freeOrZero(massNo - kColumns) : 0;
}

int DebugMassGridModel::getRightMass(int massNo) const
{
    return isOnBoard(massNo) && massNo % kColumns != 0 ? freeOrZero(massNo + 1) : 0;
}

int DebugMassGridModel::getDownMass(int massNo) const
{
    // Square 30 looks at 35; squares 31 to 35 form the bottom row and give 0.
    return isOnBoard(massNo) && massNo <= kSquares - kColumns ? freeOrZero(massNo + kColumns) : 0;
}

void DebugMassGridModel::putCharacter(int massNo, int existsType)
{
    if (isOnBoard(massNo)) {
        m_existsType[massNo - 1] = existsType;
    }
}

void DebugMassGridModel::deleteCharacter(int massNo)
{
    if (isOnBoard(massNo)) {
        m_existsType[massNo - 1] = 0;
    }
}

bool DebugMassGridModel::isExistsCharcterOnMass(int massNo) const
{
    return isOnBoard(massNo) && m_existsType[massNo - 1] != 0;
}

bool DebugMassGridModel::isExistsCharcterOnMass(int massNo, int existsType) const
{
    // Asking for type 0 gives false even on a free square, since the first test wants the square
    // taken.
    return isExistsCharcterOnMass(massNo) && m_existsType[massNo - 1] == existsType;
}

} // namespace velkaris
