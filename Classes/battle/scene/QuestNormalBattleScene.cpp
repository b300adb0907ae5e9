/*
 * Runs one wave of a normal battle as a screen: it builds the board, the cards and the header,
 * then polls the wave model every 0.2 seconds and hands over to the scene flow when the wave ends.
 * init links the screen, the battle model and the wave by pointers, and leaveBattle or the
 * destructor undoes those links. Touches go to m_touch and tutorial hints to m_guide, both members
 * attached to this screen. Ways out of the battle set m_isLeaving, which the poll, the buttons and
 * late answers check so that the battle is left once.
 */
#include "battle/scene/QuestNormalBattleScene.h"

#include "api/managers/QuestBattleGameOverNetworkManager.h"
#include "api/managers/S2LogUploadNetworkManager.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattlePlayback.h"
#include "battle/model/QuestBattleScriptBridge.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestCardCloneDto.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/model/QuestTutorialNarrationPlayer.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/playback/QuestBattleAnimationPlayback.h"
#include "battle/scene/QuestBattleCardStatusLayer.h"
#include "battle/scene/QuestBattleMenuDialogLayer.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"
#include "battle/scene/QuestBattleTutorialNarrationPlayer.h"
#include "battle/scene/SkillClassErrorDialogLayer.h"
#include "battle/script/LuaBattleManager.h"
#include "battle/script/LuaConnectionManager.h"
#include "common/app/CommonAppManager.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/StringUtils.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Show.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/nodes/SpriteBatchNode.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "store/QuestInfoSettingManager.h"
#include "store/S2logModel.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <cmath>
#include <cstdlib>

