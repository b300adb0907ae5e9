#pragma once

#include "api/managers/QuestSelectInitNetworkManagerDelegate.h"
#include "common/ui/CommonXTLayer.h"
#include "platform/ui/ListView.h"
#include "ui/KanvoFooterLayerDelegate.h"
#include "ui/KanvoHeaderLayerDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <memory>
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

// The quest list of one mission: the quests the server lists for it
// ("newquest/progress", with the quest master reloaded), each with its
// name, description, vitality and progress mark, over the quest map's
// cut-out. Choosing a quest opens the friend choice; back returns to the
// quest map behind a black curtain. A choice or a back tap while one of them
// is under way is ignored, so no next screen is made twice.
class QuestSelectScene : public corvane::CommonXTLayer,
                         public KanvoHeaderLayerDelegate,
                         public KanvoFooterLayerDelegate,
                         public VelkarisSceneFunction,
                         public VelkarisLoadingLayerDelegate,
                         public QuestSelectInitNetworkManagerDelegate {
public:
    // The back path's curtain.
    static constexpr int kCurtainTag = 999;

    // A new scene holding the list at z 10. returning: the friend choice's
    // way back (the map picture then shows at once).
    static eng::Scene* createScene(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX, float spotY,
                                   bool returning);
    // Autoreleased; null when init fails. The returning flag is kept before
    // init runs.
    static QuestSelectScene* create(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX, float spotY,
                                    bool returning);

    QuestSelectScene();
    // Logs "QuestSelectScene destructor"; answers still to come reach nobody.
    ~QuestSelectScene() override;

    using corvane::CommonXTLayer::init;
    virtual bool init(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX, float spotY);
    void onEnter() override;
    void onExit() override;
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
    void onHeaderSwitch(int switchTag) override;
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override;

    void onHttpJsonRequestSuccess_QuestSelectInitNetworkManager(
        HttpDataNewQuestInfoProgressArrayResponse* response) override;
    void onHttpJsonRequestFailed_QuestSelectInitNetworkManager(int statusCode) override;

    // The rows of the progress answer, in quest master order.
    void drawListItem();

    int getMapId() const;
    int getMissionId() const;
    // Where the map picture stood when the spot was opened.
    eng::Vec2 getSpot() const;
    bool isReturning() const;
    ui::ListView* getQuestListView() const;
    KanvoHeaderLayer* getHeader() const;
    KanvoFooterLayer* getFooter() const;
    VelkarisLoadingLayer* getLoadingLayer() const;
    // The map picture drawn when there is no cut-out; null otherwise.
    eng::Node* getBackground() const;

private:
    void onListEvent(ui::ListView::EventType type);
    void addQuestRow(int masterRow, int progressRow, float delay);

    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    ui::ListView* m_questListView = nullptr;
    int m_mapId = 0;
    int m_missionId = 0;
    float m_spotX = 0.0f;
    float m_spotY = 0.0f;
    bool m_isReturning = false;
    std::unique_ptr<HttpDataNewQuestInfoProgressArrayResponse> m_progressResponse;
    KanvoHeaderLayer* m_headerLayer = nullptr;
    KanvoFooterLayer* m_footerLayer = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
    eng::Node* m_background = nullptr;
    // A choice or the way back has started.
    bool m_isLeaving = false;
};

} // namespace velkaris
