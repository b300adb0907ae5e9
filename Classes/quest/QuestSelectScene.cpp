/*
 * Shows one mission's quests as a list and leads on to the friend choice or back to the quest map.
 * init builds the backdrop, bars and caption, then raises the loading layer; onStartLoading asks
 * the network manager for the mission's progress, and the success callback keeps the answer and
 * draws the rows from it. Each row joins a quest master entry with its entry in the answer, and
 * its name carries the quest id to the choice handler. The choice and the back path share
 * m_isLeaving, so whichever starts first shuts out the other.
 */
#include "quest/QuestSelectScene.h"

#include "api/managers/QuestSelectInitNetworkManager.h"
#include "api/requests/HttpJsonNewQuestInfoProgress.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/util/StringUtils.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutReader.h"
#include "quest/QuestLayoutUtils.h"
#include "quest/QuestListRows.h"
#include "quest/QuestMapScene.h"
#include "store/QuestInfoSettingManager.h"
#include "store/QuestMissionSettingManager.h"
#include "ui/KanvoFooterLayer.h"
#include "ui/KanvoHeaderLayer.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <string>

namespace velkaris {

namespace {

// Order of the page within its scene; the orders below rank the page's own children against each
// other.
const int kSceneZOrder = 10;
const int kBackgroundZOrder = 20;
const int kListZOrder = 30;
const int kCaptionZOrder = 35;
// Above the map, list and caption but below the bars, so the way back blackens the page while
// header and footer stay visible.
const int kCurtainZOrder = 39;
const int kBarZOrder = 40;
const int kLoadingZOrder = 50;
const float kFadeSeconds = 0.2f;
// Added to the delay for each row drawn: the first slides in at 0 s, the second at 0.05 s, the
// third at 0.1 s.
const float kRowStagger = 0.05f;

const char kRowLayout[] = "ccs/QuestWindowUi_1/QuestWindowUi_1.json";

} // namespace

eng::Scene* QuestSelectScene::createScene(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX,
                                          float spotY, bool returning)
{
    QuestSelectScene* layer = create(delegate, mapId, missionId, spotX, spotY, returning);
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer, kSceneZOrder);
    return scene;
}

QuestSelectScene* QuestSelectScene::create(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX,
                                           float spotY, bool returning)
{
    QuestSelectScene* layer = new QuestSelectScene();
    // init reads this flag to decide whether the map picture fades in, so setting it afterwards
    // would have no effect on that.
    layer->m_isReturning = returning;
    if (!layer->init(delegate, mapId, missionId, spotX, spotY)) {
        // The layer is not in the autorelease pool yet, so a failed init has to delete it here.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

QuestSelectScene::QuestSelectScene() = default;

QuestSelectScene::~QuestSelectScene()
{
    eng::log("QuestSelectScene destructor");
    // The manager is a singleton that was handed this page as its delegate, so it must drop the
    // pointer before the page is gone.
    QuestSelectInitNetworkManager::getInstance()->forgetDelegate(this);
}

bool QuestSelectScene::init(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX, float spotY)
{
    if (!corvane::CommonXTLayer::init()) {
        return false;
    }
    m_mapId = mapId;
    m_missionId = missionId;
    m_spotX = spotX;
    m_spotY = spotY;

    // With a cut-out there is neither a fade nor a separate map picture, and m_background stays
    // null.
    eng::RenderTexture* cut = QuestMapScene::getCutMapRectTexture(m_visibleSize);
    if (cut != nullptr) {
        addChild(cut, kBackgroundZOrder);
    } else {
        eng::Sprite* map = eng::Sprite::create("ccs/Map1Ui_1/map.jpg");
        if (map != nullptr) {
            // With the anchor in the lower left corner, the spot is where that corner of the
            // picture goes.
            map->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
            map->setPosition(eng::Vec2(spotX, spotY));
            // On a first visit the picture starts transparent and fades in over 0.2 s; on the way
            // back it is opaque from the first frame.
            if (!m_isReturning) {
                map->setOpacity(0);
                map->runAction(eng::FadeIn::create(kFadeSeconds));
            }
            addChild(map, kBackgroundZOrder);
            m_background = map;
        }
    }

    m_headerLayer = addKanvoHeader(this, this);
    if (m_headerLayer != nullptr) {
        // Lifts the header above the curtain's order; the footer gets the same below.
        reorderChild(m_headerLayer, kBarZOrder);
    }
    m_footerLayer = addKanvoFooter(this, this);
    if (m_footerLayer != nullptr) {
        reorderChild(m_footerLayer, kBarZOrder);
    }
    m_sceneDelegate = delegate;

    eng::Sprite* caption = eng::Sprite::create("images/quest_caption_select.png");
    if (caption != nullptr) {
        caption->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        // The anchor is the caption's top centre, so its upper edge hangs 155 below the top of the
        // screen: at a height of 1136 it lies at 981.
        caption->setPosition(eng::Vec2(m_visibleSize.width / 2, m_visibleSize.height - 155.0f));
        addChild(caption, kCaptionZOrder);
    }

    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);

    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.zOrder = kLoadingZOrder;
    loading.spinner = true;
    // Fills m_loadingLayer, which onReconnectStart later passes to the request. The mission id
    // that request needs has been stored above.
    VelkarisLayerUtils::showLoadingLayer(this, this, 0, &m_loadingLayer, loading);
    return true;
}

void QuestSelectScene::onEnter() { corvane::CommonXTLayer::onEnter(); }

void QuestSelectScene::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

// Claiming the touch sends its later events here too, where the empty handlers let them pass
// without effect.
bool QuestSelectScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void QuestSelectScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestSelectScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestSelectScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

std::string QuestSelectScene::getPlayDefaultBgm() { return "bgm/quest"; }

void QuestSelectScene::onStartLoading(int requestType)
{
    eng::log("QuestSelectScene::onStartLoading");
    // Type 0 is the one that sends the progress request; other types are only logged.
    if (requestType == 0) {
        onReconnectStart(requestType);
    }
}

void QuestSelectScene::onStopLoading() { eng::log("QuestSelectScene::onStopLoading"); }

// Both the first load, through onStartLoading, and a repeated attempt send their request from
// here, so the two cannot drift apart.
void QuestSelectScene::onReconnectStart(int)
{
    QuestSelectInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, m_missionId);
}

