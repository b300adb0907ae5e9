/*
 * Shows a scrolling quest map whose spots open missions, and plays a reward presentation first
 * when a mission or the tutorial was just cleared. Setup builds the map with its spots hidden; the
 * progress response then reveals spots and roads, places the marker and enables the footer. Layout
 * widgets are tied to missions by tag, which the later look-ups rely on. Opening a spot draws a
 * blurred cut-out of the map, fades the map and hands over to the quest list. A busy flag holds
 * back dragging and opening, and retained textures and the muted music are given back when a
 * presentation ends or the scene is left.
 */
#include "quest/QuestMapScene.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestMapInitNetworkManager.h"
#include "api/requests/HttpJsonNewQuestMissionProgress.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/StringUtils.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseCubicActionOut.h"
#include "platform/engine/actions/EaseQuarticActionIn.h"
#include "platform/engine/actions/EaseQuarticActionOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/JumpBy.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "store/QuestMapSettingManager.h"
#include "store/QuestMissionSettingManager.h"
#include "ui/KanvoFooterLayer.h"
#include "ui/KanvoHeaderLayer.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace velkaris {

namespace {

// The order matters between neighbours: the curtain at 29 covers the map at 20 but not the bars at
// 30, the reward effect at 40 plays above the curtain, and the touch cover at 41 lies above the
// effect. The blurred copy at -1 sits behind the map and appears as the map fades.
const int kSceneZOrder = 10;
const int kRootZOrder = 20;
const int kCurtainZOrder = 29;
const int kBarZOrder = 30;
const int kLoadingZOrder = 40;
const int kRewardEffectZOrder = 40;
const int kEndTutorialZOrder = 41;
const int kCutMapCopyZOrder = -1;
const int kMarkerZOrder = 2;
// Header and footer cover this much at the top and the bottom.
const float kBarHeight = 110.0f;
// buildMap moves the menu right by this much and slideInMunuBn moves it back, so both must use the
// same value for the menu to end at its layout position.
const float kMenuShift = 100.0f;
const float kMenuSlideSeconds = 0.15f;
// Added to a spot's position to get the marker's lower left corner, since the marker is anchored
// at (0, 0).
const eng::Vec2 kMarkerOffset(-17.0f, 30.0f);
const float kWalkSeconds = 0.5f;
const float kWalkWaitSeconds = 0.5f;
const float kCurtainFadeSeconds = 0.2f;
const float kMapFadeSeconds = 0.35f;
// Each factor gives one blur pass: the map is drawn at this scale and enlarged again, so 0.05 is
// the coarsest and 0.25 the finest. The opacity of 51 out of 255 gives each of the five passes one
// fifth.
const float kBlurFactors[] = {0.05f, 0.10f, 0.15f, 0.20f, 0.25f};
const unsigned char kBlurOpacity = 51;
// Rewards after the third are not shown; prepareRewards takes the first ones in order.
const int kMaxRewardCells = 3;
const float kRewardPictureSide = 180.0f;

const char kWhiteDot[] = "images/common_whiteDot.png";
const char kZeroOpacityDot[] = "images/common_zeroOpacityDot.png";
const char kMapFile[] = "ccs/Map1Ui_1/map.jpg";
const char kBadgeFile[] = "ccs/Map1Ui_1/battle_map_icon_new.png";
const char kMarkerFile[] = "images/quest_map_point.png";
const char kEndTutorialName[] = "endTutorial";

ui::Text* textOf(ui::Widget* parent, const char* name)
{
    return dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(parent, name));
}

// Patterns here hold one integer: "item%02d" with 0 gives "item00". Anything longer than 63
// characters is cut off, not written past the buffer.
std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

bool isOnSearchPath(const std::string& path)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    return !full.empty() && files->isFileExist(full);
}

} // namespace

// Static, so it outlives the layer that drew it: the destructor leaves it alone and the next
// opening releases it. While it is not null this class owns one reference.
eng::RenderTexture* QuestMapScene::cutMapRectTexture = nullptr;

eng::Scene* QuestMapScene::createScene(KanvoSceneDelegate* sceneDelegate, bool missionClear, bool tutorialClear,
                                       std::vector<QuestClearReward> rewards)
{
    QuestMapScene* layer = create(sceneDelegate, missionClear, tutorialClear, std::move(rewards));
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer, kSceneZOrder);
    return scene;
}

QuestMapScene* QuestMapScene::create(KanvoSceneDelegate* sceneDelegate, bool missionClear, bool tutorialClear,
                                     std::vector<QuestClearReward> rewards)
{
    return eng::createObject<QuestMapScene>(sceneDelegate, missionClear, tutorialClear, std::move(rewards));
}

QuestMapScene::QuestMapScene() = default;

QuestMapScene::~QuestMapScene()
{
    eng::log("QuestMapScene destructor");
    // onReconnectStart hands this layer to the manager as its delegate, and the manager must not
    // keep the pointer once the layer is gone.
    QuestMapInitNetworkManager::getInstance()->forgetDelegate(this);
    // A presentation cut short by leaving still holds its pictures.
    releaseRewardTextures();
}

