#pragma once

#include "common/ui/CommonXTLayer.h"
#include "platform/engine/base/Vec2.h"

#include <cstdint>
#include <string>

namespace velkaris {

class QuestCardSprite;
class VelkarisLoadingLayer;

// The base of the battle screen: a gesture layer with the battle gauge
// layout's path, a millisecond clock for touch timing, no default music
// (entering stops what plays, unless the screen keeps it), the layout
// animations released on leaving, and the fields a card drag keeps.
class QuestBattleBaseLayer : public corvane::CommonXTLayer {
public:
    // Never used by the game (the battle screen has its own factory).
    static QuestBattleBaseLayer* create();

    QuestBattleBaseLayer();
    ~QuestBattleBaseLayer() override;

    void onEnter() override;
    // The gesture layer's leaving (touch off), then the layout animations go.
    void onExit() override;
    bool init() override;
    // "": no music of its own.
    std::string getPlayDefaultBgm() override;

    // "ccs/BattleGaugeUi_1/BattleGaugeUi_1.json": one copy per card.
    static std::string getBattleGaugeUiJsonFullPath();
    // The time of day in milliseconds (seconds x 1000 + microseconds / 1000),
    // wrapping in 32 bits; only differences of two readings mean anything.
    int32_t getTime() const;
    // The milliseconds from one reading to a later one, right across the
    // wrap while they lie less than 2^31 ms apart.
    static int32_t getElapsedTime(int32_t from, int32_t to);
    // The reading for a time of day given in seconds and microseconds.
    static int32_t toMilliseconds(int64_t seconds, int64_t microseconds);

protected:
    // Created by the screen before a request runs; not owned.
    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    // The player's card being dragged, and the enemy card under the finger
    // (shown at 1.05 while touched); not owned.
    QuestCardSprite* m_selectedCardSprite = nullptr;
    QuestCardSprite* m_selectedEnemyCardSprite = nullptr;
    // The square the dragged card is to stand on, and where the drag began.
    int m_moveMassNo = 0;
    int m_startMassNo = 0;
    bool m_isTouchActive = false;
    eng::Vec2 m_touchStartPos;
    // Where the dragged card stood, for snapping back.
    eng::Vec2 m_cardStartPos;
};

} // namespace velkaris