namespace velkaris {

namespace {

const char* const kBattleUiJson = "ccs/BattleUi/BattleUi.json";
const char* const kSquareImage = "images/square.png";
const int kSquareBatchCapacity = 29;
// Drawing order on the screen from back to front: the wave at -20, the layout at 0, squares at 10,
// cards and their icons at 20, effects at 58 and the black cover at 59. The cover has to stay
// above the effects, since it fades in over the retire effect.
const int kSquareOrder = 10;
const int kCardOrder = 20;
const int kWaveOrder = -20;
const int kSceneOrder = -10;
const int kEffectOrder = 58;
const int kCoverOrder = 59;
// Counted inside a card, not on the screen: the gauge is a child of its card.
const int kGaugeOrder = 20;
const float kPollInterval = 0.2f;
const float kLongTapInterval = 0.2f;
const float kDoubleTapWait = 0.25f;
const float kCardOffScreen = 100.0f;
const float kButtonSlide = 250.0f;
const float kButtonSlideTime = 0.2f;
const int kAttackSortIconCount = 6;
const float kHiddenAttackSortX = -240.0f;
// The reconnect question after a give-up answer the server did not accept:
// any code but 412 and 503 asks whether to try again.
const int kRefusedAnswerStatus = 0;

const char* const kScriptErrorMessage = "ご不便おかけして申し訳ありません\nエラーが発生しましたのでバトルを終了します";

ui::Widget* childWidget(const eng::Node* parent, const char* name)
{
    return VelkarisLayerUtils::childWidget(parent, name);
}

eng::Vec2 worldPosition(const eng::Node* node)
{
    // A position is given in the parent's space, so the parent converts it; a node without a
    // parent has nothing to convert from.
    const eng::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

} // namespace

// --- factories ---------------------------------------------------------------------------------

eng::Scene* QuestNormalBattleScene::createScene(KanvoSceneDelegate* sceneDelegate, QuestNormalBattleInputDto* inputDto,
                                                QuestBattleModel* battleModel, bool isResume, bool isTutorial)
{
    eng::Scene* scene = eng::Scene::create();
    QuestNormalBattleScene* layer = create(sceneDelegate, inputDto, battleModel, isResume, isTutorial);
    // When create gives null the caller still receives a scene, with no battle layer in it.
    if (layer != nullptr) {
        scene->addChild(layer, kSceneOrder);
    }
    return scene;
}

QuestNormalBattleScene* QuestNormalBattleScene::create(KanvoSceneDelegate* sceneDelegate,
                                                       QuestNormalBattleInputDto* inputDto,
                                                       QuestBattleModel* battleModel, bool isResume, bool isTutorial)
{
    return eng::createObject<QuestNormalBattleScene>(sceneDelegate, inputDto, battleModel, isResume, isTutorial);
}

QuestNormalBattleScene::QuestNormalBattleScene() = default;

QuestNormalBattleScene::~QuestNormalBattleScene()
{
    // The objects cleared here point back at the screen and may outlive it. The upload manager,
    // the battle model and the wave are cleared only while they still point here, because the next
    // screen may already have taken that place.
    QuestBattleGameOverNetworkManager::getInstance()->forgetDelegate(this);
    S2LogUploadNetworkManager* upload = S2LogUploadNetworkManager::getInstance();
    if (upload->getDelegate() == this) {
        upload->setDelegate(nullptr);
    }
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->setDelegate(nullptr);
    }
    if (m_battleModel != nullptr && m_battleModel->getQuestBattleSceneDelegate() == this) {
        m_battleModel->setQuestBattleSceneDelegate(nullptr);
    }
    if (m_waveModel != nullptr && m_waveModel->getLayer() == this) {
        m_waveModel->setLayer(nullptr);
    }
    // The grid belongs to the battle model once it has one; without one it is ours.
    if (m_battleModel == nullptr) {
        delete m_massModel;
    }
    // These are the counted references the screen holds. leaveBattle sets the wave and the battle
    // to null when it releases them, so they are not released a second time here.
    eng::Ref* held[] = {m_menuDialogLayer, m_phaseEndDialogLayer, m_retireDialogLayer,
                        m_cardStatusLayer, m_waveModel,           m_battleModel};
    for (eng::Ref* dialog : held) {
        if (dialog != nullptr) {
            dialog->release();
        }
    }
}

void QuestNormalBattleScene::setRetained(eng::Ref*& field, eng::Ref* value)
{
    // The new value is retained before the old one is released, so passing the object that is
    // already held cannot destroy it on the way. The field is a plain eng::Ref pointer, so callers
    // pass a local copy of their typed member and assign the member themselves afterwards.
    if (value != nullptr) {
        value->retain();
    }
    if (field != nullptr) {
        field->release();
    }
    field = value;
}

// --- construction -------------------------------------------------------------------------------

void QuestNormalBattleScene::preloadResources(const std::string& backgroundPath)
{
    ui::LayoutReader* layouts = ui::LayoutReader::getInstance();
    for (const std::string& layout : {std::string(kBattleUiJson), getBattleGaugeUiJsonFullPath()}) {
        layouts->widgetFromJsonFile(layout);
    }
    // Pictures put into the shared cache now need not be read from disk when the squares, cards
    // and icons first ask for them.
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    for (const char* picture : {kSquareImage, "images/loading_card_110x110.png", "images/loading_card_e_110x110.png",
                                "images/loading_card_50x50.png", "images/common_whiteDot.png",
                                "images/common_whiteGradation.png"}) {
        textures->addImage(picture);
    }
    if (!backgroundPath.empty()) {
        textures->addImage(backgroundPath);
    }
    // Each card shows its statuses from this folder.
    const eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string statusFolder = "images/icon_buff_status/";
    // Listing needs the full path under the resource root, while the cache takes the path relative
    // to it.
    for (const std::string& name : files->listFiles(files->getResourceRoot() + statusFolder)) {
        textures->addImage(statusFolder + name);
    }
}

bool QuestNormalBattleScene::init(KanvoSceneDelegate* sceneDelegate, QuestNormalBattleInputDto* inputDto,
                                  QuestBattleModel* battleModel, bool isResume, bool isTutorial)
{
    // The order of the steps below follows from what they read: first the battle and the wave,
    // then the scripts and the header, then the grid and its squares, and last the cards, which
    // need squares to stand on. A null battle model is accepted and gives wave number 0, so no
    // enemies are built.
    if (!QuestBattleBaseLayer::init()) {
        return false;
    }
    m_appearCounter = 0;
    m_appearDelay = 0.4f;
    m_isMenuButtonShown = true;
    m_isPhaseButtonShown = true;
    m_guide.attach(this, this);
    m_touch.attach(this, this, &m_guide);

    // Held while the screen points at them: the battle scripts may keep the
    // screen alive past its scene, and past the end of the battle.
    eng::Ref* heldBattle = nullptr;
    // The local starts as null, so this call only retains. The matching release is in leaveBattle
    // or, if that never ran, in the destructor.
    setRetained(heldBattle, battleModel);
    m_battleModel = battleModel;
    eng::Ref* heldWave = nullptr;
    setRetained(heldWave, battleModel != nullptr ? battleModel->getCurrentQuestWaveModel() : nullptr);
    m_waveModel = battleModel != nullptr ? battleModel->getCurrentQuestWaveModel() : nullptr;
    m_inputDto = inputDto;
    m_sceneDelegate = sceneDelegate;
    installBattleServices();

    if (m_battleModel != nullptr) {
        m_battleModel->setQuestBattleSceneDelegate(this);
    }
    if (m_waveModel != nullptr) {
        m_waveModel->setLayer(this);
        // The wave may still be a child of an earlier screen. Without cleanup it keeps its running
        // actions and timers, and the reference taken above keeps it alive until addChild.
        m_waveModel->removeFromParentAndCleanup(false);
        addChild(m_waveModel, kWaveOrder);
    } else {
        eng::log("QuestNormalBattleScene::init no wave to fight");
    }

    const int waveNo = m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0;
    // A resumed wave does not start the scripts again, and neither does a screen without a wave,
    // whose number is 0.
    if (waveNo >= 1 && !isResume) {
        LuaBattleManager::getInstance()->main(this, m_battleModel,
                                              m_battleModel != nullptr ? m_battleModel->getQuestMassModel() : nullptr);
    }

    // Needed before initKanvoUi reads them.
    m_isTutorial = isTutorial;
    initKanvoUi();

    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(isSwallowsTouches());
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // Made before any card, because buildCard passes the grid to each card it creates.
    m_massModel = new QuestMassNormalModel();
    if (m_battleModel != nullptr) {
        m_battleModel->setQuestMassModel(m_massModel);
    }
    m_selfCardModel = QuestCardModel::create(QuestCardSprite::SIDE_TYPE_SELF);
    m_enemyCardModel = QuestCardModel::create(QuestCardSprite::SIDE_TYPE_ENEMY);

    m_massModel->init();
    // The batch node is never added to the screen; it serves only to supply the texture that the
    // squares share. The squares are later found as children of the screen by their number, which
    // is what square() relies on.
    eng::SpriteBatchNode* squares = eng::SpriteBatchNode::create(kSquareImage, kSquareBatchCapacity);
    for (int i = 0; i < QuestMassNormalModel::MASS_COUNT; ++i) {
        m_massModel->addSprite(this, eng::Sprite::createWithTexture(squares->getTexture()), kSquareOrder);
    }

    addChild(m_selfCardModel, kCardOrder);
    // Has to be set before the cards are built: buildCard reads it to choose which side gets its
    // saved state back.
    m_isResume = isResume;
    if (m_inputDto != nullptr && m_inputDto->getQuestDeckArray() != nullptr) {
        buildCards(*m_inputDto->getQuestDeckArray(), CARD_ROW_SELF, m_selfCardModel);
    }
    if (m_inputDto != nullptr && m_inputDto->getQuestFriendDeckArray() != nullptr) {
        // Friend cards join the player's own side after the deck, so both decks together count
        // against the limit in buildCards.
        buildCards(*m_inputDto->getQuestFriendDeckArray(), CARD_ROW_FRIEND, m_selfCardModel);
    }
    if (m_waveModel != nullptr) {
        m_waveModel->setQuestCardSelfModel(m_selfCardModel);
        m_waveModel->setQuestMassModel(m_massModel);
    }
    addChild(m_enemyCardModel, kCardOrder);
    const std::vector<HttpDataNewQuestEnemyArrayResponse*> enemies =
        m_inputDto != nullptr ? m_inputDto->getQuestEnemyArrayList()
                              : std::vector<HttpDataNewQuestEnemyArrayResponse*>();
    // Enemy answers are stored by wave from index 0, so wave 2 reads entry 1. A wave without an
    // entry is logged and starts with no enemies.
    if (waveNo >= 1 && waveNo <= static_cast<int>(enemies.size()) && enemies[waveNo - 1] != nullptr) {
        buildCards(*enemies[waveNo - 1], CARD_ROW_ENEMY, m_enemyCardModel);
    } else {
        eng::log("QuestNormalBattleScene::init no enemy answer for wave %d", waveNo);
    }
    if (m_waveModel != nullptr) {
        m_waveModel->setQuestCardEnemyModel(m_enemyCardModel);
    }

    // Played for the first wave and after a continue; moving on to wave 2 or later stays without a
    // start voice.
    if (isResume || waveNo <= 1) {
        palyBattleStartVoice();
    }
    m_isTutorial = isTutorial;
    m_isResume = isResume;
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

void QuestNormalBattleScene::installBattleServices()
{
    // Set before init starts the scripts and before onEnter runs the wave, so that both find the
    // battle screen's services in place. Every new battle screen sets them again.
    QuestBattleScriptBridge::setInstance(LuaBattleManager::getInstance());
    QuestBattlePlayback::setInstance(QuestBattleAnimationPlayback::getInstance());
    QuestTutorialNarrationPlayer::setInstance(QuestBattleTutorialNarrationPlayer::getInstance());
}

void QuestNormalBattleScene::buildCards(const VelkarisCardRowArrayResponse& rows, CardRowKind kind,
                                        QuestCardModel* side)
{
    // A side holds no more cards than the board has squares; so its sprite
    // ids, which are the cards' tags, stay clear of the screen's own tags.
    int refused = 0;
    for (int i = 0; i < rows.getDictsSize(); ++i) {
        // Rows that do not fit are passed over one by one instead of ending the loop, so the log
        // gives their full number: two rows too many are reported as 2.
        if (side->getQuestCardSpriteCnt() >= QuestMassNormalModel::MASS_COUNT) {
            ++refused;
            continue;
        }
        buildCard(rows, i, kind, side);
    }
    if (refused > 0) {
        eng::log("QuestNormalBattleScene::init card rows beyond the board refused: %d", refused);
    }
}

void QuestNormalBattleScene::buildCard(const VelkarisCardRowArrayResponse& rows, int i, CardRowKind kind,
                                       QuestCardModel* side)
{
    const bool enemy = kind == CARD_ROW_ENEMY;
    const QuestCardSprite::SideType sideType =
        enemy ? QuestCardSprite::SIDE_TYPE_ENEMY : QuestCardSprite::SIDE_TYPE_SELF;
    const int pos = rows.getPositionNo(i);

    QuestCardSprite* card = QuestCardSprite::create(m_massModel);
    card->setTexture(enemy ? "images/loading_card_e_110x110.png" : "images/loading_card_110x110.png");
    card->setPath(rows.getImgPath(i));
    card->setFileName(rows.getImgFile(i));
    card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // A position outside the board gives no square. The card then starts at x 0, and its target
    // below falls back to where it already is, so it stays off the screen.
    const eng::Node* startSquare = square(pos);
    const float x = startSquare != nullptr ? startSquare->getPositionX() : 0.0f;
    // Enemies wait 100 above the top edge and the player's cards 100 below the bottom, each in the
    // column of its square, so the later move runs straight up or down.
    card->setPosition(eng::Vec2(x, enemy ? m_winSize.height + kCardOffScreen : -kCardOffScreen));
    card->load();

    card->setSideType(sideType);
    // The id is needed from here on: it is the key for the saved clones and part of the icon's
    // name below.
    card->setSpriteId(side->getSeqSpriteId());
    card->setCurrentMassNo(pos, sideType);
    card->setBeforeMoveMassNo(pos);
    card->setFirstMassNo(pos);
    // The casts are not checked at run time. A caller that passes CARD_ROW_FRIEND or
    // CARD_ROW_ENEMY must hand over rows of exactly that answer type, as init does.
    if (kind == CARD_ROW_FRIEND) {
        card->setCardParameters(static_cast<const HttpDataNewQuestFriendDeckArrayResponse&>(rows), i);
    } else if (enemy) {
        card->setCardParameters(static_cast<const HttpDataNewQuestEnemyArrayResponse&>(rows), i);
    } else {
        card->setCardParameters(rows, i);
    }
    card->initStatus();

    const int waveNo = m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0;
    if (m_battleModel != nullptr) {
        // Which state comes back depends on how the wave is entered. Moving on to wave 2 or later
        // restores the player's cards, while a resume restores the enemies and leaves the player's
        // cards as freshly built. The sprite id is the key, so a card must get the same id here as
        // when preserveCardInfo saved it; without a saved clone it keeps its fresh values.
        if (!enemy && !m_isResume && waveNo > 1) {
            if (QuestCardCloneDto* clone = m_battleModel->getPreserveQuestCardCloneSelfDto(card->getSpriteId())) {
                card->setCloneReflect(clone, QuestCardSprite::SIDE_TYPE_SELF);
            }
        } else if (enemy && m_isResume) {
            if (QuestCardCloneDto* clone = m_battleModel->getPreserveQuestCardCloneEnemyDto(card->getSpriteId())) {
                card->setCloneReflect(clone, QuestCardSprite::SIDE_TYPE_ENEMY);
            }
        }
    }

    side->addQuestCardSprite(card);
    addChild(card, kCardOrder);
    createHPGaugeUi(card);
    card->updateDisplayStatus(1);

    const eng::Vec2 target = startSquare != nullptr ? startSquare->getPosition() : card->getPosition();
    if (!enemy) {
        // A card restored as dead never slides in and so stays below the screen, but its icon is
        // still made.
        if (!card->isDead()) {
            cardAppearAnimation(card, target, static_cast<float>(m_appearCounter) * m_appearDelay);
        }
        VelkarisSprite* icon = VelkarisSprite::create();
        icon->setTexture("images/loading_card_50x50.png");
        icon->setPath(rows.getImgPath(i));
        icon->setFileName(rows.getImgFile(i));
        // The icon waits out of sight at x -240. It is found again by its name, through
        // getAttackSortSprite.
        icon->setPosition(getHideAttackSortLocation());
        icon->load();
        addChild(icon, kCardOrder, getAttackSortIconLabelName(card->getSpriteId()));
    } else {
        // Enemies come in one after another: the counter goes up first, giving delays of 0.4, 0.8
        // and 1.2 seconds for the first three. The player's cards are built earlier, while the
        // counter is still 0, so they all start at once.
        ++m_appearCounter;
        cardAppearAnimation(card, target, static_cast<float>(m_appearCounter) * m_appearDelay);
    }
}

void QuestNormalBattleScene::initKanvoUi()
{
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(kBattleUiJson);
    if (root == nullptr) {
        eng::log("QuestNormalBattleScene::initKanvoUi cannot read %s", kBattleUiJson);
        return;
    }
    // The tag stands in for a member: bindTreasure, shadeBackground and getDropItemIconLocation
    // find the layout through it, so it must be set and the layout added before they run.
    root->setTag(kLayoutRootTag);
    addChild(root, 0);
    root->setTouchEnabled(false);

    m_bgImage = dynamic_cast<ui::ImageView*>(childWidget(root, "bg"));
    if (m_bgImage != nullptr) {
        m_bgImage->setPosition(eng::Vec2(0.0f, 0.0f));
        m_bgImage->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        m_bgImage->loadTexture(getBattleBgImagePath(m_inputDto != nullptr ? m_inputDto->getQuestBg() : ""));
        m_bgImage->setTouchEnabled(false);
        shadeBackground();
    }

    const bool tutorial = m_inputDto != nullptr && m_inputDto->getIsTutorialFlag();
    const int waveNo = m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0;
    m_menuButton = childWidget(root, "btn_menu");
    if (m_menuButton != nullptr) {
        // The tutorial never shows the menu and keeps the phase button away in wave 1, where the
        // phase ends by a long press. showHeaderMenuButton holds back the same buttons when the
        // header returns.
        m_menuButton->setVisible(!tutorial);
        VelkarisLayerUtils::bindTouch(m_menuButton, this, &QuestNormalBattleScene::onClickMenu);
    }
    m_phaseButton = childWidget(root, "btn_phase");
    if (m_phaseButton != nullptr) {
        m_phaseButton->setVisible(!tutorial || waveNo != 1);
        VelkarisLayerUtils::bindTouch(m_phaseButton, this, &QuestNormalBattleScene::openPhaseEndDialog);
    }
    bindTreasure("treasure_normal", m_treasureNormalBox, m_treasureNormalNum);
    bindTreasure("treasure_silver", m_treasureSilverBox, m_treasureSilverNum);
    bindTreasure("treasure_gold", m_treasureGoldBox, m_treasureGoldNum);
    // Taken from the battle model rather than started at zero, so drops from earlier waves are
    // counted from the first frame.
    if (m_battleModel != nullptr) {
        setTreasureNormalNum(std::to_string(m_battleModel->getDropItemBronzeCnt()));
        setTreasureSilverNum(std::to_string(m_battleModel->getDropItemSilverCnt()));
        setTreasureGoldNum(std::to_string(m_battleModel->getDropItemGoldCnt()));
    }
    if (ui::Widget* exp = childWidget(root, "exp")) {
        exp->setVisible(false);
        if (auto* number = dynamic_cast<ui::Text*>(childWidget(exp, "num_1"))) {
            number->setString("-");
        }
    }
    m_dropGoldNum = dynamic_cast<ui::Text*>(childWidget(childWidget(root, "pokke"), "num"));
    if (m_dropGoldNum != nullptr && m_battleModel != nullptr) {
        m_dropGoldNum->setString(std::to_string(m_battleModel->getDropGold()));
    }
}

void QuestNormalBattleScene::bindTreasure(const char* panelName, ui::Widget*& box, ui::Text*& num)
{
    ui::Widget* panel = childWidget(getChildByTag(kLayoutRootTag), panelName);
    // Both outputs may end up null when the layout lacks the widget or holds another type; the
    // setters and getDropItemIconLocation check for that.
    box = childWidget(panel, "box");
    num = dynamic_cast<ui::Text*>(childWidget(panel, "num"));
}

void QuestNormalBattleScene::shadeBackground()
{
    // Drawn once at build time instead of staying live nodes.
    const eng::Size size = getContentSize();
    eng::RenderTexture* shade =
        eng::RenderTexture::create(static_cast<int>(m_winSize.width), static_cast<int>(m_winSize.height));
    // Without a render texture the background stays unshaded and the frame stays a live, visible
    // widget.
    if (shade == nullptr) {
        return;
    }
    shade->setPosition(eng::Vec2(m_winSize.width / 2, m_winSize.height / 2));
    m_bgImage->addChild(shade, 1);
    // What is visited between this call and end() is drawn into the texture instead of onto the
    // screen. The sprites below are therefore never added to a parent, and their positions count
    // from the texture's corner.
    shade->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    for (int edge = 0; edge < 2; ++edge) {
        eng::Sprite* gradation = eng::Sprite::create("images/common_whiteGradation.png");
        const float width = gradation->getContentSize().width;
        // Stretches the strip across the whole screen: a picture 10 wide on a screen 640 wide is
        // scaled by 64. A picture without a width is taken as 1 wide, which avoids a division by
        // zero.
        gradation->setScaleX(width > 0.0f ? size.width / width : size.width);
        gradation->setScaleY(2.0f);
        gradation->setColor(eng::Color3B::BLACK);
        if (edge == 0) {
            // The half turn is made around the anchor, so the picture's top right corner becomes
            // the lower left one on the screen. The strip therefore starts at x 0 and rises from
            // 200 below the top edge.
            gradation->setRotation(180.0f);
            gradation->setAnchorPoint(eng::Vec2(1.0f, 1.0f));
            gradation->setPosition(eng::Vec2(0.0f, size.height - 200.0f));
        } else {
            gradation->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
            gradation->setPosition(eng::Vec2(0.0f, 0.0f));
        }
        gradation->visit();
    }
    if (ui::Widget* frame = childWidget(getChildByTag(kLayoutRootTag), "frame")) {
        // The dim panel is drawn before the frame so that the frame's picture lies on top of it.
        // Its opacity of 128 out of 255 lets about half of the background through.
        eng::Sprite* dim = eng::Sprite::create("images/common_whiteDot.png");
        const eng::Size frameSize = frame->getContentSize();
        const eng::Size dot = dim->getContentSize();
        dim->setScale(dot.width > 0.0f ? frameSize.width / dot.width : frameSize.width,
                      dot.height > 0.0f ? frameSize.height / dot.height : frameSize.height);
        dim->setColor(eng::Color3B::BLACK);
        dim->setAnchorPoint(frame->getAnchorPoint());
        // The panel has no parent, so it needs the frame's place on the screen, not its place
        // inside the layout.
        dim->setPosition(worldPosition(frame));
        dim->setOpacity(128);
        dim->visit();
        frame->visit();
        // The frame's picture is now part of the shade; left visible, it would be drawn twice.
        frame->setVisible(false);
    }
    shade->end();
}

void QuestNormalBattleScene::createHPGaugeUi(QuestCardSprite* card)
{
    ui::Widget* gauge = ui::LayoutReader::getInstance()->widgetFromJsonFile(getBattleGaugeUiJsonFullPath());
    // Without the layout the card simply has no gauge and the battle goes on.
    if (gauge == nullptr) {
        return;
    }
    const eng::Size size = card->getContentSize();
    gauge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The middle of the card: a card of 110 by 110 gets its gauge at (55, 55).
    gauge->setPosition(eng::Vec2(size.width * 50 / 100, size.height * 50 / 100));
    card->addChild(gauge, kGaugeOrder);
    card->setBattleGaugeUi(gauge);
}

std::string QuestNormalBattleScene::getAttackSortIconLabelName(int spriteId)
{
    // This name is the only link between a card and its icon, so both buildCard and
    // getAttackSortSprite must build it here. Sprite id 7 gives "labelSpriteAttackIcon7".
    return "labelSpriteAttackIcon" + std::to_string(spriteId);
}

void QuestNormalBattleScene::cardAppearAnimation(QuestCardSprite* card, const eng::Vec2& target, float delay)
{
    // The name appears only once the 0.3 second move is over. The card runs the action itself, so
    // the captured pointer stays valid for as long as the callback can be reached.
    card->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::MoveTo::create(0.3f, target),
                                          eng::CallFunc::create([card] { card->showCardName(); }), nullptr));
}

