/*
 * Sends the result of a won battle and plays the answer as a sequence held in m_step. Odd steps
 * start something (1 experience, 3 gold, 5 cards and love points) and move on to the even step in
 * which it runs; from there either the animation's end or a tap goes on, and step 7 waits for the
 * tap that opens the next page. Taps count only once m_isNextEnabled is set, which follows the
 * card pictures. The answer is owned here until that next page accepts it.
 */
#include "quest/QuestBattleUserResultScene.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestNormalWinResultInitNetworkManager.h"
#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "battle/model/QuestBattleTrace.h"
#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/FileUtils.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseCircleActionInOut.h"
#include "platform/engine/actions/EaseCircleActionOut.h"
#include "platform/engine/actions/EaseCubicActionOut.h"
#include "platform/engine/actions/EaseElasticOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/FadeTo.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Place.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Repeat.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/ScaleBy.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Color4F.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/ClippingNode.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "quest/QuestLayoutUtils.h"
#include "store/S2logModel.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace velkaris {

namespace {

// The order matters: the loading layer with its dialogs lies above the black curtain, and the
// curtain above the page and its level-up effect.
const int kLoadingZOrder = 1100;
const int kCurtainZOrder = 1000;
const int kLevelUpZOrder = 50;
// Five ticks of 0.05 s form a group of 0.25 s. Both count-ups run in whole groups, and the gold
// sound plays at most once a group.
const float kTickSeconds = 0.05f;
const int kTicksPerGroup = 5;
const float kLoveHandOutSeconds = 0.75f;
// One round a frame of the hand-out at 60 frames a second: more shows nothing more.
const int kMaxLoveHandOutRounds = 45;
const float kSlotSpacing = 128.0f;
const char kResultLayoutName[] = "Result_quest_result";
const char kWhiteDot[] = "images/common_whiteDot.png";
const char kCardPlaceholder[] = "images/loading_card_110x110.png";
const char kNoLoveText[] = "このバトルでは愛情度を獲得できません";

// Slots are numbered from 1 in these names, so row 0 lives in \"card1\". The buffer fits every
// int: 4 letters, up to 11 characters for the number and the end mark make 16.
std::string slotName(int slot)
{
    char name[16];
    std::snprintf(name, sizeof name, "card%d", slot);
    return name;
}

// Accepts null, so callers can pass a lookup's result directly. Green marks a value that has
// risen, and nothing here sets the colour back.
void showNumber(ui::Text* text, int value, bool green)
{
    if (text == nullptr) {
        return;
    }
    text->setString(std::to_string(value));
    if (green) {
        text->setTextColor(eng::Color4B::GREEN);
    }
}

// Returns null for a layout that cannot be read and just logs it, so each caller has to test the
// result.
ui::Widget* readLayout(const char* file)
{
    ui::Widget* layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    if (layout == nullptr) {
        eng::log("QuestBattleUserResultScene: no layout %s", file);
    }
    return layout;
}

} // namespace

eng::Scene* QuestBattleUserResultScene::createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto,
                                                    QuestBattleModel* model)
{
    return sceneHolding(create(delegate, dto, model));
}

QuestBattleUserResultScene* QuestBattleUserResultScene::create(KanvoSceneDelegate* delegate,
                                                               QuestNormalBattleInputDto* dto, QuestBattleModel* model)
{
    return eng::createObject<QuestBattleUserResultScene>(delegate, dto, model);
}

QuestBattleUserResultScene::QuestBattleUserResultScene() = default;

QuestBattleUserResultScene::~QuestBattleUserResultScene()
{
    // The manager is a singleton; it must not keep a pointer to a page that is gone.
    QuestNormalWinResultInitNetworkManager::getInstance()->forgetDelegate(this);
    // After the hand-over m_resultResponse still points at the answer, but the next page owns it.
    // The flag, not the pointer, decides whether to delete.
    if (m_ownsResultResponse) {
        delete m_resultResponse;
    }
}

// Builds the page while it is still covered by the curtain: layouts, empty card slots, then the
// loading layer that triggers the request. Numbers and pictures follow with the answer. A layout
// that cannot be read is left out and the rest goes on.
bool QuestBattleUserResultScene::init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto,
                                      QuestBattleModel* model)
{
    if (!corvane::CommonXTLayer::init()) {
        return false;
    }
    m_battle = QuestBattleResultInput::ofBattle(delegate, dto, model);
    const eng::Size& size = getContentSize();
    const eng::Vec2 top(size.width / 2, size.height);

    m_resultLayout = readLayout("ccs/ResultUi_1/ResultUi_1.json");
    if (m_resultLayout != nullptr) {
        // Keeps just the child named \"bg\" visible; this layout serves as the surface that takes
        // the taps.
        for (eng::Node* child : m_resultLayout->getChildren()) {
            if (child->getName() != "bg") {
                child->setVisible(false);
            }
        }
        m_resultLayout->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        m_resultLayout->setPosition(top);
        addChild(m_resultLayout);
        // Every tap that moves the page on comes through this listener; the page's own touch
        // methods do nothing.
        m_resultLayout->addTouchEventListener(
            [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickNext(sender, type); });
    }
    ui::Widget* background = readLayout("ccs/Result_bg/Result_bg.json");
    if (background != nullptr) {
        background->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        background->setPosition(top);
        addChild(background, -1);
    }
    m_questResultLayout = readLayout("ccs/Result_quest_result/Result_quest_result.json");
    if (m_questResultLayout != nullptr) {
        // The name is how the success callback finds this layout again among the page's children.
        m_questResultLayout->setName(kResultLayoutName);
        m_questResultLayout->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        m_questResultLayout->setPosition(top);
        addChild(m_questResultLayout, 0);
        m_expBox = ui::Helper::getChildWidgetByName(m_questResultLayout, "exp");
        if (m_expBox != nullptr) {
            // Starts slightly small, so that step 1 can spring the box to full size.
            m_expBox->setScale(0.85f);
        }
    }

    m_cardContainer = eng::Node::create();
    m_cardContainer->setPosition(eng::Vec2(0.0f, 0.0f));
    addChild(m_cardContainer, 0);
    for (int i = 0; i < kCardSlots; ++i) {
        m_lovePtPerSlot[i] = 0;
        ui::Widget* chara = readLayout("ccs/Result_chara/Result_chara.json");
        if (chara == nullptr) {
            continue;
        }
        chara->setName("chara");
        chara->setCascadeOpacityEnabled(true);
        // The slot is placed at the point the card should scale around, and the layout is shifted
        // back by the same amount, so it stays where it was designed. With a layout of 640 by 960
        // at (0, 0), ox is 320 and oy 539; slot 1 sits at (320, 539) and slot 2, 128 lower, at
        // (320, 411).
        const eng::Vec2 at = chara->getPosition();
        const eng::Size& box = chara->getContentSize();
        const float ox = at.x + box.width / 2;
        const float oy = at.y + box.height - 421.0f;
        eng::Node* slot = eng::Node::create();
        slot->setName(slotName(i + 1));
        slot->setPosition(eng::Vec2(ox, oy - kSlotSpacing * i));
        chara->setPosition(eng::Vec2(-ox, -oy));
        slot->addChild(chara);
        // Hidden and fully transparent until showCard slides the slot in. Opacity has to cascade,
        // because the fade runs on the slot while the visible parts are its descendants.
        slot->setVisible(false);
        slot->setCascadeOpacityEnabled(true);
        slot->setScale(0.975f);
        slot->setOpacity(0);
        m_cardContainer->addChild(slot, 0);
    }

    // This resolution gets its own offsets: the result layout moves up by 20 and the cards down by
    // 140. Moving the container shifts all slots together and keeps their spacing.
    if (corvane::CommonAppManager::getInstance()->getResolutionName() == "iPhone4") {
        if (m_questResultLayout != nullptr) {
            m_questResultLayout->setPosition(eng::Vec2(size.width / 2, size.height + 20.0f));
        }
        m_cardContainer->setPositionY(-140.0f);
    }

    // Hides the unfinished page until the answer has filled it in; the success callback fades it
    // out and removes it.
    m_curtain = VelkarisSprite::create();
    m_curtain->setTexture(kWhiteDot);
    m_curtain->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    m_curtain->setScale(size.width, size.height);
    m_curtain->setColor(eng::Color3B::BLACK);
    addChild(m_curtain, kCurtainZOrder);

    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    if (m_battle.isTutorial) {
        // The tutorial battle's records are never sent.
        S2logModel::clearS2Log();
    }

    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.zOrder = kLoadingZOrder;
    loading.hideWhenDone = true;
    VelkarisLayerUtils::showLoadingLayer(this, this, 0, &m_loadingLayer, loading);
    m_isNextEnabled = false;
    return true;
}

