#pragma once

#include "api/requests/VelkarisCardRowArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/enemy": the enemies of one wave.

// "battle_id", "enemy_id": the wave's enemy id from the quest master row
// (sent even when it is 0).
class HttpDataNewQuestEnemyRequest : public VelkarisHttpDataRequest {
public:
    void init(const std::string& battleId, int enemyId)
    {
        VelkarisHttpDataRequest::init();
        setText("battle_id", battleId);
        setInteger("enemy_id", enemyId);
    }
    std::string getPath() override { return "newquest/enemy"; }
};

// Card rows of the enemy side, with what each enemy drops.
class HttpDataNewQuestEnemyArrayResponse : public VelkarisCardRowArrayResponse {
public:
    // 1 bronze, 2 silver, 3 gold treasure.
    int getDropItemType(int i) const { return getInteger(i, "drop_item_type"); }
    int getDropGold(int i) const { return getInteger(i, "drop_gold"); }
    int getDamageCut(int i) const { return getInteger(i, "damage_cut"); }
};

class HttpJsonNewQuestEnemy : public VelkarisHttpEndpoint<HttpJsonNewQuestEnemy, HttpDataNewQuestEnemyRequest> {};

} // namespace velkaris
