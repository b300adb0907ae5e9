/*
 * Runs the companion choice from the server request to the hand-over of the chosen row. The
 * loading layer's start sends the request, and the answer is kept and drawn as the status list,
 * which the header's switch can swap for the skill list and back. The leader picture counter and
 * the leaving and switching flags decide together whether a tap counts. One answer object feeds
 * both lists and moves on to the deck choice at the end, so it has to outlive the drawn rows.
 */
#include "quest/QuestFriendScene.h"

#include "api/managers/QuestFriendInitNetworkManager.h"
#include "api/requests/HttpJsonNewQuestFriend.h"
#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "quest/QuestLayoutUtils.h"
#include "quest/QuestListRows.h"
#include "quest/QuestMapScene.h"
#include "ui/KanvoFooterLayer.h"
#include "ui/KanvoHeaderLayer.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <string>

namespace velkaris {

namespace {

// This one orders the layer within its scene; the others order the children within the layer. The
// caption lies above the list, the header and footer above both, and the loading layer and the
// dialog share the top place.
const int kSceneZOrder = 10;
const int kBackgroundZOrder = 20;
const int kListZOrder = 30;
const int kCaptionZOrder = 35;
const int kBarZOrder = 40;
const int kLoadingZOrder = 50;
const int kDialogZOrder = 50;
const float kFadeSeconds = 0.2f;
// Seconds between the starts of two neighbouring rows sliding in.
const float kRowStagger = 0.05f;
const int kSkillSlots = 4;

const char kStatusRowLayout[] = "ccs/FriendWindowUi_StatusUi/FriendWindowUi_StatusUi.json";
const char kSkillRowLayout[] = "ccs/FriendWindowUi_SkillUi/FriendWindowUi_SkillUi.json";
const char kLeaderPlaceholder[] = "images/loading_card_90x90.png";
const char kSearchAgainText[] = "すぐに出撃できる\n仲間が見つかりませんでした。\nもう一度探しますか？";

// The leader card's picture, centred in the row's "card"; not loaded yet.
VelkarisSprite* leaderPicture(ui::Widget* row, const HttpDataNewQuestFriendArrayResponse& friends, int i)
{
    // Null when the row has no "card". Callers rely on this: a picture that is not null proves
    // that the card exists, so they add to it without a further check.
    ui::Widget* card = ui::Helper::getChildWidgetByName(row, "card");
    if (card == nullptr) {
        return nullptr;
    }
    VelkarisSprite* picture = VelkarisSprite::create();
    picture->setTexture(kLeaderPlaceholder);
    picture->setPath(friends.getLeaderImgPath(i));
    picture->setFileName(friends.getLeaderImgFile(i));
    const eng::Size& size = card->getContentSize();
    // The position is in the card's own coordinates, because the caller adds the picture to the
    // card. A card of 90 by 90 puts it at (45, 45).
    picture->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    return picture;
}

} // namespace

eng::Scene* QuestFriendScene::createScene(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY,
                                          int missionId, int questId, int progressType)
{
    QuestFriendScene* layer = create(delegate, mapId, spotX, spotY, missionId, questId, progressType);
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer, kSceneZOrder);
    return scene;
}

QuestFriendScene* QuestFriendScene::create(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY,
                                           int missionId, int questId, int progressType)
{
    return eng::createObject<QuestFriendScene>(delegate, mapId, spotX, spotY, missionId, questId, progressType);
}

QuestFriendScene::QuestFriendScene() = default;

QuestFriendScene::~QuestFriendScene()
{
    // The request was started with this screen as its delegate, so the manager has to drop the
    // pointer before the screen is gone. The answer is null here if the deck choice took it, and
    // deleting null does nothing.
    QuestFriendInitNetworkManager::getInstance()->forgetDelegate(this);
    delete m_friendResponse;
}