void QuestNormalBattleScene::palyBattleStartVoice()
{
    // lrand48 gives 0 to 2147483647, so the quotient stays below 1 and r is 0, 1 or 2. For
    // example, 1500000000 gives about 0.698, times 3 about 2.09, so r is 2 and the voice is
    // quest_start_3.
    const int r = static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * 3.0);
    int voiceType = 0;
    QuestInfoSettingManager* quests = QuestInfoSettingManager::getInstance();
    const int questId = m_inputDto != nullptr ? m_inputDto->getQuestId() : 0;
    for (int i = 0; i < quests->getDictCnt(); ++i) {
        if (quests->getQuestId(i) == questId) {
            voiceType = quests->getBeforeBattleVoiceType(i);
            break;
        }
    }
    // Any type but 1 plays the boss voice, and so does a quest that the list does not contain,
    // because voiceType then stays 0.
    const std::string voice = voiceType == 1 ? "voice/quest_start_" + std::to_string(r + 1) : "voice/quest_BOSS";
    corvane::CommonSoundManager::getInstance()->playVoice(voice, true);
}

void QuestNormalBattleScene::setTreasureNormalNum(std::string text)
{
    if (m_treasureNormalNum != nullptr) {
        m_treasureNormalNum->setString(text);
    }
}

void QuestNormalBattleScene::setTreasureSilverNum(std::string text)
{
    if (m_treasureSilverNum != nullptr) {
        m_treasureSilverNum->setString(text);
    }
}

