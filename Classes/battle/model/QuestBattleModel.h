#pragma once

#include "api/requests/QuestWaveResults.h"
#include "battle/model/QuestBattleModelDelegate.h"
#include "platform/engine/nodes/Node.h"

#include <string>
#include <vector>

namespace velkaris {

class ChainResultLogSummary;
class QuestBattleSceneDelegate;
class QuestCardCloneDto;
class QuestMassNormalModel;
class QuestWaveModel;

// One quest battle from its preparation to its results: the waves and which
// one is current, the grid, the quest's ids, the treasure and gold dropped,
// the card states carried from wave to wave (or over a continue) and the
// skill chains made. It stands between the playback and the battle screen as
// their QuestBattleModelDelegate, forwarding to the attached screen.
class QuestBattleModel : public eng::Node, public QuestBattleModelDelegate {
public:
    enum DROP_ITEM_TYPE : int { DROP_ITEM_BRONZE = 1, DROP_ITEM_SILVER = 2, DROP_ITEM_GOLD = 3 };

    // The waves a quest can have.
    static const int MAX_WAVE_COUNT = 6;

    // Autoreleased; null when init fails. Creating it registers the battle's
    // two effect files with the effect player.
    static QuestBattleModel* create();

    QuestBattleModel();
    ~QuestBattleModel() override;
    bool init() override;

    virtual QuestMassNormalModel* getQuestMassModel() const;
    // Takes the grid (made with new), destroyed by release. A grid it
    // replaces (the previous wave's) is kept until release too: the scripts
    // were handed it at the wave's start.
    virtual void setQuestMassModel(QuestMassNormalModel* grid);
    virtual int getMapId() const;
    virtual void setMapId(int mapId);
    virtual int getMissionId() const;
    virtual void setMissionId(int missionId);
    virtual int getQuestId() const;
    virtual void setQuestId(int questId);
    virtual std::string getFriendUserId() const;
    virtual void setFriendUserId(std::string friendUserId);
    virtual std::string getDeckId() const;
    virtual void setDeckId(std::string deckId);
    virtual int getDropItemGoldCnt() const;
    virtual void setDropItemGoldCnt(int count);
    virtual int getDropItemSilverCnt() const;
    virtual void setDropItemSilverCnt(int count);
    virtual int getDropItemBronzeCnt() const;
    virtual void setDropItemBronzeCnt(int count);
    virtual int getDropGold() const;
    virtual void setDropGold(int gold);

    // --- QuestBattleModelDelegate ------------------------------------------------
    // Counts the drop first; the screen sees the running total of the kind.
    void onDropItem(int type, int count) override;
    // Forwarded only; the scripts count gold with addDropGold.
    void onDropGold(int gold) override;
    eng::Vec2 getDropItemIconLocation(int type) override;
    int getAttackSortIconCnt() override;
    eng::Vec2 getAttackSortIconLocation(int index) override;
    eng::Vec2 getHideAttackSortLocation() override;
    eng::Node* getAttackSortSprite(int number) override;
    QuestCardSprite* getQuestCardSprite(int spriteId) override;
    void hideHeaderMenuButton() override;
    void showHeaderMenuButton() override;
    // The number of waves while a battle screen is attached, else 0.
    int getBattleMaxWaveVal() override;

    // Not owned; null detaches.
    void setQuestBattleSceneDelegate(QuestBattleSceneDelegate* delegate);
    QuestBattleSceneDelegate* getQuestBattleSceneDelegate() const;

    // --- waves ----------------------------------------------------------------------
    // Appends and retains the wave.
    void addQuestWaveModel(QuestWaveModel* wave);
    int getMaxWaveNo() const;
    // Null when the current index is outside the list.
    QuestWaveModel* getCurrentQuestWaveModel() const;
    int getCurrentQuestWaveNo() const;
    bool isNextWave() const;
    void nextWave();
    // For the end-of-quest requests: 1 a wave whose enemies were all defeated
    // (battle state 16, 17 or 18), 0 any other wave of the quest, 2 a wave the
    // quest does not have.
    int getWaveResult(int waveNo) const;
    // Waves 1 to 6 as above, for the end-of-quest requests.
    QuestWaveResults getWaveResults() const;

    // --- drops -------------------------------------------------------------------------
    // Any type but 1, 2 and 3 is ignored.
    void addDropItemCnt(DROP_ITEM_TYPE type, int count);
    void addDropGold(int gold);

    // --- saved card states -------------------------------------------------------------
    // Takes ownership.
    void addPreserveQuestCardCloneSelfDto(QuestCardCloneDto* clone);
    void addPreserveQuestCardCloneEnemyDto(QuestCardCloneDto* clone);
    // The first saved state with that sprite id, or null.
    QuestCardCloneDto* getPreserveQuestCardCloneSelfDto(int spriteId) const;
    QuestCardCloneDto* getPreserveQuestCardCloneEnemyDto(int spriteId) const;
    void clearPreserveQuestCardCloneSelfDtoList();
    void clearPreserveQuestCardCloneEnemyDtoList();

    ChainResultLogSummary* getChainResultLogSummary() const;

    // The end of the quest flow: the waves stop their schedules, leave their
    // screen and are given up, and the grid is destroyed. (The engine
    // reference of the battle model itself is Ref::release.)
    void release();

private:
    static int addCount(int total, int count);
    static QuestCardCloneDto* findClone(const std::vector<QuestCardCloneDto*>& clones, int spriteId);
    static void clearClones(std::vector<QuestCardCloneDto*>& clones);

    std::vector<QuestWaveModel*> m_questWaveModelList;
    int m_currentQuestWaveIndex = 0;
    QuestBattleSceneDelegate* m_questBattleSceneDelegate = nullptr;
    std::vector<QuestCardCloneDto*> m_preserveQuestCardCloneSelfDtoList;
    std::vector<QuestCardCloneDto*> m_preserveQuestCardCloneEnemyDtoList;
    ChainResultLogSummary* m_chainResultLogSummary = nullptr;
    QuestMassNormalModel* m_questMassModel = nullptr;
    std::vector<QuestMassNormalModel*> m_formerQuestMassModels;
    int m_mapId = 0;
    int m_missionId = 0;
    int m_questId = 0;
    std::string m_friendUserId;
    std::string m_deckId;
    int m_dropItemGoldCnt = 0;
    int m_dropItemSilverCnt = 0;
    int m_dropItemBronzeCnt = 0;
    int m_dropGold = 0;
};

} // namespace velkaris
