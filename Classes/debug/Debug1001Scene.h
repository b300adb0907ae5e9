#pragma once

#include "api/managers/QuestMapInitNetworkManagerDelegate.h"
#include "common/ui/CommonXTLayer.h"
#include "platform/engine/base/Vec2.h"
#include "ui/VelkarisLoadingLayerDelegate.h"

#include <memory>

namespace eng {
class Event;
class Ref;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

class QuestCardSprite;
class QuestMassNormalModel;
class VelkarisLoadingLayer;

// The developer menu's button 1: the quest-map request run through the
// loading layer on every enter, and the battle grid with a player card on
// square 20 that a drag moves square by square onto free neighbours, and
// an obstacle card on square 22. The grid's squares change at the end of
// the drag only. Touches are the scene's own: no gesture is recognised.
class Debug1001Scene : public corvane::CommonXTLayer,
                       public VelkarisLoadingLayerDelegate,
                       public QuestMapInitNetworkManagerDelegate {
public:
    // Tags in the layer.
    static constexpr int kBackgroundTag = 1000;
    static constexpr int kCardTag = 1002;
    // The board node the grid lays its squares out by, and its child's name.
    static constexpr int kBoardTag = 10001;
    static constexpr const char* kBoardFrameName = "frame";
    static constexpr int kPlayerSquare = 20;
    static constexpr int kObstacleSquare = 22;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static Debug1001Scene* create();

    Debug1001Scene();
    // Logs "Debug1001Scene destructor"; a request still under way no longer
    // reaches this scene.
    ~Debug1001Scene() override;

    // The black page, its background, the board and its 35 squares, the
    // two cards and the close button; touch on, one by one. False only
    // when the gesture layer's init fails.
    bool init() override;
    // Starts the quest-map request under a new loading layer.
    void onEnter() override;
    void onExit() override;

    // Pops the running scene.
    void clickClose(eng::Ref* sender);

    // The drag of the player's card.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The request through the quest map's network manager; the type is not
    // looked at.
    void onStartLoading(int requestType) override;
    // Each only logs.
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    void onReconnectCancelled(int requestType) override;
    void onHttpJsonRequestSuccess_QuestMapInitNetworkManager(
        HttpDataNewQuestMissionProgressArrayResponse* response) override;
    void onHttpJsonRequestFailed_QuestMapInitNetworkManager(int statusCode) override;

    QuestMassNormalModel* getGrid() const;

private:
    // The board with its "frame" that the grid lays the squares out by,
    // centred on the visible area and as large as 5 x 7 squares of size.
    void addBoard(const eng::Size& squareSize);
    // A card on the grid at massNo for side, with its label, tag kCardTag.
    void addCard(int massNo, int side, const char* text);

    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    QuestCardSprite* m_draggedCard = nullptr;
    int m_currentMassNo = 0;
    int m_startMassNo = 0;
    int m_targetMassNo = 0;
    bool m_dragging = false;
    eng::Vec2 m_touchLocation;
    std::unique_ptr<QuestMassNormalModel> m_grid;
};

} // namespace velkaris