bool QuestFriendScene::init(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId,
                            int questId, int progressType)
{
    if (!corvane::CommonXTLayer::init()) {
        return false;
    }
    m_mapId = mapId;
    m_spotX = spotX;
    m_spotY = spotY;
    m_missionId = missionId;
    m_questId = questId;
    m_questProgressType = progressType;

    eng::RenderTexture* cut = QuestMapScene::getCutMapRectTexture(m_visibleSize);
    // Without a cut of the map, the whole map picture stands in. Its anchor is the lower left
    // corner, so the spot coordinates place that corner and not the middle.
    if (cut != nullptr) {
        addChild(cut, kBackgroundZOrder);
    } else {
        eng::Sprite* map = eng::Sprite::create("ccs/Map1Ui_1/map.jpg");
        if (map != nullptr) {
            map->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
            map->setPosition(eng::Vec2(spotX, spotY));
            addChild(map, kBackgroundZOrder);
        }
    }

    m_headerLayer = addKanvoHeader(this, this);
    if (m_headerLayer != nullptr) {
        m_headerLayer->showHeaderSwitchButton();
        // The helper has already added the header to this layer, so it is only moved to its place
        // in the order; the same goes for the footer.
        reorderChild(m_headerLayer, kBarZOrder);
    }
    m_footerLayer = addKanvoFooter(this, this);
    if (m_footerLayer != nullptr) {
        reorderChild(m_footerLayer, kBarZOrder);
    }
    m_sceneDelegate = delegate;

    eng::Sprite* caption = eng::Sprite::create("images/quest_caption_friend.png");
    if (caption != nullptr) {
        caption->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        // The anchor is the middle of the top edge, so the caption hangs down from 155 below the
        // top. A visible size of 640 by 1136 gives (320, 981).
        caption->setPosition(eng::Vec2(m_visibleSize.width / 2, m_visibleSize.height - 155.0f));
        addChild(caption, kCaptionZOrder);
    }

    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    // Comes last because the request that follows reads the quest id and the delegate set above.
    startLoading();
    return true;
}

void QuestFriendScene::startLoading()
{
    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.zOrder = kLoadingZOrder;
    loading.spinner = true;
    // The 0 is the request type for which onStartLoading sends the request. The layer's pointer is
    // stored in m_loadingLayer, which is then passed along with the request. The search-again
    // button comes through here too, so a retry takes the same path as the first try.
    VelkarisLayerUtils::showLoadingLayer(this, this, 0, &m_loadingLayer, loading);
}

void QuestFriendScene::onEnter() { corvane::CommonXTLayer::onEnter(); }

void QuestFriendScene::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool QuestFriendScene::onTouchBegan(eng::Touch*, eng::Event*) { return m_isListReady; }

void QuestFriendScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestFriendScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestFriendScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

std::string QuestFriendScene::getPlayDefaultBgm() { return "bgm/quest"; }

void QuestFriendScene::onStartLoading(int requestType)
{
    eng::log("QuestFriendScene::onStartLoading");
    if (requestType == 0) {
        onReconnectStart(requestType);
    }
}

void QuestFriendScene::onStopLoading() { eng::log("QuestFriendScene::onStopLoading"); }

void QuestFriendScene::onReconnectStart(int)
{
    // Serves the first request as well as a reconnect, since onStartLoading calls it for type 0.
    QuestFriendInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, m_questId);
}

void QuestFriendScene::onReconnectCancelled(int)
{
    popToMyPage(m_sceneDelegate);
}

void QuestFriendScene::onHeaderBack(int)
{
    // Only a leaving already under way stops the back tap. Unlike a choice or a switch, it does
    // not wait for the list or the pictures, so the player can go back while they are still
    // loading.
    if (m_isLeaving) {
        return;
    }
    m_isLeaving = true;
    // The values are copied so that the function run after the fade works on its own copies and
    // reads no member of this screen.
    KanvoSceneDelegate* delegate = m_sceneDelegate;
    const int mapId = m_mapId;
    const int missionId = m_missionId;
    const float spotX = m_spotX;
    const float spotY = m_spotY;
    runAction(eng::Sequence::create(eng::FadeOut::create(kFadeSeconds), eng::CallFunc::create([=] {
                                        VelkarisSceneFlow::getInstance()->openQuestList(delegate, mapId, missionId,
                                                                                        spotX, spotY, true);
                                    }),
                                    nullptr));
}

