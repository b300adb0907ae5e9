#pragma once

#include "common/store/CommonCacheManager.h"

#include <string>

namespace velkaris {

// The player's small values kept across runs: quest master texts and their
// versions, quest map positions, the ids of a pending continue, the header
// bar's last values, the tutorial state and the web view bars' heights.
// Nothing is held in memory: every read goes to the key-value store with the
// key's default, every write and clear goes to the store and is flushed at
// once, except those of the two bar heights, which are not flushed.
class SingletonUserCache : public corvane::CommonCacheManager {
public:
    // The process-wide instance, created on first use.
    static SingletonUserCache* getInstance();

    // First-run protocol: on an installation not yet set up, resets every
    // value and marks it set up; otherwise touches nothing. Returns true.
    bool init() override;
    // Resets every value but the set-up mark (map positions of maps 0 and 1
    // only), then flushes.
    void clearAll() override;
    // Clears the set-up mark, so the next init resets everything.
    void clearIsInit();

    // The mission master list as the server's JSON text; "".
    std::string getJsonQuestMissionString() const;
    void setJsonQuestMissionString(const std::string& value);
    void clearJsonQuestMissionString();
    // Its version number; 0.
    int getJsonQuestMissionLastVersionNo() const;
    void setJsonQuestMissionLastVersionNo(int value);
    void clearJsonQuestMissionLastVersionNo();
    // The quest master list as the server's JSON text; "".
    std::string getJsonQuestInfoString() const;
    void setJsonQuestInfoString(const std::string& value);
    void clearJsonQuestInfoString();
    // Its version number; 0.
    int getJsonQuestInfoLastVersionNo() const;
    void setJsonQuestInfoLastVersionNo(int value);
    void clearJsonQuestInfoLastVersionNo();

    // The player's marker position on a map; 1 when never stored, and 1
    // again after a clear.
    int getCurrentQuestMapPosition(int mapId) const;
    void setCurrentQuestMapPosition(int mapId, int position);
    void clearCurrentQuestMapPosition(int mapId);
    // The store key of a map's position: the base key followed directly by
    // the map id in decimal.
    std::string getCurrentQuestMapPositionChacheName(int mapId) const;

    // A battle started on the server and not yet closed; false.
    bool isBattleStart() const;
    // Always stores true.
    void setBattleStart();
    void clearBattleStart();

    // Confirmation ids of a pending continue; "".
    std::string getRecoveryId() const;
    void setRecoveryId(const std::string& value);
    void clearRecoveryId();
    std::string getVonuCoinId() const;
    void setVonuCoinId(const std::string& value);
    void clearVonuCoinId();

    // The header bar's last values: texts "", numbers 0.
    std::string getHeaderUserName() const;
    void setHeaderUserName(const std::string& value);
    void clearHeaderUserName();
    std::string getHeaderUserLevel() const;
    void setHeaderUserLevel(const std::string& value);
    void clearHeaderUserLevel();
    int getHeaderVitality() const;
    void setHeaderVitality(int value);
    void clearHeaderVitality();
    int getHeaderMaxVitality() const;
    void setHeaderMaxVitality(int value);
    void clearHeaderMaxVitality();
    int getHeaderNextCurExp() const;
    void setHeaderNextCurExp(int value);
    void clearHeaderNextCurExp();
    int getHeaderNextMaxExp() const;
    void setHeaderNextMaxExp(int value);
    void clearHeaderNextMaxExp();
    std::string getHeaderLeaderImageUrl() const;
    void setHeaderLeaderImageUrl(const std::string& value);
    void clearHeaderLeaderImageUrl();
    std::string getHeaderLeaderImgPath() const;
    void setHeaderLeaderImgPath(const std::string& value);
    void clearHeaderLeaderImgPath();
    std::string getHeaderLeaderImgFileName() const;
    void setHeaderLeaderImgFileName(const std::string& value);
    void clearHeaderLeaderImgFileName();

    // Tutorial state: completion flag and save point 0, result text "".
    int getTutorialCompleteFlag() const;
    void setTutorialCompleteFlag(int value);
    void clearTutorialCompleteFlag();
    int getTutorialSavePoint() const;
    void setTutorialSavePoint(int value);
    void clearTutorialSavePoint();
    std::string getTutorialResultSetting() const;
    void setTutorialResultSetting(const std::string& value);
    void clearTutorialResultSetting();

    // Heights of the web view screens' header and footer bars; 0. Written
    // without a flush: the bars set them whenever they are built.
    float getHeaderHeight() const;
    void setHeaderHeight(float value);
    void clearHeaderHeight();
    float getFooterHeight() const;
    void setFooterHeight(float value);
    void clearFooterHeight();

private:
    SingletonUserCache() = default;
    ~SingletonUserCache() = default;
};

} // namespace velkaris
