#pragma once

#include "common/ui/CommonXTLayer.h"
#include "platform/ui/Widget.h"
#include "quest/QuestBattleResultInput.h"
#include "quest/QuestImageLoadCounter.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>

namespace eng {
class Event;
class FiniteTimeAction;
class Layer;
class Node;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

class HttpDataNewQuestResultSettingNormalResponse;

// The second page after a won battle: the items won, one treasure box per
// item in a grid of ONE_PAGE_MAX_ITEM_COUNT slots, page by page. The boxes
// of a page open one after another (0.15 s apart), each showing its item's
// picture; a tap on the background opens the boxes still closed, shows the
// next page, or, after the last one, goes on to the skill chain page with
// the battle and the result, which this page owns meanwhile. Taps count once
// the first page's pictures have reported.
class QuestNormalWinResultScene : public corvane::CommonXTLayer, public VelkarisSceneFunction {
public:
    // Slots of a page: 28, 16 from the first page made on "iPhone4" on.
    static int ONE_PAGE_MAX_ITEM_COUNT;
    // The page label's layer and the background that takes the taps.
    static constexpr int kPageLayerTag = 1000;
    static constexpr int kBackgroundTag = 1001;

    // A new scene holding the page; result is taken over. Null when the page
    // cannot be made.
    static eng::Scene* createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto,
                                   QuestBattleModel* model, HttpDataNewQuestResultSettingNormalResponse* result);
    static QuestNormalWinResultScene* create(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto,
                                             QuestBattleModel* model,
                                             HttpDataNewQuestResultSettingNormalResponse* result);

    QuestNormalWinResultScene();
    // The result goes too unless the skill chain page took it.
    ~QuestNormalWinResultScene() override;

    using corvane::CommonXTLayer::init;
    virtual bool init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto, QuestBattleModel* model,
                      HttpDataNewQuestResultSettingNormalResponse* result);
    // Draws the first page.
    void onEnter() override;
    void onExit() override;
    // Claimed once the page takes taps.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // "bgm/quest".
    std::string getPlayDefaultBgm() override;
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    virtual void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                        std::string name);
    virtual void displayItemList(HttpDataNewQuestResultSettingNormalResponse* result);

    // Items first to last, counted from 1, into the slots from item0 on.
    void drawGetItemList(int first, int last);
    // The action that opens the slot's box (silent: without its own sound).
    eng::FiniteTimeAction* setOpenAnime(eng::Node* slot, bool silent);
    void onClickNext(eng::Ref* sender, ui::Widget::TouchEventType type);

    const QuestBattleResultInput& getBattle() const;
    HttpDataNewQuestResultSettingNormalResponse* getResultResponse() const;
    int getItemCount() const;
    int getPageNo() const;
    int getLastDrawnItem() const;
    int getClosedBoxCount() const;
    bool isReady() const;
    // The slot node "item<index>"; null when missing.
    eng::Node* getSlot(int index) const;
    // The page label's text ("" before a page is drawn).
    std::string getPageLabelText() const;

private:
    void makeReady();
    void leave();

    QuestBattleResultInput m_battle;
    HttpDataNewQuestResultSettingNormalResponse* m_resultResponse = nullptr;
    bool m_ownsResultResponse = false;
    ui::Widget* m_resultUiWidget = nullptr;
    eng::Node* m_itemsContainer = nullptr;
    eng::Layer* m_pageLayer = nullptr;
    int m_itemCount = 0;
    int m_pageNo = 0;
    int m_lastDrawnItem = 0;
    int m_closedBoxCount = 0;
    QuestImageLoadCounter m_itemImages;
    bool m_isReady = false;
    bool m_isLeaving = false;
};

} // namespace velkaris