void QuestBattleUserResultScene::onEnter() { corvane::CommonXTLayer::onEnter(); }

void QuestBattleUserResultScene::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

// Claims the touch without using it.
bool QuestBattleUserResultScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void QuestBattleUserResultScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestBattleUserResultScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestBattleUserResultScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

std::string QuestBattleUserResultScene::getPlayDefaultBgm() { return "bgm/quest"; }

// --- the request ------------------------------------------------------------------

void QuestBattleUserResultScene::onStartLoading(int requestType)
{
    eng::log("QuestBattleUserResultScene::onStartLoading");
    // 0 is the type init passes to the loading layer; other types do not send the result.
    if (requestType == 0) {
        sendResult();
    }
}

void QuestBattleUserResultScene::onStopLoading() { eng::log("QuestBattleUserResultScene::onStopLoading"); }

void QuestBattleUserResultScene::onReconnectStart(int) { sendResult(); }

// Used for the first send and for each retry. Battle id and wave results were copied in init, so a
// retry repeats the same request.
void QuestBattleUserResultScene::sendResult()
{
    // Quest result 1: this page follows a won battle.
    QuestNormalWinResultInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, m_battle.battleId, 1,
                                                                       m_battle.waveResults);
}

void QuestBattleUserResultScene::onReconnectCancelled(int)
{
    // Either way the battle ends here, with the hand-over: nothing goes on to
    // the item page.
    m_battle.battleModel = nullptr;
    m_battle.inputDto = nullptr;
    // The pointers above are nulled and not freed, since the flow ends the battle on either way
    // out.
    if (m_battle.isTutorial) {
        VelkarisSceneFlow::getInstance()->openTitle();
        return;
    }
    popToMyPage(m_battle.sceneDelegate);
}

void QuestBattleUserResultScene::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                                        std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_battle.sceneDelegate, name);
}

void QuestBattleUserResultScene::onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int) {}

void QuestBattleUserResultScene::onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode)
{
    // Asks for the reconnect dialog itself, unlike the result request's failure callback, which
    // does nothing.
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->showReconnectDialog(statusCode);
    }
}

void QuestBattleUserResultScene::onHttpJsonRequestFailed_QuestNormalWinResultInitNetworkManager(int) {}

