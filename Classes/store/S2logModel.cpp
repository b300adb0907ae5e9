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

const char* const kFolderName = "s2log/";
const char* const kExtension = ".log";

// One member of the record's text, as the engine's dictionary file writes
// it: a JSON object of texts, one member a line.
void appendText(std::string* json, const char* key, const std::string& value)
{
    json->append(json->size() > 1 ? ",\n  \"" : "\n  \"").append(key).append("\": ");
    json->append(picojson::value(value).serialize());
}

void appendNumber(std::string* json, const char* key, int value)
{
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
    return root + kFolderName;
}

std::string S2logModel::getS2logFullPath(std::string time, int firstId, int secondId, int thirdId)
{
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
    std::string record = "{";
    appendText(&record, "local_time", localTime);
    appendNumber(&record, "type", type);
    appendNumber(&record, "log_level", logLevel);
    appendText(&record, "message1", message1);
    appendText(&record, "message2", message2);
    appendText(&record, "local_carrier_name", corvane::CommonNativeInfoManager::getInstance()->getCarrierName());
    appendNumber(&record, "quest_id", questId);
    appendNumber(&record, "wave_no", waveNo);
    appendNumber(&record, "src_sprite_id", srcSpriteId);
    appendNumber(&record, "src_side_type", srcSideType);
    appendNumber(&record, "src_mass_no", srcMassNo);
    appendText(&record, "src_skill_class", srcSkillClass);
    appendNumber(&record, "src_card_id", srcCardId);
    appendNumber(&record, "src_card_level", srcCardLevel);
    appendNumber(&record, "src_card_move_type", srcCardMoveType);
    appendNumber(&record, "src_card_attribute", srcCardAttribute);
    appendNumber(&record, "src_attack_value", srcAttackValue);
    appendNumber(&record, "src_attack_type", srcAttackType);
    appendNumber(&record, "src_skill_level", srcSkillLevel);
    appendNumber(&record, "src_chain_cnt", srcChainCnt);
    appendNumber(&record, "target_sprite_id", targetSpriteId);
    appendNumber(&record, "target_type", targetType);
    appendNumber(&record, "mass_no", massNo);
    appendNumber(&record, "card_id", cardId);
    appendNumber(&record, "card_level", cardLevel);
    appendNumber(&record, "card_attribute", cardAttribute);
    appendNumber(&record, "max_hp_value", maxHpValue);
    appendNumber(&record, "damage_flag", damageFlag);
    appendNumber(&record, "recovery_flag", recoveryFlag);
    appendNumber(&record, "instant_death_flag", instantDeathFlag);
    appendNumber(&record, "before_hp_value", beforeHpValue);
    appendNumber(&record, "after_hp_value", afterHpValue);
    appendNumber(&record, "damage_value", damageValue);
    appendNumber(&record, "recovery_value", recoveryValue);
    appendNumber(&record, "mass_no_after_body_blow", massNoAfterBodyBlow);

    record.append("\n}\n");

    // Handed to the file stand-in's writer: the frame waits on no disk. The
    // system has the file once the writer's done is here; syncS2Log puts the
    // turn's records on the disk.
    eng::FileUtils::getInstance()->createFileLater(std::move(record), path, [path](const std::string& written) {
        if (!written.empty()) {
            eng::log("S2logModel::saveS2Log success:%s", written.c_str());
        } else {
            eng::log("S2logModel::saveS2Log failed:%s", path.c_str());
        }
    });
}

void S2logModel::syncS2Log() { eng::FileUtils::getInstance()->syncLater(getS2logDirPath()); }

eng::Dictionary* S2logModel::loadS2Log(const std::string& path)
{
    if (!eng::FileUtils::getInstance()->isFileExist(path)) {
        return nullptr;
    }
    return eng::Dictionary::createWithContentsOfFile(path);
}

bool S2logModel::hasS2Log() { return !eng::FileUtils::getInstance()->listFiles(getS2logDirPath()).empty(); }

void S2logModel::clearS2Log()
{
    eng::FileUtils::getInstance()->removeDirectory(getS2logDirPath());
}

} // namespace velkaris