bool QuestMapScene::init(KanvoSceneDelegate* sceneDelegate, bool missionClear, bool tutorialClear,
                         std::vector<QuestClearReward> rewards)
{
    if (!corvane::CommonXTLayer::init()) {
        return false;
    }
    // The map id has to be known before buildMap, because addSpots picks the missions that belong
    // to it.
    m_mapId = QuestMapSettingManager::getInstance()->getMapId();
    m_rewards = std::move(rewards);
    buildMap();

    m_headerLayer = addKanvoHeader(this, this);
    if (m_headerLayer != nullptr) {
        reorderChild(m_headerLayer, kBarZOrder);
        m_headerLayer->hideHeaderBackButton();
    }
    m_footerLayer = addKanvoFooter(this, this);
    if (m_footerLayer != nullptr) {
        reorderChild(m_footerLayer, kBarZOrder);
        // The footer stays disabled until the progress response has been applied, which calls
        // executeEnabled.
        m_footerLayer->executeDisabled();
    }
    m_sceneDelegate = sceneDelegate;

    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    xtDoubleTapTime(0.4f);
    releaseRewardTextures();

    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.zOrder = kLoadingZOrder;
    loading.spinner = true;
    VelkarisLayerUtils::showLoadingLayer(this, this, 0, &m_loadingLayer, loading);

    m_curtainSprite = VelkarisSprite::create();
    m_curtainSprite->setTexture(kWhiteDot);
    m_curtainSprite->setPosition(eng::Vec2(0.0f, 0.0f));
    // The scale is the visible size itself, so the dot fills the screen if its picture measures
    // one by one. White tinted black is used because the tint can later be switched back to white
    // for the flash.
    m_curtainSprite->setScale(m_visibleSize.width, m_visibleSize.height);
    m_curtainSprite->setColor(eng::Color3B::BLACK);
    m_curtainSprite->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    addChild(m_curtainSprite, kCurtainZOrder);
    m_isMissionClear = false;

    // The tutorial wins when both flags are set. Either presentation clears the busy flag and
    // slides the menu in at its end; without one, both happen right here. The curtain must exist
    // by now, as all three branches run actions on it.
    if (tutorialClear) {
        startTutorialClear();
    } else if (missionClear) {
        startMissionClear();
    } else {
        m_curtainSprite->runAction(eng::FadeOut::create(kCurtainFadeSeconds));
        m_isBusy = false;
        slideInMunuBn();
    }
    return true;
}

// Fills the layer from the layout file of the current map. A missing root or image leaves a null
// pointer that the later methods check for, so the scene still opens with header, footer and
// curtain.
void QuestMapScene::buildMap()
{
    m_root =
        ui::LayoutReader::getInstance()->widgetFromJsonFile(QuestMapSettingManager::getInstance()->getMapDataPath());
    if (m_root == nullptr) {
        eng::log("QuestMapScene: no map layout");
        return;
    }
    m_root->setTag(kRootTag);
    m_root->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    m_root->setCascadeOpacityEnabled(true);
    addChild(m_root, kRootZOrder);

    m_mapImage = ui::Helper::getChildWidgetByName(m_root, "image");
    if (m_mapImage != nullptr) {
        // The map's lower edge starts at the top of the footer, which is also the highest position
        // limitMapPosition allows.
        m_mapImage->setPosition(eng::Vec2(0.0f, kBarHeight));
        m_mapImage->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        m_mapImage->addTouchEventListener(
            [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onTouchImageView(sender, type); });
    } else {
        eng::log("QuestMapScene: the map layout has no image");
    }

    // The menu is set up before the check for a missing image further down, so its buttons work
    // even without a map. It waits transparent and shifted to the right until slideInMunuBn.
    ui::Widget* menu = ui::Helper::getChildWidgetByName(m_root, "menu");
    if (menu != nullptr) {
        menu->setTag(kMenuTag);
        menu->setCascadeOpacityEnabled(true);
        menu->setOpacity(0);
        menu->setPositionX(menu->getPositionX() + kMenuShift);
        struct MenuButton {
            const char* name;
            bool shown;
            void (QuestMapScene::*handler)(eng::Ref*, ui::Widget::TouchEventType);
        };
        const MenuButton buttons[] = {{"main", true, &QuestMapScene::onClickMain},
                                      {"chronicle", true, &QuestMapScene::onClickChronicle},
                                      {"special", false, &QuestMapScene::onClickSpecial}};
        for (const MenuButton& button : buttons) {
            ui::Widget* widget = ui::Helper::getChildWidgetByName(menu, button.name);
            if (widget == nullptr) {
                continue;
            }
            widget->setVisible(button.shown);
            // The table of buttons is local and gone by the time a tap arrives, so the listener
            // captures the member pointer by value.
            const auto handler = button.handler;
            widget->addTouchEventListener(
                [this, handler](eng::Ref* sender, ui::Widget::TouchEventType type) { (this->*handler)(sender, type); });
        }
    }

    if (m_mapImage == nullptr) {
        return;
    }
    // Everything on the map starts hidden, and spots and roads are shown by the progress response.
    // This runs before the marker is added, which hides itself and waits for setRinePosition.
    for (eng::Node* child : m_mapImage->getChildren()) {
        child->setVisible(false);
    }
    addSpots();
    m_mapPointSprite = eng::Sprite::create(kMarkerFile);
    if (m_mapPointSprite != nullptr) {
        m_mapPointSprite->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        m_mapPointSprite->setVisible(false);
        m_mapImage->addChild(m_mapPointSprite, kMarkerZOrder);
    }
}