void QuestBattleUserResultScene::onHttpJsonRequestSuccess_QuestNormalWinResultInitNetworkManager(
    HttpDataNewQuestResultSettingNormalResponse* response)
{
    // A repeated answer is owned by this page as well, so it is deleted rather than dropped.
    // Returning here also keeps the steps from starting twice.
    if (m_resultResponse != nullptr) {
        // The page shows one result.
        delete response;
        return;
    }
    if (m_battle.isTutorial) {
        SingletonUserCache::getInstance()->setTutorialSavePoint(2);
    }
    m_resultResponse = response;
    m_ownsResultResponse = true;
    QuestBattleTrace::recordResult(*response);
    // The count as sent, which may be larger than the number of slots; loops over the cards use
    // shownCardCount instead.
    m_cardCount = response->getCharKeyCnt();

    m_questResultLayout = dynamic_cast<ui::Widget*>(getChildByName(kResultLayoutName));
    m_expBar = m_expBox != nullptr ? dynamic_cast<ui::LoadingBar*>(ui::Helper::getChildWidgetByName(m_expBox, "bar"))
                                   : nullptr;
    if (m_expBar != nullptr) {
        // The copy is taken before the glow is added below, so it carries none. It stays at the
        // starting percentage in a paler colour while m_expBar grows, which makes the gained part
        // stand out.
        m_expBeforeBar = dynamic_cast<ui::LoadingBar*>(m_expBar->clone());
        if (m_expBeforeBar != nullptr) {
            m_expBeforeBar->setColor(eng::Color3B(255, 204, 204));
            m_expBox->addChild(m_expBeforeBar);
        }
        VelkarisSprite* glow = VelkarisSprite::create();
        glow->setTexture(kWhiteDot);
        const eng::Size& bar = m_expBar->getContentSize();
        glow->setPosition(eng::Vec2(bar.width / 2, bar.height / 2));
        glow->setScale(bar.width, bar.height);
        glow->setOpacity(153);
        glow->setBlendFunc(eng::BlendFunc::ADDITIVE);
        m_expBar->addChild(glow);
        // Pulses for as long as the bar exists: 1 s down to nothing, 1 s back to 153, which is 60
        // percent of full opacity and the value set above.
        glow->runAction(eng::RepeatForever::create(eng::EaseCircleActionInOut::create(
            eng::Sequence::create(eng::FadeOut::create(1.0f), eng::FadeTo::create(1.0f, 153), nullptr))));
    }
    showNumber(resultText("user_level"), response->getBeforeLevel(), false);

    // Each experience row stands for one level the bar runs through, and the index says which one
    // is being filled.
    m_expRowIndex = 0;
    if (response->getExpKeyCnt() > 0) {
        // The starting fill of the first row, converted to float before dividing. A lower limit of
        // 30 and a higher limit of 120 give 25 percent.
        const float percent = static_cast<float>(response->getLowerLimitExp(0)) * 100.0f /
                              static_cast<float>(response->getHigherLimitExp(0));
        if (m_expBar != nullptr) {
            m_expBar->setPercent(percent);
        }
        if (m_expBeforeBar != nullptr) {
            m_expBeforeBar->setPercent(percent);
        }
    }
    // Step 1 just queues actions with delays, so the gold text and love count prepared below are
    // ready before any of them needs them.
    m_step = 1;
    showNextStep();

    if (m_expBox != nullptr) {
        QuestLayoutUtils::setText(m_expBox, "exp_plus", "+" + std::to_string(response->getGainExp()));
    }
    m_goldText = resultText("ugold");
    if (m_goldText != nullptr) {
        m_goldText->setString("0");
    }
    // Without a gain no count-up is queued on the text, so step 4 has nothing that ends it and
    // waits for a tap.
    if (response->getGainGold() > 0) {
        buildGoldCountUp();
    }
    m_remainingLovePt = response->getPlusLovePt();
    showNumber(resultText("lovept_plus"), m_remainingLovePt, false);

    m_cardImages.resetCount();
    // Total and callback are set before the first card is shown, because showCard may report a
    // picture immediately and openGate then compares against the total.
    m_cardImages.setTotal(shownCardCount());
    m_cardImages.setOnReported([this] { openGate(); });
    // No cards or no love points: there are no pictures to wait for, so taps are allowed at once
    // and a notice takes the place of the cards.
    if (m_cardCount == 0 || response->getPlusLovePt() == 0) {
        m_isNextEnabled = true;
        eng::Sprite* frame = eng::Sprite::create("images/battle_result_none_frame.png");
        if (frame != nullptr) {
            frame->setPosition(eng::Vec2(m_visibleSize.width * 0.5f, m_visibleSize.height * 0.4f));
            addChild(frame);
            eng::Label* label = eng::Label::createWithSystemFont(kNoLoveText, "Arial", 26);
            const eng::Size& box = frame->getContentSize();
            label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            label->setPosition(eng::Vec2(box.width / 2, box.height / 2));
            frame->addChild(label);
        }
    } else {
        for (int i = 0; i < shownCardCount(); ++i) {
            showCard(i);
        }
    }
    if (m_curtain != nullptr) {
        m_curtain->runAction(eng::Sequence::create(eng::DelayTime::create(0.05f), eng::FadeOut::create(0.2f),
                                                   eng::RemoveSelf::create(), nullptr));
        // The node removes itself at the end of its fade, so the pointer is dropped now rather
        // than left to dangle.
        m_curtain = nullptr;
    }
}

// Cuts a longer answer to the slots there are. Every row below this count therefore has a slot
// number and a valid index into m_lovePtPerSlot.
int QuestBattleUserResultScene::shownCardCount() const { return std::min(m_cardCount, kCardSlots); }

// Runs after each reported picture and opens the page for taps when the last one is in.
void QuestBattleUserResultScene::openGate()
{
    // Rows beyond the fifth have no slot: the gate waits for the pictures shown.
    if (m_cardImages.isComplete()) {
        m_isNextEnabled = true;
    }
}

// Fills one slot and slides it in. Each path through it must account for its picture, either by
// report or by load; a path that forgot to would keep the gate shut and the page could not be
// left.
void QuestBattleUserResultScene::showCard(int row)
{
    eng::Node* slot = m_cardContainer->getChildByName(slotName(row + 1));
    ui::Widget* chara = slot != nullptr ? dynamic_cast<ui::Widget*>(slot->getChildByName("chara")) : nullptr;
    if (chara == nullptr) {
        m_cardImages.report();
        return;
    }
    const HttpDataNewQuestResultSettingNormalResponse& result = *m_resultResponse;
    ui::ImageView* image = dynamic_cast<ui::ImageView*>(ui::Helper::getChildWidgetByName(chara, "card"));
    if (image != nullptr) {
        // Stands in until the real picture is there.
        image->loadTexture(kCardPlaceholder);
        const std::string address = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() +
                                    result.getImgPath(row) + result.getImgFile(row);
        // Not cached yet: a child sprite with the placeholder goes on top and the counter loads
        // the picture into it, reporting later. In the other branch the cached texture is used
        // directly and reported at once.
        if (corvane::FileUtils::getImageCache(address) == nullptr) {
            VelkarisSprite* picture = VelkarisSprite::create();
            picture->setTexture(kCardPlaceholder);
            // Brings a picture 110 wide down to 80, as 110 * 8 / 11 = 80.
            picture->setScale(8.0f / 11.0f);
            picture->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
            picture->setPath(result.getImgPath(row));
            picture->setFileName(result.getImgFile(row));
            image->addChild(picture);
            m_cardImages.load(picture);
        } else {
            image->loadTexture(corvane::FileUtils::getTexutureKeyWithUrl(address));
            m_cardImages.report();
        }
    } else {
        m_cardImages.report();
    }
    QuestLayoutUtils::setText(chara, "name", result.getCardName(row));
    // The values from before the battle; updateCardParameter replaces them in step 5.
    QuestLayoutUtils::setText(chara, "attack", std::to_string(result.getBeforeAttackValue(row)));
    QuestLayoutUtils::setText(chara, "defence", std::to_string(result.getBeforeDefenceValue(row)));
    QuestLayoutUtils::setText(chara, "lovept", std::to_string(result.getBeforeCardLovePt(row)));
    QuestLayoutUtils::setText(chara, "max_lovept", std::to_string(result.getMaxCardLovePt(row)));

    // The final place is remembered first, then the slot is moved 50 past the right edge and
    // slides back to it. Row 0 starts after 0.15 s and each further row 0.05 s later, so row 4
    // starts after 0.35 s and arrives at 0.55 s.
    const eng::Vec2 place = slot->getPosition();
    slot->setPosition(eng::Vec2(getContentSize().width + 50.0f, place.y));
    slot->runAction(eng::Sequence::create(eng::DelayTime::create(0.15f + 0.05f * row),
                                          eng::EaseCubicActionOut::create(eng::Spawn::create(
                                              eng::FadeIn::create(0.2f), eng::MoveTo::create(0.2f, place), nullptr)),
                                          nullptr));
    // The slot is still fully transparent here, so it appears only as its fade-in runs.
    slot->setVisible(true);
}

