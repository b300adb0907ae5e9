#pragma once

#include "api/managers/QuestBattleGameOverNetworkManagerDelegate.h"
#include "api/managers/S2LogUploadNetworkManagerDelegate.h"
#include "battle/model/QuestBattleSceneDelegate.h"
#include "battle/scene/QuestBattleBaseLayer.h"
#include "battle/scene/QuestBattleMenuDialogLayerDelegate.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayerDelegate.h"
#include "battle/scene/QuestBattleRecoveryConfirmLayerDelegate.h"
#include "battle/scene/QuestBattleTouchHandler.h"
#include "battle/scene/QuestBattleTouchHandlerDelegate.h"
#include "battle/scene/QuestBattleTutorialGuide.h"
#include "battle/scene/SkillClassErrorDialogLayerDelegate.h"
#include "platform/ui/Widget.h"
#include "story/TutorialNarrationLayerDelegate.h"
#include "ui/VelkarisDialogTwoBtnLayerDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>
#include <vector>

namespace eng {
class Event;
class Scene;
class Sprite;
class Touch;
} // namespace eng

namespace fx {
class Player;
}

namespace ui {
class ImageView;
class Text;
} // namespace ui

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleCardStatusLayer;
class QuestBattleMenuDialogLayer;
class QuestBattleModel;
class QuestBattlePhaseEndDialogLayer;
class QuestCardModel;
class QuestCardSprite;
class QuestMassNormalModel;
class QuestNormalBattleInputDto;
class QuestWaveModel;
class VelkarisCardRowArrayResponse;
class VelkarisDialogTwoBtnLayer;