// Walks the mission rows of all maps and prepares those of this map. A spot and its button both
// get the mission id as their tag: findSpot looks for it among the map image's direct children,
// and showBadge and moveSpotCenterScreen look for the button among the spot's direct children.
// Changing one tag without the other breaks these look-ups.
void QuestMapScene::addSpots()
{
    QuestMissionSettingManager* missions = QuestMissionSettingManager::getInstance();
    for (int i = 0; i < missions->getDictCnt(); ++i) {
        if (missions->getMapId(i) != m_mapId) {
            continue;
        }
        const int missionId = missions->getMissionId(i);
        const std::string layoutId = missions->getMissionButtonLayoutId(i);
        const std::string roadId = missions->getMissionRoadId(i);
        // A mission without a button layout has no place on the map; its road is skipped with it.
        if (layoutId.empty()) {
            continue;
        }
        ui::Widget* spot = ui::Helper::getChildWidgetByName(m_mapImage, layoutId);
        if (spot == nullptr) {
            eng::log("QuestMapScene: no spot %s on the map", layoutId.c_str());
            continue;
        }
        spot->setTag(missionId);
        spot->setVisible(false);
        const std::pair<const char*, std::string> texts[] = {{"mission", missions->getMissionName1(i)},
                                                             {"name", missions->getMissionName2(i)}};
        for (const auto& text : texts) {
            ui::Text* label = textOf(spot, text.first);
            // A spot may lack either text; the other one and the button are still set up.
            if (label == nullptr) {
                continue;
            }
            label->setString(text.second);
            label->enableOutline(eng::Color4B::BLACK, 1);
            label->enableShadow(eng::Color4B::BLACK, eng::Size(2.0f, -2.0f), 0);
        }
        ui::Widget* button = ui::Helper::getChildWidgetByName(spot, "button");
        if (button != nullptr) {
            button->setTag(missionId);
            button->addTouchEventListener(
                [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickMission(sender, type); });
        }
        if (!roadId.empty()) {
            ui::Widget* road = ui::Helper::getChildWidgetByName(m_mapImage, roadId);
            if (road != nullptr) {
                road->setVisible(false);
            }
        }
    }
}

void QuestMapScene::onEnter() { corvane::CommonXTLayer::onEnter(); }

void QuestMapScene::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
    // The footer works before the presentation ends: the music must not stay muted.
    restoreBgmVolume();
}

// Returning true claims the touch in one-by-one mode. The dragging itself is handled by the map
// image's own listener.
bool QuestMapScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void QuestMapScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestMapScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestMapScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

std::string QuestMapScene::getPlayDefaultBgm() { return "bgm/menu"; }

void QuestMapScene::onStartLoading(int requestType)
{
    // Requests of other types are ignored here. The first load goes through the same method as a
    // reconnect, so there is one place that starts the progress request.
    if (requestType == 0) {
        onReconnectStart(requestType);
    }
}

void QuestMapScene::onStopLoading() { eng::log("QuestMapScene::onStopLoading"); }

void QuestMapScene::onReconnectStart(int)
{
    QuestMapInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer);
}

void QuestMapScene::onReconnectCancelled(int)
{
    // Without the progress the map has no spots to show, so giving up the reconnect leaves for the
    // my page.
    popToMyPage(m_sceneDelegate);
}

void QuestMapScene::onHeaderBack(int) {}

void QuestMapScene::onHeaderSwitch(int) {}

void QuestMapScene::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                           std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

void QuestMapScene::onHttpJsonRequestSuccess_QuestMapInitNetworkManager(
    HttpDataNewQuestMissionProgressArrayResponse* response)
{
    // The member takes ownership here; the raw pointer used below stays valid because the member
    // keeps the object.
    m_missionProgress.reset(response);
    QuestMissionSettingManager* missions = QuestMissionSettingManager::getInstance();
    const int masterRows = missions->getDictCnt();
    // The first spot shown stands in for a stored spot the map lacks.
    int firstShown = 0;
    for (int r = 0; r < response->getDictsSize(); ++r) {
        if (response->getVisibleFlag(r) != 1) {
            continue;
        }
        // Finds the mission's row in the settings by a linear search. Reaching masterRows means
        // the server named a mission the settings do not know, and it is skipped.
        int j = 0;
        while (j < masterRows && missions->getMissionId(j) != response->getMissionId(r)) {
            ++j;
        }
        if (j == masterRows) {
            continue;
        }
        const std::string layoutId = missions->getMissionButtonLayoutId(j);
        if (layoutId.empty() || m_mapImage == nullptr) {
            continue;
        }
        ui::Widget* spot = ui::Helper::getChildWidgetByName(m_mapImage, layoutId);
        if (spot == nullptr) {
            continue;
        }
        spot->setVisible(true);
        // 0 stands for "none shown yet", so this relies on mission ids other than 0.
        if (firstShown == 0) {
            firstShown = spot->getTag();
        }
        showBadge(spot, corvane::StringUtils::toInt(response->getProgressType(r)));
        const std::string roadId = missions->getMissionRoadId(j);
        if (!roadId.empty()) {
            ui::Widget* road = ui::Helper::getChildWidgetByName(m_mapImage, roadId);
            if (road != nullptr) {
                road->setVisible(true);
            }
        }
    }

    SingletonUserCache* cache = SingletonUserCache::getInstance();
    m_currentSpot = cache->getCurrentQuestMapPosition(m_mapId);
    // With 30 rows a stored 30 is replaced by 1 and written back to the cache, while 29 stays. The
    // substitute chosen just below, by contrast, is not stored.
    if (m_currentSpot >= masterRows) {
        cache->setCurrentQuestMapPosition(m_mapId, 1);
        m_currentSpot = 1;
    }
    // findSpot also finds spots that are still hidden, so the substitute is used when the widget
    // itself is absent from the map.
    if (findSpot(m_currentSpot) == nullptr && firstShown != 0) {
        eng::log("QuestMapScene: spot %d is not on the map, %d instead", m_currentSpot, firstShown);
        m_currentSpot = firstShown;
    }
    moveSpotCenterScreen(m_currentSpot);
    setRinePosition(m_currentSpot);
    if (m_footerLayer != nullptr) {
        m_footerLayer->executeEnabled();
    }
}

