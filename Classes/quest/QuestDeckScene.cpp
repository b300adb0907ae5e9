/*
 * Shows the player's quest decks as a row of pages that can be swiped round in a ring, and starts
 * the battle with the deck at the front. init builds the surroundings and a loading layer whose
 * request type 0 leads to the deck request; the answer is kept, the base layout and the pages are
 * built from it, and only then do touches count. The list of pages is kept in screen order, and
 * each page's tag holds its deck's index in the answer, so the front page's tag leads back to the
 * deck data. Pictures are counted as they are requested, and going back or starting a battle waits
 * until that count is complete. Both ways out set one shared leaving flag, which also stops swipes
 * and pop-ups.
 */
#include "quest/QuestDeckScene.h"

#include "api/managers/QuestDeckInitNetworkManager.h"
#include "api/requests/HttpJsonNewQuestDeckScheme.h"
#include "api/requests/HttpJsonNewQuestFriend.h"
#include "common/app/CommonAppManager.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonImageViewProxy.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "quest/DeckSelectCardStatusLayer.h"
#include "quest/QuestLayoutUtils.h"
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

#include <algorithm>
#include <string>

namespace velkaris {

namespace {

// Apart from kSceneZOrder, which places the layer in its scene, these order the layer's own
// children. Pages (21) slide beneath the arrows (30) and the header and footer (40). The black
// overlay (49) has to cover all of those when a battle starts, while the loading layer (50) and
// the card pop-ups (60) stay above it.
const int kSceneZOrder = 10;
const int kBackgroundZOrder = 20;
const int kMapPictureZOrder = 21;
const int kPageZOrder = 21;
const int kArrowZOrder = 30;
const int kBarZOrder = 40;
const int kOverlayZOrder = 49;
const int kLoadingZOrder = 50;
const int kPopUpZOrder = 60;
const float kFadeSeconds = 0.2f;
const float kPageMoveSeconds = 0.5f;
const float kPageRestSeconds = 0.2f;
// Pages with index 0 to 4 load title pictures 1 to 5. A page after that keeps the title of its
// layout.
const int kTitledPages = 5;
// The deck's own cards fill the slots from card1 on; card6 shows the friend's leader on every
// page.
const int kFriendSlot = 6;

const char kBaseLayout[] = "ccs/PartyWindowUi_Base/PartyWindowUi_Base.json";
const char kPageLayout[] = "ccs/PartyWindowUi_Unit/PartyWindowUi_Unit.json";
const char kCardPlaceholder[] = "images/loading_card_100x100.png";

// Slots are counted from 1 while card indexes start at 0, so callers pass c + 1: card index 0
// belongs to "card1".
std::string slotName(int slot) { return "card" + std::to_string(slot); }

} // namespace

eng::Scene* QuestDeckScene::createScene(KanvoSceneDelegate* sceneDelegate, int mapId, float spotX, float spotY,
                                        int missionId, int questId, int questProgressType, int friendRow,
                                        HttpDataNewQuestFriendArrayResponse* friendResponse)
{
    QuestDeckScene* layer =
        create(sceneDelegate, mapId, spotX, spotY, missionId, questId, questProgressType, friendRow, friendResponse);
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer, kSceneZOrder);
    return scene;
}

QuestDeckScene* QuestDeckScene::create(KanvoSceneDelegate* sceneDelegate, int mapId, float spotX, float spotY,
                                       int missionId, int questId, int questProgressType, int friendRow,
                                       HttpDataNewQuestFriendArrayResponse* friendResponse)
{
    return eng::createObject<QuestDeckScene>(sceneDelegate, mapId, spotX, spotY, missionId, questId, questProgressType,
                                             friendRow, friendResponse);
}

QuestDeckScene::QuestDeckScene() = default;

// onReconnectStart hands this page to the manager as its delegate. Taking it back here keeps a
// late answer from reaching a destroyed page.
QuestDeckScene::~QuestDeckScene() { QuestDeckInitNetworkManager::getInstance()->forgetDelegate(this); }

