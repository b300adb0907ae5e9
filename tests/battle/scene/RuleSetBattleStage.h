#pragma once

// A battle on the game-server stand-in's own rule set, set up as the
// preparation screen sets it up for quest 1 of one of the stand-in's worlds:
// the world's deck (and friend deck), the enemies of the quest's waves, the
// battle scripts where the download puts them (the world's files before
// those of the data folder), and the stand-in answering from that world.
// playTurn plays one player turn with touches, as a player would.

#include "BattleSceneStage.h"
#include "support/BattleTurns.h"
#include "support/SkillClasses.h"

#include "battle/model/QuestMassNormalModel.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"
#include "platform/engine/input/InputDriver.h"
#include "tools/gameserver/DataDirectory.h"
#include "tools/gameserver/GameServer.h"

#include <picojson.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

class RuleSetBattleStage : public BattleSceneStage {
protected:
    // The world's answer of an endpoint path (a field's document such as
    // "newquest/enemy/enemy_id/12500000" included); "" when there is none.
    static std::string worldDocument(const std::string& world, const std::string& endpoint)
    {
        gameserver::DataDirectory data;
        data.setRoot(gameserver::GameServer::defaultDataDir());
        std::string text;
        if (!data.setWorld(world) || !data.readDocument(endpoint, &text)) {
            return "";
        }
        return text;
    }

    // Every skill class the answers name, in their order.
    static std::vector<std::string> skillClasses(const std::vector<std::string>& answers)
    {
        std::vector<std::string> names;
        for (const std::string& answer : answers) {
            picojson::value rows;
            picojson::parse(rows, answer);
            skillclasses::append(rows, &names);
        }
        return names;
    }

    // Quest 1 of the world as the battle: its deck, the friend's deck when
    // withFriend, the enemies of each wave the quest names; the rule set
    // loaded with the skill classes of them all.
    void setUpQuest(const std::string& world, bool withFriend)
    {
        std::string error;
        ASSERT_TRUE(server().setWorld(world, &error)) << error;
        picojson::value quests;
        ASSERT_EQ(picojson::parse(quests, worldDocument(world, "newquest/quest")), "");
        std::vector<std::string> enemies;
        for (const picojson::value& quest : quests.get<picojson::array>()) {
            if (quest.get("quest_id").to_str() != "1") {
                continue;
            }
            for (int wave = 1; wave <= 6; ++wave) {
                const std::string id = quest.get("enemy_id" + std::to_string(wave)).to_str();
                if (!id.empty()) {
                    enemies.push_back(worldDocument(world, "newquest/enemy/enemy_id/" + id));
                    ASSERT_FALSE(enemies.back().empty()) << id;
                }
            }
        }
        ASSERT_FALSE(enemies.empty()) << "quest 1 names its waves' enemies";
        const std::string deck = worldDocument(world, "newquest/deck");
        const std::string friendDeck = withFriend ? worldDocument(world, "newquest/friend_deck") : "";
        ASSERT_FALSE(deck.empty());

        // Absolute: a relative search path would lie under the resources.
        const std::string data = gameserver::GameServer::defaultDataDir();
        std::vector<std::string> searchPaths;
        if (!gameserver::DataDirectory::worldFolder(world).empty()) {
            searchPaths.push_back(std::filesystem::absolute(
                data + "/" + gameserver::DataDirectory::worldFolder(world) + "/media/ios_velka/").string());
        }
        searchPaths.push_back(std::filesystem::absolute(data + "/media/ios_velka/").string());
        eng::FileUtils::getInstance()->setSearchPaths(searchPaths);
        velkaris::LuaConnectionManager* scripts = velkaris::LuaConnectionManager::getInstance();
        ASSERT_TRUE(scripts->init());
        std::vector<std::string> answers = {deck};
        if (!friendDeck.empty()) {
            answers.push_back(friendDeck);
        }
        answers.insert(answers.end(), enemies.begin(), enemies.end());
        ASSERT_EQ(scripts->loadLua(skillClasses(answers)), "");
        ASSERT_TRUE(scriptDefines("main")) << "the rule set is found";
        makeBattleOfAnswers(deck, friendDeck, enemies);
    }

    // One player turn as a player would play it (support/BattleTurns.h).
    static void playTurn(velkaris::QuestNormalBattleScene* screen) { battleturns::playTurn(screen); }
};