void QuestFriendScene::onHeaderSwitch(int)
{
    // A switch needs a drawn list with its pictures reported, and neither another switch nor a
    // leaving under way.
    if (!isOperation() || isBusy()) {
        return;
    }
    // The redraw removes the list a choice would hand over from.
    m_isSwitching = true;
    runAction(eng::Sequence::create(eng::FadeOut::create(kFadeSeconds), eng::CallFunc::create([this] {
                                        if (m_shownList == 0) {
                                            // The skill list leaves the picture counter alone, so
                                            // its rows take taps as soon as the switching flag is
                                            // cleared.
                                            drawSkillList();
                                            m_shownList = 1;
                                        } else {
                                            // Drawing the status list loads its pictures anew and
                                            // raises the counter's total, so choices and switches
                                            // wait again until these have reported. The rows
                                            // appear in place, without sliding in.
                                            drawListItem(true);
                                            m_shownList = 0;
                                        }
                                        m_isSwitching = false;
                                    }),
                                    nullptr));
}

void QuestFriendScene::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                              std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

void QuestFriendScene::onHttpJsonRequestSuccess_QuestFriendInitNetworkManager(
    HttpDataNewQuestFriendArrayResponse* response)
{
    // This method owns the answer from here on: an empty one is deleted at once, and any other is
    // kept in m_friendResponse. The ready flag is not set for an empty answer, so the dialog's two
    // buttons decide how to go on.
    if (response->getDictsSize() == 0) {
        delete response;
        VelkarisDialogTwoBtnLayer* dialog = VelkarisDialogTwoBtnLayer::create(kSearchAgainText, "再試行", "戻る");
        if (dialog != nullptr) {
            dialog->setDelegate(this);
            addChild(dialog, kDialogZOrder);
        }
        return;
    }
    // An answer kept from an earlier request would leak if it were only overwritten.
    delete m_friendResponse;
    m_friendResponse = response;
    m_shownList = 0;
    drawListItem(false);
    // Set after the drawing, which gives the counter its total; isOperation reads both.
    m_isListReady = true;
}

void QuestFriendScene::onHttpJsonRequestFailed_QuestFriendInitNetworkManager(int)
{
    eng::log("QuestFriendScene::onHttpJsonRequestFailed_QuestFriendInitNetworkManager");
}

void QuestFriendScene::onVelkarisDialogTwoBtnLeftButton() { startLoading(); }

void QuestFriendScene::onVelkarisDialogTwoBtnRightButton()
{
    // Shares the flag with the back tap and the row choice, so only the first of them opens
    // another screen. This way out has no fade.
    if (m_isLeaving) {
        return;
    }
    m_isLeaving = true;
    VelkarisSceneFlow::getInstance()->openQuestList(m_sceneDelegate, m_mapId, m_missionId, m_spotX, m_spotY, false);
}

bool QuestFriendScene::isOperation() const { return m_isListReady && m_leaderImages.isComplete(); }

bool QuestFriendScene::isBusy() const { return m_isLeaving || m_isSwitching; }

void QuestFriendScene::removeList(ui::ListView*& list)
{
    // The pointer is taken by reference so that the member itself becomes null. A second removal
    // is then harmless, and the getter of a list that is not on show returns null.
    if (list != nullptr) {
        list->removeFromParent();
        list = nullptr;
    }
}

ui::ListView* QuestFriendScene::newList()
{
    // Needs an answer, which both drawing methods check before they call this. The layer holds the
    // list as its child; the members only point to it.
    ui::ListView* list = QuestListRows::createListView(m_visibleSize, m_friendResponse->getDictsSize());
    addChild(list, kListZOrder);
    return list;
}