void QuestNormalBattleScene::setTreasureGoldNum(std::string text)
{
    if (m_treasureGoldNum != nullptr) {
        m_treasureGoldNum->setString(text);
    }
}

void QuestNormalBattleScene::removeShadow(eng::Node* node) { node->removeFromParentAndCleanup(true); }

eng::Node* QuestNormalBattleScene::square(int massNo) const
{
    // The range check keeps other tagged children, such as the layout, from being returned as a
    // square.
    return massNo >= 1 && massNo <= QuestMassNormalModel::MASS_COUNT ? getChildByTag(massNo) : nullptr;
}

// --- entering and the poll ------------------------------------------------------------------------

void QuestNormalBattleScene::onEnter()
{
    if (m_waveModel != nullptr) {
        // A wave resumed after a continue goes on from where it lost, into
        // the next player turn (QuestWaveModel::executeUpdate); starting it
        // over would land the player back on the defeat screen.
        if (!m_isResume) {
            m_waveModel->init();
        }
        const std::string bgm = m_waveModel->getBgmPath();
        // An empty path means a wave without music, so whatever the previous screen left playing
        // is stopped.
        if (bgm.empty()) {
            corvane::CommonSoundManager::getInstance()->stopBgm();
        } else {
            corvane::CommonSoundManager::getInstance()->playBgm(bgm, true);
        }
        startUpdate(m_isResume);
    }
    QuestBattleBaseLayer::onEnter();
}

void QuestNormalBattleScene::onExit() { QuestBattleBaseLayer::onExit(); }

std::string QuestNormalBattleScene::getPlayDefaultBgm() { return QuestBattleBaseLayer::getPlayDefaultBgm(); }

// onEnter plays the wave's own music, so the base is told not to start its default.
bool QuestNormalBattleScene::isPlayDefaultBgm() { return false; }

void QuestNormalBattleScene::startUpdate(bool isResume)
{
    // Called on entering and again after a narration has ended, so it both sets the wave going and
    // puts the poll back in place.
    QuestWaveModel* wave = m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveModel() : nullptr;
    if (wave != nullptr) {
        wave->executeUpdate(isResume);
    }
    schedule(&QuestNormalBattleScene::update, kPollInterval);
}

void QuestNormalBattleScene::stopUpdate() { unschedule(&QuestNormalBattleScene::update); }

