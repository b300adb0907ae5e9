// A card on the grid, of either side, as the rules see it: its parameters,
// skills, statuses and square, and the changes the rules make (damage,
// recovery, death, revival, speed, squares, moves). The battle's cards are
// never the scripts' to free; a card a script makes has no grid or display,
// and its grid and display entries do nothing (the card checks).
#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/BattleScriptGlue.h"

using B = velkaris::BattleScriptBinding;
using velkaris::BattleScriptType;
using velkaris::QuestCardAbnormalStatusSummary;
using velkaris::QuestCardNormalStatusSummary;
using velkaris::QuestCardSkillDto;
using velkaris::QuestCardSprite;
using velkaris::QuestCardVarEffectStatusSummary;

namespace {

using C = QuestCardSprite;

// The cast picks the overload that takes two floats; with several overloads, &C::moveSprite alone
// does not say which one is meant and cannot be a template argument. This is the only form of
// moveSprite that scripts can call.
constexpr auto kMoveSprite = static_cast<void (C::*)(float, float)>(&C::moveSprite);

// The scripts get a number, 1 or 0, not a boolean.
int tryRevival(lua_State* L)
{
    // Written by hand because B::member would hand over the method's own result, and here that
    // result has to be converted first.
    tolua_Error error;
    // The card is the sole argument, so position 2 must be empty. An explicit nil there still
    // counts as an argument and is refused, since tolua_isnoobj asks whether the position exists
    // at all.
    if (tolua_isusertype(L, 1, BattleScriptType<C>::name, 0, &error) == 0 || tolua_isnoobj(L, 2, &error) == 0) {
        return B::argumentError(L, &error);
    }
    C* card = static_cast<C*>(tolua_tousertype(L, 1, nullptr));
    // Reached when a script calls the entry on nil, which tolua_isusertype accepts. The report is
    // separate from argumentError because error was not filled in: no check has failed.
    if (card == nullptr) {
        return B::selfError(L);
    }
    // Scripts have to compare the result with 1. In Lua 0 counts as true, so "if card:tryRevival()
    // then" would take the branch even after a failed revival. Pushing a boolean instead would
    // break such comparisons the other way, because true == 1 is false in Lua.
    tolua_pushnumber(L, card->tryRevival() ? 1 : 0);
    return 1;
}

} // namespace

