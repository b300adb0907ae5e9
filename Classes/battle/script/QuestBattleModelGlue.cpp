// The battle, its current wave and one side's card list as the rules read
// them, with the few totals they change. These objects are the battle's:
// no collector, so a script never frees them.
#include "battle/log/ChainResultLogSummary.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/BattleScriptGlue.h"

using B = velkaris::BattleScriptBinding;
using velkaris::BattleScriptType;
using velkaris::ChainResultLogSummary;
using velkaris::QuestBattleModel;
using velkaris::QuestCardModel;
using velkaris::QuestCardSprite;
using velkaris::QuestMassNormalModel;
using velkaris::QuestWaveModel;

namespace {

// A kind the battle does not know changes nothing; it never reaches the
// model as a treasure kind.
int addDropItemCnt(lua_State* L)
{
    // The checks below run left to right and stop at the first failure, so error describes the
    // first wrong argument. A call with a table as the kind and one argument too many is reported
    // for the table at position 2.
    tolua_Error error;
    // The battle itself is argument 1, as a call with a colon passes it, so kind and count are 2
    // and 3 and nothing may stand at 4. The 0 passed to each check means that the argument has no
    // default and may not be left out. Lua counts a numeric string such as "2" as a number, so
    // that passes too.
    if (tolua_isusertype(L, 1, BattleScriptType<QuestBattleModel>::name, 0, &error) == 0
        || tolua_isnumber(L, 2, 0, &error) == 0 || tolua_isnumber(L, 3, 0, &error) == 0
        || tolua_isnoobj(L, 4, &error) == 0) {
        return B::argumentError(L, &error);
    }
    auto* battle = static_cast<QuestBattleModel*>(tolua_tousertype(L, 1, nullptr));
    // The type check above lets nil through as a usertype, and nil reads as a null pointer here.
    // Without this test a script calling the entry on nil would reach addDropItemCnt on a null
    // battle.
    if (battle == nullptr) {
        return B::selfError(L);
    }
    // The kind stays a plain int until its range is tested; it becomes the enum only in the call
    // below.
    const int kind = B::Arg<int>::get(L, 2);
    const int count = B::Arg<int>::get(L, 3);
    // The test takes bronze as the lowest kind and gold as the highest. A kind added outside these
    // two would be dropped here until the bounds are changed with it.
    if (kind >= QuestBattleModel::DROP_ITEM_BRONZE && kind <= QuestBattleModel::DROP_ITEM_GOLD) {
        battle->addDropItemCnt(static_cast<QuestBattleModel::DROP_ITEM_TYPE>(kind), count);
    }
    // The return value is the number of Lua results. The script gets none, whether the kind was
    // counted or ignored, so it cannot tell the two apart.
    return 0;
}

} // namespace

int tolua_QuestBattleModel_glue_open(lua_State* L)
{
    using M = QuestBattleModel;
    // Only the last name is the class declared here. QuestWaveModel is opened further down and
    // QuestMassNormalModel in a file of its own; they are named because this module's entries deal
    // in them.
    B::beginModule(L, {BattleScriptType<ChainResultLogSummary>::name, BattleScriptType<QuestWaveModel>::name,
                       BattleScriptType<QuestMassNormalModel>::name, BattleScriptType<M>::name});
    // The quoted name is the one given for scripts, while BattleScriptType gives the name that
    // tolua compares. addDropItemCnt checks its first argument against the same BattleScriptType
    // name, so the two cannot drift apart.
    B::beginClass(L, "QuestBattleModel", BattleScriptType<M>::name, nullptr);
    // Scripts can pass these three to addDropItemCnt by name. They come straight from the enum, so
    // a renumbering reaches the scripts without an edit here.
    B::constant(L, "DROP_ITEM_GOLD", M::DROP_ITEM_GOLD);
    B::constant(L, "DROP_ITEM_SILVER", M::DROP_ITEM_SILVER);
    B::constant(L, "DROP_ITEM_BRONZE", M::DROP_ITEM_BRONZE);
    // entries receives just the state and the list, so it needs the class that beginClass left
    // open. The quoted names are what the downloaded scripts call: changing one still compiles
    // here and fails only when a script uses it.
    B::entries(L, {
        {"getQuestMassModel", B::member<&M::getQuestMassModel>},
        {"getMapId", B::member<&M::getMapId>},
        {"getMissionId", B::member<&M::getMissionId>},
        {"getQuestId", B::member<&M::getQuestId>},
        {"getFriendUserId", B::member<&M::getFriendUserId>},
        {"getDeckId", B::member<&M::getDeckId>},
        {"getDropItemGoldCnt", B::member<&M::getDropItemGoldCnt>},
        {"getDropItemSilverCnt", B::member<&M::getDropItemSilverCnt>},
        {"getDropItemBronzeCnt", B::member<&M::getDropItemBronzeCnt>},
        {"getDropGold", B::member<&M::getDropGold>},
        {"getCurrentQuestWaveNo", B::member<&M::getCurrentQuestWaveNo>},
        {"getCurrentQuestWaveModel", B::member<&M::getCurrentQuestWaveModel>},
        {"addDropItemCnt", addDropItemCnt},
        {"addDropGold", B::member<&M::addDropGold>},
        {"getWaveResult", B::member<&M::getWaveResult>},
        {"getChainResultLogSummary", B::member<&M::getChainResultLogSummary>},
    });
    B::endClass(L);
    return B::endModule(L);
}