void QuestFriendScene::drawListItem(bool placeAtOnce)
{
    if (m_friendResponse == nullptr) {
        return;
    }
    // Both lists go, whichever was on show, so the same method serves the first drawing and the
    // way back from the skill list.
    removeList(m_skillListView);
    removeList(m_statusListView);
    const HttpDataNewQuestFriendArrayResponse& friends = *m_friendResponse;
    m_statusListView = newList();
    // The count goes on from the earlier lists; each list waits for its own rows.
    m_leaderImages.setTotal(friends.getDictsSize());
    float delay = 0.0f;
    for (int i = 0; i < friends.getDictsSize(); ++i) {
        ui::Widget* row = ui::LayoutReader::getInstance()->widgetFromJsonFile(kStatusRowLayout);
        if (row == nullptr) {
            // Nothing of the row will report.
            m_leaderImages.report();
            continue;
        }
        if (placeAtOnce) {
            QuestListRows::placeAtOnce(row);
        } else {
            QuestListRows::slideIn(row, delay, m_visibleSize.width);
            // Only rows that were made add to the delay: the first starts at 0, the next at 0.05
            // and the third at 0.1 seconds. A row whose layout failed leaves no gap.
            delay += kRowStagger;
        }
        QuestLayoutUtils::showMoveTypeIcon(row, friends.getLeaderCardMoveType(i));
        VelkarisSprite* picture = leaderPicture(row, friends, i);
        if (picture != nullptr) {
            m_leaderImages.load(picture);
            ui::Helper::getChildWidgetByName(row, "card")->addChild(picture);
        } else {
            // The total counts every entry of the answer, so a row without a picture has to report
            // by itself. Otherwise the count would stay short and the list would never take a tap.
            m_leaderImages.report();
        }
        QuestLayoutUtils::setText(row, "user_name", friends.getUserName(i));
        QuestLayoutUtils::setText(row, "name", friends.getLeaderCardName(i));
        QuestLayoutUtils::setText(row, "user_level/num", std::to_string(friends.getLevel(i)));
        QuestLayoutUtils::setText(row, "level/num", std::to_string(friends.getLeaderCardLevel(i)));
        QuestLayoutUtils::setText(row, "attack/num", std::to_string(friends.getLeaderAttackValue(i)));
        QuestLayoutUtils::setText(row, "defense/num", std::to_string(friends.getLeaderDefenceValue(i)));
        QuestLayoutUtils::setVisible(row, "icon_friend", friends.getFriendType(i) == 1);
        // The user id becomes the item's name, by which onListEvent finds the entry again.
        QuestListRows::addRow(m_statusListView, row, friends.getUserId(i));
    }
    ui::ListView* list = m_statusListView;
    // The listener keeps the pointer to this very list and not the member, which a later switch
    // sets to null.
    list->addEventListener([this, list](eng::Ref*, ui::ListView::EventType type) { onListEvent(list, type); });
}