// The steps nest: module, then class, then its entries, closed in reverse order. Entries
// registered before beginClass or after endClass would not land in the card's class.
int tolua_QuestCardSprite_glue_open(lua_State* L)
{
    // Besides the card, the list names the three status summaries, the skill record and the two
    // list types, integers and strings, that the entries below deal in. The card and its summaries
    // are opened by separate modules, so this one names them for itself.
    B::beginModule(L, {BattleScriptType<QuestCardNormalStatusSummary>::name,
                       BattleScriptType<QuestCardVarEffectStatusSummary>::name, BattleScriptType<std::vector<int>>::name,
                       BattleScriptType<C>::name, BattleScriptType<QuestCardSkillDto>::name,
                       BattleScriptType<QuestCardAbnormalStatusSummary>::name,
                       BattleScriptType<std::vector<std::string>>::name});
    // The collector belongs to the class, but ownership is decided for each object: a card made by
    // a script is the state's to delete, while a card that the battle hands over stays the
    // battle's. An entry that passed a battle card with ownership would have it deleted while the
    // battle still uses it.
    B::beginClass(L, "QuestCardSprite", BattleScriptType<C>::name, B::collect<C>);
    // Cards made this way come from the script and not from the battle, which is why the class
    // needs the collector above.
    B::constructionEntries<C>(L);
    // Two rows differ from the rest. tryRevival names the function above, which turns the result
    // into a number, and moveSprite goes through kMoveSprite to fix the overload. If another
    // method bound here gains an overload, its row stops compiling until it gets a cast constant
    // of the same kind.
    B::entries(L, {
        {"getUpEffectedIconPath", B::member<&C::getUpEffectedIconPath>},
        {"getDownEffectedIconPath", B::member<&C::getDownEffectedIconPath>},
        {"getBeforeMoveMassNo", B::member<&C::getBeforeMoveMassNo>},
        {"getUserId", B::member<&C::getUserId>},
        {"getUserName", B::member<&C::getUserName>},
        {"getFriendType", B::member<&C::getFriendType>},
        {"getDropItemType", B::member<&C::getDropItemType>},
        {"getDropGold", B::member<&C::getDropGold>},
        {"getDamageCut", B::member<&C::getDamageCut>},
        {"getSpriteId", B::member<&C::getSpriteId>},
        {"getCardId", B::member<&C::getCardId>},
        {"getCardName", B::member<&C::getCardName>},
        {"getCardMoveType", B::member<&C::getCardMoveType>},
        {"getVarCardSpeed", B::member<&C::getVarCardSpeed>},
        {"getCardMoveRange", B::member<&C::getCardMoveRange>},
        {"getCardSpeed", B::member<&C::getCardSpeed>},
        {"getCardLevel", B::member<&C::getCardLevel>},
        {"getCardRank", B::member<&C::getCardRank>},
        {"getCardLovePt", B::member<&C::getCardLovePt>},
        {"getCardAttribute", B::member<&C::getCardAttribute>},
        {"getImgPath", B::member<&C::getImgPath>},
        {"getImgFile", B::member<&C::getImgFile>},
        {"getHpValue", B::member<&C::getHpValue>},
        {"getAttackValue", B::member<&C::getAttackValue>},
        {"getDefenceValue", B::member<&C::getDefenceValue>},
        {"getAttackRangeType", B::member<&C::getAttackRangeType>},
        {"getSpecialCompleteMagn", B::member<&C::getSpecialCompleteMagn>},
        {"getChainImagePath", B::member<&C::getChainImagePath>},
        {"getChainImageFile", B::member<&C::getChainImageFile>},
        {"getQuestCardSkillDtoListCnt", B::member<&C::getQuestCardSkillDtoListCnt>},
        {"getQuestCardSkillDto", B::member<&C::getQuestCardSkillDto>},
        {"getQuestCardTurnSkillDtoListCnt", B::member<&C::getQuestCardTurnSkillDtoListCnt>},
        {"getQuestCardTurnSkillDto", B::member<&C::getQuestCardTurnSkillDto>},
        {"getQuestCardBeforeSkillDtoListCnt", B::member<&C::getQuestCardBeforeSkillDtoListCnt>},
        {"getQuestCardBeforeSkillDto", B::member<&C::getQuestCardBeforeSkillDto>},
        {"getQuestCardVarEffectStatusSummary", B::member<&C::getQuestCardVarEffectStatusSummary>},
        {"getQuestCardNormalStatusSummary", B::member<&C::getQuestCardNormalStatusSummary>},
        {"getQuestCardAbnormalStatusSummary", B::member<&C::getQuestCardAbnormalStatusSummary>},
        {"getIntSideType", B::member<&C::getIntSideType>},
        {"setCurrentMassNo", B::member<&C::setCurrentMassNo>},
        {"getCurrentMassNo", B::member<&C::getCurrentMassNo>},
        {"deleteCurrentMassNo", B::member<&C::deleteCurrentMassNo>},
        {"getRandamMassNoWithCurrentMassNo", B::member<&C::getRandamMassNoWithCurrentMassNo>},
        {"getRandamMassNoWithBaseMassNo", B::member<&C::getRandamMassNoWithBaseMassNo>},
        {"getRandamMassNoWithBaseMassNo2", B::member<&C::getRandamMassNoWithBaseMassNo2>},
        {"getLeftSpriteId", B::member<&C::getLeftSpriteId>},
        {"getTopSpriteId", B::member<&C::getTopSpriteId>},
        {"getRightSpriteId", B::member<&C::getRightSpriteId>},
        {"getDownSpriteId", B::member<&C::getDownSpriteId>},
        {"getCanMoveMassNoList", B::member<&C::getCanMoveMassNoList>},
        {"initStatus", B::member<&C::initStatus>},
        {"getCurHpValue", B::member<&C::getCurHpValue>},
        {"isHaveSkillClass", B::member<&C::isHaveSkillClass>},
        {"getCurCardSpeed", B::member<&C::getCurCardSpeed>},
        {"setBuffCardSpeed", B::member<&C::setBuffCardSpeed>},
        {"setDeBuffCardSpeed", B::member<&C::setDeBuffCardSpeed>},
        {"clearVarCardSpeed", B::member<&C::clearVarCardSpeed>},
        {"attacked", B::member<&C::attacked>},
        {"attackedForTutorial", B::member<&C::attackedForTutorial>},
        {"recovered", B::member<&C::recovered>},
        {"instantDeath", B::member<&C::instantDeath>},
        {"doActive", B::member<&C::doActive>},
        {"doInActive", B::member<&C::doInActive>},
        {"addRestRevivalCnt", B::member<&C::addRestRevivalCnt>},
        {"tryRevival", tryRevival},
        {"moveSprite", B::member<kMoveSprite>},
        {"stopSprite", B::member<&C::stopSprite>},
        {"isMoving", B::member<&C::isMoving>},
        {"isActive", B::member<&C::isActive>},
        {"isDead", B::member<&C::isDead>},
        {"getQuestCardSkillDtoWithSkillClass", B::member<&C::getQuestCardSkillDtoWithSkillClass>},
    });
    B::endClass(L);
    return B::endModule(L);
}

// The second name for the same opener, in the form that Lua's package loader expects. It adds no
// step of its own, so a change to the registration belongs in the function above.
int luaopen_QuestCardSprite_glue(lua_State* L) { return tolua_QuestCardSprite_glue_open(L); }