// --- taps and steps ---------------------------------------------------------------

void QuestBattleUserResultScene::onClickNext(eng::Ref*, ui::Widget::TouchEventType type)
{
    // Counts the release of a tap, not its start, and ignores it while pictures are still loading.
    if (type != ui::Widget::TouchEventType::ENDED || !m_isNextEnabled) {
        return;
    }
    // Even steps are the ones with something to skip. Odd steps pass within a single call, so a
    // tap does not find the page waiting in one.
    switch (m_step) {
    case 2:
    case 4:
    case 6:
        showNextStep();
        break;
    case 7: {
        if (m_isLeaving) {
            return;
        }
        // When the flow cannot open the next page it returns false: the answer stays owned here
        // and the player can tap again. On success the order of the two flags matters little, but
        // both have to change, one against a second page and one against a double delete.
        if (VelkarisSceneFlow::getInstance()->openWinResult(m_battle, m_resultResponse)) {
            m_isLeaving = true;
            // The item page keeps the answer now.
            m_ownsResultResponse = false;
        }
        break;
    }
    default:
        break;
    }
}

// Does the work of the current step, and the called method sets the next one. It is shared by taps
// and by the ends of the animations, which set an odd step first to ask for a start instead of a
// skip.
void QuestBattleUserResultScene::showNextStep()
{
    switch (m_step) {
    case 1:
        startExpBox();
        break;
    case 2:
        skipExpBar();
        break;
    case 3:
        startGoldCount();
        break;
    case 4:
        skipGoldCount();
        break;
    case 5:
        showCardsAndLove(false);
        break;
    // A tap during the love point hand-out ends up here. The hand-out keeps running, and since it
    // tests for step 6 it does not change the step again.
    case 6:
        corvane::CommonSoundManager::getInstance()->playSe("se/Decision", true);
        m_step = 7;
        break;
    default:
        break;
    }
}

// Waits 0.3 s, then springs the box to full size over 0.75 s; the bar starts 0.2 s into the
// spring, so 0.5 s after the call. The step is set even without a box, so that a tap can still go
// on.
void QuestBattleUserResultScene::startExpBox()
{
    if (m_expBox != nullptr) {
        m_expBox->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.3f),
            eng::Spawn::create(eng::EaseElasticOut::create(eng::ScaleTo::create(0.75f, 1.0f)),
                               eng::Sequence::create(eng::DelayTime::create(0.2f),
                                                     eng::CallFunc::create([this] { expBarDraw(0.55f); }), nullptr),
                               nullptr),
            nullptr));
    }
    m_step = 2;
}

// Jumps to the end of the experience animation. Both nodes have to be stopped: the box may still
// hold the delayed call that starts the bar, and the bar's sequence would otherwise go on filling
// it.
void QuestBattleUserResultScene::skipExpBar()
{
    corvane::CommonSoundManager::getInstance()->playSe("se/Decision", true);
    if (m_expBox != nullptr) {
        m_expBox->stopAllActions();
    }
    if (m_expBar != nullptr) {
        m_expBar->stopAllActions();
    }
    // -1 when the answer has no rows, in which case the bar is left alone and no level-up is
    // shown.
    const int last = m_resultResponse->getExpKeyCnt() - 1;
    // More than one row means a level was passed, and the pale bar belongs to the old level.
    if (last > 0 && m_expBeforeBar != nullptr) {
        m_expBeforeBar->setVisible(false);
    }
    if (last >= 0 && m_expBar != nullptr) {
        m_expBar->setPercent(static_cast<float>(m_resultResponse->getProgressExp(last)) * 100.0f /
                             static_cast<float>(m_resultResponse->getHigherLimitExp(last)));
    }
    // True while level-ups are still outstanding. They are shown as one: with three rows and a tap
    // during the first, the effect plays once and the text jumps to the final level.
    if (m_expRowIndex < last) {
        showLevelUp();
    }
    m_step = 3;
    startGoldCount();
}

// The count-up was built and paused when the answer came, so starting it means resuming the text's
// actions.
void QuestBattleUserResultScene::startGoldCount()
{
    if (m_goldText != nullptr) {
        eng::Director::getInstance()->getActionManager()->resumeTarget(m_goldText);
    }
    m_step = 4;
}

void QuestBattleUserResultScene::skipGoldCount()
{
    corvane::CommonSoundManager::getInstance()->playSe("se/Decision", true);
    if (m_goldText != nullptr) {
        // Stopping first also removes the callback at the end of the count, which would move the
        // step on a second time.
        m_goldText->stopAllActions();
        m_goldText->setString(std::to_string(m_resultResponse->getGainGold()));
    }
    m_step = 5;
    showCardsAndLove(true);
}

// The order is fixed: updateCardParameter fills m_lovePtPerSlot, which distributionLovePt hands
// out. Setting step 6 last is fine because the hand-out runs as actions after this call, and those
// look for step 6.
void QuestBattleUserResultScene::showCardsAndLove(bool skip)
{
    updateCardParameter(skip);
    distributionLovePt(skip);
    m_step = 6;
}

// The two parts add up to the row's progress as a share of its higher limit. With limits 30 and
// 120 and a progress of 90, k is 0.833, and 25 plus 50 gives 75 percent.
float QuestBattleUserResultScene::targetPercentOf(int row) const
{
    const float k = 100.0f / static_cast<float>(m_resultResponse->getHigherLimitExp(row));
    const float lower = static_cast<float>(m_resultResponse->getLowerLimitExp(row));
    return lower * k + (static_cast<float>(m_resultResponse->getProgressExp(row)) - lower) * k;
}

