/*
 * Builds the text of one battle record as a JSON object and hands it to a background writer, and
 * also looks up, reads and removes the resulting files. Both saveS2Log forms end in the one that
 * takes a Record. hasS2Log, syncS2Log and clearS2Log work on the folder of getS2logDirPath, so a
 * record saved to a path outside it is not covered by them. The held carrier name is shared by all
 * records and has no lock.
 */
#include "store/S2logModel.h"

#include "common/native/CommonNativeInfoManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"

#include <picojson.h>

#include <utility>

namespace velkaris {

namespace {

// The closing slash is part of the name: file names are appended to it directly.
const char* const kFolderName = "s2log/";

// The carrier name held for a battle (holdCarrierName).
struct HeldCarrier {
    // Tells a held empty name from no name held. Testing name for emptiness instead would ask the
    // device again for each record when it reports no carrier.
    bool held = false;
    std::string name;
};

HeldCarrier& heldCarrier()
{
    // One object for the whole process, created on first use. It is handed out by reference, so
    // that holding and releasing change what saveS2Log reads.
    static HeldCarrier carrier;
    return carrier;
}
const char* const kExtension = ".log";

// One member of the record's text, as the engine's dictionary file writes
// it: a JSON object of texts, one member a line.
void appendText(std::string* json, const char* key, const std::string& value)
{
    // The text starts as "{", so a size of 1 means no member yet and no comma. After {"type": "3"
    // the size is larger and the next member brings its own comma. The key goes in as it stands,
    // so it must need no escaping.
    json->append(json->size() > 1 ? ",\n  \"" : "\n  \"").append(key).append("\": ");
    // serialize adds the surrounding quotes and escapes quotes, backslashes and line breaks, so a
    // message with such characters cannot break the object.
    json->append(picojson::value(value).serialize());
}

void appendNumber(std::string* json, const char* key, int value)
{
    // Numbers are written as texts, 12 as "12", because a record is read back as a dictionary of
    // texts. Digits and a minus sign need no escaping, so the quotes are put in by hand.
    json->append(json->size() > 1 ? ",\n  \"" : "\n  \"").append(key).append("\": \"");
    json->append(std::to_string(value)).append("\"");
}

} // namespace

std::string S2logModel::getS2logDirPath()
{
    std::string root = corvane::SingletonCommonCache::getInstance()->getWritablePath();
    if (root.empty()) {
        root = eng::FileUtils::getInstance()->getWritablePath();
    }
    // No separator is added, so the root has to end with a slash: "/data/" gives "/data/s2log/".
    return root + kFolderName;
}

std::string S2logModel::getS2logFullPath(std::string time, int firstId, int secondId, int thirdId)
{
    // With time "T" and the ids 12, 3 and 4 the name is "s2log_T_12_3_4.log". The time goes in
    // unchanged, so it must hold only characters allowed in a file name.
    return getS2logDirPath() + "s2log_" + time + "_" + std::to_string(firstId) + "_" + std::to_string(secondId) + "_" +
           std::to_string(thirdId) + kExtension;
}

void S2logModel::saveS2Log(std::string path, std::string localTime, int type, int logLevel, std::string message1,
                           std::string message2, int questId, int waveNo, int srcSpriteId, int srcSideType,
                           int /*srcTargetGroupId*/, int srcMassNo, std::string srcSkillClass, int srcCardId,
                           int srcCardLevel, int srcCardMoveType, int srcCardAttribute, int srcAttackValue,
                           int /*srcAttackRangeType*/, int srcAttackType, int srcSkillLevel, int srcChainCnt,
                           int targetSpriteId, int /*targetTargetGroupId*/, int targetType, int massNo, int cardId,
                           int cardLevel, int cardAttribute, int maxHpValue, int damageFlag, int recoveryFlag,
                           int instantDeathFlag, int beforeHpValue, int afterHpValue, int /*attackCount*/,
                           int damageValue, int recoveryValue, int massNoAfterBodyBlow, int /*dropItemStatus*/)
{
    // Most parameters are int, so the compiler accepts two swapped arguments without a word. When
    // the list changes, keep declaration, definition and these assignments in step. The parameters
    // without a name have no field in Record.
    Record record;
    record.localTime = std::move(localTime);
    record.type = type;
    record.logLevel = logLevel;
    record.message1 = std::move(message1);
    record.message2 = std::move(message2);
    record.questId = questId;
    record.waveNo = waveNo;
    record.srcSpriteId = srcSpriteId;
    record.srcSideType = srcSideType;
    record.srcMassNo = srcMassNo;
    record.srcSkillClass = std::move(srcSkillClass);
    record.srcCardId = srcCardId;
    record.srcCardLevel = srcCardLevel;
    record.srcCardMoveType = srcCardMoveType;
    record.srcCardAttribute = srcCardAttribute;
    record.srcAttackValue = srcAttackValue;
    record.srcAttackType = srcAttackType;
    record.srcSkillLevel = srcSkillLevel;
    record.srcChainCnt = srcChainCnt;
    record.targetSpriteId = targetSpriteId;
    record.targetType = targetType;
    record.massNo = massNo;
    record.cardId = cardId;
    record.cardLevel = cardLevel;
    record.cardAttribute = cardAttribute;
    record.maxHpValue = maxHpValue;
    record.damageFlag = damageFlag;
    record.recoveryFlag = recoveryFlag;
    record.instantDeathFlag = instantDeathFlag;
    record.beforeHpValue = beforeHpValue;
    record.afterHpValue = afterHpValue;
    record.damageValue = damageValue;
    record.recoveryValue = recoveryValue;
    record.massNoAfterBodyBlow = massNoAfterBodyBlow;
    // Two arguments select the Record overload, so this does not call itself.
    saveS2Log(path, record);
}

void S2logModel::holdCarrierName()
{
    // Asks the device even when a name is held already, so a second call refreshes the name.
    heldCarrier().name = corvane::CommonNativeInfoManager::getInstance()->getCarrierName();
    heldCarrier().held = true;
}

void S2logModel::releaseCarrierName()
{
    // Changes nothing when no name is held.
    heldCarrier().held = false;
    heldCarrier().name.clear();
}

void S2logModel::saveS2Log(const std::string& path, const Record& values)
{
    // Must be exactly one character: appendText and appendNumber take a longer text to hold a
    // member already and would put a comma first.
    std::string record = "{";
    appendText(&record, "local_time", values.localTime);
    appendNumber(&record, "type", values.type);
    appendNumber(&record, "log_level", values.logLevel);
    appendText(&record, "message1", values.message1);
    appendText(&record, "message2", values.message2);
    // Only the chosen side of the condition below is evaluated, so no call reaches the Java side
    // while a name is held, even an empty one.
    const HeldCarrier& carrier = heldCarrier();
    appendText(&record, "local_carrier_name",
               carrier.held ? carrier.name : corvane::CommonNativeInfoManager::getInstance()->getCarrierName());
    appendNumber(&record, "quest_id", values.questId);
    appendNumber(&record, "wave_no", values.waveNo);
    appendNumber(&record, "src_sprite_id", values.srcSpriteId);
    appendNumber(&record, "src_side_type", values.srcSideType);
    appendNumber(&record, "src_mass_no", values.srcMassNo);
    appendText(&record, "src_skill_class", values.srcSkillClass);
    appendNumber(&record, "src_card_id", values.srcCardId);
    appendNumber(&record, "src_card_level", values.srcCardLevel);
    appendNumber(&record, "src_card_move_type", values.srcCardMoveType);
    appendNumber(&record, "src_card_attribute", values.srcCardAttribute);
    appendNumber(&record, "src_attack_value", values.srcAttackValue);
    appendNumber(&record, "src_attack_type", values.srcAttackType);
    appendNumber(&record, "src_skill_level", values.srcSkillLevel);
    appendNumber(&record, "src_chain_cnt", values.srcChainCnt);
    appendNumber(&record, "target_sprite_id", values.targetSpriteId);
    appendNumber(&record, "target_type", values.targetType);
    appendNumber(&record, "mass_no", values.massNo);
    appendNumber(&record, "card_id", values.cardId);
    appendNumber(&record, "card_level", values.cardLevel);
    appendNumber(&record, "card_attribute", values.cardAttribute);
    appendNumber(&record, "max_hp_value", values.maxHpValue);
    appendNumber(&record, "damage_flag", values.damageFlag);
    appendNumber(&record, "recovery_flag", values.recoveryFlag);
    appendNumber(&record, "instant_death_flag", values.instantDeathFlag);
    appendNumber(&record, "before_hp_value", values.beforeHpValue);
    appendNumber(&record, "after_hp_value", values.afterHpValue);
    appendNumber(&record, "damage_value", values.damageValue);
    appendNumber(&record, "recovery_value", values.recoveryValue);
    appendNumber(&record, "mass_no_after_body_blow", values.massNoAfterBodyBlow);

    // Commas are written in front of members, so the last one leaves none behind and the object
    // can simply be closed.
    record.append("\n}\n");

    // Handed to the file stand-in's writer: the frame waits on no disk. The
    // system has the file once the writer's done is here; syncS2Log puts the
    // turn's records on the disk.
    eng::FileUtils::getInstance()->createFileLater(std::move(record), path, [path](const std::string& written) {
        // The callback runs in a later frame, when the caller's string may be gone, so it holds
        // its own copy of path. An empty name means failure. On success the name can differ from
        // path: "s2log_T_12_3_4-1.log" when "s2log_T_12_3_4.log" was taken.
        if (!written.empty()) {
            eng::log("S2logModel::saveS2Log success:%s", written.c_str());
        } else {
            eng::log("S2logModel::saveS2Log failed:%s", path.c_str());
        }
    });
}

// Names the folder and not a file, so one call covers all records of a turn. It only queues the
// work: the return does not mean that the records are on the disk.
void S2logModel::syncS2Log() { eng::FileUtils::getInstance()->syncLater(getS2logDirPath()); }

eng::Dictionary* S2logModel::loadS2Log(const std::string& path)
{
    // A missing file ends here as null, without an attempt to parse it.
    if (!eng::FileUtils::getInstance()->isFileExist(path)) {
        return nullptr;
    }
    return eng::Dictionary::createWithContentsOfFile(path);
}

// Neither name nor extension is checked here, so a file that is no readable record counts too. A
// true result does not promise that loadS2Log succeeds.
bool S2logModel::hasS2Log() { return !eng::FileUtils::getInstance()->listFiles(getS2logDirPath()).empty(); }

void S2logModel::clearS2Log()
{
    // Does not ask whether a record was sent, so call it only when none of them is needed any
    // more.
    eng::FileUtils::getInstance()->removeDirectory(getS2logDirPath());
}

} // namespace velkaris