void QuestNormalBattleScene::update(float)
{
    QuestWaveModel* wave = m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveModel() : nullptr;
    // The poll stays scheduled while the wave is paused, so it picks the battle up again by
    // itself. The wave is null once leaveBattle has dropped the battle model.
    if (wave == nullptr || m_isLeaving || wave->isPause()) {
        return;
    }
    const int waveNo = wave->getWaveNo();
    switch (wave->getWaveBattleState()) {
    case QuestWaveModel::SELF_BANNER:
        // The poll sees the same state again and again for as long as it lasts, so the guide is
        // called repeatedly within one turn and has to cope with that itself.
        if (m_isTutorial && waveNo == 1) {
            m_guide.onSelfBanner(m_waveModel);
        }
        break;
    case QuestWaveModel::SELF_MOVE:
        if (m_isTutorial && waveNo == 1) {
            m_guide.onSelfMove(wave->getSelfTurnCnt());
        }
        break;
    case QuestWaveModel::WAVE_WON:
        // A finished wave stays in its state until the scene changes. Without stopping the poll
        // first, the next tick could start the same change of scene again.
        stopUpdate();
        nextWaveScene();
        break;
    case QuestWaveModel::QUEST_WON:
        stopUpdate();
        preserveCardInfo();
        m_isLeaving = true;
        VelkarisSceneFlow::getInstance()->battleWon(m_sceneDelegate, m_inputDto, m_battleModel);
        break;
    case QuestWaveModel::QUEST_LOST:
        stopUpdate();
        // The cards are saved after a loss too, because a continue rebuilds the enemies from these
        // clones.
        preserveCardInfo();
        m_isLeaving = true;
        VelkarisSceneFlow::getInstance()->waveLost(m_sceneDelegate, m_inputDto, m_battleModel);
        break;
    case QuestWaveModel::SCRIPT_ERROR:
        showScriptError();
        break;
    default:
        break;
    }
}

void QuestNormalBattleScene::showScriptError()
{
    stopUpdate();
    LuaConnectionManager::getInstance()->close();
    const std::string errorText = LuaBattleManager::getInstance()->getLuaErrorMessage();
    const std::string date = corvane::StringUtils::getUnixTime("%Y%m%d");
    const int questId = m_inputDto != nullptr ? m_inputDto->getQuestId() : 0;
    const int waveNo = m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0;
    // Only the first line goes into the trace, while the saved record keeps the whole text: "a\nb"
    // is traced as "a". Without a line break find gives npos, and substr then takes everything.
    const std::string firstLine = errorText.substr(0, errorText.find('\n'));
    QuestBattleTrace::recordWaveResult(waveNo, m_battleModel != nullptr ? m_battleModel->getBattleMaxWaveVal() : 0,
                                       firstLine.empty() ? "ended by a script error"
                                                         : "ended by a script error: " + firstLine);
    S2logModel::Record record;
    record.localTime = date;
    record.type = 1;
    record.logLevel = 3;
    record.message1 = errorText;
    record.questId = questId;
    record.waveNo = waveNo;
    S2logModel::saveS2Log(S2logModel::getS2logFullPath(date, 0, 0, 0), record);
    // m_isLeaving stays false here, because the dialog's button handler is what leaves the battle,
    // and it returns at once when the flag is set. The stopped poll is what keeps this dialog from
    // being built twice.
    SkillClassErrorDialogLayer* dialog = SkillClassErrorDialogLayer::create(kScriptErrorMessage, "戻る");
    if (dialog != nullptr) {
        dialog->setDelegate(this);
        dialog->setVisible(true);
        addChild(dialog, kEffectOrder);
    }
}

void QuestNormalBattleScene::nextWaveScene()
{
    // Saved before the battle model moves on, so that the clones show the wave just won and are
    // ready when the next screen builds its cards.
    preserveCardInfo();
    if (m_battleModel != nullptr) {
        m_battleModel->nextWave();
    }
    m_isLeaving = true;
    VelkarisSceneFlow::getInstance()->waveWon(m_sceneDelegate, m_inputDto, m_battleModel, m_isTutorial);
}

void QuestNormalBattleScene::preserveCardInfo()
{
    if (m_battleModel == nullptr || m_waveModel == nullptr) {
        return;
    }
    // Both lists are emptied first; clones left from an earlier wave could otherwise share a
    // sprite id with the new ones. Dead cards are saved as well, which is how buildCard can meet
    // one.
    m_battleModel->clearPreserveQuestCardCloneSelfDtoList();
    m_battleModel->clearPreserveQuestCardCloneEnemyDtoList();
    if (QuestCardModel* own = m_waveModel->getQuestCardSelfModel()) {
        for (QuestCardSprite* card : own->getQuestCardSpriteList()) {
            m_battleModel->addPreserveQuestCardCloneSelfDto(card->getClone());
        }
    }
    if (QuestCardModel* enemies = m_waveModel->getQuestCardEnemyModel()) {
        for (QuestCardSprite* card : enemies->getQuestCardSpriteList()) {
            m_battleModel->addPreserveQuestCardCloneEnemyDto(card->getClone());
        }
    }
}

// --- touches ------------------------------------------------------------------------------------------

bool QuestNormalBattleScene::isTutorialWave1() const
{
    return m_isTutorial && m_waveModel != nullptr && m_waveModel->getWaveNo() == 1;
}

bool QuestNormalBattleScene::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    // The gesture logic lives in m_touch. The screen receives the events and supplies what m_touch
    // needs: the waves, the grid, the timers and the dialogs, through the methods that follow.
    return m_touch.onTouchBegan(touch, event);
}

void QuestNormalBattleScene::onTouchMoved(eng::Touch* touch, eng::Event* event) { m_touch.onTouchMoved(touch, event); }

void QuestNormalBattleScene::onTouchEnded(eng::Touch* touch, eng::Event* event) { m_touch.onTouchEnded(touch, event); }

void QuestNormalBattleScene::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    m_touch.onTouchCancelled(touch, event);
}

void QuestNormalBattleScene::longTapCallBack(float) { m_touch.onLongTapTimer(); }

void QuestNormalBattleScene::doubleTapCountReset(float) { m_touch.onDoubleTapTimer(); }

QuestWaveModel* QuestNormalBattleScene::getTouchWave() const { return m_waveModel; }

QuestWaveModel* QuestNormalBattleScene::getTouchCurrentWave() const
{
    // Can differ from getTouchWave: this asks the battle model for its current wave, while
    // m_waveModel stays the one this screen was built for. Both are null after leaveBattle.
    return m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveModel() : nullptr;
}

QuestMassNormalModel* QuestNormalBattleScene::getTouchGrid() const { return m_massModel; }

bool QuestNormalBattleScene::isTouchTutorial() const { return m_isTutorial; }

bool QuestNormalBattleScene::isTouchTutorialWave1() const { return isTutorialWave1(); }

// This timer repeats every 0.2 seconds until it is unscheduled, unlike the double tap's timer,
// which fires once after 0.25 seconds.
void QuestNormalBattleScene::scheduleLongTap() { schedule(&QuestNormalBattleScene::longTapCallBack, kLongTapInterval); }

void QuestNormalBattleScene::unscheduleLongTap() { unschedule(&QuestNormalBattleScene::longTapCallBack); }

void QuestNormalBattleScene::scheduleDoubleTapReset()
{
    scheduleOnce(&QuestNormalBattleScene::doubleTapCountReset, kDoubleTapWait);
}

void QuestNormalBattleScene::unscheduleDoubleTapReset() { unschedule(&QuestNormalBattleScene::doubleTapCountReset); }

bool QuestNormalBattleScene::onTouchBeganOnLayer(eng::Touch* touch, eng::Event* event)
{
    // The base is named explicitly here and in the three methods below. An unqualified
    // onTouchBegan would be the screen's own version, which hands the touch back to m_touch and so
    // would go round in circles.
    return QuestBattleBaseLayer::onTouchBegan(touch, event);
}

void QuestNormalBattleScene::onTouchMovedOnLayer(eng::Touch* touch, eng::Event* event)
{
    QuestBattleBaseLayer::onTouchMoved(touch, event);
}