// Marks a spot by its progress. Type 3 keeps the plain button. Type 0 after a mission clear gets
// the animated icon, and the remaining cases, including a failed animation, get the still badge.
void QuestMapScene::showBadge(ui::Widget* spot, int progressType)
{
    // The button carries the same tag as its spot, set in addSpots; a spot without a button gets
    // no badge.
    ui::Widget* button = dynamic_cast<ui::Widget*>(spot->getChildByTag(spot->getTag()));
    if (button == nullptr || progressType == 3) {
        return;
    }
    if (progressType == 0 && m_isMissionClear) {
        fx::Player* icon = VelkarisEffectUtils::createEffectPlayer("battle_quest");
        if (icon != nullptr) {
            // Opacity 0 and not setVisible(false): a hidden button would take no taps, and the
            // icon added as its child would not be drawn either.
            button->setOpacity(0);
            icon->play("map/icon", 1, 0);
            const eng::Size& size = button->getContentSize();
            icon->setPosition(eng::Vec2(size.width / 2, size.height / 2 - 17.0f));
            button->addChild(icon);
            return;
        }
        // Without the animated icon the spot still shows it is new.
    }
    button->setOpacity(0);
    eng::Sprite* badge = eng::Sprite::create(kBadgeFile);
    if (badge != nullptr) {
        badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The badge is a child of the spot, as the button is, so the button's position can be used
        // unchanged.
        badge->setPosition(button->getPosition());
        spot->addChild(badge);
    }
}

void QuestMapScene::onHttpJsonRequestFailed_QuestMapInitNetworkManager(int)
{
    eng::log("QuestMapScene::onHttpJsonRequestFailed_QuestMapInitNetworkManager");
}

// --- dragging, spots and the marker ------------------------------------------

void QuestMapScene::onTouchImageView(eng::Ref*, ui::Widget::TouchEventType type)
{
    // A drag is ignored while a presentation runs, and so is one on a layout without a map.
    if (m_isBusy || m_mapImage == nullptr) {
        return;
    }
    if (type == ui::Widget::TouchEventType::BEGAN) {
        m_touchLastPosition = m_mapImage->getTouchBeganPosition();
    } else if (type == ui::Widget::TouchEventType::MOVED) {
        const eng::Vec2 point = m_mapImage->getTouchMovePosition();
        // The step is measured from the previous event, since the map has already followed up to
        // there. A touch at 100 moved to 130 and then 150 gives steps of 30 and 20, 50 in total.
        m_touchMoveDelta = point - m_touchLastPosition;
        m_touchLastPosition = point;
        limitMapPosition(m_mapImage->getPositionX() + m_touchMoveDelta.x,
                         m_mapImage->getPositionY() + m_touchMoveDelta.y);
    }
}

// Keeps the map covering the area between the bars; the image must not be null. On a 640 by 960
// screen with a 1280 by 1500 picture, x stays within -640 and 0, and y within -650 (960 - 110 -
// 1500) and 110.
void QuestMapScene::limitMapPosition(float x, float y)
{
    const eng::Size& picture = m_mapImage->getContentSize();
    if (x > 0.0f) {
        x = 0.0f;
    } else if (x < m_visibleSize.width - picture.width) {
        x = m_visibleSize.width - picture.width;
    }
    if (y > kBarHeight) {
        y = kBarHeight;
    } else if (y < m_visibleSize.height - kBarHeight - picture.height) {
        y = m_visibleSize.height - kBarHeight - picture.height;
    }
    m_mapImage->setPosition(eng::Vec2(x, y));
}

// Limits the upper end; negative ids pass through and then simply find no spot.
int QuestMapScene::clampSpot(int spot) const
{
    // A mission id against the row count of every map, as the map always did.
    return spot >= QuestMissionSettingManager::getInstance()->getDictCnt() ? 1 : spot;
}

// Looks through the direct children of the map image by tag. The result is null when there is no
// map, no child with that tag, or the child is not a widget, so callers test it first.
ui::Widget* QuestMapScene::findSpot(int spot) const
{
    if (m_mapImage == nullptr) {
        return nullptr;
    }
    return dynamic_cast<ui::Widget*>(m_mapImage->getChildByTag(clampSpot(spot)));
}

eng::Vec2 QuestMapScene::getSpotPosition(int spot)
{
    const ui::Widget* widget = findSpot(spot);
    // The callers in this class check findSpot beforehand, so the origin is a fallback they do not
    // reach.
    return widget != nullptr ? widget->getPosition() : eng::Vec2(0.0f, 0.0f);
}

void QuestMapScene::moveSpotCenterScreen(int spot)
{
    const ui::Widget* widget = findSpot(spot);
    if (widget == nullptr) {
        return;
    }
    const eng::Node* button = widget->getChildByTag(widget->getTag());
    if (button == nullptr) {
        return;
    }
    const eng::Size& size = button->getContentSize();
    // The map moves so that the spot plus half its button lies at the screen's centre. With a
    // width of 640, a spot at x 500 and a button 80 wide, x becomes 320 - 540 = -220. A spot at
    // 100 would give 180, which the limit turns into 0, so spots near an edge are not centred
    // exactly.
    limitMapPosition(m_visibleSize.width / 2 - (widget->getPositionX() + size.width / 2),
                     m_visibleSize.height / 2 - (widget->getPositionY() + size.height / 2));
}

void QuestMapScene::setRinePosition(int spot)
{
    if (m_mapPointSprite == nullptr || findSpot(spot) == nullptr) {
        return;
    }
    m_mapPointSprite->setVisible(true);
    // Marker and spots are children of the same map image, so the position holds wherever the map
    // is scrolled.
    m_mapPointSprite->setPosition(getSpotPosition(spot) + kMarkerOffset);
}

void QuestMapScene::rineMoveToSpot(int spot)
{
    if (m_mapPointSprite == nullptr || findSpot(spot) == nullptr) {
        return;
    }
    // The mission opens one second after the tap: 0.5 s of walking and 0.5 s of waiting. The
    // target is in map coordinates, so the walk is not disturbed when the map is centred
    // meanwhile.
    m_mapPointSprite->runAction(
        eng::Sequence::create(eng::MoveTo::create(kWalkSeconds, getSpotPosition(spot) + kMarkerOffset),
                              eng::DelayTime::create(kWalkWaitSeconds),
                              eng::CallFunc::create([this, spot] { moveToQuestScene(spot); }), nullptr));
}

