#include "app/S2logModel.h"

#include "common/native/CommonNativeInfoManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/String.h"

namespace velkaris {

namespace {

const char* const kFolderName = "s2log/";
const char* const kExtension = ".log";

// Writes the record at path, or at the first of "<stem>-1.log",
// "<stem>-2.log", ... that holds nothing, so a record written in the same
// second with the same ids keeps the one before it. "" when it could not be
// written.
std::string createRecord(const std::string& text, const std::string& path)
{
    const eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string::size_type extension = path.size() >= 4 && path.compare(path.size() - 4, 4, kExtension) == 0
                                                 ? path.size() - 4
                                                 : path.size();
    std::string candidate = path;
    for (int suffix = 1;; ++suffix) {
        const eng::FileUtils::Created created = files->createFile(text, candidate);
        if (created == eng::FileUtils::Created::Yes) {
            return candidate;
        }
        if (created == eng::FileUtils::Created::Failed) {
            return "";
        }
        candidate = path.substr(0, extension) + "-" + std::to_string(suffix) + path.substr(extension);
    }
}

void setText(eng::Dictionary* record, const char* key, const std::string& value)
{
    record->setObject(eng::String::create(value), key);
}

void setNumber(eng::Dictionary* record, const char* key, int value)
{
    setText(record, key, std::to_string(value));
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
    eng::Dictionary* record = eng::Dictionary::create();
    setText(record, "local_time", localTime);
    setNumber(record, "type", type);
    setNumber(record, "log_level", logLevel);
    setText(record, "message1", message1);
    setText(record, "message2", message2);
    setText(record, "local_carrier_name", corvane::CommonNativeInfoManager::getInstance()->getCarrierName());
    setNumber(record, "quest_id", questId);
    setNumber(record, "wave_no", waveNo);
    setNumber(record, "src_sprite_id", srcSpriteId);
    setNumber(record, "src_side_type", srcSideType);
    setNumber(record, "src_mass_no", srcMassNo);
    setText(record, "src_skill_class", srcSkillClass);
    setNumber(record, "src_card_id", srcCardId);
    setNumber(record, "src_card_level", srcCardLevel);
    setNumber(record, "src_card_move_type", srcCardMoveType);
    setNumber(record, "src_card_attribute", srcCardAttribute);
    setNumber(record, "src_attack_value", srcAttackValue);
    setNumber(record, "src_attack_type", srcAttackType);
    setNumber(record, "src_skill_level", srcSkillLevel);
    setNumber(record, "src_chain_cnt", srcChainCnt);
    setNumber(record, "target_sprite_id", targetSpriteId);
    setNumber(record, "target_type", targetType);
    setNumber(record, "mass_no", massNo);
    setNumber(record, "card_id", cardId);
    setNumber(record, "card_level", cardLevel);
    setNumber(record, "card_attribute", cardAttribute);
    setNumber(record, "max_hp_value", maxHpValue);
    setNumber(record, "damage_flag", damageFlag);
    setNumber(record, "recovery_flag", recoveryFlag);
    setNumber(record, "instant_death_flag", instantDeathFlag);
    setNumber(record, "before_hp_value", beforeHpValue);
    setNumber(record, "after_hp_value", afterHpValue);
    setNumber(record, "damage_value", damageValue);
    setNumber(record, "recovery_value", recoveryValue);
    setNumber(record, "mass_no_after_body_blow", massNoAfterBodyBlow);

    // A new file in one write, unsynced: the system keeps it through an app
    // crash, and syncS2Log puts the turn's records on the disk off the frame.
    const std::string text = record->toJsonText();
    std::string target = createRecord(text, path);
    if (target.empty()) {
        const std::string folder = getS2logDirPath();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        if (!files->isDirectoryExist(folder) && files->createDirectory(folder)) {
            target = createRecord(text, path);
        }
    }
    if (!target.empty()) {
        eng::log("S2logModel::saveS2Log success:%s", target.c_str());
    } else {
        eng::log("S2logModel::saveS2Log failed:%s", path.c_str());
    }
}

void S2logModel::syncS2Log() { eng::FileUtils::getInstance()->syncLater(getS2logDirPath()); }

eng::Dictionary* S2logModel::loadS2Log(const std::string& path)
{
    if (!eng::FileUtils::getInstance()->isFileExist(path)) {
        return nullptr;
    }
    return eng::Dictionary::createWithContentsOfFile(path);
}

void S2logModel::clearS2Log()
{
    eng::FileUtils::getInstance()->removeDirectory(getS2logDirPath());
}

} // namespace velkaris