void QuestNormalBattleScene::onTouchEndedOnLayer(eng::Touch* touch, eng::Event* event)
{
    QuestBattleBaseLayer::onTouchEnded(touch, event);
}

void QuestNormalBattleScene::onTouchCancelledOnLayer(eng::Touch* touch, eng::Event* event)
{
    QuestBattleBaseLayer::onTouchCancelled(touch, event);
}

// Takes the same path as letting go of the phase button. The missing sender does no harm, as
// openPhaseEndDialog does not read it.
void QuestNormalBattleScene::onLongPress() { openPhaseEndDialog(nullptr, ui::Widget::TouchEventType::ENDED); }

void QuestNormalBattleScene::onDoubleTapCard(QuestCardSprite* card)
{
    QuestBattleCardStatusLayer* status = QuestBattleCardStatusLayer::create(card);
    if (status != nullptr) {
        eng::Ref* held = m_cardStatusLayer;
        // Held in addition to being a child, so getCardStatusLayer still gives a valid object
        // after the layer has been taken off the screen. The previous one is released when the
        // next takes its place.
        setRetained(held, status);
        m_cardStatusLayer = status;
        status->setTag(kCardStatusLayerTag);
        addChild(status, kModalOrder);
    }
}

// Touches reach the screen through the listener made in init, so the base's own touch and gesture
// hooks are left empty down to xtSwipeGesture.
void QuestNormalBattleScene::xtTouchesBegan(const std::vector<eng::Touch*>&, eng::Event*) {}

void QuestNormalBattleScene::xtTouchesMoved(const std::vector<eng::Touch*>&, eng::Event*) {}

void QuestNormalBattleScene::xtTouchesEnded(const std::vector<eng::Touch*>&, eng::Event*) {}

void QuestNormalBattleScene::xtTouchesBegan(const eng::Vec2&) {}

void QuestNormalBattleScene::xtTouchesMoved(const eng::Vec2&) {}

void QuestNormalBattleScene::xtTouchesEnded(const eng::Vec2&) {}

void QuestNormalBattleScene::xtTapGesture(const eng::Vec2&) {}

void QuestNormalBattleScene::xtDoubleTapGesture(const eng::Vec2&) {}

void QuestNormalBattleScene::xtLongTapGesture(const eng::Vec2&) {}

void QuestNormalBattleScene::xtSwipeGesture(corvane::XTTouchDirection, float, float) {}

// --- buttons, the menu and the retire ------------------------------------------------------------

void QuestNormalBattleScene::openPhaseEndDialog(eng::Ref*, ui::Widget::TouchEventType type)
{
    // Pressing down only triggers the common button reaction; the question opens when the finger
    // is lifted. A cancelled press ends at the check below.
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
        return;
    }
    if (type != ui::Widget::TouchEventType::ENDED || m_isLeaving) {
        return;
    }
    // One question at a time: a second press while it is up builds no other.
    if (m_phaseEndDialogLayer != nullptr && m_phaseEndDialogLayer->getParent() == this) {
        return;
    }
    QuestCardModel* own = m_waveModel != nullptr ? m_waveModel->getQuestCardSelfModel() : nullptr;
    QuestBattlePhaseEndDialogLayer* dialog = QuestBattlePhaseEndDialogLayer::create(own);
    if (dialog != nullptr) {
        dialog->setQuestBattlePhaseEndDialogLayerDelegate(this);
        addChild(dialog, kModalOrder);
        eng::Ref* held = m_phaseEndDialogLayer;
        setRetained(held, dialog);
        m_phaseEndDialogLayer = dialog;
    }
    if (isTutorialWave1() && m_waveModel->getSelfTurnCnt() == 2) {
        m_guide.onPhaseEndDialogOpened();
    }
    // The press that led here is used up, so the touch count starts afresh and does not carry over
    // into the next gesture.
    m_touch.resetTouchCount();
}

void QuestNormalBattleScene::onClickMenu(eng::Ref*, ui::Widget::TouchEventType type)
{
    QuestCardModel* own = m_waveModel != nullptr ? m_waveModel->getQuestCardSelfModel() : nullptr;
    // Once all the player's cards have been operated, or before there are any, the menu does not
    // open.
    if (own == nullptr || own->isOperateAll() || m_isLeaving) {
        return;
    }
    if (!VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    // The menu, or the retire question it leads to, is still up.
    if ((m_menuDialogLayer != nullptr && m_menuDialogLayer->getParent() == this) ||
        (m_retireDialogLayer != nullptr && m_retireDialogLayer->getParent() == this)) {
        return;
    }
    std::string questName;
    QuestInfoSettingManager* quests = QuestInfoSettingManager::getInstance();
    const int questId = m_inputDto != nullptr ? m_inputDto->getQuestId() : 0;
    for (int i = 0; i < quests->getDictCnt(); ++i) {
        if (quests->getQuestId(i) == questId) {
            questName = quests->getQuestName(i);
            break;
        }
    }
    // m_battleModel needs no null check: a non-null own comes from m_waveModel, which init takes
    // from the battle model and leaveBattle drops together with it. The text reads, for example,
    // "WAVE 2/3".
    const std::string waveText = "WAVE " + std::to_string(m_battleModel->getCurrentQuestWaveNo()) + "/" +
                                 std::to_string(m_battleModel->getMaxWaveNo());
    QuestBattleMenuDialogLayer* menu =
        QuestBattleMenuDialogLayer::create("", questName, waveText, m_battleModel->getDropGold());
    if (menu == nullptr) {
        return;
    }
    eng::Ref* held = m_menuDialogLayer;
    setRetained(held, menu);
    m_menuDialogLayer = menu;
    menu->setDelegate(this);
    menu->setVisible(true);
    addChild(menu, kModalOrder);
}

void QuestNormalBattleScene::onClickButton1_QuestBattleMenuDialogLayer()
{
    if (m_isLeaving) {
        return;
    }
    VelkarisDialogTwoBtnLayer* question = VelkarisDialogTwoBtnLayer::create("リタイアしますか？", "OK", "CANCEL");
    if (question == nullptr) {
        return;
    }
    eng::Ref* held = m_retireDialogLayer;
    setRetained(held, question);
    m_retireDialogLayer = question;
    question->setDelegate(this);
    question->setVisible(true);
    addChild(question, kModalOrder);
}

void QuestNormalBattleScene::onClickButton2_QuestBattleMenuDialogLayer()
{
    QuestCardModel* own = m_waveModel != nullptr ? m_waveModel->getQuestCardSelfModel() : nullptr;
    if (own != nullptr) {
        own->endOperateAll();
    }
}

void QuestNormalBattleScene::onClickButton3_QuestBattleMenuDialogLayer() {}

void QuestNormalBattleScene::onClickButton1_QuestBattleRecoveryConfirmLayer() {}

void QuestNormalBattleScene::onClickButton2_QuestBattleRecoveryConfirmLayer() {}

void QuestNormalBattleScene::onVelkarisDialogTwoBtnLeftButton()
{
    // One retire per battle.
    if (m_isLeaving || m_loadingLayer != nullptr) {
        return;
    }
    QuestBattleTrace::recordAnswer(
        "retire in wave " + std::to_string(m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0) + ", turn " +
        std::to_string(m_waveModel != nullptr ? m_waveModel->getSelfTurnCnt() : 0));
    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.zOrder = kModalOrder;
    loading.hideWhenDone = true;
    // Fills m_loadingLayer and leads to onStartLoading, which begins the chain of effect, black
    // cover and give-up request.
    VelkarisLayerUtils::showLoadingLayer(this, this, kRetireRequestType, &m_loadingLayer, loading);
}

void QuestNormalBattleScene::onVelkarisDialogTwoBtnRightButton() {}

void QuestNormalBattleScene::onStartLoading(int requestType)
{
    if (requestType != kRetireRequestType) {
        return;
    }
    fx::Player* player = VelkarisEffectUtils::createEffectPlayer("battle_wave");
    if (player == nullptr) {
        // Without the effect its end never comes: the next step now, so that
        // the give-up request is still sent.
        ssbpEndRemoveCallBack(nullptr);
        return;
    }
    const eng::Size size = getContentSize();
    player->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    // Set before play, since the rest of the retire hangs on this callback.
    player->setPlayEndCallback([this](fx::Player* ended) { ssbpEndRemoveCallBack(ended); });
    player->play("battle_result_quest_failed/quest_failed", 1);
    addChild(player, kEffectOrder);
}

void QuestNormalBattleScene::ssbpEndRemoveCallBack(fx::Player*)
{
    VelkarisSprite* cover = VelkarisSprite::create();
    cover->setTexture("images/common_whiteDot.png");
    cover->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    cover->setPosition(eng::Vec2(0.0f, 0.0f));
    const eng::Size dot = cover->getContentSize();
    cover->setScale(dot.width > 0.0f ? m_visibleSize.width / dot.width : m_visibleSize.width,
                    dot.height > 0.0f ? m_visibleSize.height / dot.height : m_visibleSize.height);
    cover->setColor(eng::Color3B::BLACK);
    // Starts transparent: after a wait of 1.5 seconds and a fade of 0.5, the requests go out 2
    // seconds after the effect has ended, with the screen already black.
    cover->setOpacity(0);
    addChild(cover, kCoverOrder);
    cover->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.5f), eng::FadeIn::create(0.5f), eng::CallFunc::create([this] {
                                  sendGiveUp();
                                  // The log upload runs beside the give-up request. Its result is
                                  // only written to the log, so leaving the battle does not wait
                                  // for it.
                                  S2LogUploadNetworkManager* upload = S2LogUploadNetworkManager::getInstance();
                                  upload->init();
                                  upload->setDelegate(this);
                                  upload->execute();
                              }),
                              nullptr));
}

