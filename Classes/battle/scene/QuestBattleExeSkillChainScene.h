#pragma once

#include "battle/scene/QuestBattleScreenLayer.h"
#include "platform/ui/Widget.h"
#include "ui/QuestClearReward.h"
#include "ui/VelkarisSceneFunction.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class CallFunc;
class Node;
class Scene;
} // namespace eng

namespace velkaris {

class HttpDataNewQuestResultSettingNormalResponse;
class KanvoSceneDelegate;
class QuestBattleModel;
class QuestNormalBattleInputDto;

// The last page of a won battle: the skill chains the player's cards made
// during the quest, grouped by chain length (longest first), one row per
// chain with its cards' pictures and the chain's united name, over as many
// pages as the estimate gives. Taps turn the pages once every started
// picture has reported; a tap on the last page leaves the battle: to the
// tutorial clear screen after the tutorial, otherwise to the quest map with
// the mission-clear flag and rewards. The page owns the result answer it is
// given; the battle it ends on its way out.
class QuestBattleExeSkillChainScene : public QuestBattleScreenLayer, public VelkarisSceneFunction {
public:
    // Tags of the page counter's layer, the background and the scroll view.
    static constexpr int kPageCounterTag = 1000;
    static constexpr int kBackgroundTag = 1001;
    static constexpr int kScrollViewTag = 1002;

    static eng::Scene* createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                   QuestBattleModel* battleModel, HttpDataNewQuestResultSettingNormalResponse* result);
    static QuestBattleExeSkillChainScene* create(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                 QuestBattleModel* battleModel,
                                                 HttpDataNewQuestResultSettingNormalResponse* result);

    QuestBattleExeSkillChainScene();
    // Releases every load call-back it handed out: a picture whose
    // download ends later finds nothing freed. The result answer goes too.
    ~QuestBattleExeSkillChainScene() override;

    // "bgm/quest"; ready at once when no picture is loading; the battle
    // model lets go of its waves and grid (its chain results stay).
    void onEnter() override;

    using QuestBattleScreenLayer::init;
    virtual bool init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* battleModel,
                      HttpDataNewQuestResultSettingNormalResponse* result);
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    virtual void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                        std::string query);

    void onClickNext(eng::Ref* sender, ui::Widget::TouchEventType type);
    void exitChainResult();
    void continueTapFlagReset();
    // The two numbers are not used.
    void drawGetSkillList(int unused1, int unused2);
    // Lays out one group of chains of length chainLength on the page being
    // built from offset; the next offset, or -999 when the page is full.
    float addChainSkillNames(int chainLength,
                             std::map<std::string, std::vector<std::pair<std::string, std::string>>> group,
                             float offset);
    void objectRelease();

    int getCurrentPage() const;
    int getPageCount() const;
    bool isReady() const;
    int getPendingImageCount() const;
    int getFinishedImageCount() const;
    // The page counter's text ("1 / 3"); "" when none shows.
    std::string getPageCounterText() const;
    // The rewards handed to the quest map, and its mission-clear flag.
    const std::vector<QuestClearReward>& getRewards() const;
    bool isMissionCleared() const;

private:
    using ChainGroup = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

    void onImageLoaded();
    void bindTapHandlers();

    QuestBattleModel* m_battleModel = nullptr;
    QuestNormalBattleInputDto* m_input = nullptr;
    ui::Widget* m_resultRoot = nullptr;
    eng::Node* m_pageCounterLayer = nullptr;
    int m_currentPage = 1;
    int m_pageCount = 1;
    int m_pendingImages = 0;
    int m_finishedImages = 0;
    int m_nextGroup = 0;
    int m_resumeEntry = 0;
    eng::Node* m_pageBeingBuilt = nullptr;
    ChainGroup m_groups[6];
    bool m_ready = false;
    // Every load call-back made, retained for the screen's life.
    std::vector<eng::CallFunc*> m_loadCallBacks;
    bool m_tapGuard = true;
    KanvoSceneDelegate* m_delegate = nullptr;
    ui::Widget* m_groupTitleTemplate = nullptr; // retained
    HttpDataNewQuestResultSettingNormalResponse* m_result = nullptr;
    std::vector<QuestClearReward> m_rewards;
    bool m_missionCleared = false;
    bool m_left = false;
};

} // namespace velkaris