bool QuestDeckScene::init(KanvoSceneDelegate* sceneDelegate, int mapId, float spotX, float spotY, int missionId,
                          int questId, int questProgressType, int friendRow,
                          HttpDataNewQuestFriendArrayResponse* friendResponse)
{
    if (!corvane::CommonXTLayer::init()) {
        return false;
    }
    m_sceneDelegate = sceneDelegate;
    m_mapId = mapId;
    m_spotX = spotX;
    m_spotY = spotY;
    m_missionId = missionId;
    m_questId = questId;
    m_questProgressType = questProgressType;
    m_friendRow = friendRow;
    // The page owns the friend answer from here on and keeps it for the leader's pop-up in
    // xtDoubleTapGesture. The raw pointer stays valid for the reads below because m_friendResponse
    // now holds the object. With null, the friend fields keep their initial values and a double
    // tap on the friend slot does nothing.
    m_friendResponse.reset(friendResponse);
    if (friendResponse != nullptr) {
        m_friendUserId = friendResponse->getUserId(friendRow);
        m_friendUserName = friendResponse->getUserName(friendRow);
        m_friendLeaderImgPath = friendResponse->getLeaderImgPath(friendRow);
        m_friendLeaderImgFile = friendResponse->getLeaderImgFile(friendRow);
        m_friendLevel = friendResponse->getLevel(friendRow);
    }

    // With a cut of the map at hand, it stays as the background. Otherwise the whole map picture
    // is placed at the spot offset and serves only as a transition: it fades out in 0.2 seconds
    // and then removes itself.
    eng::RenderTexture* cut = QuestMapScene::getCutMapRectTexture(m_visibleSize);
    if (cut != nullptr) {
        addChild(cut, kBackgroundZOrder);
    } else {
        eng::Sprite* map = eng::Sprite::create("ccs/Map1Ui_1/map.jpg");
        if (map != nullptr) {
            map->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
            map->setPosition(eng::Vec2(spotX, spotY));
            addChild(map, kMapPictureZOrder);
            map->runAction(
                eng::Sequence::create(eng::FadeOut::create(kFadeSeconds), eng::RemoveSelf::create(), nullptr));
        }
    }

    m_headerLayer = addKanvoHeader(this, this);
    if (m_headerLayer != nullptr) {
        reorderChild(m_headerLayer, kBarZOrder);
    }
    m_footerLayer = addKanvoFooter(this, this);
    if (m_footerLayer != nullptr) {
        reorderChild(m_footerLayer, kBarZOrder);
    }

    // Touches go through the page's own handlers, so onTouchBegan can turn them down while the
    // decks are not there yet. A touch refused at its start brings no move or end events either.
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(isSwallowsTouches());
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // Request type 0 is the value onStartLoading checks for, so showing this layer is what sets
    // off the deck request. m_loadingLayer must be filled here because onReconnectStart passes it
    // on to the manager.
    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.zOrder = kLoadingZOrder;
    loading.spinner = true;
    VelkarisLayerUtils::showLoadingLayer(this, this, 0, &m_loadingLayer, loading);
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

void QuestDeckScene::onEnter() { corvane::CommonXTLayer::onEnter(); }

void QuestDeckScene::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool QuestDeckScene::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    // Gestures need the pages and the deck answer, and both exist once m_isReady is set. Pictures
    // may still be loading at that point.
    if (!m_isReady) {
        return false;
    }
    return corvane::CommonXTLayer::onTouchBegan(touch, event);
}

void QuestDeckScene::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    corvane::CommonXTLayer::onTouchMoved(touch, event);
}

void QuestDeckScene::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    corvane::CommonXTLayer::onTouchEnded(touch, event);
}

void QuestDeckScene::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    corvane::CommonXTLayer::onTouchCancelled(touch, event);
}

std::string QuestDeckScene::getPlayDefaultBgm() { return "bgm/quest"; }

void QuestDeckScene::xtTouchesMoved(const eng::Vec2&)
{
    if (m_lastPage != nullptr) {
        m_lastPage->setTouchEnabled(false);
    }
}

void QuestDeckScene::onStartLoading(int requestType)
{
    // The first request and a retry after a lost connection share onReconnectStart, so both send
    // the same thing.
    if (requestType == 0) {
        onReconnectStart(requestType);
    }
}

void QuestDeckScene::onStopLoading() { eng::log("QuestDeckScene::onStopLoading"); }

void QuestDeckScene::onReconnectStart(int)
{
    QuestDeckInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer);
}