void QuestMapScene::slideInMunuBn()
{
    if (m_root == nullptr) {
        return;
    }
    eng::Node* menu = m_root->getChildByTag(kMenuTag);
    if (menu == nullptr) {
        return;
    }
    // The fade and the move run one after the other, 0.3 s in all. The move is relative, so it
    // must run once per built menu: a second run would push the menu another 100 to the left.
    menu->runAction(eng::Sequence::create(
        eng::FadeIn::create(kMenuSlideSeconds),
        eng::EaseCubicActionOut::create(eng::MoveBy::create(kMenuSlideSeconds, eng::Vec2(-kMenuShift, 0.0f))),
        nullptr));
}

// --- buttons ---------------------------------------------------------------------

void QuestMapScene::onClickMission(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
        return;
    }
    const eng::Node* button = dynamic_cast<eng::Node*>(sender);
    if (type != ui::Widget::TouchEventType::ENDED || button == nullptr) {
        return;
    }
    // A tap on the current spot opens it without a walk. A tap on another spot makes that one
    // current at once, before the marker arrives.
    if (button->getTag() == m_currentSpot) {
        moveToQuestScene(m_currentSpot);
        return;
    }
    m_currentSpot = button->getTag();
    rineMoveToSpot(m_currentSpot);
    moveSpotCenterScreen(m_currentSpot);
    // Stored so that onClickMain and the next visit to this map come back to this spot.
    SingletonUserCache::getInstance()->setCurrentQuestMapPosition(m_mapId, m_currentSpot);
}

void QuestMapScene::onClickMain(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
        // Scrolls back to the stored spot; the marker is left where it stands.
        m_currentSpot = SingletonUserCache::getInstance()->getCurrentQuestMapPosition(m_mapId);
        moveSpotCenterScreen(m_currentSpot);
        eng::log("QuestMapScene::onClickMain");
    }
}

void QuestMapScene::onClickChronicle(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
        VelkarisSceneFlow::getInstance()->closeNativeScreen();
        onClickKanvoMenuButton(WEBVIEW_LOAD_QUEST, "");
    }
}

void QuestMapScene::onClickSpecial(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
        // buildMap hides this button, so the handler has nothing to open.
        eng::log("QuestMapScene::onClickSpecial");
    }
}

// --- opening a spot -------------------------------------------------------------

void QuestMapScene::moveToQuestScene(int missionId)
{
    // The tagged copy added below doubles as a sign that an opening is under way, which turns away
    // a second tap during the fade.
    if (m_isBusy || getChildByTag(kCutMapCopyTag) != nullptr || m_mapImage == nullptr) {
        return;
    }
    const int mapId = QuestMapSettingManager::getInstance()->getMapId();

    // Per axis bigDisp becomes the larger of the visible and the frame size and miniDisp the
    // smaller. With a visible 640 by 960 and a frame of 750 by 900, bigDisp is 750 by 960,
    // miniDisp 640 by 900 and the offset (0, 30).
    bigDisp = m_visibleSize;
    miniDisp = m_frameSize;
    eng::Vec2 offset((m_visibleSize.width - m_frameSize.width) / 2, (m_visibleSize.height - m_frameSize.height) / 2);
    if (m_frameSize.width > m_visibleSize.width) {
        bigDisp.width = m_frameSize.width;
        miniDisp.width = m_visibleSize.width;
        offset.x = 0.0f;
    }
    if (m_frameSize.height > m_visibleSize.height) {
        bigDisp.height = m_frameSize.height;
        miniDisp.height = m_visibleSize.height;
        offset.y = 0.0f;
    }

    // Each opening keeps only its own cut-out.
    releaseCutMapRectTexture();
    eng::RenderTexture* cut =
        eng::RenderTexture::create(static_cast<int>(bigDisp.width), static_cast<int>(bigDisp.height));
    if (cut != nullptr) {
        cut->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        cut->setPosition(eng::Vec2(bigDisp.width / 2 + offset.x, bigDisp.height / 2 + offset.y));
        // Everything drawn until end() lands in the cut-out, including what createBuraBgImage
        // draws through its own render texture.
        cut->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        for (float factor : kBlurFactors) {
            eng::Sprite* map = eng::Sprite::create(kMapFile);
            if (map == nullptr) {
                continue;
            }
            map->setOpacity(kBlurOpacity);
            createBuraBgImage(map, factor, m_mapImage->getPositionX(), m_mapImage->getPositionY());
        }
        cut->end();
        // The static pointer needs its own reference, as no parent holds the cut-out;
        // releaseCutMapRectTexture gives it back.
        cut->retain();
        cutMapRectTexture = cut;
    }
    eng::RenderTexture* copy = getCutMapRectTexture(bigDisp);
    if (copy != nullptr) {
        addChild(copy, kCutMapCopyZOrder, kCutMapCopyTag);
    } else {
        // Still marks the opening as under way.
        eng::Node* mark = eng::Node::create();
        addChild(mark, kCutMapCopyZOrder, kCutMapCopyTag);
    }

    // Read before the fade starts, so the quest list gets the position the cut-out was drawn with.
    const float mapX = m_mapImage->getPositionX();
    const float mapY = m_mapImage->getPositionY();
    KanvoSceneDelegate* delegate = m_sceneDelegate;
    m_mapImage->runAction(eng::Sequence::create(
        eng::FadeOut::create(kMapFadeSeconds), eng::CallFunc::create([this, delegate, mapId, missionId, mapX, mapY] {
            if (m_mapPointSprite != nullptr) {
                m_mapPointSprite->setVisible(false);
            }
            // The list opens after the map has faded, when the blurred copy is what remains
            // visible.
            VelkarisSceneFlow::getInstance()->openQuestList(delegate, mapId, missionId, mapX, mapY, false);
        }),
        nullptr));
    eng::Node* menu = m_root != nullptr ? m_root->getChildByTag(kMenuTag) : nullptr;
    if (menu != nullptr) {
        menu->setCascadeOpacityEnabled(true);
        // The menu is transparent after 0.1 s, before its move to the right ends at 0.15 s.
        menu->runAction(eng::Spawn::create(eng::MoveBy::create(0.15f, eng::Vec2(200.0f, 0.0f)),
                                           eng::FadeOut::create(0.1f), nullptr));
    }
    if (m_mapPointSprite != nullptr) {
        // A jump with no displacement makes the marker hop 25 high on the spot until the fade's
        // callback hides it.
        m_mapPointSprite->runAction(
            eng::RepeatForever::create(eng::JumpBy::create(0.15f, eng::Vec2(0.0f, 0.0f), 25.0f, 1)));
    }
}