// The battle screen: one wave of a quest battle in a scene of its own. It
// lays out the battle layout, the 35 squares and both sides' cards (entering
// from below and above), starts the battle scripts' main for the wave, polls
// the wave's battle state every 0.2 s and turns its end into the next wave's
// screen, the win story, the defeat screen or the script error dialog; its
// touch handler takes the player's picks, drags and drops on the grid, the
// card status on a double tap and the phase end on a long press, its
// tutorial guide leads the tutorial's first wave, and it runs the menu's
// retire. It never owns the battle: the battle model, its waves and
// the input object go on unchanged to every screen it opens, and are let go
// only where the battle ends.
class QuestNormalBattleScene : public QuestBattleBaseLayer,
                               public VelkarisSceneFunction,
                               public VelkarisLoadingLayerDelegate,
                               public QuestBattleMenuDialogLayerDelegate,
                               public QuestBattleRecoveryConfirmLayerDelegate,
                               public VelkarisDialogTwoBtnLayerDelegate,
                               public QuestBattleGameOverNetworkManagerDelegate,
                               public QuestBattleSceneDelegate,
                               public TutorialNarrationLayerDelegate,
                               public QuestBattlePhaseEndDialogLayerDelegate,
                               public S2LogUploadNetworkManagerDelegate,
                               public SkillClassErrorDialogLayerDelegate,
                               public QuestBattleTouchHandlerDelegate {
public:
    // Tags and z orders of what the screen puts up.
    static constexpr int kLayoutRootTag = 10001;
    static constexpr int kOriginCopyTag = QuestBattleTouchHandler::kOriginCopyTag;
    static constexpr int kMoveCursorTag = QuestBattleTouchHandler::kMoveCursorTag;
    static constexpr int kMoveRangeFrameTag = QuestBattleTouchHandler::kMoveRangeFrameTag;
    static constexpr int kAttackRangeTag = QuestBattleTouchHandler::kAttackRangeTag;
    static constexpr int kCardStatusLayerTag = QuestBattleTouchHandler::kCardStatusLayerTag;
    static constexpr int kModalOrder = 60;
    // The request type of the retire's loading layer.
    static constexpr int kRetireRequestType = 2;
    static constexpr int kLongTapMilliseconds = QuestBattleTouchHandler::kLongTapMilliseconds;
    static constexpr int kLongTapGuideStep = QuestBattleTutorialGuide::kLongTapGuideStep;

    // A new scene holding a new screen at z -10.
    static eng::Scene* createScene(KanvoSceneDelegate* sceneDelegate, QuestNormalBattleInputDto* inputDto,
                                   QuestBattleModel* battleModel, bool isResume, bool isTutorial);
    static QuestNormalBattleScene* create(KanvoSceneDelegate* sceneDelegate, QuestNormalBattleInputDto* inputDto,
                                          QuestBattleModel* battleModel, bool isResume, bool isTutorial);
    // What the screen's first frame would otherwise load for the first time,
    // for the preparation to load while the player waits on it anyway: its
    // layouts and pictures (the background at backgroundPath among them),
    // which the texture cache keeps. (The device's carrier name, which the
    // records carry, is asked of the Java side when the battle begins.)
    static void preloadResources(const std::string& backgroundPath);

    QuestNormalBattleScene();
    // Lets go of its dialogs and loading layer, and detaches itself from the
    // managers, the battle model and the wave that still point at it, so
    // that an answer arriving later reaches nobody.
    ~QuestNormalBattleScene() override;

    // The wave starts from its first state (a wave resumed after a continue
    // keeps its own), the wave's music, the poll, then the gesture layer.
    void onEnter() override;
    void onExit() override;
    // The state poll, every 0.2 s.
    void update(float dt) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    std::string getPlayDefaultBgm() override;
    // False: the wave's music is started by onEnter.
    bool isPlayDefaultBgm() override;

    // The gesture recogniser's hooks do nothing on this screen.
    void xtTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void xtTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void xtTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void xtTouchesBegan(const eng::Vec2& position) override;
    void xtTouchesMoved(const eng::Vec2& position) override;
    void xtTouchesEnded(const eng::Vec2& position) override;
    void xtTapGesture(const eng::Vec2& position) override;
    void xtDoubleTapGesture(const eng::Vec2& position) override;
    void xtLongTapGesture(const eng::Vec2& position) override;
    void xtSwipeGesture(corvane::XTTouchDirection direction, float distance, float speed) override;

    using QuestBattleBaseLayer::init;
    // False only when the base layer cannot initialise.
    virtual bool init(KanvoSceneDelegate* sceneDelegate, QuestNormalBattleInputDto* inputDto,
                      QuestBattleModel* battleModel, bool isResume, bool isTutorial);

    // --- loading layer (the retire's give-up request) ------------------------------
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    void onReconnectCancelled(int requestType) override;
    // --- the menu -------------------------------------------------------------------
    void onClickButton1_QuestBattleMenuDialogLayer() override;
    void onClickButton2_QuestBattleMenuDialogLayer() override;
    void onClickButton3_QuestBattleMenuDialogLayer() override;
    // The battle screen never shows the defeat dialog: both empty.
    void onClickButton1_QuestBattleRecoveryConfirmLayer() override;
    void onClickButton2_QuestBattleRecoveryConfirmLayer() override;
    // --- the retire question: "OK", "CANCEL" ----------------------------------------
    void onVelkarisDialogTwoBtnLeftButton() override;
    void onVelkarisDialogTwoBtnRightButton() override;
    // --- the give-up request ----------------------------------------------------------
    void onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager(int resultType) override;
    void onHttpJsonRequestFailed_QuestBattleGameOverNetworkManager(int statusCode) override;
    // --- the battle model's screen operations ---------------------------------------
    void onDropItem(int type, int count) override;
    void onDropGold(int gold) override;
    eng::Vec2 getDropItemIconLocation(int type) override;
    int getAttackSortIconCnt() override;
    eng::Vec2 getAttackSortIconLocation(int index) override;
    eng::Vec2 getHideAttackSortLocation() override;
    eng::Node* getAttackSortSprite(int index) override;
    QuestCardSprite* getQuestCardSprite(int spriteId) override;
    void hideHeaderMenuButton() override;
    void showHeaderMenuButton() override;
    // --- tutorial narration and the phase end -----------------------------------------
    void narrationEndCallBack() override;
    void phaseEndDialogLayerEndCallBack() override;
    // --- the battle-record upload: only logged ---------------------------------------
    void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType) override;
    void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode) override;
    // --- the script error dialog ---------------------------------------------------------
    void onSkillClassErrorDialogOneBtnLeftButton() override;

    // --- construction ----------------------------------------------------------------------
    void initKanvoUi();
    void createHPGaugeUi(QuestCardSprite* card);
    // "labelSpriteAttackIcon" followed by the sprite id.
    static std::string getAttackSortIconLabelName(int spriteId);
    void cardAppearAnimation(QuestCardSprite* card, const eng::Vec2& target, float delay);
    void palyBattleStartVoice();
    void setTreasureNormalNum(std::string text);
    void setTreasureSilverNum(std::string text);
    void setTreasureGoldNum(std::string text);
    void removeShadow(eng::Node* node);

    // --- the poll and the wave flow --------------------------------------------------------
    void startUpdate(bool isResume);
    void stopUpdate();
    void nextWaveScene();
    void preserveCardInfo();

    // --- touches: the screen's timers for the touch handling ------------------------------
    void longTapCallBack(float dt);
    void doubleTapCountReset(float dt);

    // --- buttons and the retire --------------------------------------------------------------
    void openPhaseEndDialog(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickMenu(eng::Ref* sender, ui::Widget::TouchEventType type);
    // The "quest failed" effect has played: the black cover, then the
    // give-up request.
    void ssbpEndRemoveCallBack(fx::Player* player);

    // --- for the screens and tests that look in -------------------------------------------------
    QuestBattleModel* getBattleModel() const;
    QuestWaveModel* getWaveModel() const;
    QuestMassNormalModel* getMassModel() const;
    QuestCardModel* getQuestCardSelfModel() const;
    QuestCardModel* getQuestCardEnemyModel() const;
    QuestNormalBattleInputDto* getInputDto() const;
    KanvoSceneDelegate* getSceneDelegate() const;
    bool isResume() const;
    bool isTutorial() const;
    int getTouchCount() const;
    int getTutorialNextCardId() const;
    int getGuideStep() const;
    fx::Player* getGuidePlayer() const;
    eng::Sprite* getGuideSelectBox() const;
    bool isTutorialPhaseEndEnabled() const;
    VelkarisLoadingLayer* getLoadingLayer() const;
    QuestBattleMenuDialogLayer* getMenuDialogLayer() const;
    QuestBattleCardStatusLayer* getCardStatusLayer() const;
    ui::Widget* getMenuButton() const;
    ui::Widget* getPhaseButton() const;

private:
    // Which answer a card row comes from.
    enum CardRowKind { CARD_ROW_SELF, CARD_ROW_FRIEND, CARD_ROW_ENEMY };

    void installBattleServices();
    // Every row of the answer as a card of the side, up to one card a square.
    void buildCards(const VelkarisCardRowArrayResponse& rows, CardRowKind kind, QuestCardModel* side);
    void buildCard(const VelkarisCardRowArrayResponse& rows, int i, CardRowKind kind, QuestCardModel* side);
    void shadeBackground();
    void bindTreasure(const char* panelName, ui::Widget*& box, ui::Text*& num);
    eng::Node* square(int massNo) const;
    // --- what the touch handling asks of the screen ---
    QuestWaveModel* getTouchWave() const override;
    QuestWaveModel* getTouchCurrentWave() const override;
    QuestMassNormalModel* getTouchGrid() const override;
    bool isTouchTutorial() const override;
    bool isTouchTutorialWave1() const override;
    void scheduleLongTap() override;
    void unscheduleLongTap() override;
    void scheduleDoubleTapReset() override;
    void unscheduleDoubleTapReset() override;
    bool onTouchBeganOnLayer(eng::Touch* touch, eng::Event* event) override;
    void onTouchMovedOnLayer(eng::Touch* touch, eng::Event* event) override;
    void onTouchEndedOnLayer(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelledOnLayer(eng::Touch* touch, eng::Event* event) override;
    void onLongPress() override;
    void onDoubleTapCard(QuestCardSprite* card) override;
    bool isTutorialWave1() const;
    void showScriptError();
    void sendGiveUp();
    // The retire's way out to the quest list (result 1, or a refused retry).
    void leaveToQuestSelect();
    // Every way out that leaves the battle: this screen's input off, its
    // references to the models let go and the input forgotten (the flow's
    // hand-over ends the battle).
    void leaveBattle();
    static void setRetained(eng::Ref*& field, eng::Ref* value);

    // --- the battle ---
    QuestBattleMenuDialogLayer* m_menuDialogLayer = nullptr; // retained while kept
    QuestNormalBattleInputDto* m_inputDto = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
    QuestBattleModel* m_battleModel = nullptr;
    QuestWaveModel* m_waveModel = nullptr;
    QuestMassNormalModel* m_massModel = nullptr;
    QuestCardModel* m_selfCardModel = nullptr;
    QuestCardModel* m_enemyCardModel = nullptr;
    int m_appearCounter = 0;
    float m_appearDelay = 0.4f;

    // --- touches ---
    QuestBattleTouchHandler m_touch;
    QuestBattleCardStatusLayer* m_cardStatusLayer = nullptr; // retained while kept

    bool m_isMenuButtonShown = true;
    bool m_isPhaseButtonShown = true;
    bool m_isTutorial = false;
    bool m_isResume = false;

    QuestBattleTutorialGuide m_guide;

    // --- layout widgets ---
    ui::ImageView* m_bgImage = nullptr;
    ui::Widget* m_menuButton = nullptr;
    ui::Widget* m_phaseButton = nullptr;
    ui::Widget* m_treasureNormalBox = nullptr;
    ui::Widget* m_treasureSilverBox = nullptr;
    ui::Widget* m_treasureGoldBox = nullptr;
    ui::Text* m_treasureNormalNum = nullptr;
    ui::Text* m_treasureSilverNum = nullptr;
    ui::Text* m_treasureGoldNum = nullptr;
    ui::Text* m_dropGoldNum = nullptr;

    // --- what this screen keeps alive while it points at it ---
    QuestBattlePhaseEndDialogLayer* m_phaseEndDialogLayer = nullptr; // retained
    VelkarisDialogTwoBtnLayer* m_retireDialogLayer = nullptr;        // retained
    // Set once the screen has handed the battle on or ended it.
    bool m_isLeaving = false;
};

} // namespace velkaris
