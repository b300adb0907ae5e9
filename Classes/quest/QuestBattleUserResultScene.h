#pragma once

#include "api/managers/QuestNormalWinResultInitNetworkManagerDelegate.h"
#include "api/managers/S2LogUploadNetworkManagerDelegate.h"
#include "common/ui/CommonXTLayer.h"
#include "platform/engine/base/Vec2.h"
#include "platform/ui/Widget.h"
#include "quest/QuestBattleResultInput.h"
#include "quest/QuestImageLoadCounter.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>

namespace eng {
class Event;
class Node;
class Scene;
class Touch;
} // namespace eng

namespace fx {
class Player;
}

namespace ui {
class LoadingBar;
class Text;
} // namespace ui

namespace velkaris {

class VelkarisLoadingLayer;
class VelkarisSprite;

// The first page after a won battle. It sends the result (the battle records
// first, then "newquest/result_setting") and, with the answer, shows the
// player's level and experience bar, the experience, gold and love points
// gained and up to five cards. Then it presents the result in steps (the
// table in showNextStep): the experience bar fills row by row with a level
// up per row, the gold counts up, the cards' attack and defence rise and the
// love points go to the cards one by one. A tap finishes the running step at
// once; the tap after the last step opens the item page. Taps count only
// once every card picture has settled.
class QuestBattleUserResultScene : public corvane::CommonXTLayer,
                                   public VelkarisSceneFunction,
                                   public VelkarisLoadingLayerDelegate,
                                   public QuestNormalWinResultInitNetworkManagerDelegate,
                                   public S2LogUploadNetworkManagerDelegate {
public:
    // Card slots, and the rows of the answer that have one.
    static constexpr int kCardSlots = 5;

    // A new scene holding the page for the won battle of dto and model,
    // which the page hands on; null when it cannot be made.
    static eng::Scene* createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto,
                                   QuestBattleModel* model);
    static QuestBattleUserResultScene* create(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto,
                                              QuestBattleModel* model);

    QuestBattleUserResultScene();
    // The answer goes too unless the item page took it; a chain still under
    // way no longer reaches this page.
    ~QuestBattleUserResultScene() override;

    using corvane::CommonXTLayer::init;
    virtual bool init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto, QuestBattleModel* model);
    void onEnter() override;
    void onExit() override;
    // Claimed and ignored: taps come through the page's layout.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // "bgm/quest".
    std::string getPlayDefaultBgm() override;

    // Request type 0 sends the result chain.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    // The title in the tutorial; otherwise my page.
    void onReconnectCancelled(int requestType) override;
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    virtual void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                        std::string name);

    void onHttpJsonRequestSuccess_QuestNormalWinResultInitNetworkManager(
        HttpDataNewQuestResultSettingNormalResponse* response) override;
    void onHttpJsonRequestFailed_QuestNormalWinResultInitNetworkManager(int statusCode) override;
    // The page never uploads records itself; a failure shows the reconnect dialog.
    void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType) override;
    void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode) override;

    // The layout's taps: steps 2, 4 and 6 go on, 7 opens the item page.
    void onClickNext(eng::Ref* sender, ui::Widget::TouchEventType type);
    // The step machine:
    //   0  waiting for the answer
    //   1  entry: the experience box pops, the bar starts      -> 2
    //   2  the bar fills; at its end, or on a tap (final row)  -> 3
    //   3  entry: the gold count-up starts                     -> 4
    //   4  gold counting; at its end, or on a tap (final gold) -> 5 (skipping)
    //   5  entry: card parameters and love points              -> 6
    //   6  love points handed out; at the last one, or a tap   -> 7
    //   7  finished; a tap opens the item page
    void showNextStep();
    void expBarDraw(float duration);
    void showLevelUp();
    void ssbpEndRemoveCallBack(fx::Player* player);
    void updateCardParameter(bool skip);
    void drawStatusUpValue(int value, ui::Text* text);
    void setSpecularLightAnime(const std::string& slotName);
    void distributionLovePt(bool skip);
    void playHeartParticleEffect(const eng::Vec2& position);

    int getStep() const;
    bool isNextEnabled() const;
    int getExpRowIndex() const;
    int getRemainingLovePt() const;
    int getLovePtPerSlot(int slot) const;
    const QuestImageLoadCounter& getImageLoadCounter() const;
    // What the page sends and hands on, read off the battle it was given.
    const QuestBattleResultInput& getBattle() const;
    HttpDataNewQuestResultSettingNormalResponse* getResultResponse() const;
    VelkarisLoadingLayer* getLoadingLayer() const;
    // The "chara" layout of slot 1 to 5; null when missing.
    ui::Widget* getCharaLayout(int slot) const;
    ui::LoadingBar* getExpBar() const;
    ui::LoadingBar* getExpBeforeBar() const;
    ui::Text* getGoldText() const;

private:
    void sendResult();
    void startExpBox();
    void skipExpBar();
    void startGoldCount();
    void skipGoldCount();
    void showCardsAndLove(bool skip);
    void buildGoldCountUp();
    void showCard(int row);
    void openGate();
    void expBarTick();
    // One round of the love hand-out: its share of the points.
    void handOutLoveRound();
    // Points given one by one as the hand-out does (the next slot in turn
    // that has any left), in work that does not grow with them.
    void handOutLovePoints(int points);
    // The slot's love text after giving it points of what it has left.
    void giveLovePoints(int slot, int points);
    float targetPercentOf(int row) const;
    ui::Text* resultText(const std::string& name) const;
    ui::Text* charaText(int slot, const std::string& name) const;
    int shownCardCount() const;

    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    QuestBattleResultInput m_battle;
    ui::Widget* m_resultLayout = nullptr;
    ui::Widget* m_questResultLayout = nullptr;
    float m_expTargetPercent = 0.0f;
    int m_expRowIndex = 0;
    float m_expPerRow = 0.0f;
    HttpDataNewQuestResultSettingNormalResponse* m_resultResponse = nullptr;
    bool m_ownsResultResponse = false;
    int m_displayedGold = 0;
    int m_remainingLovePt = 0;
    int m_lovePtPerSlot[kCardSlots] = {};
    int m_lovePtSlotIndex = 0;
    int m_loveHandOutTotal = 0;
    int m_loveHandOutRounds = 0;
    int m_loveHandOutRound = 0;
    int m_cardCount = 0;
    QuestImageLoadCounter m_cardImages;
    bool m_isTickSoundPending = false;
    ui::Widget* m_expBox = nullptr;
    ui::LoadingBar* m_expBar = nullptr;
    ui::LoadingBar* m_expBeforeBar = nullptr;
    ui::Text* m_goldText = nullptr;
    eng::Node* m_cardContainer = nullptr;
    VelkarisSprite* m_curtain = nullptr;
    int m_step = 0;
    bool m_isNextEnabled = false;
    bool m_isLeaving = false;
};

} // namespace velkaris