// Draws one blur pass of the map into the render target that is open in the caller. bigDisp must
// already be set. The map is drawn small into a texture of its own, and that texture is enlarged
// by the inverse: 0.05 shrinks to a twentieth and enlarges 20 times, which loses the detail.
void QuestMapScene::createBuraBgImage(eng::Sprite* sprite, float factor, float mapX, float mapY)
{
    // Held for the length of this method and released at its end on either path.
    sprite->retain();
    const eng::Vec2 half(bigDisp.width / 2, bigDisp.height / 2);
    eng::RenderTexture* pass =
        eng::RenderTexture::create(static_cast<int>(bigDisp.width), static_cast<int>(bigDisp.height));
    if (pass != nullptr && sprite->getTexture() != nullptr) {
        pass->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        pass->setPosition(half);
        pass->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        const eng::Size texture = sprite->getTexture()->getContentSize();
        // The point of the map picture that lies at the screen's centre.
        sprite->setAnchorPoint(eng::Vec2((half.x - mapX) / texture.width, (half.y - mapY) / texture.height));
        // Anchor and position name the same point, so the shrinking happens around the screen's
        // centre. With half at 320, mapX at -200 and a picture 1280 wide, the anchor's x is 520 /
        // 1280 = 0.40625.
        sprite->setPosition(half);
        sprite->setScale(factor);
        sprite->visit();
        pass->end();
        // Smooth filtering blends the enlarged pixels; without it the pass would show hard blocks.
        pass->getSprite()->getTexture()->setAntiAliasTexParameters();
        pass->setScale(1.0f / factor);
        // Comes after end(), so the enlarged pass is drawn into the caller's target and not into
        // itself.
        pass->visit();
    }
    sprite->release();
}

// Draws the static cut-out into a new texture, which can be added to a layer while the original
// stays without a parent. Null means there is no cut-out or no texture could be made;
// moveToQuestScene then adds an empty node as its mark.
eng::RenderTexture* QuestMapScene::getCutMapRectTexture(const eng::Size& size)
{
    if (cutMapRectTexture == nullptr) {
        return nullptr;
    }
    eng::RenderTexture* copy = eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (copy == nullptr) {
        return nullptr;
    }
    copy->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    copy->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    copy->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    cutMapRectTexture->visit();
    copy->end();
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Size frame = director->getFrameSize();
    // Enlarges an axis on which the visible size exceeds the frame: 640 visible on a frame of 480
    // gives 1.33. Otherwise the axis keeps 1.
    copy->setScale(visible.width > frame.width ? visible.width / frame.width : 1.0f,
                   visible.height > frame.height ? visible.height / frame.height : 1.0f);
    return copy;
}

void QuestMapScene::releaseCutMapRectTexture()
{
    if (cutMapRectTexture != nullptr) {
        cutMapRectTexture->release();
        // Null tells getCutMapRectTexture that nothing is there and makes a repeated release do
        // nothing.
        cutMapRectTexture = nullptr;
    }
}

// --- reward presentations --------------------------------------------------------

void QuestMapScene::prepareRewards(const std::string& effect, const std::string& folder, const char* prefixFormat,
                                   bool atLeastOneCell)
{
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    // Must not run twice without restoreBgmVolume in between, or the muted 0 would be saved as the
    // volume to return to. init starts at most one presentation.
    m_savedBgmVolume = sound->getBgmVolume();
    sound->setBgmVolume(0.0f);
    m_isBgmMuted = true;
    const int rows = std::min(static_cast<int>(m_rewards.size()), kMaxRewardCells);
    // Registers the effect; this player is not used.
    VelkarisEffectUtils::createEffectPlayer(effect);
    fx::ResourceManager* resources = fx::ResourceManager::getInstance();
    // Textures are swapped only if the effect is registered; the pictures are still made and
    // counted otherwise.
    const bool registered = resources->isDataKeyExists(effect);
    const bool emptyFirstCell = atLeastOneCell && rows == 0;
    // The number of cells selects the animation: two rewards after a mission give
    // "missionclear_item02". With no rewards the mission uses 00, while the tutorial asks for at
    // least one cell and gets "tutorial_clear01".
    m_clearAnimePrefix = format(prefixFormat, emptyFirstCell ? 1 : rows);
    for (int i = 0; i < rows; ++i) {
        std::string path = folder + m_rewards[static_cast<std::size_t>(i)].itemImgFile;
        if (!isOnSearchPath(path)) {
            // A missing picture becomes a transparent one, so its cell looks empty and the
            // following rewards keep their own cells.
            path = kZeroOpacityDot;
        }
        eng::RenderTexture* picture = resizeTexture(path, eng::Size(kRewardPictureSide, kRewardPictureSide));
        if (picture == nullptr) {
            continue;
        }
        eng::Texture2D* texture = picture->getSprite()->getTexture();
        // The render texture around it is not kept, so the texture needs a reference of its own
        // until releaseRewardTextures.
        texture->retain();
        m_rewardTextures.push_back(texture);
        if (registered) {
            resources->changeTexture(effect, format("item%02d", i), texture);
        }
    }
    // The animation chosen for this case has one cell, which is given a transparent picture in
    // place of a reward.
    if (emptyFirstCell) {
        VelkarisSprite* blank = VelkarisSprite::create();
        blank->setTexture(kZeroOpacityDot);
        blank->setOpacity(0);
        if (registered && blank->getTexture() != nullptr) {
            resources->changeTexture(effect, "item00", blank->getTexture());
        }
    }
}

