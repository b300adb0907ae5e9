/*
 * Collects the actions of a battle and writes them out as battle records. addActionCharacterLog
 * builds an entry, adds it to m_logs and, unless told to skip, has saveS2Log store one record per
 * target straight away. updateRemoveFlag is a separate pass over the whole list that marks where
 * each sprite first appears with no HP left. The target lists are reached through borrowed
 * pointers, so the flags it sets are visible to whoever else holds those lists.
 */
#include "battle/log/ActionCharacterLogSummary.h"

#include "battle/log/TargetCharacterLogSummary.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"
#include "store/S2logModel.h"

#include <set>

namespace velkaris {

namespace {

// Battle record type and level of an action.
const int kS2logTypeAction = 1;
const int kS2logLevelAction = 1;

} // namespace

ActionCharacterLogSummary::~ActionCharacterLogSummary() { eng::log("ActionCharacterLogSummary destructor"); }

// Arguments are matched by position, and many neighbours share a type: swapping imgPath with
// imgFile, or two of the skillPlist values, still compiles. When adding a parameter, keep the
// callers, this list and the setter calls below in step.
void ActionCharacterLogSummary::addActionCharacterLog(
    int s2LogSkipFlag, int spriteId, int sideType, int targetGroupId, int massNo, std::string imgPath,
    std::string imgFile, int attackSortCnt, std::string skillName, int questId, int waveNo, std::string skillClass,
    int cardId, int cardLevel, int cardMoveType, int cardAttribute, int attackValue, int attackRangeType,
    std::string sePath, int skillPlayPositionType, int skillPlistType1, int skillPlistType2, int skillPlistType3,
    std::string sePath1, std::string sePath2, std::string sePath3, std::string skillPlistDir1,
    std::string skillPlistFile1, std::string skillPlistDir2, std::string skillPlistFile2, std::string skillPlistDir3,
    std::string skillPlistFile3, std::string skillSsbsFileName1, std::string skillSsbsAnimeName1,
    std::string skillSsbsFileName2, std::string skillSsbsAnimeName2, std::string skillSsbsFileName3,
    std::string skillSsbsAnimeName3, int attackType, int skillLevel, std::vector<int> attackRangeList,
    std::string skillPlistDir, std::string skillPlistFile, float skillScaleX, float skillScaleY,
    std::string skillNameTop, std::string skillNameMiddle, std::string skillNameLast, int chainCnt,
    TargetCharacterLogSummary* targetCharacterLogSummary, ChainImageLogSummary* chainImageLogSummary)
{
    auto* log = new ActionCharacterLog();
    log->setSpriteId(spriteId);
    log->setSideType(sideType);
    log->setTargetGroupId(targetGroupId);
    log->setMassNo(massNo);
    log->setImgPath(imgPath);
    log->setImgFile(imgFile);
    log->setAttackSortCnt(attackSortCnt);
    log->setSkillName(skillName);
    log->setQuestId(questId);
    log->setWaveNo(waveNo);
    log->setSkillClass(skillClass);
    log->setCardId(cardId);
    log->setCardLevel(cardLevel);
    log->setCardMoveType(cardMoveType);
    log->setCardAttribute(cardAttribute);
    log->setAttackValue(attackValue);
    log->setAttackRangeType(attackRangeType);
    log->setSePath(sePath);
    log->setSkillPlayPositionType(skillPlayPositionType);
    log->setSkillPlistType1(skillPlistType1);
    log->setSkillPlistType2(skillPlistType2);
    log->setSkillPlistType3(skillPlistType3);
    log->setSePath1(sePath1);
    log->setSePath2(sePath2);
    log->setSePath3(sePath3);
    log->setSkillPlistDir1(skillPlistDir1);
    log->setSkillPlistFile1(skillPlistFile1);
    log->setSkillPlistDir2(skillPlistDir2);
    log->setSkillPlistFile2(skillPlistFile2);
    log->setSkillPlistDir3(skillPlistDir3);
    log->setSkillPlistFile3(skillPlistFile3);
    log->setSkillSsbsFileName1(skillSsbsFileName1);
    log->setSkillSsbsAnimeName1(skillSsbsAnimeName1);
    log->setSkillSsbsFileName2(skillSsbsFileName2);
    log->setSkillSsbsAnimeName2(skillSsbsAnimeName2);
    log->setSkillSsbsFileName3(skillSsbsFileName3);
    log->setSkillSsbsAnimeName3(skillSsbsAnimeName3);
    // There is no parameter for this count, so each action gets 1.
    log->setSkillSsbsPlayCnt3(1);
    log->setAttackType(attackType);
    log->setSkillLevel(skillLevel);
    log->setAttackRangeList(attackRangeList);
    log->setSkillPlistDir(skillPlistDir);
    log->setSkillPlistFile(skillPlistFile);
    log->setSkillScaleX(skillScaleX);
    log->setSkillScaleY(skillScaleY);
    log->setSkillNameTop(skillNameTop);
    log->setSkillNameMiddle(skillNameMiddle);
    log->setSkillNameLast(skillNameLast);
    log->setChainCnt(chainCnt);
    // Both summaries are stored as pointers, not copied. The target list must stay alive while
    // updateRemoveFlag may still run; null is accepted there and in saveS2Log.
    log->setTargetCharacterLogSummary(targetCharacterLogSummary);
    log->setChainImageLogSummary(chainImageLogSummary);
    m_logs.add(log);
    // Exactly 0 saves. Any other value, a negative one included, still leaves the action in
    // m_logs, where updateRemoveFlag sees it, but stores no record.
    if (s2LogSkipFlag == 0) {
        saveS2Log(log, targetCharacterLogSummary);
    }
}

void ActionCharacterLogSummary::updateRemoveFlag()
{
    // One set for the whole pass, not one per action, so a sprite that falls in one action is not
    // flagged again in a later one. It starts empty on each call, so a repeated call walks from
    // the first action again.
    std::set<int> fallen;
    for (ActionCharacterLog* action : m_logs.list()) {
        // A script may hand over no target list: nothing to flag.
        TargetCharacterLogSummary* targets = action->getTargetCharacterLogSummary();
        if (targets == nullptr) {
            continue;
        }
        for (int i = 0; i < targets->getTargetCharacterLogListCount(); ++i) {
            TargetCharacterLog* target = targets->getTargetCharacterLog(i);
            // The order of the two tests matters: insert runs only for a target without HP, so a
            // living one never enters the set. Take sprite 7 listed with 30, 0 and 0 HP: the first
            // entry is passed over, the second is inserted and flagged, and at the third insert
            // reports a duplicate, so no flag is set.
            if (target->getCurHpValue() <= 0 && fallen.insert(target->getSpriteId()).second) {
                target->setRemoveFlag(1);
            }
        }
    }
}

// Writes one record for each target, repeating the action's own values in each, so an action on
// three targets gives three records and one with an empty list gives none.
void ActionCharacterLogSummary::saveS2Log(ActionCharacterLog* log, TargetCharacterLogSummary* targets)
{
    if (log == nullptr || targets == nullptr) {
        return;
    }
    // Taken once before the loop, so the records of one action share a day even if midnight passes
    // meanwhile. The format holds year, month and day but no time of day, and the same text goes
    // into the path.
    const std::string time = corvane::StringUtils::getUnixTime("%Y%m%d");
    for (int i = 0; i < targets->getTargetCharacterLogListCount(); ++i) {
        TargetCharacterLog* t = targets->getTargetCharacterLog(i);
        S2logModel::Record record;
        record.localTime = time;
        record.type = kS2logTypeAction;
        record.logLevel = kS2logLevelAction;
        record.questId = log->getQuestId();
        record.waveNo = log->getWaveNo();
        // The src fields describe the acting card, and the fields from targetSpriteId on describe
        // the target. Mind the near twins: srcMassNo is the actor's square and massNo the
        // target's.
        record.srcSpriteId = log->getSpriteId();
        record.srcSideType = log->getSideType();
        record.srcMassNo = log->getMassNo();
        record.srcSkillClass = log->getSkillClass();
        record.srcCardId = log->getCardId();
        record.srcCardLevel = log->getCardLevel();
        record.srcCardMoveType = log->getCardMoveType();
        record.srcCardAttribute = log->getCardAttribute();
        record.srcAttackValue = log->getAttackValue();
        record.srcAttackType = log->getAttackType();
        record.srcSkillLevel = log->getSkillLevel();
        record.srcChainCnt = log->getChainCnt();
        record.targetSpriteId = t->getSpriteId();
        record.targetType = t->getTargetType();
        record.massNo = t->getMassNo();
        record.cardId = t->getCardId();
        record.cardLevel = t->getCardLevel();
        record.cardAttribute = t->getCardAttribute();
        record.maxHpValue = t->getMaxHpValue();
        record.damageFlag = t->getDamageFlag();
        record.recoveryFlag = t->getRecoveryFlag();
        record.instantDeathFlag = t->getInstantDeathFlag();
        // These two are the target's own before and after values; the current HP that
        // updateRemoveFlag tests is a different field and is not stored here.
        record.beforeHpValue = t->getBeforeHpValue();
        record.afterHpValue = t->getAfterHpValue();
        record.damageValue = t->getDamageValue();
        record.recoveryValue = t->getRecoveryValue();
        record.massNoAfterBodyBlow = t->getMassNoAfterBodyBlow();
        // The index goes into the path along with both sprite ids, because one action may list the
        // same sprite more than once: sprite 3 hitting sprite 7 twice asks for paths with index 0
        // and index 1.
        S2logModel::saveS2Log(S2logModel::getS2logFullPath(time, log->getSpriteId(), t->getSpriteId(), i), record);
    }
}

} // namespace velkaris