void QuestNormalBattleScene::sendGiveUp()
{
    // Used for the first try and for reconnects alike, so a repeated request carries the same
    // battle id and wave results.
    QuestBattleGameOverNetworkManager::getInstance()->executeWith(
        this, m_loadingLayer, m_inputDto != nullptr ? m_inputDto->getBattleId() : std::string(), 0,
        m_battleModel != nullptr ? m_battleModel->getWaveResults() : QuestWaveResults());
}

void QuestNormalBattleScene::onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager(int resultType)
{
    if (resultType == 1) {
        leaveToQuestSelect();
        return;
    }
    // The server did not take the give-up: ask whether to try again instead
    // of resting under the black cover with nothing running.
    eng::log("QuestNormalBattleScene::onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager resultType is not 1");
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->setVisible(true);
        m_loadingLayer->showReconnectDialog(kRefusedAnswerStatus);
    }
}

// Nothing to do here: after a failed request the screen waits for onReconnectStart or
// onReconnectCancelled.
void QuestNormalBattleScene::onHttpJsonRequestFailed_QuestBattleGameOverNetworkManager(int) {}

void QuestNormalBattleScene::onReconnectStart(int requestType)
{
    // Only the request is repeated. The effect and the fade have already run, and the black cover
    // stays where it is.
    if (requestType == kRetireRequestType) {
        sendGiveUp();
    }
}

void QuestNormalBattleScene::onReconnectCancelled(int)
{
    if (m_isLeaving) {
        return;
    }
    if (m_isTutorial) {
        // The title's hand-over ends the battle.
        leaveBattle();
        VelkarisSceneFlow::getInstance()->openTitle();
        return;
    }
    leaveToQuestSelect();
}

void QuestNormalBattleScene::onStopLoading() { eng::log("QuestNormalBattleScene::onStopLoading"); }

void QuestNormalBattleScene::leaveToQuestSelect()
{
    if (m_isLeaving) {
        return;
    }
    // Read now because leaveBattle sets m_inputDto to null.
    const int mapId = m_inputDto != nullptr ? m_inputDto->getMapId() : 0;
    const int missionId = m_inputDto != nullptr ? m_inputDto->getMissionId() : 0;
    eng::log("QuestNormalBattleScene: to the quest list (map %d, mission %d)", mapId, missionId);
    // The flow makes the list while the battle is still whole, then ends
    // it; the change of scene waits for the next frame.
    if (m_inputDto != nullptr) {
        VelkarisSceneFlow::getInstance()->battleRetired(m_sceneDelegate, mapId, missionId);
    }
    leaveBattle();
}

void QuestNormalBattleScene::leaveBattle()
{
    // Stops whatever could still call into the battle before the models go: the poll, the
    // long-press timer and the touches. m_isLeaving is set as well, so that late answers and
    // button presses turn back.
    stopUpdate();
    unschedule(&QuestNormalBattleScene::longTapCallBack);
    xtTouchEnabled(false);
    m_isLeaving = true;
    // The members are cleared before anything is released. If a release destroys a model and that
    // calls back into the screen, the screen finds null and not a half-destroyed object.
    QuestBattleModel* battleModel = m_battleModel;
    QuestWaveModel* waveModel = m_waveModel;
    m_battleModel = nullptr;
    m_waveModel = nullptr;
    // The battle model owns the grid by now. The destructor deletes the grid when there is no
    // battle model, so a pointer left here would be deleted a second time.
    m_massModel = nullptr;
    m_inputDto = nullptr;
    if (waveModel != nullptr) {
        // Gives back the reference taken in init. The qualified call picks the reference count's
        // own release, whatever a derived class may declare under that name.
        waveModel->eng::Ref::release();
    }
    if (battleModel != nullptr) {
        battleModel->eng::Ref::release();
    }
}

void QuestNormalBattleScene::onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType)
{
    eng::log("QuestNormalBattleScene: battle records uploaded (%d)", resultType);
}

void QuestNormalBattleScene::onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode)
{
    eng::log("QuestNormalBattleScene: battle records not uploaded (%d)", statusCode);
}

void QuestNormalBattleScene::onSkillClassErrorDialogOneBtnLeftButton()
{
    // A second press must not leave again or open the records screen twice.
    if (m_isLeaving) {
        return;
    }
    // The upload's hand-over ends the battle.
    leaveBattle();
    VelkarisSceneFlow::getInstance()->openRecordsSend(m_sceneDelegate);
}

// --- the battle model's screen operations ------------------------------------------------------------

void QuestNormalBattleScene::onDropItem(int type, int count)
{
    // count is the new total, not an increase: it replaces the text. Types other than 1 to 3
    // change nothing.
    const std::string text = std::to_string(count);
    switch (type) {
    case 3:
        setTreasureGoldNum(text);
        break;
    case 2:
        setTreasureSilverNum(text);
        break;
    case 1:
        setTreasureNormalNum(text);
        break;
    default:
        break;
    }
}

void QuestNormalBattleScene::onDropGold(int)
{
    if (m_dropGoldNum != nullptr && m_battleModel != nullptr) {
        // The amount passed in is ignored; the label shows the battle model's total, so that total
        // must be updated before this call.
        m_dropGoldNum->setString(std::to_string(m_battleModel->getDropGold()));
    }
}

eng::Vec2 QuestNormalBattleScene::getDropItemIconLocation(int type)
{
    const eng::Node* target = nullptr;
    if (type == 3) {
        target = m_treasureGoldBox;
    } else if (type == 2) {
        target = m_treasureSilverBox;
    } else if (type == 1) {
        target = m_treasureNormalBox;
    } else {
        target = getChildByTag(kLayoutRootTag);
    }
    // A type other than 1 to 3 aims at the layout itself, while a known type whose box is missing
    // gives (0, 0).
    return target != nullptr ? worldPosition(target) : eng::Vec2();
}