// Fills the bar tick by tick through all rows within about the given duration, then moves from
// step 2 to the gold count.
void QuestBattleUserResultScene::expBarDraw(float duration)
{
    const int rows = m_resultResponse->getExpKeyCnt();
    // Nothing to animate: the gold count is let go in its place and m_step stays 2, from where a
    // tap goes on.
    if (rows < 1 || m_expBar == nullptr) {
        if (m_goldText != nullptr) {
            eng::Director::getInstance()->getActionManager()->resumeTarget(m_goldText);
        }
        return;
    }
    m_expTargetPercent = targetPercentOf(m_expRowIndex);
    m_isTickSoundPending = false;
    // 0.55 s at 0.05 s a tick are 11 ticks. m_expPerRow holds the ticks for one row: 11 for a
    // single row, 5.5 for two.
    const float ticks = duration / kTickSeconds;
    m_expPerRow = ticks / static_cast<float>(rows);
    // Rounded up to whole groups: 11 ticks give 3 groups, so 15 ticks run. The spare ones absorb
    // rounding, and expBarTick ignores those that come after the last row.
    const int groups = static_cast<int>(ticks / kTicksPerGroup) + 1;
    eng::FiniteTimeAction* group = eng::Sequence::create(
        eng::Repeat::create(eng::Sequence::create(eng::DelayTime::create(kTickSeconds),
                                                  eng::CallFunc::create([this] { expBarTick(); }), nullptr),
                            kTicksPerGroup),
        eng::CallFunc::create([this] { m_isTickSoundPending = false; }), nullptr);
    m_expBar->runAction(eng::Sequence::create(eng::Repeat::create(group, static_cast<unsigned int>(groups)),
                                              eng::CallFunc::create([this] {
                                                  // Goes on only if no tap has moved the step already.
                                                  if (m_step == 2) {
                                                      m_step = 3;
                                                      showNextStep();
                                                  }
                                              }),
                                              nullptr));
}

void QuestBattleUserResultScene::expBarTick()
{
    const HttpDataNewQuestResultSettingNormalResponse& result = *m_resultResponse;
    const int rows = result.getExpKeyCnt();
    // Spare ticks after the last row end here, before any row is read out of range.
    if (m_expRowIndex >= rows) {
        return;
    }
    const int row = m_expRowIndex;
    const float k = 100.0f / static_cast<float>(result.getHigherLimitExp(row));
    // One tick's share of the row's gain, in percent. With limits 30 and 120, a progress of 90 and
    // 11 ticks, it is 60 / 11 * 0.833, about 4.5, which takes the bar from 25 to 75.
    const float step = static_cast<float>(result.getProgressExp(row) - result.getLowerLimitExp(row)) / m_expPerRow * k;
    m_expBar->setPercent(m_expBar->getPercent() + step);
    m_isTickSoundPending = true;
    corvane::CommonSoundManager::getInstance()->playSe("se/details", true);
    // A NaN target is never reached.
    if (!(m_expBar->getPercent() >= m_expTargetPercent)) {
        return;
    }
    // A row that is not the last ends in a level-up: the bar starts again from empty, the pale bar
    // goes, and the target is worked out for the next row.
    if (row < rows - 1) {
        m_expBar->setPercent(0.0f);
        if (m_expBeforeBar != nullptr) {
            m_expBeforeBar->setVisible(false);
        }
        ++m_expRowIndex;
        showLevelUp();
        // Has to follow showLevelUp, which writes the final level. This puts the level just
        // reached in its place: from level 10 with two level-ups the text shows 11 first.
        showNumber(resultText("user_level"), result.getBeforeLevel() + m_expRowIndex, false);
        m_expTargetPercent = targetPercentOf(m_expRowIndex);
    } else {
        // Moves past the end, which turns later ticks into no-ops and tells skipExpBar that no
        // level-up is outstanding.
        ++m_expRowIndex;
    }
}

// Queues the whole gold count on the text, to be resumed by startGoldCount. The number of adds is
// chosen so that they always reach the gain, and the callback cuts off the excess.
void QuestBattleUserResultScene::buildGoldCountUp()
{
    const int gain = m_resultResponse->getGainGold();
    m_displayedGold = 0;
    if (m_goldText == nullptr) {
        return;
    }
    m_goldText->enableOutline(eng::Color4B::YELLOW, 1);
    // About twenty adds whatever the amount, and at least 1 a time for small gains. A gain of 1234
    // has a step of 61 and 1234 / 305 + 1 = 5 groups, so 25 adds; the 20th shows 1220, the 21st
    // stops at 1234 and the rest change nothing.
    const int stepSize = std::max(1, static_cast<int>(gain / 20.0));
    const int groups = gain / (stepSize * kTicksPerGroup) + 1;
    eng::log("★★★★★★★★★★★★★★★★★ お金 : %d(%dup) %d", gain, stepSize, groups);
    eng::FiniteTimeAction* add = eng::CallFunc::create([this, gain, stepSize] {
        // In 64 bits: a gain near the int maximum passes it on the last step.
        const long long next = static_cast<long long>(m_displayedGold) + stepSize;
        // An add that lands exactly on the gain still counts as a step and marks the sound; those
        // cut off here do not, so the sound stops with the number.
        if (next > gain) {
            m_displayedGold = gain;
        } else {
            m_displayedGold = static_cast<int>(next);
            m_isTickSoundPending = true;
        }
        m_goldText->setString(std::to_string(m_displayedGold));
    });
    eng::FiniteTimeAction* group = eng::Sequence::create(
        eng::Repeat::create(eng::Sequence::create(add, eng::DelayTime::create(kTickSeconds), nullptr), kTicksPerGroup),
        eng::CallFunc::create([this] {
            // Tested at the end of a group, so five adds share one sound.
            if (m_isTickSoundPending) {
                corvane::CommonSoundManager::getInstance()->playSe("se/gold_drop", true);
            }
            m_isTickSoundPending = false;
        }),
        nullptr);
    // The full amount stands for 0.5 s before the cards follow, unless a tap has moved the step
    // on.
    m_goldText->runAction(eng::Sequence::create(eng::Repeat::create(group, static_cast<unsigned int>(groups)),
                                                eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
                                                    if (m_step == 4) {
                                                        m_step = 5;
                                                        showNextStep();
                                                    }
                                                }),
                                                nullptr));
    // Step 3 starts it.
    eng::Director::getInstance()->getActionManager()->pauseTarget(m_goldText);
}

