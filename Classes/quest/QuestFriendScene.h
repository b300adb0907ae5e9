#pragma once

#include "api/managers/QuestFriendInitNetworkManagerDelegate.h"
#include "common/ui/CommonXTLayer.h"
#include "platform/ui/ListView.h"
#include "quest/QuestImageLoadCounter.h"
#include "ui/KanvoFooterLayerDelegate.h"
#include "ui/KanvoHeaderLayerDelegate.h"
#include "ui/VelkarisDialogTwoBtnLayerDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>

namespace eng {
class Event;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

class KanvoFooterLayer;
class KanvoHeaderLayer;
class KanvoSceneDelegate;
class VelkarisLoadingLayer;

// The choice of a companion for a quest: the players the server offers
// ("newquest/friend") as a status list (leader card picture, names, levels,
// attack, defence, move type, friend mark) or, through the header's switch,
// as a skill list. Rows and the switch take taps once every leader picture
// of the status list has reported. Choosing a row opens the deck choice,
// which takes the friend answer over; an empty answer offers to search
// again. A choice or a back tap while one of them is under way is ignored,
// and so is a choice or a switch while the switch redraws.
class QuestFriendScene : public corvane::CommonXTLayer,
                         public KanvoHeaderLayerDelegate,
                         public KanvoFooterLayerDelegate,
                         public VelkarisSceneFunction,
                         public VelkarisLoadingLayerDelegate,
                         public QuestFriendInitNetworkManagerDelegate,
                         public VelkarisDialogTwoBtnLayerDelegate {
public:
    static eng::Scene* createScene(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId,
                                   int questId, int progressType);
    static QuestFriendScene* create(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId,
                                    int questId, int progressType);

    QuestFriendScene();
    // Releases the pictures' call actions; the friend answer goes too unless
    // the deck choice took it.
    ~QuestFriendScene() override;

    using corvane::CommonXTLayer::init;
    virtual bool init(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId, int questId,
                      int progressType);
    void onEnter() override;
    void onExit() override;
    // Touches are taken once the status list is drawn.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // "bgm/quest".
    std::string getPlayDefaultBgm() override;

    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    void onReconnectCancelled(int requestType) override;

    void onHeaderBack(int backTag) override;
    // Flips between the status list and the skill list, once operable.
    void onHeaderSwitch(int switchTag) override;
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override;

    void onHttpJsonRequestSuccess_QuestFriendInitNetworkManager(HttpDataNewQuestFriendArrayResponse* response) override;
    void onHttpJsonRequestFailed_QuestFriendInitNetworkManager(int statusCode) override;

    // The search-again dialog: "再試行" asks again, "戻る" returns to the quest list.
    void onVelkarisDialogTwoBtnLeftButton() override;
    void onVelkarisDialogTwoBtnRightButton() override;

    // The status list is drawn and every leader picture has reported.
    bool isOperation() const;
    // The status list; placeAtOnce false slides the rows in.
    void drawListItem(bool placeAtOnce);
    void drawSkillList();

    int getMapId() const;
    int getMissionId() const;
    int getQuestId() const;
    int getQuestProgressType() const;
    eng::Vec2 getSpot() const;
    ui::ListView* getStatusListView() const;
    ui::ListView* getSkillListView() const;
    int getShownList() const;
    const QuestImageLoadCounter& getImageLoadCounter() const;
    HttpDataNewQuestFriendArrayResponse* getFriendResponse() const;
    KanvoHeaderLayer* getHeader() const;
    VelkarisLoadingLayer* getLoadingLayer() const;

private:
    void startLoading();
    ui::ListView* newList();
    void onListEvent(ui::ListView* list, ui::ListView::EventType type);
    void removeList(ui::ListView*& list);
    // A switch or a leaving is under way: choices and switches wait.
    bool isBusy() const;

    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    ui::ListView* m_statusListView = nullptr;
    ui::ListView* m_skillListView = nullptr;
    int m_shownList = 0;
    int m_mapId = 0;
    float m_spotX = 0.0f;
    float m_spotY = 0.0f;
    int m_missionId = 0;
    int m_questId = 0;
    int m_questProgressType = 0;
    // Owned until the deck choice takes it.
    HttpDataNewQuestFriendArrayResponse* m_friendResponse = nullptr;
    bool m_isListReady = false;
    QuestImageLoadCounter m_leaderImages;
    KanvoHeaderLayer* m_headerLayer = nullptr;
    KanvoFooterLayer* m_footerLayer = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
    bool m_isLeaving = false;
    bool m_isSwitching = false;
};

} // namespace velkaris