void QuestDeckScene::onReconnectCancelled(int)
{
    popToMyPage(m_sceneDelegate);
}

void QuestDeckScene::onHeaderBack(int)
{
    // Leaving waits for the deck answer and all counted pictures. The flag is set before the 0.2
    // second fade, so a second tap during the fade cannot open the friend page twice. The friend
    // chosen earlier is not passed on.
    if (!isOperation() || m_isLeaving) {
        return;
    }
    m_isLeaving = true;
    runAction(eng::Sequence::create(eng::FadeOut::create(kFadeSeconds), eng::CallFunc::create([this] {
                                        VelkarisSceneFlow::getInstance()->openFriend(
                                            m_sceneDelegate, m_mapId, m_spotX, m_spotY, m_missionId, m_questId,
                                            m_questProgressType);
                                    }),
                                    nullptr));
}

void QuestDeckScene::onHeaderSwitch(int) {}

void QuestDeckScene::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                            std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

// Takes ownership of the answer: the first one is kept for the life of the page, since pop-ups and
// the battle start read it later, and a further one is deleted. The order matters. The answer must
// be stored before createDeckUi dereferences it, the picture total is reset before the two
// builders add to it, and m_isReady comes last so that no touch meets a half-built page.
void QuestDeckScene::onHttpJsonRequestSuccess_QuestDeckInitNetworkManager(
    HttpDataNewQuestDeckSchemeArrayResponse* response)
{
    if (m_deckResponse != nullptr) {
        // The decks are shown already; a second answer changes nothing.
        delete response;
        return;
    }
    m_deckResponse.reset(response);
    m_images.setTotal(0);
    createDeckBaseUi();
    createDeckUi();
    m_isReady = true;
}

void QuestDeckScene::onHttpJsonRequestFailed_QuestDeckInitNetworkManager(int)
{
    eng::log("QuestDeckScene::onHttpJsonRequestFailed_QuestDeckInitNetworkManager");
}

void QuestDeckScene::createDeckBaseUi()
{
    m_baseWidget = ui::LayoutReader::getInstance()->widgetFromJsonFile(kBaseLayout);
    // Without the base layout there is no start button and no quest text, but createDeckUi still
    // builds the deck pages, as they are children of this layer and not of the base widget.
    if (m_baseWidget == nullptr) {
        return;
    }
    m_baseWidget->setContentSize(m_visibleSize);
    addChild(m_baseWidget, kPageZOrder);
    m_baseWidget->setTouchEnabled(false);
    ui::Widget* start = ui::Helper::getChildWidgetByName(m_baseWidget, "btn_battle_start");
    if (start != nullptr) {
        start->addTouchEventListener(
            [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickStartBattle(sender, type); });
    }
    ui::ImageView* illust = dynamic_cast<ui::ImageView*>(ui::Helper::getChildWidgetByName(m_baseWidget, "illust"));
    ui::Widget* quest = ui::Helper::getChildWidgetByName(m_baseWidget, "quest");

    QuestMissionSettingManager* missions = QuestMissionSettingManager::getInstance();
    QuestInfoSettingManager* quests = QuestInfoSettingManager::getInstance();
    // The quest row is looked up only when the mission's id is in the mission table, and the first
    // row with the quest's id is used. If either id is unknown, the layout keeps its own text and
    // picture and nothing is added to the picture total.
    for (int i = 0; i < missions->getDictCnt(); ++i) {
        if (missions->getMissionId(i) != m_missionId) {
            continue;
        }
        for (int row = 0; row < quests->getDictCnt(); ++row) {
            if (quests->getQuestId(row) != m_questId) {
                continue;
            }
            if (quest != nullptr) {
                QuestLayoutUtils::setText(quest, "num", quests->getQuestName(row));
                QuestLayoutUtils::setText(quest, "txt", quests->getQuestDescription(row));
            }
            if (illust != nullptr) {
                // The total goes up before the load starts, so a picture that settles at once is
                // not measured against a total that leaves it out.
                m_images.addTotal(1);
                corvane::CommonImageViewProxy* proxy = corvane::CommonImageViewProxy::create(illust);
                proxy->setPath("");
                proxy->setFileName(getDeckBgImagePath(quests->getQuestBg(row)));
                m_images.load(proxy);
                addChild(proxy);
            }
            break;
        }
    }
}