// Plays voice and effect at the height of the bar and writes the final level. A caller that wants
// a level in between has to write it afterwards.
void QuestBattleUserResultScene::showLevelUp()
{
    corvane::CommonSoundManager::getInstance()->playVoice("voice/levelup", true);
    fx::Player* effect = VelkarisEffectUtils::createEffectPlayer("battle_wave");
    if (effect != nullptr && m_expBar != nullptr) {
        const float barY = m_expBar->convertToWorldSpaceAR(eng::Vec2(0.0f, 0.0f)).y;
        effect->setPosition(eng::Vec2(getContentSize().width / 2, barY));
        effect->setPlayEndCallback([this](fx::Player* player) { ssbpEndRemoveCallBack(player); });
        effect->play("battle_result_level_up/Level_up", 1, 0);
        addChild(effect, kLevelUpZOrder);
    }
    showNumber(resultText("user_level"), m_resultResponse->getAfterLevel(), false);
}

void QuestBattleUserResultScene::ssbpEndRemoveCallBack(fx::Player* player)
{
    // Removal runs as an action, so the player leaves on a later step rather than while it is
    // still inside its own end callback.
    player->runAction(eng::RemoveSelf::create());
}

// --- cards and love points --------------------------------------------------------

void QuestBattleUserResultScene::updateCardParameter(bool skip)
{
    const HttpDataNewQuestResultSettingNormalResponse& result = *m_resultResponse;
    for (int i = 0; i < shownCardCount(); ++i) {
        const int slot = i + 1;
        eng::Node* slotNode = m_cardContainer->getChildByName(slotName(slot));
        ui::Widget* chara = getCharaLayout(slot);
        // The differences decide what is shown: a value that did not change becomes 0 below and is
        // neither rewritten nor given a label.
        const int attackUp = result.getAfterAttackValue(i) - result.getBeforeAttackValue(i);
        const int defenceUp = result.getAfterDefenceValue(i) - result.getBeforeDefenceValue(i);
        const int loveUp = result.getAfterCardLovePt(i) - result.getBeforeCardLovePt(i);
        const int newAttack = attackUp != 0 ? result.getAfterAttackValue(i) : 0;
        const int newDefence = defenceUp != 0 ? result.getAfterDefenceValue(i) : 0;
        // Stored before the test for a missing slot, so the love points are shared out by the
        // answer and not by which layouts could be read.
        m_lovePtPerSlot[i] = loveUp;
        if (slotNode == nullptr || chara == nullptr) {
            continue;
        }
        const std::string name = slotName(slot);
        // Runs now or at the top of the bounce, so it captures numbers and the slot's name by
        // value and looks the texts up again when it runs.
        auto apply = [this, slot, name, newAttack, newDefence, attackUp, defenceUp] {
            if (newAttack != 0) {
                ui::Text* attack = charaText(slot, "attack");
                showNumber(attack, newAttack, true);
                drawStatusUpValue(attackUp, attack);
            }
            if (newDefence != 0) {
                ui::Text* defence = charaText(slot, "defence");
                showNumber(defence, newDefence, true);
                drawStatusUpValue(defenceUp, defence);
            }
            setSpecularLightAnime(name);
        };
        // After a skip the new values appear at once for each card. Otherwise a card with a
        // changed attack or defence swells to 1.03, shows its values at that moment and shrinks
        // back.
        if (skip) {
            chara->setScale(1.0f);
            apply();
        } else if (newAttack + newDefence != 0) {
            slotNode->runAction(
                eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.03f), eng::CallFunc::create(apply),
                                      eng::EaseCircleActionOut::create(eng::ScaleTo::create(0.06f, 1.0f)), nullptr));
        }
    }
}

// Puts a small \"+n\" above the given text, lets it rise and fade, and removes it. The label
// belongs to the page and not to the card, so the position is taken in world space.
void QuestBattleUserResultScene::drawStatusUpValue(int value, ui::Text* text)
{
    if (text == nullptr) {
        return;
    }
    // Estimates half the width of the text from its font size, taking each character as one wide;
    // it counts bytes, which is right for digits. Size 24 with four digits at scale 1 gives 48.
    const float halfWidth =
        text->getFontSize() * static_cast<float>(text->getString().size()) * 0.5f * text->getScale();
    eng::Vec2 position = text->convertToWorldSpaceAR(eng::Vec2(0.0f, 0.0f));
    eng::Label* label =
        eng::Label::createWithSystemFont("+" + std::to_string(value), "HiraKakuProN-W6", 16, eng::Size(0.0f, 0.0f),
                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    const float length = static_cast<float>(label->getStringLength());
    // A text anchored left needs its estimated half width added to reach its middle, any other
    // just moves left by the label's length. For \"+120\", length 4, that is 32 to the left, or
    // with the 48 from above 48 - 12 = 36 to the right.
    if (text->getAnchorPoint().x > 0.0f) {
        position.x -= 16.0f * length * 0.5f;
    } else {
        position.x += halfWidth - 16.0f * (length - 1.0f) * 0.25f;
    }
    label->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    label->setPosition(position);
    label->setColor(eng::Color3B::YELLOW);
    label->enableOutline(eng::Color4B::BLACK, 2);
    label->setOpacity(0);
    addChild(label);
    // Three tracks run side by side: the fade takes 0.1 + 1.5 + 0.5 = 2.1 s and is the longest,
    // the scale goes up by 1.2 and back by 0.833, and the rise of 10 starts after 0.2 s. Removal
    // waits for the longest track.
    label->runAction(eng::Sequence::create(
        eng::Spawn::create(
            eng::Sequence::create(eng::FadeIn::create(0.1f), eng::DelayTime::create(1.5f), eng::FadeOut::create(0.5f),
                                  nullptr),
            eng::Sequence::create(eng::ScaleBy::create(0.05f, 1.2f), eng::ScaleBy::create(0.5f, 0.833333f), nullptr),
            eng::Sequence::create(eng::MoveBy::create(0.05f, eng::Vec2(0.0f, 0.0f)), eng::DelayTime::create(0.15f),
                                  eng::MoveBy::create(0.5f, eng::Vec2(0.0f, 10.0f)), nullptr),
            nullptr),
        eng::RemoveSelf::create(), nullptr));
}

// Lets a slanted band of light sweep over the card's picture again and again. The band is wider
// than the card and starts outside it, so a clipping node cuts it to the card's rectangle.
void QuestBattleUserResultScene::setSpecularLightAnime(const std::string& slotName)
{
    eng::Node* slot = m_cardContainer->getChildByName(slotName);
    ui::Widget* chara = slot != nullptr ? dynamic_cast<ui::Widget*>(slot->getChildByName("chara")) : nullptr;
    ui::Widget* card = chara != nullptr ? ui::Helper::getChildWidgetByName(chara, "card") : nullptr;
    if (card == nullptr) {
        return;
    }
    const eng::Size& size = card->getContentSize();
    const float w = size.width;
    const float h = size.height;
    eng::DrawNode* sweep = eng::DrawNode::create();
    // A slanted strip half a card wide, whose top edge is shifted right by a full card width. On a
    // card 80 wide it covers 0 to 40 at the bottom and 80 to 120 at the top.
    const std::vector<eng::Vec2> band = {eng::Vec2(0.0f, 0.0f), eng::Vec2(0.5f * w, 0.0f), eng::Vec2(1.5f * w, h),
                                         eng::Vec2(w, h)};
    sweep->drawPolygon(band, eng::Color4F(1.0f, 1.0f, 1.0f, 0.6f), 0.0f, eng::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    sweep->setBlendFunc(eng::BlendFunc::ADDITIVE);
    sweep->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    sweep->setPosition(eng::Vec2(w, 0.0f));
    // The sweep itself takes 0.3 s from the right edge to the left, then the band is put back and
    // waits. The scale track lasts longest, 0.3 + 0.3 + 2.0 s, so a new sweep starts every 2.6 s.
    sweep->runAction(eng::RepeatForever::create(eng::Spawn::create(
        eng::Sequence::create(eng::MoveTo::create(0.3f, eng::Vec2(-0.5f * w, 0.0f)),
                              eng::Place::create(eng::Vec2(w, 0.0f)), eng::DelayTime::create(2.0f), nullptr),
        eng::Sequence::create(eng::FadeOut::create(0.3f), eng::FadeTo::create(0.0f, 0), eng::DelayTime::create(2.0f),
                              nullptr),
        eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.2f, 1.0f), eng::ScaleTo::create(0.3f, 1.0f),
                              eng::DelayTime::create(2.0f), nullptr),
        nullptr)));
    eng::DrawNode* stencil = eng::DrawNode::create();
    stencil->drawSolidRect(eng::Vec2(0.0f, 0.0f), eng::Vec2(w, h), eng::Color4F::WHITE);
    stencil->setPosition(eng::Vec2(0.0f, 0.0f));
    eng::ClippingNode* clipper = eng::ClippingNode::create(stencil);
    clipper->setInverted(false);
    clipper->setAlphaThreshold(1.0f);
    clipper->addChild(sweep);
    // One above the default order, so the light lies over a picture that showCard added to the
    // card.
    card->addChild(clipper, 1);
}