int luaopen_QuestBattleModel_glue(lua_State* L) { return tolua_QuestBattleModel_glue_open(L); }

int tolua_QuestWaveModel_glue_open(lua_State* L)
{
    using W = QuestWaveModel;
    // One card list type serves both sides, so the self and the enemy getter need a single extra
    // name.
    B::beginModule(L, {BattleScriptType<QuestCardModel>::name, BattleScriptType<W>::name});
    B::beginClass(L, "QuestWaveModel", BattleScriptType<W>::name, nullptr);
    B::constant(L, "WAVE_INIT", W::WAVE_INIT);
    B::entries(L, {
        {"getSelfTurnCnt", B::member<&W::getSelfTurnCnt>},
        {"getEnemyTurnCnt", B::member<&W::getEnemyTurnCnt>},
        {"getTotalTurnCnt", B::member<&W::getTotalTurnCnt>},
        {"getQuestCardSelfModel", B::member<&W::getQuestCardSelfModel>},
        {"getQuestCardEnemyModel", B::member<&W::getQuestCardEnemyModel>},
        {"getWaveNo", B::member<&W::getWaveNo>},
        {"getEnemyId", B::member<&W::getEnemyId>},
        {"isEvenSelfTurn", B::member<&W::isEvenSelfTurn>},
        {"isOddSelfTurn", B::member<&W::isOddSelfTurn>},
        {"isEvenEnemyTurn", B::member<&W::isEvenEnemyTurn>},
        {"isOddEnemyTurn", B::member<&W::isOddEnemyTurn>},
        {"isEvenTurn", B::member<&W::isEvenTurn>},
        {"isOddTurn", B::member<&W::isOddTurn>},
    });
    B::endClass(L);
    return B::endModule(L);
}

int luaopen_QuestWaveModel_glue(lua_State* L) { return tolua_QuestWaveModel_glue_open(L); }

int tolua_QuestCardModel_glue_open(lua_State* L)
{
    using C = QuestCardModel;
    // The list type has a name of its own, apart from the card's. Its elements are pointers, so a
    // script that takes a card out of a list holds the battle's card and not a copy.
    B::beginModule(L, {BattleScriptType<QuestCardSprite>::name,
                       BattleScriptType<std::vector<QuestCardSprite*>>::name, BattleScriptType<C>::name});
    B::beginClass(L, "QuestCardModel", BattleScriptType<C>::name, nullptr);
    B::entries(L, {
        {"getQuestCardSpriteCnt", B::member<&C::getQuestCardSpriteCnt>},
        {"getQuestCardSpriteWithSpriteId", B::member<&C::getQuestCardSpriteWithSpriteId>},
        {"getQuestCardSpriteWithCurrentMassNo", B::member<&C::getQuestCardSpriteWithCurrentMassNo>},
        {"getQuestCardSpriteList", B::member<&C::getQuestCardSpriteList>},
        {"isOperateAll", B::member<&C::isOperateAll>},
        {"isDeadAll", B::member<&C::isDeadAll>},
        {"isActivateMoreThanOne", B::member<&C::isActivateMoreThanOne>},
        {"genRandomSpriteIdWithAliveSprite", B::member<&C::genRandomSpriteIdWithAliveSprite>},
        {"getGenRandomSpriteId", B::member<&C::getGenRandomSpriteId>},
        {"getAliveQuestCardSpriteList", B::member<&C::getAliveQuestCardSpriteList>},
        {"getAliveQuestCardSpriteListCnt", B::member<&C::getAliveQuestCardSpriteListCnt>},
        {"getTemptationQuestCardSpriteList", B::member<&C::getTemptationQuestCardSpriteList>},
        {"getTemptationQuestCardSpriteListCnt", B::member<&C::getTemptationQuestCardSpriteListCnt>},
    });
    B::endClass(L);
    return B::endModule(L);
}

int luaopen_QuestCardModel_glue(lua_State* L) { return tolua_QuestCardModel_glue_open(L); }