void QuestMapScene::runCurtainSequence(void (QuestMapScene::*start)())
{
    // Both presentations share this timing. The curtain clears in 0.2 s, the presentation starts,
    // and the curtain is black again at 0.5 s. There it turns white and additive, starts to fade
    // at 0.7 s and is gone at 2.2 s. It lies below the reward effect, so the flash appears behind
    // it.
    VelkarisSprite* curtain = m_curtainSprite;
    m_curtainSprite->runAction(eng::Sequence::create(
        eng::FadeOut::create(0.2f), eng::CallFunc::create([this, start] { (this->*start)(); }),
        eng::EaseQuarticActionIn::create(eng::FadeIn::create(0.3f)),
        eng::Spawn::create(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                                 eng::EaseQuarticActionOut::create(eng::FadeOut::create(1.5f)),
                                                 nullptr),
                           eng::CallFunc::create([curtain] {
                               // The fade-out turns into a white flash.
                               curtain->setColor(eng::Color3B::WHITE);
                               curtain->setBlendFunc(eng::BlendFunc::ADDITIVE);
                           }),
                           nullptr),
        eng::Hide::create(), nullptr));
}

void QuestMapScene::startMissionClear()
{
    // showBadge reads this when the progress arrives and gives new spots the animated icon.
    m_isMissionClear = true;
    prepareRewards("battle_mission_clear", "images/mission_clear/", "missionclear_item%02d", false);
    runCurtainSequence(&QuestMapScene::playMissionClearEffect);
}

void QuestMapScene::playMissionClearEffect()
{
    corvane::CommonSoundManager::getInstance()->playSe("se/lvup_jingle", true);
    fx::Player* player = VelkarisEffectUtils::createEffectPlayer("battle_mission_clear");
    if (player == nullptr) {
        // Nothing to watch: the map is handed over at once.
        finishMissionClear();
        return;
    }
    const eng::Size& size = getContentSize();
    player->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    // The same callback serves all three parts of the animation and tells them apart by name.
    player->setPlayEndCallback([this](fx::Player* ended) { ssbpMissionCompleteRemoveCallBack(ended); });
    player->play(m_clearAnimePrefix + "_start/anime_start", 1, 0);
    addChild(player, kRewardEffectZOrder);
}

void QuestMapScene::ssbpMissionCompleteRemoveCallBack(fx::Player* player)
{
    // Steps from start to loop to end, each part started by the end of the one before. The name
    // compared here comes without the pack, so "missionclear_item02_start/anime_start" is seen as
    // "anime_start".
    const std::string ended = player->getPlayAnimeNameInPack();
    if (ended == "anime_start") {
        player->play(m_clearAnimePrefix + "_loop/anime_loop", 2, 0);
    } else if (ended == "anime_loop") {
        player->play(m_clearAnimePrefix + "_end/anime_end", 1, 0);
    } else {
        // Removal is left to an action, because this runs inside the player's own callback.
        player->runAction(eng::RemoveSelf::create());
        finishMissionClear();
    }
}

void QuestMapScene::finishMissionClear()
{
    // Also reached when the effect could not be created, so the music and the busy flag are put
    // right on both paths.
    restoreBgmVolume();
    m_isBusy = false;
    // The spot after the stored one; the stored one and the current spot stay.
    const int next = SingletonUserCache::getInstance()->getCurrentQuestMapPosition(m_mapId) + 1;
    // With 4 stored, the marker walks to spot 5 without opening it. If the map has no such spot,
    // the marker stays and the centring below does nothing.
    if (m_mapPointSprite != nullptr && findSpot(next) != nullptr) {
        m_mapPointSprite->runAction(
            eng::Sequence::create(eng::MoveTo::create(kWalkSeconds, getSpotPosition(next) + kMarkerOffset),
                                  eng::DelayTime::create(kWalkWaitSeconds), nullptr));
    }
    moveSpotCenterScreen(next);
    slideInMunuBn();
    releaseRewardTextures();
}

void QuestMapScene::startTutorialClear()
{
    SingletonUserCache* cache = SingletonUserCache::getInstance();
    // Written before the presentation, so leaving the scene halfway still leaves the tutorial
    // marked as complete in the cache.
    cache->setTutorialCompleteFlag(1);
    cache->setTutorialSavePoint(0);
    prepareRewards("battle_tutorial", "images/tutorial_clear/", "tutorial_clear%02d", true);
    if (m_footerLayer != nullptr) {
        // Keeps footer taps from cutting in until finishTutorialClear turns them on again.
        m_footerLayer->setFooterTouchEvent(false);
    }
    runCurtainSequence(&QuestMapScene::playTutorialClearEffect);
}

