/*
 * Numbers the squares of the battle grid, links each one to its neighbours and answers movement,
 * occupancy and range questions as lists of square numbers. Numbering and links sit in constant
 * tables, while the occupancy table is static and changes as cards are put down and removed. The
 * tables are indexed by square number minus one, so a number must be checked against 1 to 35
 * before it becomes an index. Movement combines links with occupancy. The range builders use
 * geometry alone, and isIncludeTargetWithRangeList then matches their lists against the cards on
 * the board. Calling init empties the board and restarts the sprite numbering, so it comes before
 * addSprite and putCharacter.
 */
#include "battle/model/QuestMassNormalModel.h"

#include "common/util/StringUtils.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/base/Vec2.h"
#include "platform/engine/nodes/Sprite.h"

#include <algorithm>
#include <deque>

namespace velkaris {

namespace {

// The board frame the square sprites are laid out in.
const int kBoardFrameHolderTag = 10001;
const char* const kBoardFrameName = "frame";

// The same two values serve as sideType in movement and range calls and as existsType in the
// occupancy table. Side 1 faces up, toward row 0, and the range builders treat any other value as
// facing down.
const int kSideSelf = 1;
const int kSideEnemy = 2;
// Flying cards pass over occupied squares.
const int kMoveTypeFly = 2;

// Works out one square's neighbours from its number alone. Square 6 has column 0 and row 1, so it
// has no left neighbour, 1 above, 7 to the right and 11 below. A side without a neighbour gets
// both a false flag and number 0, and the two must agree because some readers test the flag and
// others the number.
constexpr QuestMassNormalModel::MassLink makeLink(int massNo)
{
    const int column = (massNo - 1) % QuestMassNormalModel::COLUMN_COUNT;
    const int row = (massNo - 1) / QuestMassNormalModel::COLUMN_COUNT;
    const bool left = column > 0;
    const bool up = row > 0;
    const bool right = column < QuestMassNormalModel::COLUMN_COUNT - 1;
    const bool down = row < QuestMassNormalModel::ROW_COUNT - 1;
    return {massNo,
            left,
            up,
            right,
            down,
            left ? massNo - 1 : 0,
            up ? massNo - QuestMassNormalModel::COLUMN_COUNT : 0,
            right ? massNo + 1 : 0,
            down ? massNo + QuestMassNormalModel::COLUMN_COUNT : 0};
}

// A std::map iterates in key order, so the list comes out ascending without a sort. The mapped
// values are ignored; the fill stores the square number as both key and value.
std::vector<int> sortedKeys(const std::map<int, int>& reached)
{
    std::vector<int> keys;
    for (const auto& entry : reached) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Pulls a row into 0 to 6. The wide type lets a caller add or subtract any int range first without
// overflow: row 3 plus 2147483647 still ends up as 6.
long long clampRow(long long row)
{
    return std::max(0LL, std::min<long long>(QuestMassNormalModel::ROW_COUNT - 1, row));
}

long long clampColumn(long long column)
{
    return std::max(0LL, std::min<long long>(QuestMassNormalModel::COLUMN_COUNT - 1, column));
}

} // namespace

// Must stay in step with makeLink and addSprite, which compute row and column from the number by
// division instead of reading this table.
const int QuestMassNormalModel::m_twoDimMass[ROW_COUNT][COLUMN_COUNT] = {
    {1, 2, 3, 4, 5},      {6, 7, 8, 9, 10},     {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20},
    {21, 22, 23, 24, 25}, {26, 27, 28, 29, 30}, {31, 32, 33, 34, 35},
};

// Entry i must be makeLink(i + 1), since lookups go to massNo - 1. A swapped pair would send walks
// to the wrong squares.
const QuestMassNormalModel::MassLink QuestMassNormalModel::m_massLinkTbl[MASS_COUNT] = {
    makeLink(1),  makeLink(2),  makeLink(3),  makeLink(4),  makeLink(5),  makeLink(6),  makeLink(7),
    makeLink(8),  makeLink(9),  makeLink(10), makeLink(11), makeLink(12), makeLink(13), makeLink(14),
    makeLink(15), makeLink(16), makeLink(17), makeLink(18), makeLink(19), makeLink(20), makeLink(21),
    makeLink(22), makeLink(23), makeLink(24), makeLink(25), makeLink(26), makeLink(27), makeLink(28),
    makeLink(29), makeLink(30), makeLink(31), makeLink(32), makeLink(33), makeLink(34), makeLink(35),
};

// Static storage starts zeroed, so the board is already empty before the first init.
QuestMassNormalModel::MassOccupant QuestMassNormalModel::m_massOccupantTbl[MASS_COUNT] = {};

// Leaves the shared occupancy alone: creating another grid object does not remove cards already
// placed. Only init does that.
QuestMassNormalModel::QuestMassNormalModel() : m_massSpriteCnt(0) {}

bool QuestMassNormalModel::init()
{
    // On failure neither the counter nor the shared board has been touched.
    if (!QuestMassBaseModel::init()) {
        return false;
    }
    m_massSpriteCnt = 0;
    for (MassOccupant& occupant : m_massOccupantTbl) {
        occupant = MassOccupant{false, 0, 0};
    }
    return true;
}

void QuestMassNormalModel::addSprite(eng::Node* board, eng::Sprite* square, int zOrder)
{
    // Checked before the counter moves, so a null argument does not use up a square number.
    if (board == nullptr || square == nullptr) {
        return;
    }
    // The call order decides the numbering: the first sprite after init becomes square 1, the
    // sixth starts the second row.
    ++m_massSpriteCnt;
    const int massNo = m_massSpriteCnt;
    square->setTag(massNo);
    square->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    square->setOpacity(1);
    square->setColor(eng::Color3B(255, 0, 0));

    // The frame's top-left corner, the frame being anchored at its centre.
    eng::Vec2 reference;
    // If the holder or the frame is not found, reference keeps its default value and the sprites
    // are laid out from there.
    eng::Node* holder = board->getChildByTag(kBoardFrameHolderTag);
    eng::Node* frame = holder != nullptr ? holder->getChildByName(kBoardFrameName) : nullptr;
    if (frame != nullptr) {
        const eng::Size frameSize = frame->getContentSize();
        reference = frame->getPosition() + eng::Vec2(-frameSize.width / 2, frameSize.height / 2);
    }
    const eng::Size size = square->getContentSize();
    const int column = (massNo - 1) % COLUMN_COUNT;
    const int row = (massNo - 1) / COLUMN_COUNT;
    // Goes from the corner to the centre of the first square, then whole squares right and down,
    // plus a fixed nudge. With 100 x 100 sprites, square 7 (column 1, row 1) lands at corner +
    // (152, -151). The step comes from this sprite's own size, so the sprites must share one size
    // for the grid to line up.
    square->setPosition(reference + eng::Vec2(size.width / 2, -size.height / 2) +
                        eng::Vec2(size.width * column, -size.height * row) + eng::Vec2(2.0f, -1.0f));
    board->addChild(square, zOrder);
}

int QuestMassNormalModel::getMassNoWithTwoDim(int row, int column) const { return massNoAt(row, column); }

// Searches the number table and writes the outputs only on a match. Callers that ignore the result
// set row and column to 0 first and so continue from the top left square.
bool QuestMassNormalModel::refMassNoWithCurrentMassNo(int massNo, int& row, int& column) const
{
    for (int r = 0; r < ROW_COUNT; ++r) {
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (m_twoDimMass[r][c] == massNo) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

int QuestMassNormalModel::getSimpleLeftMass(int massNo) const
{
    const MassLink* link = linkOf(massNo);
    return link != nullptr ? link->leftMassNo : 0;
}

int QuestMassNormalModel::getSimpleUpMass(int massNo) const
{
    const MassLink* link = linkOf(massNo);
    return link != nullptr ? link->upMassNo : 0;
}

int QuestMassNormalModel::getSimpleRightMass(int massNo) const
{
    const MassLink* link = linkOf(massNo);
    return link != nullptr ? link->rightMassNo : 0;
}

int QuestMassNormalModel::getSimpleDownMass(int massNo) const
{
    const MassLink* link = linkOf(massNo);
    return link != nullptr ? link->downMassNo : 0;
}

// Answers 0 both at the edge and when the neighbour is occupied. A caller that must tell the two
// apart needs getSimpleLeftMass; the same goes for the other three directions.
int QuestMassNormalModel::getLeftMass(int massNo) const { return isLeftMove(massNo) ? getSimpleLeftMass(massNo) : 0; }

int QuestMassNormalModel::getUpMass(int massNo) const { return isUpMove(massNo) ? getSimpleUpMass(massNo) : 0; }

int QuestMassNormalModel::getRightMass(int massNo) const
{
    return isRightMove(massNo) ? getSimpleRightMass(massNo) : 0;
}

int QuestMassNormalModel::getDownMass(int massNo) const { return isDownMove(massNo) ? getSimpleDownMass(massNo) : 0; }

bool QuestMassNormalModel::isLeftMove(int massNo) const
{
    const int neighbour = getSimpleLeftMass(massNo);
    // The test against 0 is needed because the occupancy query answers false for 0, which would
    // make the edge look like a free square.
    return neighbour != 0 && !isExistsCharcterOnMass(neighbour);
}

bool QuestMassNormalModel::isUpMove(int massNo) const
{
    const int neighbour = getSimpleUpMass(massNo);
    return neighbour != 0 && !isExistsCharcterOnMass(neighbour);
}

bool QuestMassNormalModel::isRightMove(int massNo) const
{
    const int neighbour = getSimpleRightMass(massNo);
    return neighbour != 0 && !isExistsCharcterOnMass(neighbour);
}

bool QuestMassNormalModel::isDownMove(int massNo) const
{
    const int neighbour = getSimpleDownMass(massNo);
    return neighbour != 0 && !isExistsCharcterOnMass(neighbour);
}

// The write goes to the shared table, so every grid object sees the card at once. Moving a card
// takes a deleteCharacter on the old square as well, since nothing here clears it.
void QuestMassNormalModel::putCharacter(int massNo, int existsType, int spriteId)
{
    if (!isOnBoard(massNo)) {
        return;
    }
    m_massOccupantTbl[massNo - 1] = MassOccupant{true, existsType, spriteId};
}

void QuestMassNormalModel::deleteCharacter(int massNo)
{
    if (!isOnBoard(massNo)) {
        return;
    }
    // Resetting the type and sprite id along with the flag matters: getSpriteIdWithMassNo and
    // isIncludeTargetWithRangeList read those fields without looking at isExists.
    m_massOccupantTbl[massNo - 1] = MassOccupant{false, 0, 0};
}

bool QuestMassNormalModel::isExistsCharcterOnMass(int massNo) const
{
    return isOnBoard(massNo) && m_massOccupantTbl[massNo - 1].isExists;
}

bool QuestMassNormalModel::isExistsCharcterOnMass(int massNo, int existsType) const
{
    // The bounds check inside the first call must run before the table is indexed, so the order of
    // the two conditions matters.
    return isExistsCharcterOnMass(massNo) && m_massOccupantTbl[massNo - 1].existsType == existsType;
}

bool QuestMassNormalModel::isExistsCharcterOnMassEnemy(int massNo) const
{
    // True for a card of any type other than 2, despite the name. On an empty square the first
    // condition already answers false.
    return isExistsCharcterOnMass(massNo) && m_massOccupantTbl[massNo - 1].existsType != kSideEnemy;
}

int QuestMassNormalModel::getSpriteIdWithMassNo(int massNo) const
{
    return isOnBoard(massNo) ? m_massOccupantTbl[massNo - 1].spriteId : 0;
}

int QuestMassNormalModel::getSpriteIdWithMassNoAndExistsType(int massNo, int existsType) const
{
    if (!isOnBoard(massNo) || m_massOccupantTbl[massNo - 1].existsType != existsType) {
        return 0;
    }
    return m_massOccupantTbl[massNo - 1].spriteId;
}

std::vector<int> QuestMassNormalModel::getCanMoveMassNoListForCover(int massNo, int range) const
{
    int row = 0;
    int column = 0;
    refMassNoWithCurrentMassNo(massNo, row, column);
    std::vector<int> squares;
    if (range < 0) {
        return squares;
    }
    // Both ends are clamped, so the box shrinks at the edges instead of yielding 0 entries. Square
    // 1 with range 1 gives 1, 2, 6, 7, and range 0 gives just the square itself.
    for (long long r = clampRow(row - static_cast<long long>(range));
         r <= clampRow(row + static_cast<long long>(range)); ++r) {
        for (long long c = clampColumn(column - static_cast<long long>(range));
             c <= clampColumn(column + static_cast<long long>(range)); ++c) {
            squares.push_back(massNoAt(r, c));
        }
    }
    return squares;
}

bool QuestMassNormalModel::isCanMoveMass(int fromMassNo, int range, int toMassNo) const
{
    // This also refuses the start square while the moving card is recorded on it. A target off the
    // board passes this test but is never in the box, so the answer is still false.
    if (isExistsCharcterOnMass(toMassNo)) {
        return false;
    }
    const std::vector<int> box = getCanMoveMassNoListForCover(fromMassNo, range);
    return std::find(box.begin(), box.end(), toMassNo) != box.end();
}

std::vector<int> QuestMassNormalModel::getCanMoveMassNoListForCross(int massNo, int steps, int moveType,
                                                                    int sideType) const
{
    if (!isOnBoard(massNo)) {
        return {};
    }
    std::map<int, int> reached;
    // The start goes in before the fill, which returns without adding anything for fewer than one
    // step or an unknown side. On an empty board, square 18 with one step gives 13, 17, 18, 19,
    // 23.
    reached.emplace(massNo, massNo);
    settingMoveMass(&reached, massNo - 1, steps, moveType, sideType);
    return sortedKeys(reached);
}

// Adds to reached without clearing it, and entries already there neither stop nor shorten the
// walk. Progress is tracked in stepsLeft alone.
void QuestMassNormalModel::settingMoveMass(std::map<int, int>* reached, int index, int steps, int moveType,
                                           int sideType) const
{
    if (reached == nullptr || index < 0 || index >= MASS_COUNT || steps < 1) {
        return;
    }
    if (sideType != kSideSelf && sideType != kSideEnemy) {
        return;
    }
    // Only side 1 looks at moveType. Side 2 walks through its own cards but not through others,
    // whatever the move type.
    auto passable = [&](int neighbour) {
        if (sideType == kSideSelf) {
            return !isExistsCharcterOnMass(neighbour) || moveType == kMoveTypeFly;
        }
        return !isExistsCharcterOnMassEnemy(neighbour);
    };
    // The most steps left on arrival at each square: the first arrival of a
    // breadth-first walk has the most, so each square is walked from once.
    int stepsLeft[MASS_COUNT];
    // Unvisited squares hold -1 rather than 0, so a square reached with no steps left still counts
    // as new.
    std::fill(std::begin(stepsLeft), std::end(stepsLeft), -1);
    std::deque<int> queue;
    stepsLeft[index] = steps;
    queue.push_back(index);
    while (!queue.empty()) {
        const int current = queue.front();
        queue.pop_front();
        const int left = stepsLeft[current];
        // A square reached with the last step is already in the result but is not walked from.
        if (left < 1) {
            continue;
        }
        const MassLink& link = m_massLinkTbl[current];
        const int neighbours[] = {link.isLeft ? link.leftMassNo : 0, link.isUp ? link.upMassNo : 0,
                                  link.isRight ? link.rightMassNo : 0, link.isDown ? link.downMassNo : 0};
        for (int neighbour : neighbours) {
            if (neighbour == 0 || !passable(neighbour)) {
                continue;
            }
            reached->emplace(neighbour, neighbour);
            if (left - 1 > stepsLeft[neighbour - 1]) {
                stepsLeft[neighbour - 1] = left - 1;
                queue.push_back(neighbour - 1);
            }
        }
    }
}

int QuestMassNormalModel::getData() { return 125; }

// Hands out the same static array on each call: callers must not free it, and a write through the
// pointer shows up for later callers.
int* QuestMassNormalModel::getTbl()
{
    static int table[4] = {1, 2, 3, 4};
    return table;
}

std::vector<int> QuestMassNormalModel::getAttackRangeList(int massNo, const std::vector<std::string>& rangePosList,
                                                          int sideType) const
{
    int row = 0;
    int column = 0;
    refMassNoWithCurrentMassNo(massNo, row, column);
    std::vector<int> squares;
    for (const std::string& text : rangePosList) {
        // A missing piece reads as 0, like a piece without digits.
        const std::vector<std::string> pieces = corvane::StringUtils::split(text, ",");
        const long long x = pieces.size() > 0 ? corvane::StringUtils::toInt(pieces[0]) : 0;
        const long long y = pieces.size() > 1 ? corvane::StringUtils::toInt(pieces[1]) : 0;
        if (sideType == kSideSelf) {
            // From square 18 (row 3, column 2), "1,2" gives row 1, column 1, square 7, for side 1,
            // and row 5, column 3, square 29, for any other side. Offsets off the board are kept
            // as 0, so the result has one entry per text, in the same order.
            squares.push_back(massNoAt(row - y, column - x));
        } else {
            squares.push_back(massNoAt(row + y, column + x));
        }
    }
    return squares;
}

// The parameters run up, left, down, right, unlike the cross builder's left, up, right, down.
// Mixing up the two orders compiles without complaint.
std::vector<int> QuestMassNormalModel::getSkillRangeListForCover(int massNo, int up, int left, int down,
                                                                 int right) const
{
    int row = 0;
    int column = 0;
    refMassNoWithCurrentMassNo(massNo, row, column);
    std::vector<int> squares;
    for (long long r = std::max(0LL, row - static_cast<long long>(up));
         r <= std::min<long long>(ROW_COUNT - 1, row + static_cast<long long>(down)); ++r) {
        for (long long c = std::max(0LL, column - static_cast<long long>(left));
             c <= std::min<long long>(COLUMN_COUNT - 1, column + static_cast<long long>(right)); ++c) {
            const int square = massNoAt(r, c);
            if (square != 0 && square != massNo) {
                squares.push_back(square);
            }
        }
    }
    return squares;
}

std::vector<int> QuestMassNormalModel::getSkillRangeListForCross(int massNo, int left, int up, int right,
                                                                 int down) const
{
    std::vector<int> squares;
    if (!isOnBoard(massNo)) {
        return squares;
    }
    // The member pointer picks which link the arm follows. An arm ends at the edge even if length
    // is not used up: from square 7, a left arm of 2 yields only 6. Cards in the way do not stop
    // it, and a length of 0 or less yields nothing.
    auto walk = [&](int length, int MassLink::*next) {
        int current = massNo;
        for (int step = 0; step < length; ++step) {
            const int neighbour = m_massLinkTbl[current - 1].*next;
            if (neighbour == 0) {
                break;
            }
            squares.push_back(neighbour);
            current = neighbour;
        }
    };
    walk(left, &MassLink::leftMassNo);
    walk(up, &MassLink::upMassNo);
    walk(right, &MassLink::rightMassNo);
    walk(down, &MassLink::downMassNo);
    return squares;
}

std::vector<int> QuestMassNormalModel::getSkillRangeListForPatternTwoFive(int massNo, int left, int depth, int right,
                                                                          int sideType) const
{
    int row = 0;
    int column = 0;
    refMassNoWithCurrentMassNo(massNo, row, column);
    // Side 1 extends upward from its own row, any other side downward. For square 18 with left 1,
    // depth 2, right 1 and side 1, the block is rows 1 to 3 and columns 1 to 3: 7, 8, 9, 12, 13,
    // 14, 17, 19.
    const long long firstRow = sideType == kSideSelf ? row - static_cast<long long>(depth) : row;
    const long long lastRow = sideType == kSideSelf ? row : row + static_cast<long long>(depth);
    std::vector<int> squares;
    for (long long r = std::max(0LL, firstRow); r <= std::min<long long>(ROW_COUNT - 1, lastRow); ++r) {
        for (long long c = std::max(0LL, column - static_cast<long long>(left));
             c <= std::min<long long>(COLUMN_COUNT - 1, column + static_cast<long long>(right)); ++c) {
            const int square = massNoAt(r, c);
            if (square != 0 && square != massNo) {
                squares.push_back(square);
            }
        }
    }
    return squares;
}

std::vector<int> QuestMassNormalModel::getSkillRangeListForDistanceSlash(int massNo, int distance, int sideType) const
{
    int row = 0;
    int column = 0;
    std::vector<int> squares;
    if (!refMassNoWithCurrentMassNo(massNo, row, column)) {
        return squares;
    }
    // 1-based rows, as the scripts count them.
    const long long target =
        sideType == kSideSelf ? row + 1 - static_cast<long long>(distance) : row + 1 + static_cast<long long>(distance);
    // A row past the edge gives an empty list and is not pulled back onto the board. From square
    // 18, distance 2 for side 1 gives target 4 - 2 = 2, squares 6 to 10; distance 0 gives the
    // whole own row, the square itself included.
    if (target < 1 || target > ROW_COUNT) {
        return squares;
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        squares.push_back(m_twoDimMass[target - 1][c]);
    }
    return squares;
}

std::vector<int> QuestMassNormalModel::getSkillRangeListForOwn(int massNo) const { return {massNo}; }

std::vector<int> QuestMassNormalModel::getSkillRangeListForAll() const
{
    std::vector<int> squares;
    for (int massNo = 1; massNo <= MASS_COUNT; ++massNo) {
        squares.push_back(massNo);
    }
    return squares;
}

std::vector<int> QuestMassNormalModel::getNormalAttackRangeList(int massNo, int attackType, int sideType) const
{
    switch (attackType) {
    case 1:
        return getSkillRangeListForCross(massNo, 1, 1, 1, 1);
    case 2:
        return getSkillRangeListForPatternTwoFive(massNo, 1, 1, 1, sideType);
    case 3:
        // The arm pointing backward has length 0: down for side 1, up for any other side.
        if (sideType == kSideSelf) {
            return getSkillRangeListForCross(massNo, 2, 2, 2, 0);
        }
        return getSkillRangeListForCross(massNo, 2, 0, 2, 2);
    case 4:
        return getSkillRangeListForCover(massNo, 1, 1, 1, 1);
    case 5:
        return getSkillRangeListForPatternTwoFive(massNo, 1, 2, 1, sideType);
    case 6:
        return getSkillRangeListForOwn(massNo);
    default:
        return {};
    }
}

std::vector<int> QuestMassNormalModel::getBlankList() const { return {}; }

std::vector<int> QuestMassNormalModel::unionList(const std::vector<int>& first, const std::vector<int>& second) const
{
    std::vector<int> merged = first;
    merged.insert(merged.end(), second.begin(), second.end());
    // std::unique drops only adjacent repeats, so the sort must come first. {3, 1} and {3, 2}
    // become 1, 2, 3.
    std::sort(merged.begin(), merged.end());
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    return merged;
}

bool QuestMassNormalModel::isIncludeTargetWithRangeList(int sideType, const std::vector<int>& list) const
{
    for (int massNo : list) {
        // The bounds check skips the 0 entries that getAttackRangeList leaves in its lists.
        // Emptied squares carry type 0, so they do not match side 1 or 2.
        if (isOnBoard(massNo) && m_massOccupantTbl[massNo - 1].existsType == sideType) {
            return true;
        }
    }
    return false;
}

bool QuestMassNormalModel::isOnBoard(int massNo) { return massNo >= 1 && massNo <= MASS_COUNT; }

int QuestMassNormalModel::massNoAt(long long row, long long column) const
{
    // Compared in the wide type before indexing, so a huge offset is rejected rather than cut down
    // to a valid-looking index.
    if (row < 0 || row >= ROW_COUNT || column < 0 || column >= COLUMN_COUNT) {
        return 0;
    }
    return m_twoDimMass[row][column];
}

const QuestMassNormalModel::MassLink* QuestMassNormalModel::linkOf(int massNo) const
{
    return isOnBoard(massNo) ? &m_massLinkTbl[massNo - 1] : nullptr;
}

} // namespace velkaris