// Puts a card picture in the middle of parent, with a placeholder texture set before the load. For
// a parent of 120 by 80 the picture sits at (60, 40).
void QuestDeckScene::addCardPicture(ui::Widget* parent, const std::string& path, const std::string& file, float scale)
{
    // This check has to come before the count. A slot missing from the layout would otherwise
    // raise the total for a picture that is never loaded, and isOperation would stay false for
    // good.
    if (parent == nullptr) {
        return;
    }
    m_images.addTotal(1);
    VelkarisSprite* picture = VelkarisSprite::create();
    picture->setTexture(kCardPlaceholder);
    picture->setPath(path);
    picture->setFileName(file);
    const eng::Size& size = parent->getContentSize();
    picture->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    m_images.load(picture);
    parent->addChild(picture);
    picture->setScale(scale);
}

// Builds one page per deck, side by side: with a page width of 640, decks 0, 1 and 2 stand at x 0,
// 640 and 1280. The friend's leader, level and name are the same on every page.
void QuestDeckScene::createDeckUi()
{
    const HttpDataNewQuestDeckSchemeArrayResponse& decks = *m_deckResponse;
    m_deckCount = decks.getDictsSize();
    for (int d = 0; d < m_deckCount; ++d) {
        ui::Widget* page = ui::LayoutReader::getInstance()->widgetFromJsonFile(kPageLayout);
        if (page == nullptr) {
            continue;
        }
        m_lastPage = page;
        // The tag is the deck's index in the answer. Swiping reorders m_deckPages but leaves the
        // tags alone, so they remain the only link from a page to its deck.
        page->setTag(d);
        page->setTouchEnabled(false);
        page->setPosition(eng::Vec2(d * page->getContentSize().width, 0.0f));
        m_deckPages.push_back(page);
        addChild(page, kPageZOrder);

        if (d < kTitledPages) {
            ui::ImageView* title = dynamic_cast<ui::ImageView*>(ui::Helper::seekWidgetByPath(page, "party/num1"));
            if (title != nullptr) {
                title->loadTexture("ccs/PartyWindowUi_Unit/battle_party_ttl_" + std::to_string(d + 1) + ".png");
            }
        }
        // Each card is drawn twice, full size in its slot and half size at its position number in
        // the formation. If all the places exist in the layout, a deck of 5 cards adds 5 * 2 = 10
        // pictures to the total, and the friend's leader makes it 11.
        for (int c = 0; c < decks.getDeckKeyCnt(d); ++c) {
            const std::string path = decks.getImgPath(d, c);
            const std::string file = decks.getImgFile(d, c);
            addCardPicture(ui::Helper::seekWidgetByPath(page, slotName(c + 1) + "/card_frame"), path, file, 1.0f);
            addCardPicture(ui::Helper::seekWidgetByPath(page, "formation/" + std::to_string(decks.getPositionNo(d, c))),
                           path, file, 0.5f);
        }
        addCardPicture(ui::Helper::seekWidgetByPath(page, slotName(kFriendSlot) + "/card_frame"), m_friendLeaderImgPath,
                       m_friendLeaderImgFile, 1.0f);
        QuestLayoutUtils::setText(page, "level", std::to_string(m_friendLevel));
        QuestLayoutUtils::setText(page, "name", m_friendUserName);
    }

    // With fewer than two decks there is nothing to swipe to, so no arrows are shown. m_lastPage
    // is null when no page layout could be loaded, and the height below depends on it.
    if (m_deckCount < 2 || m_lastPage == nullptr) {
        return;
    }
    // The arrows' height is a share of the page height that depends on the resolution name. For a
    // page 1000 high at y 0 it is 460 on "iPhone4" and 415 elsewhere.
    const float factor = corvane::CommonAppManager::getInstance()->getResolutionName() == "iPhone4" ? 0.46f : 0.415f;
    const float y = m_lastPage->getPositionY() + m_lastPage->getContentSize().height * factor;
    // The arrows stand 15 in from each edge, at 15 and 625 for a width of 640. Both use the same
    // animation, and the right one is mirrored by its negative x scale.
    const float xs[] = {15.0f, m_visibleSize.width - 15.0f};
    for (int i = 0; i < 2; ++i) {
        fx::Player* arrow = VelkarisEffectUtils::createEffectPlayer("battle_quest");
        if (arrow == nullptr) {
            continue;
        }
        arrow->setPosition(eng::Vec2(xs[i], y));
        if (i == 1) {
            arrow->setScaleX(-1.0f);
        }
        arrow->play("party/arrow", 0, 0);
        addChild(arrow, kArrowZOrder);
    }
}