void QuestFriendScene::drawSkillList()
{
    if (m_friendResponse == nullptr) {
        return;
    }
    removeList(m_statusListView);
    removeList(m_skillListView);
    const HttpDataNewQuestFriendArrayResponse& friends = *m_friendResponse;
    m_skillListView = newList();
    for (int i = 0; i < friends.getDictsSize(); ++i) {
        ui::Widget* row = ui::LayoutReader::getInstance()->widgetFromJsonFile(kSkillRowLayout);
        if (row == nullptr) {
            // No report is due here, unlike in the status list: these pictures load outside the
            // counter, so a missing row or picture cannot hold up the taps.
            continue;
        }
        QuestListRows::placeAtOnce(row);
        VelkarisSprite* picture = leaderPicture(row, friends, i);
        if (picture != nullptr) {
            picture->load();
            ui::Helper::getChildWidgetByName(row, "card")->addChild(picture);
        }
        QuestLayoutUtils::setText(row, "user_name", friends.getUserName(i));
        QuestLayoutUtils::setText(row, "user_level/num", std::to_string(friends.getLevel(i)));
        QuestLayoutUtils::setVisible(row, "icon_friend", friends.getFriendType(i) == 1);
        for (int n = 1; n <= kSkillSlots; ++n) {
            const std::string slot = "skill" + std::to_string(n);
            // Slots count from 1 and skills from 0. With two skills, skill1 and skill2 show the
            // names at 0 and 1, while skill3 and skill4 are hidden. Skills beyond the fourth are
            // not shown.
            if (n - 1 < friends.getSkillKeyCnt(i)) {
                ui::Text* text = QuestLayoutUtils::textAt(row, slot + "/txt");
                if (text != nullptr) {
                    text->setString(friends.getSkillName(i, n - 1));
                    text->enableOutline(eng::Color4B::BLACK, 1);
                }
            } else {
                QuestLayoutUtils::setVisible(row, slot, false);
            }
        }
        QuestListRows::addRow(m_skillListView, row, friends.getUserId(i));
    }
    ui::ListView* list = m_skillListView;
    list->addEventListener([this, list](eng::Ref*, ui::ListView::EventType type) { onListEvent(list, type); });
}

void QuestFriendScene::onListEvent(ui::ListView* list, ui::ListView::EventType type)
{
    // List events that choose no item give null here and are dropped.
    ui::Widget* item = QuestListRows::chosenItem(list, type);
    if (item == nullptr || !isOperation() || isBusy()) {
        return;
    }
    // Set before the choice animation starts, so that a second tap, a switch or a back tap during
    // it is ignored.
    m_isLeaving = true;
    const std::string userId = item->getName();
    int friendRow = 0;
    // The entry is looked up by user id because the item's place in the list can differ from its
    // place in the answer: if the layout of entry 1 failed, entry 2 is the second item. The first
    // match wins, and without a match row 0 is taken.
    for (int i = 0; i < m_friendResponse->getDictsSize(); ++i) {
        if (m_friendResponse->getUserId(i) == userId) {
            friendRow = i;
            break;
        }
    }
    QuestListRows::playChoice(item, list, [this, friendRow] {
        // The answer changes hands only when openDeck returns true. Clearing the pointer then
        // keeps the destructor from deleting what the deck choice now owns; after a false it stays
        // here and is deleted with this screen.
        if (VelkarisSceneFlow::getInstance()->openDeck(m_sceneDelegate, m_mapId, m_spotX, m_spotY, m_missionId,
                                                       m_questId, m_questProgressType, friendRow, m_friendResponse)) {
            // The deck choice keeps the answer now.
            m_friendResponse = nullptr;
        }
    });
}

int QuestFriendScene::getMapId() const { return m_mapId; }

int QuestFriendScene::getMissionId() const { return m_missionId; }

int QuestFriendScene::getQuestId() const { return m_questId; }

int QuestFriendScene::getQuestProgressType() const { return m_questProgressType; }

eng::Vec2 QuestFriendScene::getSpot() const { return eng::Vec2(m_spotX, m_spotY); }

ui::ListView* QuestFriendScene::getStatusListView() const { return m_statusListView; }

ui::ListView* QuestFriendScene::getSkillListView() const { return m_skillListView; }

// 0 stands for the status list and 1 for the skill list. During a switch the old value holds until
// the new list is drawn.
int QuestFriendScene::getShownList() const { return m_shownList; }

const QuestImageLoadCounter& QuestFriendScene::getImageLoadCounter() const { return m_leaderImages; }

// Null before the first answer with entries and again after the hand-over. Ownership stays with
// this screen, so a caller must not delete it.
HttpDataNewQuestFriendArrayResponse* QuestFriendScene::getFriendResponse() const { return m_friendResponse; }

KanvoHeaderLayer* QuestFriendScene::getHeader() const { return m_headerLayer; }

VelkarisLoadingLayer* QuestFriendScene::getLoadingLayer() const { return m_loadingLayer; }

} // namespace velkaris
