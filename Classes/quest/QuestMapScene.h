#pragma once

#include "api/managers/QuestMapInitNetworkManagerDelegate.h"
#include "common/ui/CommonXTLayer.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/base/Vec2.h"
#include "platform/ui/Widget.h"
#include "ui/KanvoFooterLayerDelegate.h"
#include "ui/QuestClearReward.h"
#include "ui/KanvoHeaderLayerDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Event;
class RenderTexture;
class Scene;
class Sprite;
class Texture2D;
class Touch;
} // namespace eng

namespace fx {
class Player;
}

namespace velkaris {

class KanvoFooterLayer;
class KanvoHeaderLayer;
class KanvoSceneDelegate;
class VelkarisLoadingLayer;
class VelkarisSprite;

// The quest map: the map picture of "ccs/Map1Ui_1/Map1Ui_1.json", dragged
// within the visible area, with one spot per mission of the map (shown and
// badged as "newquest/mission_progress" answers), a marker on the current
// spot (kept per map in the user cache), a small menu and the header and
// footer bars. Tapping the marker's spot opens its quest list; tapping
// another spot walks the marker there, stores it and opens it a second
// later. Opening a spot leaves a blurred cut-out of the map behind, which
// the following quest screens show as their background. Opened after a
// cleared mission or the cleared tutorial, the map first presents the
// rewards.
class QuestMapScene : public corvane::CommonXTLayer,
                      public KanvoHeaderLayerDelegate,
                      public KanvoFooterLayerDelegate,
                      public VelkarisSceneFunction,
                      public VelkarisLoadingLayerDelegate,
                      public QuestMapInitNetworkManagerDelegate {
public:
    using QuestClearReward = ::velkaris::QuestClearReward;

    static constexpr int kRootTag = 10001;
    static constexpr int kCutMapCopyTag = 10003;
    static constexpr int kMenuTag = 10004;

    // A new scene holding the map at z 10; null when the map cannot be made.
    static eng::Scene* createScene(KanvoSceneDelegate* sceneDelegate, bool missionClear, bool tutorialClear,
                                   std::vector<QuestClearReward> rewards);
    // Autoreleased; null when init fails.
    static QuestMapScene* create(KanvoSceneDelegate* sceneDelegate, bool missionClear, bool tutorialClear,
                                 std::vector<QuestClearReward> rewards);

    // A copy of the cut-out of the last spot opening, size (whole points)
    // wide and high, scaled up by the visible size over the frame size on
    // an axis where the visible size is the larger; null before the first
    // opening. Autoreleased.
    static eng::RenderTexture* getCutMapRectTexture(const eng::Size& size);
    // Lets the cut-out go: the following screens then show the whole map.
    static void releaseCutMapRectTexture();

    QuestMapScene();
    // Logs "QuestMapScene destructor"; an answer still to come no longer
    // reaches this screen.
    ~QuestMapScene() override;

    using corvane::CommonXTLayer::init;
    virtual bool init(KanvoSceneDelegate* sceneDelegate, bool missionClear, bool tutorialClear,
                      std::vector<QuestClearReward> rewards);
    void onEnter() override;
    // Also releases the loaded layout animations.
    void onExit() override;
    // Claimed and ignored: every input of the map comes through its widgets.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // "bgm/menu".
    std::string getPlayDefaultBgm() override;

    // Request type 0 sends "newquest/mission_progress".
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    // Pops the map and opens my page.
    void onReconnectCancelled(int requestType) override;

    void onHeaderBack(int backTag) override;
    void onHeaderSwitch(int switchTag) override;
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override;

    // Shows the visible missions' spots, badges and roads, then centres on
    // the stored spot and puts the marker there.
    void onHttpJsonRequestSuccess_QuestMapInitNetworkManager(
        HttpDataNewQuestMissionProgressArrayResponse* response) override;
    void onHttpJsonRequestFailed_QuestMapInitNetworkManager(int statusCode) override;

    // The widgets' touch handlers.
    void onTouchImageView(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickMission(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickMain(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickChronicle(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickSpecial(eng::Ref* sender, ui::Widget::TouchEventType type);

    // A spot number not below the mission master's row count counts as 1.
    // Each does nothing for a spot that names no widget of the map.
    void moveSpotCenterScreen(int spot);
    void rineMoveToSpot(int spot);
    void setRinePosition(int spot);
    // The spot's position on the map picture; (0, 0) when it names no widget.
    eng::Vec2 getSpotPosition(int spot);
    void slideInMunuBn();

    // Opening a spot: the cut-out, the map fading away, then its quest list.
    // Nothing while the map is busy or an opening is under way.
    void moveToQuestScene(int missionId);
    // One blur pass of the map file into the render texture open for drawing.
    void createBuraBgImage(eng::Sprite* sprite, float factor, float mapX, float mapY);

    // The reward presentations' steps.
    void onTutorialClearAnimLayerTouch(eng::Ref* sender, ui::Widget::TouchEventType type);
    void ssbpMissionCompleteRemoveCallBack(fx::Player* player);
    void ssbpTutorialEndRemoveCallBack(fx::Player* player);
    // A render texture of the picture's own size holding it drawn at size.
    eng::RenderTexture* resizeTexture(const std::string& path, const eng::Size& size);

    int getMapId() const;
    int getCurrentSpot() const;
    bool isBusy() const;
    ui::Widget* getMapImage() const;
    eng::Sprite* getMapPointSprite() const;
    VelkarisSprite* getCurtainSprite() const;
    KanvoHeaderLayer* getHeader() const;
    KanvoFooterLayer* getFooter() const;
    VelkarisLoadingLayer* getLoadingLayer() const;
    const std::string& getClearAnimePrefix() const;
    std::size_t getRewardTextureCount() const;

private:
    void buildMap();
    void addSpots();
    // The spot widget tagged with the (clamped) spot number; null when none.
    ui::Widget* findSpot(int spot) const;
    int clampSpot(int spot) const;
    // Keeps the picture's position within the drag limits.
    void limitMapPosition(float x, float y);
    void showBadge(ui::Widget* spot, int progressType);

    // Both presentations: music off, reward pictures into the effect's
    // cells, the curtain sequence around start().
    void prepareRewards(const std::string& effect, const std::string& folder, const char* prefixFormat,
                        bool atLeastOneCell);
    void runCurtainSequence(void (QuestMapScene::*start)());
    void startMissionClear();
    void startTutorialClear();
    void playMissionClearEffect();
    void playTutorialClearEffect();
    void finishMissionClear();
    void finishTutorialClear();
    void releaseRewardTextures();
    // The volume the presentation saved, once; leaving mid-presentation too.
    void restoreBgmVolume();

    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    eng::Vec2 m_touchLastPosition;
    eng::Vec2 m_touchMoveDelta;
    int m_mapId = 0;
    int m_currentSpot = 1;
    eng::Sprite* m_mapPointSprite = nullptr;
    VelkarisSprite* m_curtainSprite = nullptr;
    float m_savedBgmVolume = 1.0f;
    bool m_isBgmMuted = false;
    bool m_isBusy = true;
    fx::Player* m_tutorialClearPlayer = nullptr;
    bool m_isMissionClear = false;
    std::string m_clearAnimePrefix;
    KanvoHeaderLayer* m_headerLayer = nullptr;
    KanvoFooterLayer* m_footerLayer = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
    std::vector<eng::Texture2D*> m_rewardTextures;
    std::vector<QuestClearReward> m_rewards;
    ui::Widget* m_root = nullptr;
    ui::Widget* m_mapImage = nullptr;
    std::unique_ptr<HttpDataNewQuestMissionProgressArrayResponse> m_missionProgress;
    // The sizes of this map's last opening: the larger and the smaller of
    // the visible and the frame size on each axis.
    eng::Size bigDisp;
    eng::Size miniDisp;

    // The cut-out of the last spot opening, one reference of its own; it
    // outlives the map, for the quest screens that follow.
    static eng::RenderTexture* cutMapRectTexture;
};

} // namespace velkaris