// Stricter than m_isReady: swipes and double taps work as soon as the pages exist, but leaving the
// page or starting the battle also waits for the pictures.
bool QuestDeckScene::isOperation() const { return m_isReady && m_images.isComplete(); }

// Moves every page by one page width and leaves the reordering to endPageMove. A swipe during a
// move is dropped, because its targets would be worked out from positions halfway along.
// Directions other than left and right are ignored.
void QuestDeckScene::xtSwipeGesture(corvane::XTTouchDirection direction, float, float)
{
    if (!m_isReady || m_isPageMoving || m_isLeaving || m_deckPages.size() < 2) {
        return;
    }
    const bool toTheLeft = direction == corvane::XTTouchDirection::LEFT;
    if (!toTheLeft && direction != corvane::XTTouchDirection::RIGHT) {
        return;
    }
    m_isPageMoving = true;
    // Moving right needs a page to come in from the left, so the last one is put there first. With
    // three pages of width 640 at 0, 640 and 1280, the last goes to -640; after the move they
    // stand at 640, 1280 and 0. A left swipe needs no such step, since the second page already
    // waits on the right.
    if (!toTheLeft) {
        // The last page waits at the left end.
        ui::Widget* first = m_deckPages.front();
        m_deckPages.back()->setPosition(eng::Vec2(first->getPositionX() - first->getContentSize().width, 0.0f));
    }
    for (std::size_t i = 0; i < m_deckPages.size(); ++i) {
        ui::Widget* page = m_deckPages[i];
        const float width = page->getContentSize().width;
        const float x = page->getPositionX() + (toTheLeft ? -width : width);
        // The index is captured, not the page. It stays valid because the list keeps its order
        // until endPageMove turns it. The 0.2 second rest after the move means that every page has
        // reached its target before the positions are read there.
        page->runAction(eng::Sequence::create(
            eng::MoveTo::create(kPageMoveSeconds, eng::Vec2(x, 0.0f)), eng::DelayTime::create(kPageRestSeconds),
            eng::CallFunc::create([this, i, toTheLeft] { endPageMove(i, toTheLeft); }), nullptr));
    }
}

// Called once per page, but only the call for the last index does the work, so the list turns by
// one place per swipe and not once for each page.
void QuestDeckScene::endPageMove(std::size_t page, bool toTheLeft)
{
    if (page + 1 != m_deckPages.size()) {
        return;
    }
    // Restores the rule that the list runs from left to right with the page on show in front. With
    // three pages of width 640, a left swipe ends at -640, 0 and 640; the first page is moved to
    // 640 + 640 = 1280 and then to the back of the list, which gives 0, 640 and 1280 again.
    if (toTheLeft) {
        // The page that went out on the left waits at the right end.
        ui::Widget* first = m_deckPages.front();
        first->setPosition(eng::Vec2(m_deckPages.back()->getPositionX() + first->getContentSize().width, 0.0f));
        std::rotate(m_deckPages.begin(), m_deckPages.begin() + 1, m_deckPages.end());
    } else {
        // Rotating through reverse iterators brings the last page to the front. It is the one that
        // came in from the left, and all positions are already in order, so none needs changing.
        std::rotate(m_deckPages.rbegin(), m_deckPages.rbegin() + 1, m_deckPages.rend());
    }
    m_isPageMoving = false;
}

// Tests against m_lastPage, the page built last, which need not be the one on show. That works
// because all pages come from the same layout and a child's box is given in its page's own
// coordinates, so it does not matter where that page stands. False when no page or no such slot
// exists.
bool QuestDeckScene::hitsSlot(const std::string& slot, const eng::Vec2& position) const
{
    const eng::Node* widget = m_lastPage != nullptr ? m_lastPage->getChildByName(slot) : nullptr;
    return widget != nullptr && widget->getBoundingBox().containsPoint(position);
}

