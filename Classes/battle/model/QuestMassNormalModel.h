#pragma once

#include "battle/model/QuestMassBaseModel.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace velkaris {

// The battle grid of 7 rows and 5 columns: square numbers (massNo) 1 to 35,
// row x 5 + column + 1, row 0 at the top; 0 means no square. It knows each
// square's neighbours, records who stands where, answers the movement
// questions and builds attack and skill ranges. The occupancy is one board
// per process, shared by every grid object; init empties it for all.
//
// Squares come from the downloaded scripts as often as from the game, so a
// number outside 1..35 reads as empty (0, false or an empty list) and writes
// of it are ignored; nothing outside the tables is touched.
class QuestMassNormalModel final : public QuestMassBaseModel {
public:
    struct MassLink {
        int massNo;
        bool isLeft;
        bool isUp;
        bool isRight;
        bool isDown;
        int leftMassNo;
        int upMassNo;
        int rightMassNo;
        int downMassNo;
    };

    struct MassOccupant {
        bool isExists;
        // The side type of the card (1 player, 2 enemy); 0 when empty.
        int existsType;
        int spriteId;
    };

    static const int ROW_COUNT = 7;
    static const int COLUMN_COUNT = 5;
    static const int MASS_COUNT = 35;

    QuestMassNormalModel();
    // Empties the board of every grid object.
    bool init() override;
    // Lays out the next square sprite on the board (the battle layer): its
    // tag is its square number, its place follows the board's frame (the
    // board's child tagged 10001 and its child named "frame").
    void addSprite(eng::Node* board, eng::Sprite* square, int zOrder);

    // --- numbering --------------------------------------------------------
    // 0 off the board.
    int getMassNoWithTwoDim(int row, int column) const;
    // Writes row and column of a square on the board; leaves both untouched
    // (and answers false) for any other number.
    bool refMassNoWithCurrentMassNo(int massNo, int& row, int& column) const;

    // --- neighbours (0 at the edge and for a square off the board) ---------
    int getSimpleLeftMass(int massNo) const;
    int getSimpleUpMass(int massNo) const;
    int getSimpleRightMass(int massNo) const;
    int getSimpleDownMass(int massNo) const;
    // The neighbour when nobody stands on it, else 0.
    int getLeftMass(int massNo) const;
    int getUpMass(int massNo) const;
    int getRightMass(int massNo) const;
    int getDownMass(int massNo) const;
    bool isLeftMove(int massNo) const;
    bool isUpMove(int massNo) const;
    bool isRightMove(int massNo) const;
    bool isDownMove(int massNo) const;

    // --- occupancy ----------------------------------------------------------
    // Replaces any earlier occupant.
    void putCharacter(int massNo, int existsType, int spriteId);
    void deleteCharacter(int massNo);
    bool isExistsCharcterOnMass(int massNo) const;
    bool isExistsCharcterOnMass(int massNo, int existsType) const;
    // A card stands there and it is not an enemy: the blocking test of enemy
    // movement.
    bool isExistsCharcterOnMassEnemy(int massNo) const;
    int getSpriteIdWithMassNo(int massNo) const;
    int getSpriteIdWithMassNoAndExistsType(int massNo, int existsType) const;

    // --- movement -----------------------------------------------------------
    // The box of range squares around the square, itself included, row by
    // row from the top left; occupancy plays no part. A number off the board
    // counts as row 0, column 0.
    std::vector<int> getCanMoveMassNoListForCover(int massNo, int range) const;
    // Nobody on toMassNo and it lies in the box.
    bool isCanMoveMass(int fromMassNo, int range, int toMassNo) const;
    // Ascending: the squares a card of that side on massNo reaches in at most
    // steps orthogonal steps over passable squares, the start always among
    // them. Side 1 is blocked by any card unless moveType is 2, side 2 only
    // by cards that are not enemies; any other side reaches only the start.
    std::vector<int> getCanMoveMassNoListForCross(int massNo, int steps, int moveType, int sideType) const;
    // The fill of the squares reachable from square index (massNo - 1) into
    // reached. Breadth first over the remaining steps, so any step count
    // takes at most one visit per square.
    void settingMoveMass(std::map<int, int>* reached, int index, int steps, int moveType, int sideType) const;

    // Sample accessors the scripts may read: 125 and {1, 2, 3, 4}.
    static int getData();
    static int* getTbl();

    // --- ranges (the scripts' attack and skill shapes) ----------------------
    // One entry per "x,y" text: the square at that offset (mirrored for side
    // 1, whose front is up), 0 off the board.
    std::vector<int> getAttackRangeList(int massNo, const std::vector<std::string>& rangePosList, int sideType) const;
    // The clipped rectangle around the square without the square itself.
    std::vector<int> getSkillRangeListForCover(int massNo, int up, int left, int down, int right) const;
    // Four arms in the order left, up, right, down, nearest square first.
    std::vector<int> getSkillRangeListForCross(int massNo, int left, int up, int right, int down) const;
    // The block of the own row and depth rows toward the front.
    std::vector<int> getSkillRangeListForPatternTwoFive(int massNo, int left, int depth, int right, int sideType) const;
    // The five squares of the row distance rows toward the front.
    std::vector<int> getSkillRangeListForDistanceSlash(int massNo, int distance, int sideType) const;
    std::vector<int> getSkillRangeListForOwn(int massNo) const;
    std::vector<int> getSkillRangeListForAll() const;
    // Attack types 1 to 6; empty for any other.
    std::vector<int> getNormalAttackRangeList(int massNo, int attackType, int sideType) const;
    std::vector<int> getBlankList() const;
    // Sorted, each value once.
    std::vector<int> unionList(const std::vector<int>& first, const std::vector<int>& second) const;
    // Some square of the list (1..35) holds a card of that side type.
    bool isIncludeTargetWithRangeList(int sideType, const std::vector<int>& list) const;

private:
    static bool isOnBoard(int massNo);
    // The square of a row and column given as wide numbers (offsets from
    // scripts may be huge); 0 off the board.
    int massNoAt(long long row, long long column) const;
    const MassLink* linkOf(int massNo) const;

    static const int m_twoDimMass[ROW_COUNT][COLUMN_COUNT];
    static const MassLink m_massLinkTbl[MASS_COUNT];
    static MassOccupant m_massOccupantTbl[MASS_COUNT];

    int m_massSpriteCnt;
};

} // namespace velkaris