void QuestSelectScene::onReconnectCancelled(int)
{
    popToMyPage(m_sceneDelegate);
}

void QuestSelectScene::onHeaderBack(int)
{
    // The flag covers a row already chosen as well as an earlier back tap; the tag check also
    // stops a second curtain from being added.
    if (m_isLeaving || getChildByTag(kCurtainTag) != nullptr) {
        return;
    }
    m_isLeaving = true;
    VelkarisSprite* curtain = VelkarisSprite::create();
    curtain->setTexture("images/common_whiteDot.png");
    curtain->setPosition(eng::Vec2(0.0f, 0.0f));
    curtain->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    // The scale factors are the screen's width and height themselves, which fits a picture one
    // unit wide and high.
    curtain->setScale(m_visibleSize.width, m_visibleSize.height);
    curtain->setColor(eng::Color3B::BLACK);
    curtain->setOpacity(0);
    addChild(curtain, kCurtainZOrder, kCurtainTag);
    // A local copy lets the callback capture the delegate alone, without reaching into the page
    // when it runs.
    KanvoSceneDelegate* delegate = m_sceneDelegate;
    // The map is opened only after the 0.2 s fade has ended. The closing nullptr marks the end of
    // the action list.
    curtain->runAction(eng::Sequence::create(eng::FadeIn::create(kFadeSeconds), eng::CallFunc::create([delegate] {
                                                 VelkarisSceneFlow::getInstance()->openQuestMap(delegate, false,
                                                                                                false, {});
                                             }),
                                             nullptr));
}

void QuestSelectScene::onHeaderSwitch(int) {}