void QuestDeckScene::xtDoubleTapGesture(const eng::Vec2& position)
{
    if (!m_isReady || m_isLeaving || m_deckPages.empty()) {
        return;
    }
    // The front page is the one on show, and its tag gives the deck to read. During a swipe this
    // is still the deck that is moving out, as the list turns only at the end.
    const int d = m_deckPages.front()->getTag();
    for (int c = 0; c < m_deckResponse->getDeckKeyCnt(d); ++c) {
        if (hitsSlot(slotName(c + 1), position)) {
            // The pop-up works on the answer this page keeps, so m_deckResponse must not be
            // replaced while one is open. The guard against a second answer ensures that.
            DeckSelectCardStatusLayer* card = DeckSelectCardStatusLayer::create(m_deckResponse.get(), d, c);
            if (card != nullptr) {
                addChild(card, kPopUpZOrder);
            }
            break;
        }
    }
    if (hitsSlot(slotName(kFriendSlot), position) && m_friendResponse != nullptr) {
        DeckSelectCardStatusLayer* leader = DeckSelectCardStatusLayer::create(m_friendResponse.get(), m_friendRow);
        if (leader != nullptr) {
            addChild(leader, kPopUpZOrder);
        }
    }
}

void QuestDeckScene::onClickStartBattle(eng::Ref*, ui::Widget::TouchEventType)
{
    // The touch type is not looked at: the first event of a press starts the battle, and
    // m_isLeaving drops the events that follow.
    if (!isOperation() || m_isLeaving || getChildByTag(kOverlayTag) != nullptr || m_deckPages.empty()) {
        return;
    }
    m_isLeaving = true;
    // The deck on show now: pages still moving turn the list only at their end.
    m_startDeckId = m_deckResponse->getDeckId(m_deckPages.front()->getTag());
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    sound->playSe("se/Decision", true);
    VelkarisSprite* overlay = VelkarisSprite::create();
    overlay->setTexture("images/common_whiteDot.png");
    overlay->setPosition(eng::Vec2(0.0f, 0.0f));
    overlay->setScale(m_visibleSize.width, m_visibleSize.height);
    overlay->setColor(eng::Color3B::BLACK);
    overlay->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    overlay->setOpacity(0);
    addChild(overlay, kOverlayZOrder, kOverlayTag);
    // The overlay's sequence also times the start: the jingle plays after 0.25 seconds, black
    // fades in from 0.75 to 1.25, and the next scene opens at 2.25 seconds. The opacity of 0 set
    // above keeps the overlay unseen until the fade.
    overlay->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.25f), eng::CallFunc::create([] {
                                  corvane::CommonSoundManager::getInstance()->playSe("se/quest_start_jingle", true);
                              }),
                              eng::DelayTime::create(0.5f), eng::FadeIn::create(0.5f), eng::DelayTime::create(1.0f),
                              eng::CallFunc::create([this] { openBattlePrepare(); }), nullptr));
    sound->stopBgm();
}

// Runs at the end of the overlay's sequence. It uses the deck id stored at the press, because a
// swipe under way at that moment has turned the page list since then.
void QuestDeckScene::openBattlePrepare()
{
    VelkarisSceneFlow::getInstance()->openPreparation(m_sceneDelegate, m_mapId, m_missionId, m_questId,
                                                      m_questProgressType, m_friendUserId, m_startDeckId, false);
}

int QuestDeckScene::getFriendRow() const { return m_friendRow; }

int QuestDeckScene::getQuestId() const { return m_questId; }

// Pages in screen order from left to right, the one on show first; the order changes with each
// finished swipe, so an index here is not a deck index.
const std::vector<ui::Widget*>& QuestDeckScene::getDeckPages() const { return m_deckPages; }

bool QuestDeckScene::isPageMoving() const { return m_isPageMoving; }

bool QuestDeckScene::isReady() const { return m_isReady; }

const QuestImageLoadCounter& QuestDeckScene::getImageLoadCounter() const { return m_images; }

const std::string& QuestDeckScene::getFriendUserId() const { return m_friendUserId; }

KanvoHeaderLayer* QuestDeckScene::getHeader() const { return m_headerLayer; }

VelkarisLoadingLayer* QuestDeckScene::getLoadingLayer() const { return m_loadingLayer; }

} // namespace velkaris
