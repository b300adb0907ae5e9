/*
 * Keeps the player's values in the key-value store, one fixed key per value, or one per map for
 * the quest map positions. A value has a getter, a setter and a clear; the clear writes the
 * getter's default instead of removing the key, so a cleared value reads just like one never
 * stored. Texts, integers and the battle mark go through the inherited write helpers, while the
 * two bar heights go straight to the store. clearAll runs the single clears and ends with a flush,
 * and init uses the set-up key to decide whether a reset is due.
 */
#include "api/SingletonUserCache.h"

#include "platform/engine/files/KeyValueStore.h"

namespace velkaris {

namespace {

// Stored data depends on these texts: never change them.
const char kIsInit[] = "singleton_user_cache_is_init";
// Text and version number lie under separate keys, here and in the quest info pair below, so
// neither setter nor clear touches the other half.
const char kJsonQuestMissionString[] = "singleton_user_cache_json_quest_mission_string";
const char kJsonQuestMissionLastVersionNo[] = "singleton_user_cache_json_quest_mission_last_version_no";
const char kJsonQuestInfoString[] = "singleton_user_cache_json_quest_info_string";
const char kJsonQuestInfoLastVersionNo[] = "singleton_user_cache_json_quest_info_last_version_no";
// Only the front part of a key: getCurrentQuestMapPositionChacheName adds the map id.
const char kCurrentQuestMapPosition[] = "singleton_user_cache_current_quest_map_position";
const char kBattleStart[] = "singleton_user_cache_battle_start";
const char kRecoveryId[] = "singleton_user_cache_recovery_id";
const char kVonuCoinId[] = "singleton_user_cache_vonu_coin_id";
const char kHeaderUserName[] = "singleton_user_cache_header_user_name";
const char kHeaderUserLevel[] = "singleton_user_cache_header_user_level";
const char kHeaderVitality[] = "singleton_user_cache_header_vitality";
const char kHeaderMaxVitality[] = "singleton_user_cache_header_max_vitality";
const char kHeaderNextCurExp[] = "singleton_user_cache_header_next_cur_exp";
const char kHeaderNextMaxExp[] = "singleton_user_cache_header_next_max_exp";
const char kHeaderLeaderImageUrl[] = "singleton_user_cache_header_leader_image_url";
const char kHeaderLeaderImgPath[] = "singleton_user_cache_header_leader_img_path";
const char kHeaderLeaderImgFileName[] = "singleton_user_cache_header_leader_img_file_name";
// The ending _00 belongs to the stored key, here and in the next two. With another ending the
// getters would find nothing and return their defaults.
const char kTutorialCompleteFlag[] = "singleton_user_cache_tutorial_complete_flag_00";
const char kTutorialSavePoint[] = "singleton_user_cache_tutorial_save_point_00";
const char kTutorialResultSetting[] = "singleton_user_cache_tutorial_result_setting_00";
const char kHeaderHeight[] = "singleton_user_cache_header_height";
const char kFooterHeight[] = "singleton_user_cache_footer_height";

// A map the player has not moved on starts at its first spot.
const int kDefaultMapPosition = 1;

} // namespace

SingletonUserCache* SingletonUserCache::getInstance()
{
    // Never deleted, so the pointer stays valid until the process ends. getInstance does not call
    // init; the first-run reset waits until somebody does.
    static SingletonUserCache* instance = new SingletonUserCache();
    return instance;
}

bool SingletonUserCache::init()
{
    // The key passed here is the one clearIsInit sets to 0, which is how that method brings the
    // reset back.
    return initOnce(kIsInit);
}

// Goes through each value's own clear, so the defaults are not spelled out a second time. A newly
// added value needs its clear called here too, or it would survive the reset.
void SingletonUserCache::clearAll()
{
    clearJsonQuestMissionString();
    clearJsonQuestMissionLastVersionNo();
    clearJsonQuestInfoString();
    clearJsonQuestInfoLastVersionNo();
    // Positions have one key per map id and the store is not searched for them, so the ids must be
    // named one by one. A position 5 stored for map 2 still reads 5 afterwards.
    clearCurrentQuestMapPosition(0);
    clearCurrentQuestMapPosition(1);
    clearBattleStart();
    clearRecoveryId();
    clearVonuCoinId();
    clearHeaderUserName();
    clearHeaderUserLevel();
    clearHeaderVitality();
    clearHeaderMaxVitality();
    clearHeaderNextCurExp();
    clearHeaderNextMaxExp();
    clearHeaderLeaderImageUrl();
    clearHeaderLeaderImgPath();
    clearHeaderLeaderImgFileName();
    clearTutorialCompleteFlag();
    clearTutorialSavePoint();
    clearTutorialResultSetting();
    clearHeaderHeight();
    clearFooterHeight();
    // Needed for the two height clears just above, which write to the store without flushing.
    flush();
}

// Resets nothing by itself: the other values stay readable until init runs again.
void SingletonUserCache::clearIsInit()
{
    writeInteger(kIsInit, 0);
}

// An empty result means never stored, cleared, or stored as empty; the caller cannot tell these
// apart.
std::string SingletonUserCache::getJsonQuestMissionString() const
{
    return getStore()->getStringForKey(kJsonQuestMissionString, "");
}

void SingletonUserCache::setJsonQuestMissionString(const std::string& value)
{
    writeString(kJsonQuestMissionString, value);
}

void SingletonUserCache::clearJsonQuestMissionString()
{
    writeString(kJsonQuestMissionString, "");
}

// Falls back to the inherited defaultInteger, the same call the clear writes, so both must change
// together.
int SingletonUserCache::getJsonQuestMissionLastVersionNo() const
{
    return getStore()->getIntegerForKey(kJsonQuestMissionLastVersionNo, defaultInteger());
}

// Stores the number alone. A caller that replaces the text has to set the version as well, or the
// old number stays beside the new text.
void SingletonUserCache::setJsonQuestMissionLastVersionNo(int value)
{
    writeInteger(kJsonQuestMissionLastVersionNo, value);
}

void SingletonUserCache::clearJsonQuestMissionLastVersionNo()
{
    writeInteger(kJsonQuestMissionLastVersionNo, defaultInteger());
}

std::string SingletonUserCache::getJsonQuestInfoString() const
{
    return getStore()->getStringForKey(kJsonQuestInfoString, "");
}

// Replaces the whole text; nothing is merged with what was stored before and the JSON is not
// checked here.
void SingletonUserCache::setJsonQuestInfoString(const std::string& value)
{
    writeString(kJsonQuestInfoString, value);
}

void SingletonUserCache::clearJsonQuestInfoString()
{
    writeString(kJsonQuestInfoString, "");
}

int SingletonUserCache::getJsonQuestInfoLastVersionNo() const
{
    return getStore()->getIntegerForKey(kJsonQuestInfoLastVersionNo, defaultInteger());
}

void SingletonUserCache::setJsonQuestInfoLastVersionNo(int value)
{
    writeInteger(kJsonQuestInfoLastVersionNo, value);
}

// Leaves the quest info text in place; clearAll calls both clears to drop the pair.
void SingletonUserCache::clearJsonQuestInfoLastVersionNo()
{
    writeInteger(kJsonQuestInfoLastVersionNo, defaultInteger());
}

// The default stands in only for a missing key: a position stored as 0 reads back as 0, not as 1.
int SingletonUserCache::getCurrentQuestMapPosition(int mapId) const
{
    return getStore()->getIntegerForKey(getCurrentQuestMapPositionChacheName(mapId), kDefaultMapPosition);
}

// Neither the map id nor the position is checked against a range here.
void SingletonUserCache::setCurrentQuestMapPosition(int mapId, int position)
{
    writeInteger(getCurrentQuestMapPositionChacheName(mapId), position);
}

void SingletonUserCache::clearCurrentQuestMapPosition(int mapId)
{
    writeInteger(getCurrentQuestMapPositionChacheName(mapId), kDefaultMapPosition);
}

// The getter, setter and clear all build their key here, so they cannot disagree. Map 2 gives
// "singleton_user_cache_current_quest_map_position2" and map 12 the same text ending in 12.
std::string SingletonUserCache::getCurrentQuestMapPositionChacheName(int mapId) const
{
    return kCurrentQuestMapPosition + std::to_string(mapId);
}

bool SingletonUserCache::isBattleStart() const
{
    return getStore()->getBoolForKey(kBattleStart, false);
}

// Called by QuestBattlePrepareInitNetworkManager once the server has accepted the start. The mark
// is stored, so it can still be read after a restart in mid-battle.
void SingletonUserCache::setBattleStart()
{
    writeBool(kBattleStart, true);
}

// QuestBattleGameOverNetworkManager calls this when its answer has been accepted.
void SingletonUserCache::clearBattleStart()
{
    writeBool(kBattleStart, false);
}

std::string SingletonUserCache::getRecoveryId() const
{
    return getStore()->getStringForKey(kRecoveryId, "");
}

void SingletonUserCache::setRecoveryId(const std::string& value)
{
    writeString(kRecoveryId, value);
}

// QuestBattleGameRetryNetworkManager calls this once its answer is accepted, so the id used for
// that revival does not stay stored.
void SingletonUserCache::clearRecoveryId()
{
    writeString(kRecoveryId, "");
}

std::string SingletonUserCache::getVonuCoinId() const
{
    return getStore()->getStringForKey(kVonuCoinId, "");
}

void SingletonUserCache::setVonuCoinId(const std::string& value)
{
    writeString(kVonuCoinId, value);
}

// Independent of the recovery id: clearing one leaves the other stored.
void SingletonUserCache::clearVonuCoinId()
{
    writeString(kVonuCoinId, "");
}

std::string SingletonUserCache::getHeaderUserName() const
{
    return getStore()->getStringForKey(kHeaderUserName, "");
}

void SingletonUserCache::setHeaderUserName(const std::string& value)
{
    writeString(kHeaderUserName, value);
}

void SingletonUserCache::clearHeaderUserName()
{
    writeString(kHeaderUserName, "");
}

// The level is kept as text, unlike vitality and experience, so a missing level is "" and not 0.
std::string SingletonUserCache::getHeaderUserLevel() const
{
    return getStore()->getStringForKey(kHeaderUserLevel, "");
}

void SingletonUserCache::setHeaderUserLevel(const std::string& value)
{
    writeString(kHeaderUserLevel, value);
}

void SingletonUserCache::clearHeaderUserLevel()
{
    writeString(kHeaderUserLevel, "");
}

int SingletonUserCache::getHeaderVitality() const
{
    return getStore()->getIntegerForKey(kHeaderVitality, 0);
}

// Not compared with the maximum, which has its own key and setter; the two can be stored in either
// order.
void SingletonUserCache::setHeaderVitality(int value)
{
    writeInteger(kHeaderVitality, value);
}

void SingletonUserCache::clearHeaderVitality()
{
    writeInteger(kHeaderVitality, 0);
}

int SingletonUserCache::getHeaderMaxVitality() const
{
    return getStore()->getIntegerForKey(kHeaderMaxVitality, 0);
}

void SingletonUserCache::setHeaderMaxVitality(int value)
{
    writeInteger(kHeaderMaxVitality, value);
}

void SingletonUserCache::clearHeaderMaxVitality()
{
    writeInteger(kHeaderMaxVitality, 0);
}

int SingletonUserCache::getHeaderNextCurExp() const
{
    return getStore()->getIntegerForKey(kHeaderNextCurExp, 0);
}

void SingletonUserCache::setHeaderNextCurExp(int value)
{
    writeInteger(kHeaderNextCurExp, value);
}

void SingletonUserCache::clearHeaderNextCurExp()
{
    writeInteger(kHeaderNextCurExp, 0);
}

// Reads 0 until a value is stored, so code that divides by it to size a bar must test for 0 first.
int SingletonUserCache::getHeaderNextMaxExp() const
{
    return getStore()->getIntegerForKey(kHeaderNextMaxExp, 0);
}

void SingletonUserCache::setHeaderNextMaxExp(int value)
{
    writeInteger(kHeaderNextMaxExp, value);
}

void SingletonUserCache::clearHeaderNextMaxExp()
{
    writeInteger(kHeaderNextMaxExp, 0);
}

// The image url, path and file name are three separate values; setting one does not update the
// other two.
std::string SingletonUserCache::getHeaderLeaderImageUrl() const
{
    return getStore()->getStringForKey(kHeaderLeaderImageUrl, "");
}

void SingletonUserCache::setHeaderLeaderImageUrl(const std::string& value)
{
    writeString(kHeaderLeaderImageUrl, value);
}

void SingletonUserCache::clearHeaderLeaderImageUrl()
{
    writeString(kHeaderLeaderImageUrl, "");
}

std::string SingletonUserCache::getHeaderLeaderImgPath() const
{
    return getStore()->getStringForKey(kHeaderLeaderImgPath, "");
}

void SingletonUserCache::setHeaderLeaderImgPath(const std::string& value)
{
    writeString(kHeaderLeaderImgPath, value);
}

void SingletonUserCache::clearHeaderLeaderImgPath()
{
    writeString(kHeaderLeaderImgPath, "");
}

std::string SingletonUserCache::getHeaderLeaderImgFileName() const
{
    return getStore()->getStringForKey(kHeaderLeaderImgFileName, "");
}

void SingletonUserCache::setHeaderLeaderImgFileName(const std::string& value)
{
    writeString(kHeaderLeaderImgFileName, value);
}

void SingletonUserCache::clearHeaderLeaderImgFileName()
{
    writeString(kHeaderLeaderImgFileName, "");
}

// An integer rather than a bool: whatever number was set comes back unchanged.
int SingletonUserCache::getTutorialCompleteFlag() const
{
    return getStore()->getIntegerForKey(kTutorialCompleteFlag, 0);
}

void SingletonUserCache::setTutorialCompleteFlag(int value)
{
    writeInteger(kTutorialCompleteFlag, value);
}

// Leaves the save point and the result text alone; each has its own clear.
void SingletonUserCache::clearTutorialCompleteFlag()
{
    writeInteger(kTutorialCompleteFlag, 0);
}

int SingletonUserCache::getTutorialSavePoint() const
{
    return getStore()->getIntegerForKey(kTutorialSavePoint, 0);
}

void SingletonUserCache::setTutorialSavePoint(int value)
{
    writeInteger(kTutorialSavePoint, value);
}

void SingletonUserCache::clearTutorialSavePoint()
{
    writeInteger(kTutorialSavePoint, 0);
}

std::string SingletonUserCache::getTutorialResultSetting() const
{
    return getStore()->getStringForKey(kTutorialResultSetting, "");
}

void SingletonUserCache::setTutorialResultSetting(const std::string& value)
{
    writeString(kTutorialResultSetting, value);
}

void SingletonUserCache::clearTutorialResultSetting()
{
    writeString(kTutorialResultSetting, "");
}

float SingletonUserCache::getHeaderHeight() const
{
    return getStore()->getFloatForKey(kHeaderHeight, 0.0f);
}

// Bypasses the write helpers, so the new height waits for a later flush, such as the one at the
// end of clearAll.
void SingletonUserCache::setHeaderHeight(float value)
{
    getStore()->setFloatForKey(kHeaderHeight, value);
}

void SingletonUserCache::clearHeaderHeight()
{
    getStore()->setFloatForKey(kHeaderHeight, 0.0f);
}

float SingletonUserCache::getFooterHeight() const
{
    return getStore()->getFloatForKey(kFooterHeight, 0.0f);
}

void SingletonUserCache::setFooterHeight(float value)
{
    getStore()->setFloatForKey(kFooterHeight, value);
}

// Unflushed like the setter; on its own this does not force the 0 out to storage.
void SingletonUserCache::clearFooterHeight()
{
    getStore()->setFloatForKey(kFooterHeight, 0.0f);
}

} // namespace velkaris