void QuestMapScene::playTutorialClearEffect()
{
    m_isBusy = true;
    corvane::CommonSoundManager::getInstance()->playSe("se/lvup_jingle", true);
    // Kept in a member, unlike the mission's player, because the touch handler has to start the
    // end animation later.
    m_tutorialClearPlayer = VelkarisEffectUtils::createEffectPlayer("battle_tutorial");
    if (m_tutorialClearPlayer == nullptr) {
        // Nothing to wait for a touch on.
        finishTutorialClear();
        return;
    }
    const eng::Size& size = getContentSize();
    m_tutorialClearPlayer->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    m_tutorialClearPlayer->setPlayEndCallback([this](fx::Player* ended) { ssbpTutorialEndRemoveCallBack(ended); });
    m_tutorialClearPlayer->play(m_clearAnimePrefix + "_start/anime_start", 1, 0);
    addChild(m_tutorialClearPlayer, kRewardEffectZOrder);
}

void QuestMapScene::ssbpTutorialEndRemoveCallBack(fx::Player* player)
{
    // Anything that ends after the start part removes the player. The loop therefore has to go on
    // until a touch replaces it with the end part.
    if (player->getPlayAnimeNameInPack() != "anime_start") {
        player->runAction(eng::RemoveSelf::create());
        return;
    }
    player->play(m_clearAnimePrefix + "_loop/anime_loop", 0, 0);
    // The music returns as soon as the loop shows, not at the touch; the later call in
    // finishTutorialClear then finds nothing to do.
    restoreBgmVolume();
    ui::Button* cover = ui::Button::create(kWhiteDot);
    cover->addTouchEventListener(
        [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onTutorialClearAnimLayerTouch(sender, type); });
    cover->setScale(m_visibleSize.width, m_visibleSize.height);
    cover->setPosition(
        eng::Vec2(m_visibleOrigin.x + m_visibleSize.width / 2, m_visibleOrigin.y + m_visibleSize.height / 2));
    // Invisible but still touchable, the cover lies above the effect and fills the visible area,
    // so a tap anywhere on it ends the presentation.
    cover->setOpacity(0);
    cover->setName(kEndTutorialName);
    addChild(cover, kEndTutorialZOrder);
}

void QuestMapScene::onTutorialClearAnimLayerTouch(eng::Ref*, ui::Widget::TouchEventType)
{
    // The kind of touch event is not looked at, so pressing down is enough and no release is
    // awaited.
    if (m_tutorialClearPlayer != nullptr) {
        m_tutorialClearPlayer->play(m_clearAnimePrefix + "_end/anime_end", 1, 0);
        // It takes itself away when the end has played.
        m_tutorialClearPlayer = nullptr;
    }
    // The cover has to go before the map is handed over: another event on it would slide the menu
    // a second time.
    removeChildByName(kEndTutorialName, true);
    finishTutorialClear();
}

void QuestMapScene::finishTutorialClear()
{
    // Undoes what startTutorialClear and playTutorialClearEffect set up. It is called on a touch,
    // or directly when there is no player.
    restoreBgmVolume();
    if (m_footerLayer != nullptr) {
        m_footerLayer->setFooterTouchEvent(true);
    }
    m_isBusy = false;
    slideInMunuBn();
    releaseRewardTextures();
}

eng::RenderTexture* QuestMapScene::resizeTexture(const std::string& path, const eng::Size& size)
{
    eng::Sprite* picture = eng::Sprite::create(path);
    if (picture == nullptr || picture->getTexture() == nullptr) {
        return nullptr;
    }
    picture->retain();
    const eng::Size texture = picture->getTexture()->getContentSize();
    const float sx = size.width / texture.width;
    const float sy = size.height / texture.height;
    // The target keeps the picture's own size and the picture is scaled inside it. A 360 by 360
    // picture with a wanted side of 180 is drawn at 0.5 around (90, 90) and fills one quarter of
    // the target.
    eng::RenderTexture* target =
        eng::RenderTexture::create(static_cast<int>(texture.width), static_cast<int>(texture.height));
    if (target != nullptr) {
        target->begin();
        // The render target is upside down.
        picture->setScale(sx, -sy);
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // sx twice, as the map always placed it: exact for square pictures.
        picture->setPosition(eng::Vec2(texture.width * sx / 2, texture.height * sx / 2));
        picture->visit();
        target->end();
    }
    picture->release();
    return target;
}

void QuestMapScene::restoreBgmVolume()
{
    // The flag allows a call from any way out: the end of a presentation, the tutorial's loop or
    // onExit. Once the volume is back, further calls leave it alone.
    if (m_isBgmMuted) {
        m_isBgmMuted = false;
        corvane::CommonSoundManager::getInstance()->setBgmVolume(m_savedBgmVolume);
    }
}

void QuestMapScene::releaseRewardTextures()
{
    for (eng::Texture2D* texture : m_rewardTextures) {
        texture->release();
    }
    // Emptying the list keeps the destructor from releasing the textures again after a finished
    // presentation.
    m_rewardTextures.clear();
}

// --- read-outs ----------------------------------------------------------------------

int QuestMapScene::getMapId() const { return m_mapId; }

int QuestMapScene::getCurrentSpot() const { return m_currentSpot; }

bool QuestMapScene::isBusy() const { return m_isBusy; }

// Null when the layout or its "image" widget is missing.
ui::Widget* QuestMapScene::getMapImage() const { return m_mapImage; }

eng::Sprite* QuestMapScene::getMapPointSprite() const { return m_mapPointSprite; }

VelkarisSprite* QuestMapScene::getCurtainSprite() const { return m_curtainSprite; }

KanvoHeaderLayer* QuestMapScene::getHeader() const { return m_headerLayer; }

KanvoFooterLayer* QuestMapScene::getFooter() const { return m_footerLayer; }

VelkarisLoadingLayer* QuestMapScene::getLoadingLayer() const { return m_loadingLayer; }

// Empty unless a reward presentation has been prepared.
const std::string& QuestMapScene::getClearAnimePrefix() const { return m_clearAnimePrefix; }

std::size_t QuestMapScene::getRewardTextureCount() const { return m_rewardTextures.size(); }

} // namespace velkaris