int QuestNormalBattleScene::getAttackSortIconCnt() { return kAttackSortIconCount; }

eng::Vec2 QuestNormalBattleScene::getAttackSortIconLocation(int index)
{
    float x = m_visibleSize.width * 4 / 100;
    // Indexes 0 and 1 share the first place, and later ones follow at steps of 50. On a visible
    // width of 640 that gives x 25.6 for both, 75.6 for index 2 and 125.6 for index 3.
    if (index >= 1) {
        x += 50.0f * static_cast<float>(index - 1);
    }
    return eng::Vec2(x, getHideAttackSortLocation().y);
}

eng::Vec2 QuestNormalBattleScene::getHideAttackSortLocation()
{
    const bool iPhone4 = corvane::CommonAppManager::getInstance()->getResolutionName() == "iPhone4";
    // The row of visible icons takes its y from here, so an icon moves in sideways without
    // changing height. For a visible height of 1000 the y is 939, or 943 on an iPhone4.
    return eng::Vec2(kHiddenAttackSortX, m_visibleSize.height * 0.935f + (iPhone4 ? 8.0f : 4.0f));
}

eng::Node* QuestNormalBattleScene::getAttackSortSprite(int index)
{
    // The argument is a card's sprite id, as in the name given by buildCard, and not a place in
    // the row. Enemy cards get no icon there, so their ids find one only if an own card has the
    // same id.
    return getChildByName(getAttackSortIconLabelName(index));
}

QuestCardSprite* QuestNormalBattleScene::getQuestCardSprite(int spriteId)
{
    QuestWaveModel* wave = m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveModel() : nullptr;
    if (wave == nullptr) {
        return nullptr;
    }
    QuestCardSprite* card = nullptr;
    // The player's side is searched first, so it wins should both sides hold a card with the same
    // id.
    if (QuestCardModel* own = wave->getQuestCardSelfModel()) {
        card = own->getQuestCardSpriteWithSpriteId(spriteId);
    }
    if (card == nullptr) {
        if (QuestCardModel* enemies = wave->getQuestCardEnemyModel()) {
            card = enemies->getQuestCardSpriteWithSpriteId(spriteId);
        }
    }
    return card;
}

void QuestNormalBattleScene::hideHeaderMenuButton()
{
    // The flags change at once and not when the slide ends. A second call during the slide would
    // otherwise push the buttons another 250 away, since the moves are relative.
    if (m_isMenuButtonShown && m_menuButton != nullptr) {
        m_menuButton->runAction(eng::Sequence::create(
            eng::MoveBy::create(kButtonSlideTime, eng::Vec2(-kButtonSlide, 0.0f)), eng::Hide::create(), nullptr));
        m_isMenuButtonShown = false;
    }
    if (m_isPhaseButtonShown && m_phaseButton != nullptr) {
        m_phaseButton->runAction(eng::Sequence::create(
            eng::MoveBy::create(kButtonSlideTime, eng::Vec2(kButtonSlide, 0.0f)), eng::Hide::create(), nullptr));
        m_isPhaseButtonShown = false;
    }
}

void QuestNormalBattleScene::showHeaderMenuButton()
{
    const int waveNo = m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0;
    const bool menuComesBack = !m_isTutorial;
    // In the tutorial the menu button never returns, so its flag stays false after the first hide
    // and later hides leave it alone.
    const bool phaseComesBack = !m_isTutorial || waveNo >= 2;
    if (menuComesBack && !m_isMenuButtonShown && m_menuButton != nullptr) {
        // Mirrors the hide: a button at x 300 went to 50 and comes back to 300. Show runs first,
        // or the slide back would not be seen.
        m_menuButton->runAction(eng::Sequence::create(
            eng::Show::create(), eng::MoveBy::create(kButtonSlideTime, eng::Vec2(kButtonSlide, 0.0f)), nullptr));
        m_isMenuButtonShown = true;
    }
    if (phaseComesBack && !m_isPhaseButtonShown && m_phaseButton != nullptr) {
        m_phaseButton->runAction(eng::Sequence::create(
            eng::Show::create(), eng::MoveBy::create(kButtonSlideTime, eng::Vec2(-kButtonSlide, 0.0f)), nullptr));
        m_isPhaseButtonShown = true;
    }
}

// --- tutorial narration and the phase end ------------------------------------------------------------------

void QuestNormalBattleScene::narrationEndCallBack()
{
    if (m_isLeaving) {
        return;
    }
    // False even on a resumed screen: onEnter has already passed the resume on, and the wave must
    // not be resumed a second time.
    startUpdate(false);
    m_guide.onNarrationEnded();
    eng::log("velkaris::QuestNormalBattleScene::narrationEndCallBack");
}

void QuestNormalBattleScene::phaseEndDialogLayerEndCallBack()
{
    // The guide hears of this in any wave of the tutorial, not just in wave 1.
    if (m_isTutorial) {
        m_guide.onPhaseEndDialogEnded();
    }
    eng::log("velkaris::QuestNormalBattleScene::phaseEndDialogLayerEndCallBack");
}

// --- accessors ---------------------------------------------------------------------------------------

QuestBattleModel* QuestNormalBattleScene::getBattleModel() const { return m_battleModel; }

QuestWaveModel* QuestNormalBattleScene::getWaveModel() const { return m_waveModel; }

QuestMassNormalModel* QuestNormalBattleScene::getMassModel() const { return m_massModel; }

// Both card models are children of the screen and are not cleared by leaveBattle, so these two
// still answer when the battle, wave, grid and input accessors already give null.
QuestCardModel* QuestNormalBattleScene::getQuestCardSelfModel() const { return m_selfCardModel; }

QuestCardModel* QuestNormalBattleScene::getQuestCardEnemyModel() const { return m_enemyCardModel; }

QuestNormalBattleInputDto* QuestNormalBattleScene::getInputDto() const { return m_inputDto; }

KanvoSceneDelegate* QuestNormalBattleScene::getSceneDelegate() const { return m_sceneDelegate; }

bool QuestNormalBattleScene::isResume() const { return m_isResume; }

bool QuestNormalBattleScene::isTutorial() const { return m_isTutorial; }

int QuestNormalBattleScene::getTouchCount() const { return m_touch.getTouchCount(); }

int QuestNormalBattleScene::getTutorialNextCardId() const { return m_guide.getTutorialNextCardId(); }

int QuestNormalBattleScene::getGuideStep() const { return m_guide.getGuideStep(); }

fx::Player* QuestNormalBattleScene::getGuidePlayer() const { return m_guide.getGuidePlayer(); }

eng::Sprite* QuestNormalBattleScene::getGuideSelectBox() const { return m_guide.getGuideSelectBox(); }

bool QuestNormalBattleScene::isTutorialPhaseEndEnabled() const
{
    return m_guide.isTutorialPhaseEndEnabled();
}

// Null until the player confirms a retire.
VelkarisLoadingLayer* QuestNormalBattleScene::getLoadingLayer() const { return m_loadingLayer; }

// Still gives the last menu after it has closed, because the screen keeps its reference; the
// menu's parent shows whether it is up.
QuestBattleMenuDialogLayer* QuestNormalBattleScene::getMenuDialogLayer() const { return m_menuDialogLayer; }

QuestBattleCardStatusLayer* QuestNormalBattleScene::getCardStatusLayer() const { return m_cardStatusLayer; }

ui::Widget* QuestNormalBattleScene::getMenuButton() const { return m_menuButton; }

ui::Widget* QuestNormalBattleScene::getPhaseButton() const { return m_phaseButton; }

} // namespace velkaris