void QuestBattleUserResultScene::distributionLovePt(bool skip)
{
    // The hand-out starts with the slot after this index, so the last slot here makes it begin at
    // slot 0.
    m_lovePtSlotIndex = kCardSlots - 1;
    const int total = m_remainingLovePt;
    ui::Text* plus = resultText("lovept_plus");
    if (!skip) {
        showNumber(plus, total, false);
        if (total > 0) {
            // The count comes from the server: one point a round while the
            // rounds fit the frames of the hand-out, shares of them beyond.
            m_loveHandOutTotal = total;
            m_loveHandOutRounds = std::min(total, kMaxLoveHandOutRounds);
            m_loveHandOutRound = 0;
            // The pace follows the amount: 10 points take 10 rounds of 0.075 s, while 100 points
            // are spread over 45 rounds of about 0.017 s. Both last 0.75 s.
            const float interval = kLoveHandOutSeconds / static_cast<float>(m_loveHandOutRounds);
            runAction(eng::Repeat::create(
                eng::Sequence::create(eng::CallFunc::create([this] { handOutLoveRound(); }),
                                      eng::DelayTime::create(interval), nullptr),
                static_cast<unsigned int>(m_loveHandOutRounds)));
        } else {
            // Ends step 6 by itself once the step is set.
            runAction(eng::CallFunc::create([this] { handOutLovePoints(1); }));
        }
    } else {
        if (plus != nullptr) {
            plus->setString("0");
        }
        // Gives each slot its whole gain at once. m_remainingLovePt is not counted down on this
        // way, so step 6 is ended by a tap.
        for (m_lovePtSlotIndex = kCardSlots - 1; m_lovePtSlotIndex >= 0; --m_lovePtSlotIndex) {
            if (m_lovePtPerSlot[m_lovePtSlotIndex] > 0) {
                giveLovePoints(m_lovePtSlotIndex, m_lovePtPerSlot[m_lovePtSlotIndex]);
            }
        }
    }

    const HttpDataNewQuestResultSettingNormalResponse& result = *m_resultResponse;
    bool anyLove = false;
    for (int i = 0; i < shownCardCount(); ++i) {
        // Taken from the answer again and not from m_lovePtPerSlot, which the skip above has
        // already emptied.
        const int loveUp = result.getAfterCardLovePt(i) - result.getBeforeCardLovePt(i);
        if (loveUp <= 0) {
            continue;
        }
        anyLove = true;
        ui::Widget* chara = getCharaLayout(i + 1);
        ui::Widget* card = chara != nullptr ? ui::Helper::getChildWidgetByName(chara, "card") : nullptr;
        if (card != nullptr) {
            playHeartParticleEffect(card->convertToWorldSpaceAR(eng::Vec2(0.0f, 0.0f)));
        }
        drawStatusUpValue(loveUp, charaText(i + 1, "lovept"));
    }
    // One sound for all cards together.
    if (anyLove) {
        corvane::CommonSoundManager::getInstance()->playSe("se/item_get01", true);
    }
}

// Works out the share as the difference of two running totals, so the shares add up to the total
// without a remainder. 100 points in 45 rounds give 2 in the first round and 11 - 8 = 3 in the
// fifth. The products are 64 bit, as a large total times the round could pass an int.
void QuestBattleUserResultScene::handOutLoveRound()
{
    const long long total = m_loveHandOutTotal;
    const long long round = m_loveHandOutRound++;
    const long long share = total * (round + 1) / m_loveHandOutRounds - total * round / m_loveHandOutRounds;
    handOutLovePoints(static_cast<int>(share));
}