void QuestSelectScene::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                              std::string name)
{
    // Adds the page's own scene delegate, which the two-argument callback does not carry.
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

void QuestSelectScene::onHttpJsonRequestSuccess_QuestSelectInitNetworkManager(
    HttpDataNewQuestInfoProgressArrayResponse* response)
{
    // The page owns the answer from here on, and an earlier one is deleted. It must be stored
    // before drawListItem, which reads it from the member.
    m_progressResponse.reset(response);
    drawListItem();
}

void QuestSelectScene::onHttpJsonRequestFailed_QuestSelectInitNetworkManager(int)
{
    eng::log("QuestSelectScene::onHttpJsonRequestFailed_QuestSelectInitNetworkManager");
}

void QuestSelectScene::drawListItem()
{
    // Without an answer there is nothing to draw, and a list already on the page is kept, so a
    // second call cannot add the rows twice.
    if (m_progressResponse == nullptr || m_questListView != nullptr) {
        return;
    }
    const HttpDataNewQuestInfoProgressArrayResponse& progress = *m_progressResponse;
    // The count is that of the whole answer; hidden quests and quests missing from the master are
    // counted although they get no row.
    m_questListView = QuestListRows::createListView(m_visibleSize, progress.getDictsSize());
    addChild(m_questListView, kListZOrder);

    QuestMissionSettingManager* missions = QuestMissionSettingManager::getInstance();
    QuestInfoSettingManager* quests = QuestInfoSettingManager::getInstance();
    float delay = 0.0f;
    // A mission missing from the mission master leaves the list empty. The quests' own mission ids
    // are not compared, so the answer alone decides which quests belong here.
    for (int i = 0; i < missions->getDictCnt(); ++i) {
        if (missions->getMissionId(i) != m_missionId) {
            continue;
        }
        // The quest master is the outer loop, so its order wins over the answer's. With master ids
        // 11, 12, 13 and visible answers 13, 11, the rows are 11 at 0 s and 13 at 0.05 s.
        for (int j = 0; j < quests->getDictCnt(); ++j) {
            for (int k = 0; k < progress.getDictsSize(); ++k) {
                if (progress.getQuestId(k) == quests->getQuestId(j) && progress.getVisibleFlag(k) == 1) {
                    addQuestRow(j, k, delay);
                    delay += kRowStagger;
                }
            }
        }
    }
    m_questListView->addEventListener([this](eng::Ref*, ui::ListView::EventType type) { onListEvent(type); });
}

// The two indexes belong to different tables: masterRow to the quest master, progressRow to the
// progress answer. A layout that cannot be loaded drops the row, while the caller's delay still
// moves on.
void QuestSelectScene::addQuestRow(int masterRow, int progressRow, float delay)
{
    ui::Widget* row = ui::LayoutReader::getInstance()->widgetFromJsonFile(kRowLayout);
    if (row == nullptr) {
        return;
    }
    QuestListRows::slideIn(row, delay, m_visibleSize.width);

    QuestInfoSettingManager* quests = QuestInfoSettingManager::getInstance();
    QuestLayoutUtils::setText(row, "quest/num", quests->getQuestName(masterRow));
    QuestLayoutUtils::setText(row, "name", quests->getQuestDescription(masterRow));
    QuestLayoutUtils::setText(row, "ap/num", std::to_string(quests->getRequireVitality(masterRow)));

    // Both marks start hidden and the progress type brings them back: 0 shows the icon with the
    // looping-independent "quest/new" effect, 2 shows the clear mark and the icon, and other
    // values show neither.
    ui::Widget* clear = ui::Helper::getChildWidgetByName(row, "clear");
    ui::Widget* iconBg = ui::Helper::getChildWidgetByName(row, "icon_bg");
    if (clear != nullptr) {
        clear->setVisible(false);
    }
    if (iconBg != nullptr) {
        iconBg->setVisible(false);
    }
    const int progressType = m_progressResponse->getProgressType(progressRow);
    if (progressType == 0 && iconBg != nullptr) {
        iconBg->setVisible(true);
        fx::Player* mark = VelkarisEffectUtils::createEffectPlayer("battle_quest");
        if (mark != nullptr) {
            mark->play("quest/new", 0, 0);
            const eng::Size& size = iconBg->getContentSize();
            // Centred over the icon and 5 above its top edge: for an icon of 40 by 30 the effect
            // stands at (20, 35).
            mark->setPosition(eng::Vec2(size.width / 2, size.height + 5.0f));
            iconBg->addChild(mark);
        }
    } else if (progressType == 2) {
        if (clear != nullptr) {
            clear->setVisible(true);
        }
        if (iconBg != nullptr) {
            iconBg->setVisible(true);
        }
    }
    // A flag of zero or less keeps the quest in the list but greys its row and disables it.
    if (m_progressResponse->getVitalityFlag(progressRow) <= 0) {
        row->setColor(eng::Color3B::GRAY);
        row->setEnabled(false);
    }
    // onListEvent turns the row's name back into the quest id, so the name must remain the plain
    // number.
    QuestListRows::addRow(m_questListView, row, std::to_string(quests->getQuestId(masterRow)));
}

void QuestSelectScene::onListEvent(ui::ListView::EventType type)
{
    // List events that yield no chosen row end here, as does a choice made after leaving has
    // begun.
    ui::Widget* item = QuestListRows::chosenItem(m_questListView, type);
    if (item == nullptr || m_isLeaving) {
        return;
    }
    m_isLeaving = true;
    const int questId = corvane::StringUtils::toInt(item->getName());
    // Stays 0 when the answer has no entry for the quest; otherwise the first matching entry
    // counts.
    int progressType = 0;
    for (int k = 0; k < m_progressResponse->getDictsSize(); ++k) {
        if (m_progressResponse->getQuestId(k) == questId) {
            progressType = m_progressResponse->getProgressType(k);
            break;
        }
    }
    // Local copies make the [=] capture hold plain values; naming the members inside the lambda
    // would capture the page's pointer instead.
    KanvoSceneDelegate* delegate = m_sceneDelegate;
    const int mapId = m_mapId;
    const int missionId = m_missionId;
    const float spotX = m_spotX;
    const float spotY = m_spotY;
    QuestListRows::playChoice(item, m_questListView, [=] {
        VelkarisSceneFlow::getInstance()->openFriend(delegate, mapId, spotX, spotY, missionId, questId, progressType);
    });
}

int QuestSelectScene::getMapId() const { return m_mapId; }

int QuestSelectScene::getMissionId() const { return m_missionId; }

eng::Vec2 QuestSelectScene::getSpot() const { return eng::Vec2(m_spotX, m_spotY); }

bool QuestSelectScene::isReturning() const { return m_isReturning; }

ui::ListView* QuestSelectScene::getQuestListView() const { return m_questListView; }

KanvoHeaderLayer* QuestSelectScene::getHeader() const { return m_headerLayer; }

KanvoFooterLayer* QuestSelectScene::getFooter() const { return m_footerLayer; }

VelkarisLoadingLayer* QuestSelectScene::getLoadingLayer() const { return m_loadingLayer; }

eng::Node* QuestSelectScene::getBackground() const { return m_background; }

} // namespace velkaris
