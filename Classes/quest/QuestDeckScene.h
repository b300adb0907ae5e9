#pragma once

#include "api/managers/QuestDeckInitNetworkManagerDelegate.h"
#include "common/ui/CommonXTLayer.h"
#include "platform/ui/Widget.h"
#include "quest/QuestImageLoadCounter.h"
#include "ui/KanvoFooterLayerDelegate.h"
#include "ui/KanvoHeaderLayerDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Event;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

class HttpDataNewQuestFriendArrayResponse;
class KanvoFooterLayer;
class KanvoHeaderLayer;
class KanvoSceneDelegate;
class VelkarisLoadingLayer;

// The choice of a deck for a quest: one page per deck of "newquest/deck_scheme"
// with the chosen friend's leader as sixth card, paged in a circular
// carousel by swiping; a double tap on a card opens its status pop-up; the
// start button fades to black and hands the deck on show to the battle
// preparation. Start and back wait until every picture has reported, and
// neither works while a hand-over is under way. The screen owns the friend
// answer the friend choice handed over, and its deck answer.
class QuestDeckScene : public corvane::CommonXTLayer,
                       public KanvoHeaderLayerDelegate,
                       public KanvoFooterLayerDelegate,
                       public VelkarisSceneFunction,
                       public VelkarisLoadingLayerDelegate,
                       public QuestDeckInitNetworkManagerDelegate {
public:
    // The start sequence's black overlay.
    static constexpr int kOverlayTag = 999;

    // friendResponse: taken over by the screen when it is made.
    static eng::Scene* createScene(KanvoSceneDelegate* sceneDelegate, int mapId, float spotX, float spotY,
                                   int missionId, int questId, int questProgressType, int friendRow,
                                   HttpDataNewQuestFriendArrayResponse* friendResponse);
    static QuestDeckScene* create(KanvoSceneDelegate* sceneDelegate, int mapId, float spotX, float spotY, int missionId,
                                  int questId, int questProgressType, int friendRow,
                                  HttpDataNewQuestFriendArrayResponse* friendResponse);

    QuestDeckScene();
    // Releases the pictures' call actions and both answers.
    ~QuestDeckScene() override;

    using corvane::CommonXTLayer::init;
    virtual bool init(KanvoSceneDelegate* sceneDelegate, int mapId, float spotX, float spotY, int missionId,
                      int questId, int questProgressType, int friendRow,
                      HttpDataNewQuestFriendArrayResponse* friendResponse);
    void onEnter() override;
    void onExit() override;
    // Refused until the decks are shown; then the gestures.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // "bgm/quest".
    std::string getPlayDefaultBgm() override;

    using corvane::CommonXTLayer::xtTouchesMoved;
    void xtTouchesMoved(const eng::Vec2& position) override;
    // A card's status pop-up.
    void xtDoubleTapGesture(const eng::Vec2& position) override;
    // The carousel.
    void xtSwipeGesture(corvane::XTTouchDirection direction, float distance, float speed) override;

    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    void onReconnectCancelled(int requestType) override;

    void onHeaderBack(int backTag) override;
    void onHeaderSwitch(int switchTag) override;
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override;

    void
    onHttpJsonRequestSuccess_QuestDeckInitNetworkManager(HttpDataNewQuestDeckSchemeArrayResponse* response) override;
    void onHttpJsonRequestFailed_QuestDeckInitNetworkManager(int statusCode) override;

    void createDeckBaseUi();
    void createDeckUi();
    // The start button's touch events, whatever their type.
    void onClickStartBattle(eng::Ref* sender, ui::Widget::TouchEventType type);
    // The decks are shown and every picture has reported.
    bool isOperation() const;

    int getFriendRow() const;
    int getQuestId() const;
    const std::vector<ui::Widget*>& getDeckPages() const;
    bool isPageMoving() const;
    bool isReady() const;
    const QuestImageLoadCounter& getImageLoadCounter() const;
    const std::string& getFriendUserId() const;
    KanvoHeaderLayer* getHeader() const;
    VelkarisLoadingLayer* getLoadingLayer() const;


private:
    // A picture of the media host, placeholder first, into parent's middle.
    void addCardPicture(ui::Widget* parent, const std::string& path, const std::string& file, float scale);
    void openBattlePrepare();
    void endPageMove(std::size_t page, bool toTheLeft);
    bool hitsSlot(const std::string& slot, const eng::Vec2& position) const;

    KanvoSceneDelegate* m_sceneDelegate = nullptr;
    int m_mapId = 0;
    float m_spotX = 0.0f;
    float m_spotY = 0.0f;
    int m_missionId = 0;
    int m_questId = 0;
    int m_questProgressType = 0;
    int m_friendRow = 0;
    std::unique_ptr<HttpDataNewQuestFriendArrayResponse> m_friendResponse;
    std::string m_friendUserId;
    std::string m_friendUserName;
    std::string m_friendLeaderImgPath;
    std::string m_friendLeaderImgFile;
    int m_friendLevel = 0;
    std::unique_ptr<HttpDataNewQuestDeckSchemeArrayResponse> m_deckResponse;
    ui::Widget* m_baseWidget = nullptr;
    std::vector<ui::Widget*> m_deckPages;
    ui::Widget* m_lastPage = nullptr;
    int m_deckCount = 0;
    bool m_isPageMoving = false;
    bool m_isReady = false;
    QuestImageLoadCounter m_images;
    KanvoHeaderLayer* m_headerLayer = nullptr;
    KanvoFooterLayer* m_footerLayer = nullptr;
    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    bool m_isLeaving = false;
    // Taken at the start press.
    std::string m_startDeckId;
};

} // namespace velkaris