// Takes points off the counter and deals them to the slots in turn, starting after the slot served
// last. With five slots holding 3, 1, 4, 0, 0 and 6 points from slot 0 on, the first pass gives
// one to each of the three, the second gives 2 to slot 0 and 1 to slot 2, leaving 0, 0, 2.
void QuestBattleUserResultScene::handOutLovePoints(int points)
{
    m_remainingLovePt = std::max(0, m_remainingLovePt - points);
    showNumber(resultText("lovept_plus"), m_remainingLovePt, false);
    // Each point goes to the next slot in turn whose value is not 0; a slot
    // below 0 takes its turn and gets nothing. Whole turns round the slots are
    // given at once, so the work does not grow with the points.
    int turns = points;
    // Each pass either uses up the turns or empties at least one slot, so the loop ends.
    while (turns > 0) {
        std::vector<int> order;
        int fewest = 0;
        for (int step = 1; step <= kCardSlots; ++step) {
            const int slot = (m_lovePtSlotIndex + step) % kCardSlots;
            const int left = m_lovePtPerSlot[slot];
            if (left != 0) {
                order.push_back(slot);
            }
            if (left > 0 && (fewest == 0 || left < fewest)) {
                fewest = left;
            }
        }
        // Every slot has its points, and turns left over are dropped.
        if (order.empty()) {
            break;
        }
        const int slots = static_cast<int>(order.size());
        // Only slots below 0 are left. They receive nothing, so it is enough to move the index to
        // where the turns would have ended.
        if (fewest == 0) {
            m_lovePtSlotIndex = order[static_cast<std::size_t>((turns - 1) % slots)];
            break;
        }
        // Rounds that empty no slot before their end, then the turns left over.
        const int rounds = std::min(fewest, turns / slots);
        // Leftover turns are dealt out only when no slot was emptied by the full rounds. rounds +
        // 1 is then at most fewest, so no slot gets more than it has left. If a slot was emptied,
        // the next pass sorts out the rest with a new order.
        const int extra = rounds < fewest ? turns - rounds * slots : 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int slot = order[i];
            const int given = rounds + (static_cast<int>(i) < extra ? 1 : 0);
            if (m_lovePtPerSlot[slot] > 0 && given > 0) {
                giveLovePoints(slot, given);
            }
        }
        // Turns of slots below 0 count as used, though those slots got nothing.
        turns -= rounds * slots + extra;
        // Remembers the last slot served, so the next call goes on from there and not from the
        // first slot.
        if (extra > 0) {
            m_lovePtSlotIndex = order[static_cast<std::size_t>(extra - 1)];
        } else if (rounds > 0) {
            m_lovePtSlotIndex = order.back();
        }
    }
    // Ends step 6 once, and not if a tap has done so. showNextStep has nothing to do for step 7;
    // the page now waits for the tap that leaves it.
    if (m_remainingLovePt < 1 && m_step == 6) {
        m_step = 7;
        showNextStep();
    }
}

// Takes the slot counted from 0. Slots without a row stay at 0 and are not given points, so the
// answer is read only for rows it has.
void QuestBattleUserResultScene::giveLovePoints(int slot, int points)
{
    const int left = m_lovePtPerSlot[slot] - points;
    m_lovePtPerSlot[slot] = left;
    const HttpDataNewQuestResultSettingNormalResponse& result = *m_resultResponse;
    const int after = result.getAfterCardLovePt(slot);
    if ((after - result.getBeforeCardLovePt(slot)) - left != 0) {
        // The value shown is worked back from the end. A card going from 20 to 35 has 15 to get;
        // after 4 points 11 are left and 35 - 11 = 24 is shown.
        const int shown = after - left;
        if (shown != 0) {
            showNumber(charaText(slot + 1, "lovept"), shown, true);
        }
    }
}

void QuestBattleUserResultScene::playHeartParticleEffect(const eng::Vec2& position)
{
    fx::ParticleSystemQuad* hearts = fx::ParticleSystemQuad::create("effects/plist/heart/particle_heart.plist");
    if (hearts == nullptr) {
        return;
    }
    hearts->setAutoRemoveOnFinish(true);
    hearts->setPosition(position);
    // The last particle can appear when the emission ends and live its longest from then on, so
    // this is the time until the effect is empty.
    const float wait = hearts->getDuration() + hearts->getLife() + hearts->getLifeVar();
    hearts->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::RemoveSelf::create(), nullptr));
    addChild(hearts);
}

// --- read-outs ----------------------------------------------------------------------

ui::Text* QuestBattleUserResultScene::resultText(const std::string& name) const
{
    return m_questResultLayout != nullptr ? QuestLayoutUtils::textAt(m_questResultLayout, name) : nullptr;
}

ui::Text* QuestBattleUserResultScene::charaText(int slot, const std::string& name) const
{
    // Counts slots from 1, as slotName does, so callers with a row index add 1.
    ui::Widget* chara = getCharaLayout(slot);
    return chara != nullptr ? QuestLayoutUtils::textAt(chara, name) : nullptr;
}

ui::Widget* QuestBattleUserResultScene::getCharaLayout(int slot) const
{
    // Null for a slot number outside the row of cards and for a slot whose layout could not be
    // read.
    eng::Node* node = m_cardContainer != nullptr ? m_cardContainer->getChildByName(slotName(slot)) : nullptr;
    return node != nullptr ? dynamic_cast<ui::Widget*>(node->getChildByName("chara")) : nullptr;
}

int QuestBattleUserResultScene::getStep() const { return m_step; }

bool QuestBattleUserResultScene::isNextEnabled() const { return m_isNextEnabled; }

int QuestBattleUserResultScene::getExpRowIndex() const { return m_expRowIndex; }

int QuestBattleUserResultScene::getRemainingLovePt() const { return m_remainingLovePt; }

int QuestBattleUserResultScene::getLovePtPerSlot(int slot) const
{
    // Counts from 0, unlike the layout lookups above; an index out of range gives 0.
    return slot >= 0 && slot < kCardSlots ? m_lovePtPerSlot[slot] : 0;
}

const QuestImageLoadCounter& QuestBattleUserResultScene::getImageLoadCounter() const { return m_cardImages; }

const QuestBattleResultInput& QuestBattleUserResultScene::getBattle() const { return m_battle; }

HttpDataNewQuestResultSettingNormalResponse* QuestBattleUserResultScene::getResultResponse() const
{
    // Still set after the next page has taken the answer over, so the caller must not delete it.
    return m_resultResponse;
}

VelkarisLoadingLayer* QuestBattleUserResultScene::getLoadingLayer() const { return m_loadingLayer; }

ui::LoadingBar* QuestBattleUserResultScene::getExpBar() const { return m_expBar; }

ui::LoadingBar* QuestBattleUserResultScene::getExpBeforeBar() const { return m_expBeforeBar; }

ui::Text* QuestBattleUserResultScene::getGoldText() const { return m_goldText; }

} // namespace velkaris
