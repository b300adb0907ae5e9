#include "battle/scene/QuestNormalBattleScene.h"

#include "api/managers/QuestBattleGameOverNetworkManager.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "app/QuestInfoSettingManager.h"
#include "app/S2LogUploadNetworkManager.h"
#include "app/S2logModel.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattlePlayback.h"
#include "battle/model/QuestBattleScriptBridge.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestCardCloneDto.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/model/QuestTutorialNarrationPlayer.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/model/VelkarisEffectUtils.h"
#include "battle/playback/QuestBattleAnimationPlayback.h"
#include "battle/scene/QuestBattleCardStatusLayer.h"
#include "battle/scene/QuestBattleMenuDialogLayer.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"
#include "battle/scene/QuestBattleSceneUtils.h"
#include "battle/scene/QuestBattleTutorialNarrationPlayer.h"
#include "battle/scene/SkillClassErrorDialogLayer.h"
#include "battle/script/LuaBattleManager.h"
#include "battle/script/LuaConnectionManager.h"
#include "common/app/CommonAppManager.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/StringUtils.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/FadeTo.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Show.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/BlendFunc.h"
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
#include "platform/engine/textures/SpriteFrame.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "story/TutorialConfig.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velkaris {

namespace {

const char* const kBattleUiJson = "ccs/BattleUi/BattleUi.json";
const char* const kSquareImage = "images/square.png";
const int kSquareBatchCapacity = 29;
const int kSquareOrder = 10;
const int kCardOrder = 20;
const int kWaveOrder = -20;
const int kSceneOrder = -10;
const int kEffectOrder = 58;
const int kCoverOrder = 59;
const int kGaugeOrder = 20;
const int kGuideHandOrder = 22;
const int kGuideSelectBoxOrder = 19;
const int kCopyOrder = 19;
const int kMoveCursorOrder = 12;
const int kMoveRangeFrameOrder = 11;
const int kAttackRangeOrder = 22;
const float kPollInterval = 0.2f;
const float kLongTapInterval = 0.2f;
const float kDoubleTapWait = 0.25f;
const float kCardOffScreen = 100.0f;
const float kGuideHandRise = 40.0f;
const float kDragClamp = 52.0f;
const float kNoDistance = 9999.0f;
const float kButtonSlide = 250.0f;
const float kButtonSlideTime = 0.2f;
const int kAttackSortIconCount = 6;
const float kHiddenAttackSortX = -240.0f;
// The reconnect question after a give-up answer the server did not accept:
// any code but 412 and 503 asks whether to try again.
const int kRefusedAnswerStatus = 0;

// The tutorial deck.
const int kTutorialCardA = 50037;
const int kTutorialCardB = 50039;
const int kTutorialCardC = 30100;

// The tutorial's guide hands of wave 1: the player turn in which each step
// shows, its animation, the square of the hand and of the select frame.
struct GuideStep {
    int turn;
    const char* animation;
    int handMassNo;
    int selectMassNo;
};
const GuideStep kGuideSteps[] = {
    {1, "tutorial_operation/swipe2", 34, 24}, {1, "tutorial_operation/swipe2", 23, 13},
    {1, "tutorial_operation/swipe2", 32, 22}, {2, "tutorial_operation/swipe1", 24, 19},
    {2, "tutorial_operation/swipe1", 22, 17},
};
const int kGuideStepCount = static_cast<int>(sizeof(kGuideSteps) / sizeof(kGuideSteps[0]));
const int kLongTapGuideMassNo = 28;

const char* const kScriptErrorMessage = "ご不便おかけして申し訳ありません\nエラーが発生しましたのでバトルを終了します";

ui::Widget* childWidget(const eng::Node* parent, const char* name)
{
    return VelkarisLayerUtils::childWidget(parent, name);
}

eng::Vec2 worldPosition(const eng::Node* node)
{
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
    for (const std::string& name : files->listFiles(files->getResourceRoot() + statusFolder)) {
        textures->addImage(statusFolder + name);
    }
    corvane::CommonNativeInfoManager::getInstance()->getCarrierName();
}

bool QuestNormalBattleScene::init(KanvoSceneDelegate* sceneDelegate, QuestNormalBattleInputDto* inputDto,
                                  QuestBattleModel* battleModel, bool isResume, bool isTutorial)
{
    if (!QuestBattleBaseLayer::init()) {
        return false;
    }
    m_appearCounter = 0;
    m_appearDelay = 0.4f;
    m_isMenuButtonShown = true;
    m_isPhaseButtonShown = true;
    m_isTutorialPhaseEndEnabled = false;

    // Held while the screen points at them: the battle scripts may keep the
    // screen alive past its scene, and past the end of the battle.
    eng::Ref* heldBattle = nullptr;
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
        m_waveModel->removeFromParentAndCleanup(false);
        addChild(m_waveModel, kWaveOrder);
    } else {
        eng::log("QuestNormalBattleScene::init no wave to fight");
    }

    const int waveNo = m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0;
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

    m_massModel = new QuestMassNormalModel();
    if (m_battleModel != nullptr) {
        m_battleModel->setQuestMassModel(m_massModel);
    }
    m_selfCardModel = QuestCardModel::create(QuestCardSprite::SIDE_TYPE_SELF);
    m_enemyCardModel = QuestCardModel::create(QuestCardSprite::SIDE_TYPE_ENEMY);

    m_massModel->init();
    eng::SpriteBatchNode* squares = eng::SpriteBatchNode::create(kSquareImage, kSquareBatchCapacity);
    for (int i = 0; i < QuestMassNormalModel::MASS_COUNT; ++i) {
        m_massModel->addSprite(this, eng::Sprite::createWithTexture(squares->getTexture()), kSquareOrder);
    }

    addChild(m_selfCardModel, kCardOrder);
    m_isResume = isResume;
    if (m_inputDto != nullptr && m_inputDto->getQuestDeckArray() != nullptr) {
        buildCards(*m_inputDto->getQuestDeckArray(), CARD_ROW_SELF, m_selfCardModel);
    }
    if (m_inputDto != nullptr && m_inputDto->getQuestFriendDeckArray() != nullptr) {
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
    if (waveNo >= 1 && waveNo <= static_cast<int>(enemies.size()) && enemies[waveNo - 1] != nullptr) {
        buildCards(*enemies[waveNo - 1], CARD_ROW_ENEMY, m_enemyCardModel);
    } else {
        eng::log("QuestNormalBattleScene::init no enemy answer for wave %d", waveNo);
    }
    if (m_waveModel != nullptr) {
        m_waveModel->setQuestCardEnemyModel(m_enemyCardModel);
    }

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
    const eng::Node* startSquare = square(pos);
    const float x = startSquare != nullptr ? startSquare->getPositionX() : 0.0f;
    card->setPosition(eng::Vec2(x, enemy ? m_winSize.height + kCardOffScreen : -kCardOffScreen));
    card->load();

    card->setSideType(sideType);
    card->setSpriteId(side->getSeqSpriteId());
    card->setCurrentMassNo(pos, sideType);
    card->setBeforeMoveMassNo(pos);
    card->setFirstMassNo(pos);
    if (kind == CARD_ROW_FRIEND) {
        const auto& friendRows = static_cast<const HttpDataNewQuestFriendDeckArrayResponse&>(rows);
        card->setUserId(friendRows.getUserId(i));
        card->setUserName(friendRows.getUserName(i));
        card->setFriendType(friendRows.getFriendType(i));
    } else if (enemy) {
        const auto& enemyRows = static_cast<const HttpDataNewQuestEnemyArrayResponse&>(rows);
        card->setDropItemType(enemyRows.getDropItemType(i));
        card->setDropGold(enemyRows.getDropGold(i));
        card->setDamageCut(enemyRows.getDamageCut(i));
    }
    card->setCardId(rows.getCardId(i));
    card->setCardName(rows.getCardName(i));
    card->setCardMoveType(rows.getCardMoveType(i));
    card->setCardMoveRange(rows.getCardMoveRange(i));
    card->setCardSpeed(rows.getCardSpeed(i));
    card->setCardLevel(rows.getCardLevel(i));
    card->setCardRank(rows.getCardRank(i));
    card->setCardLovePt(rows.getCardLovePt(i));
    card->setCardAttribute(rows.getCardAttribute(i));
    card->setImgPath(rows.getImgPath(i));
    card->setImgFile(rows.getImgFile(i));
    card->setHpValue(rows.getHpValue(i));
    card->setAttackValue(rows.getAttackValue(i));
    card->setDefenceValue(rows.getDefenceValue(i));
    card->setAttackRangeType(rows.getAttackRangeType(i));
    card->setSpecialCompleteMagn(rows.getSpecialCompleteMagn(i));
    card->setChainImagePath(rows.getChainImagePath(i));
    card->setChainImageFile(rows.getChainImageFile(i));

    for (int j = 0; j < rows.getSkillKeyCnt(i); ++j) {
        auto* skill = new QuestCardSkillDto();
        skill->setSkillId(rows.getSkillId(i, j));
        skill->setSkillName(rows.getSkillName(i, j));
        skill->setSkillDiscription(rows.getSkillDiscription(i, j));
        skill->setSkillClass(rows.getSkillClass(i, j));
        skill->setSkillEffectKey(rows.getSkillEffectKey(i, j));
        skill->setSkillEffectValue(rows.getSkillEffectValue(i, j));
        skill->setSkillType(rows.getSkillType(i, j));
        skill->setSkillCooperation(rows.getSkillCooperation(i, j));
        skill->setSkillNameTop(rows.getSkillNameTop(i, j));
        skill->setSkillNameMiddle(rows.getSkillNameMiddle(i, j));
        skill->setSkillNameLast(rows.getSkillNameLast(i, j));
        skill->setSkillAvoidRate(rows.getSkillAvoidRate(i, j));
        skill->setSkillLevel(rows.getSkillLevel(i, j));
        skill->setSkillRate(rows.getSkillRate(i, j));
        skill->setQuestUseFlag(rows.getQuestUseFlag(i, j));
        skill->setSkillAttribute(rows.getSkillAttribute(i, j));
        for (int k = 0; k < rows.getSkillRangeKeyCnt(i, j); ++k) {
            skill->addSkillRangePos(rows.getPos(i, j, k));
        }
        card->addQuestCardSkillDto(skill);
    }
    card->initStatus();

    const int waveNo = m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0;
    if (m_battleModel != nullptr) {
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
        if (!card->isDead()) {
            cardAppearAnimation(card, target, static_cast<float>(m_appearCounter) * m_appearDelay);
        }
        VelkarisSprite* icon = VelkarisSprite::create();
        icon->setTexture("images/loading_card_50x50.png");
        icon->setPath(rows.getImgPath(i));
        icon->setFileName(rows.getImgFile(i));
        icon->setPosition(getHideAttackSortLocation());
        icon->load();
        addChild(icon, kCardOrder, getAttackSortIconLabelName(card->getSpriteId()));
    } else {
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
    box = childWidget(panel, "box");
    num = dynamic_cast<ui::Text*>(childWidget(panel, "num"));
}

void QuestNormalBattleScene::shadeBackground()
{
    // Drawn once at build time instead of staying live nodes.
    const eng::Size size = getContentSize();
    eng::RenderTexture* shade =
        eng::RenderTexture::create(static_cast<int>(m_winSize.width), static_cast<int>(m_winSize.height));
    if (shade == nullptr) {
        return;
    }
    shade->setPosition(eng::Vec2(m_winSize.width / 2, m_winSize.height / 2));
    m_bgImage->addChild(shade, 1);
    shade->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    for (int edge = 0; edge < 2; ++edge) {
        eng::Sprite* gradation = eng::Sprite::create("images/common_whiteGradation.png");
        const float width = gradation->getContentSize().width;
        gradation->setScaleX(width > 0.0f ? size.width / width : size.width);
        gradation->setScaleY(2.0f);
        gradation->setColor(eng::Color3B::BLACK);
        if (edge == 0) {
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
        eng::Sprite* dim = eng::Sprite::create("images/common_whiteDot.png");
        const eng::Size frameSize = frame->getContentSize();
        const eng::Size dot = dim->getContentSize();
        dim->setScale(dot.width > 0.0f ? frameSize.width / dot.width : frameSize.width,
                      dot.height > 0.0f ? frameSize.height / dot.height : frameSize.height);
        dim->setColor(eng::Color3B::BLACK);
        dim->setAnchorPoint(frame->getAnchorPoint());
        dim->setPosition(worldPosition(frame));
        dim->setOpacity(128);
        dim->visit();
        frame->visit();
        frame->setVisible(false);
    }
    shade->end();
}

void QuestNormalBattleScene::createHPGaugeUi(QuestCardSprite* card)
{
    ui::Widget* gauge = ui::LayoutReader::getInstance()->widgetFromJsonFile(getBattleGaugeUiJsonFullPath());
    if (gauge == nullptr) {
        return;
    }
    const eng::Size size = card->getContentSize();
    gauge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    gauge->setPosition(eng::Vec2(size.width * 50 / 100, size.height * 50 / 100));
    card->addChild(gauge, kGaugeOrder);
    card->setBattleGaugeUi(gauge);
}

std::string QuestNormalBattleScene::getAttackSortIconLabelName(int spriteId)
{
    return "labelSpriteAttackIcon" + std::to_string(spriteId);
}

void QuestNormalBattleScene::cardAppearAnimation(QuestCardSprite* card, const eng::Vec2& target, float delay)
{
    card->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::MoveTo::create(0.3f, target),
                                          eng::CallFunc::create([card] { card->showCardName(); }), nullptr));
}

void QuestNormalBattleScene::palyBattleStartVoice()
{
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

bool QuestNormalBattleScene::isPlayDefaultBgm() { return false; }

void QuestNormalBattleScene::startUpdate(bool isResume)
{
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
    if (wave == nullptr || m_isLeaving || wave->isPause()) {
        return;
    }
    const int waveNo = wave->getWaveNo();
    switch (wave->getWaveBattleState()) {
    case QuestWaveModel::SELF_BANNER:
        if (m_isTutorial && waveNo == 1) {
            m_tutorialNextCardId = 0;
            activeSelfCardTutoril(getNextMoveCardIdTutorial());
            m_isGuideShown = false;
        }
        break;
    case QuestWaveModel::SELF_MOVE:
        if (m_isTutorial && waveNo == 1 && !m_isGuideShown && m_guideStep >= 0 && m_guideStep < kGuideStepCount &&
            kGuideSteps[m_guideStep].turn == wave->getSelfTurnCnt()) {
            const GuideStep& step = kGuideSteps[m_guideStep];
            putUpGuide(step.animation, step.handMassNo, step.selectMassNo);
            ++m_guideStep;
            m_isGuideShown = true;
        }
        break;
    case QuestWaveModel::WAVE_WON:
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

void QuestNormalBattleScene::putUpGuide(const char* animation, int handMassNo, int selectMassNo)
{
    // A guide still up from an earlier step would stay for good.
    removeGuide();
    m_guidePlayer = VelkarisEffectUtils::createEffectPlayer("battle_tutorial");
    if (m_guidePlayer != nullptr) {
        const eng::Node* hand = square(handMassNo);
        m_guidePlayer->setPosition((hand != nullptr ? hand->getPosition() : eng::Vec2()) +
                                   eng::Vec2(0.0f, kGuideHandRise));
        m_guidePlayer->play(animation, 0, 0);
        addChild(m_guidePlayer, kGuideHandOrder);
    }
    m_guideSelectBox = eng::Sprite::create("images/cardSelectBox.png");
    m_guideSelectBox->setScale(0.8f);
    const eng::Node* select = square(selectMassNo);
    m_guideSelectBox->setPosition(select != nullptr ? select->getPosition() : eng::Vec2());
    addChild(m_guideSelectBox, kGuideSelectBoxOrder);
    QuestBattleTrace::recordGuide(handMassNo, selectMassNo);
}

void QuestNormalBattleScene::removeGuidePlayer()
{
    if (m_guidePlayer != nullptr) {
        m_guidePlayer->stop();
        m_guidePlayer->removeFromParentAndCleanup(true);
        m_guidePlayer = nullptr;
    }
}

void QuestNormalBattleScene::removeGuide()
{
    removeGuidePlayer();
    if (m_guideSelectBox != nullptr) {
        m_guideSelectBox->removeFromParentAndCleanup(true);
        m_guideSelectBox = nullptr;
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
    const std::string firstLine = errorText.substr(0, errorText.find('\n'));
    QuestBattleTrace::recordWaveResult(waveNo, m_battleModel != nullptr ? m_battleModel->getBattleMaxWaveVal() : 0,
                                       firstLine.empty() ? "ended by a script error"
                                                         : "ended by a script error: " + firstLine);
    S2logModel::saveS2Log(S2logModel::getS2logFullPath(date, 0, 0, 0), date, 1, 3, errorText, "", questId, waveNo, 0, 0,
                          0, 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    SkillClassErrorDialogLayer* dialog = SkillClassErrorDialogLayer::create(kScriptErrorMessage, "戻る");
    if (dialog != nullptr) {
        dialog->setDelegate(this);
        dialog->setVisible(true);
        addChild(dialog, kEffectOrder);
    }
}

void QuestNormalBattleScene::nextWaveScene()
{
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

void QuestNormalBattleScene::activeSelfCardTutoril(int cardId)
{
    QuestCardModel* own = m_waveModel != nullptr ? m_waveModel->getQuestCardSelfModel() : nullptr;
    if (own == nullptr) {
        return;
    }
    for (QuestCardSprite* card : own->getQuestCardSpriteList()) {
        if (!card->isOperated()) {
            card->setColor(eng::Color3B::WHITE);
        }
        if (card->getCardId() != cardId) {
            card->setColor(eng::Color3B::GRAY);
        }
    }
}

int QuestNormalBattleScene::getNextMoveCardIdTutorial()
{
    const int turn = m_waveModel != nullptr ? m_waveModel->getSelfTurnCnt() : 0;
    if (turn == 0 || turn == 1) {
        switch (m_tutorialNextCardId) {
        case 0:
        case kTutorialCardC:
            m_tutorialNextCardId = kTutorialCardA;
            break;
        case kTutorialCardA:
            m_tutorialNextCardId = kTutorialCardB;
            break;
        case kTutorialCardB:
            m_tutorialNextCardId = kTutorialCardC;
            break;
        default:
            break;
        }
    } else if (turn == 2) {
        switch (m_tutorialNextCardId) {
        case 0:
            m_tutorialNextCardId = kTutorialCardA;
            break;
        case kTutorialCardA:
            m_tutorialNextCardId = kTutorialCardC;
            m_isGuideShown = false;
            break;
        case kTutorialCardC:
            m_tutorialNextCardId = kTutorialCardA;
            m_isGuideShown = false;
            break;
        default:
            break;
        }
    }
    return m_tutorialNextCardId;
}

// --- touches ------------------------------------------------------------------------------------------

bool QuestNormalBattleScene::isTutorialWave1() const
{
    return m_isTutorial && m_waveModel != nullptr && m_waveModel->getWaveNo() == 1;
}

bool QuestNormalBattleScene::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    if (m_waveModel == nullptr || !m_waveModel->isOperation()) {
        m_touchCount = 0;
        return false;
    }
    ++m_touchCount;
    if (m_touchCount > 1) {
        return false;
    }
    m_isTouchActive = false;
    const eng::Vec2 point = touch->getLocation();
    m_touchStartTime = getTime();
    m_touchStartPos = point;

    QuestWaveModel* wave = m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveModel() : nullptr;
    QuestCardModel* own = wave != nullptr ? wave->getQuestCardSelfModel() : nullptr;
    QuestCardModel* enemies = wave != nullptr ? wave->getQuestCardEnemyModel() : nullptr;
    if (wave == nullptr || !wave->isOperation()) {
        return false;
    }
    const std::vector<QuestCardSprite*> ownAlive =
        own != nullptr ? own->getAliveQuestCardSpriteList() : std::vector<QuestCardSprite*>();
    const std::vector<QuestCardSprite*> enemyAlive =
        enemies != nullptr ? enemies->getAliveQuestCardSpriteList() : std::vector<QuestCardSprite*>();
    bool ownHit = false;
    bool enemyHit = false;
    for (QuestCardSprite* card : ownAlive) {
        ownHit = ownHit || checkPosInTheObject(card, point);
    }
    for (QuestCardSprite* card : enemyAlive) {
        enemyHit = enemyHit || checkPosInTheObject(card, point);
    }

    schedule(&QuestNormalBattleScene::longTapCallBack, kLongTapInterval);

    int pickedTag = -1;
    if (enemyHit && !ownHit) {
        for (QuestCardSprite* card : enemyAlive) {
            if (checkPosInTheObject(card, point)) {
                pickedTag = card->getTag();
                m_selectedEnemyCardSprite = card;
                card->setScale(1.05f);
                m_isTouchActive = true;
                m_isCardSelected = true;
            }
        }
    } else if (ownHit && !enemyHit) {
        QuestCardSprite* card = nullptr;
        for (QuestCardSprite* candidate : ownAlive) {
            if (checkPosInTheObject(candidate, point)) {
                card = candidate;
                break;
            }
        }
        if (isTutorialWave1() && card->getCardId() != m_tutorialNextCardId) {
            return false;
        }
        pickedTag = card->getTag();
        m_isTouchActive = true;
        m_isCardSelected = true;
        if (pickedTag == -1) {
            m_isTouchActive = false;
            m_isCardSelected = false;
            return false;
        }
        m_moveMassNo = card->getCurrentMassNo();
        m_startMassNo = m_moveMassNo;
        m_selectedCardSprite = card;
        m_cardStartPos = card->getPosition();
        if (!card->isOperated()) {
            showCanMoveRange(card->getCurrentMassNo(), card->getCardMoveRange());
            m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
            eng::Sprite* origin = makeCardCopy(card, 150);
            origin->setPosition(card->getPosition());
            addChild(origin, kCopyOrder, kOriginCopyTag);
            eng::Sprite* cursor = eng::Sprite::create("images/moveCursor.png");
            cursor->setPosition(card->getPosition());
            cursor->setScale(0.5f, 0.5f);
            cursor->setVisible(false);
            addChild(cursor, kMoveCursorOrder, kMoveCursorTag);
            attackRangeDraw(card, m_moveMassNo);
            m_isAttackRangeShown = true;
            card->setScale(1.05f);
            m_targetMassNo = m_moveMassNo;
        }
    }
    // Empty ground, or both sides under the finger: nothing is picked and
    // the base layer takes the touch (the long press may follow).
    return QuestBattleBaseLayer::onTouchBegan(touch, event);
}

eng::Sprite* QuestNormalBattleScene::makeCardCopy(QuestCardSprite* card, unsigned char opacity) const
{
    eng::SpriteFrame* frame = card->getSpriteFrame();
    eng::Sprite* copy = eng::Sprite::createWithTexture(frame != nullptr ? frame->getTexture() : card->getTexture());
    copy->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    copy->setScale(0.38f);
    copy->setOpacity(opacity);
    return copy;
}

void QuestNormalBattleScene::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 point = touch->getLocation();
    if (!m_isTouchActive) {
        m_lastTouchPos = point;
        QuestBattleBaseLayer::onTouchMoved(touch, event);
        return;
    }
    QuestCardSprite* card = m_selectedCardSprite;
    if (m_selectedEnemyCardSprite != nullptr || getChildByTag(kCardStatusLayerTag) != nullptr || card == nullptr ||
        card->isOperated()) {
        return;
    }
    m_lastTouchPos = point;
    unschedule(&QuestNormalBattleScene::longTapCallBack);
    if (!m_isCardSelected || card->isMoving() || card->isDontMoveAbnormal()) {
        return;
    }
    if (isTutorialWave1()) {
        onTouchMovedTutorial(point, touch, event);
        return;
    }
    const std::vector<int> reachable = m_massModel->getCanMoveMassNoListForCross(
        m_moveMassNo, card->getCardMoveRange(), card->getCardMoveType(), QuestCardSprite::SIDE_TYPE_SELF);
    int nearest = 0;
    float best = kNoDistance;
    for (int massNo : reachable) {
        const eng::Node* candidate = square(massNo);
        if (candidate == nullptr) {
            continue;
        }
        if (massNo != m_startMassNo && (checkCardOverlap(massNo, QuestCardSprite::SIDE_TYPE_SELF) ||
                                        checkCardOverlap(massNo, QuestCardSprite::SIDE_TYPE_ENEMY))) {
            continue;
        }
        const float distance = candidate->getPosition().getDistance(point);
        if (distance < best) {
            best = distance;
            nearest = massNo;
        }
    }
    if (nearest != 0) {
        eng::Node* target = square(nearest);
        const eng::Vec2 centre = target->getPosition();
        eng::Vec2 drawAt = point;
        if (!checkPosInTheObject(target, point) && centre.getDistance(point) > kDragClamp) {
            drawAt.x = std::min(std::max(drawAt.x, centre.x - kDragClamp), centre.x + kDragClamp);
            drawAt.y = std::min(std::max(drawAt.y, centre.y - kDragClamp), centre.y + kDragClamp);
        }
        eng::Sprite* trail = makeCardCopy(card, 200);
        trail->setPosition(drawAt);
        card->getParent()->addChild(trail, kCopyOrder);
        card->getParent()->reorderChild(card, kCardOrder);
        trail->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::DelayTime::create(0.2f),
                                               eng::RemoveSelf::create(), nullptr));
        attackRangeRemove(card, m_targetMassNo);
        m_lastTouchPos = drawAt;
        card->setPosition(drawAt);
        m_targetMassNo = nearest;
        attackRangeDraw(card, m_targetMassNo);
        m_isAttackRangeShown = true;
    }
    QuestBattleBaseLayer::onTouchMoved(touch, event);
}

void QuestNormalBattleScene::onTouchMovedTutorial(const eng::Vec2& point, eng::Touch* touch, eng::Event* event)
{
    QuestCardSprite* card = m_selectedCardSprite;
    const std::vector<int> destinations = getCanMoveMassTutorial(card);
    eng::Node* cursor = getChildByTag(kMoveCursorTag);
    if (cursor != nullptr) {
        cursor->setVisible(true);
    }
    int destination = m_targetMassNo;
    for (int massNo : destinations) {
        eng::Node* candidate = square(massNo);
        if (candidate == nullptr || !checkPosInTheObject(candidate, card->getPosition())) {
            continue;
        }
        if (cursor != nullptr) {
            cursor->setPosition(candidate->getPosition());
        }
        if (!m_isAttackRangeShown) {
            attackRangeDraw(card, destination);
            m_isAttackRangeShown = true;
        }
        destination = massNo;
    }
    if (destination != m_targetMassNo) {
        attackRangeRemove(card, m_targetMassNo);
        m_isAttackRangeShown = false;
        m_targetMassNo = destination;
    } else {
        eng::Sprite* trail = makeCardCopy(card, 200);
        trail->setPosition(point);
        card->getParent()->addChild(trail, kCopyOrder);
        card->getParent()->reorderChild(card, kCardOrder);
        trail->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::DelayTime::create(0.2f),
                                               eng::RemoveSelf::create(), nullptr));
        m_lastTouchPos = point;
        card->setPosition(point);
    }
    QuestBattleBaseLayer::onTouchMoved(touch, event);
}

void QuestNormalBattleScene::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 point = touch->getLocation();
    if (!m_isTouchActive) {
        m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
        m_touchStartTime = 0;
        unschedule(&QuestNormalBattleScene::longTapCallBack);
        m_touchCount = 0;
        QuestBattleBaseLayer::onTouchEnded(touch, event);
        return;
    }
    m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
    m_touchStartTime = 0;
    if (m_selectedCardSprite != nullptr) {
        if (!m_selectedCardSprite->isOperated()) {
            m_selectedCardSprite->setScale(1.0f);
        }
    } else if (m_selectedEnemyCardSprite != nullptr) {
        m_selectedEnemyCardSprite->setScale(1.0f);
    }
    unschedule(&QuestNormalBattleScene::longTapCallBack);
    if (!m_isCardSelected) {
        m_touchCount = 0;
        return;
    }
    eng::Vec2 release = point;
    if (!isTutorialWave1()) {
        if (const eng::Node* target = square(m_targetMassNo)) {
            release = target->getPosition();
        }
    }
    cardTouchEndedProcess(release);
    m_touchCount = 0;
    QuestBattleBaseLayer::onTouchEnded(touch, event);
}

void QuestNormalBattleScene::cardTouchEndedProcess(eng::Vec2 point)
{
    QuestCardSprite* card = m_selectedCardSprite;
    const bool ownOnly = card != nullptr && m_selectedEnemyCardSprite == nullptr;
    if (ownOnly && !card->isOperated()) {
        std::vector<int> candidates;
        if (isTutorialWave1()) {
            candidates = getCanMoveMassTutorial(card);
        } else if (card->isDontMoveAbnormal()) {
            candidates = m_massModel->getSkillRangeListForOwn(m_moveMassNo);
        } else {
            candidates = m_massModel->getCanMoveMassNoListForCross(
                m_moveMassNo, card->getCardMoveRange(), card->getCardMoveType(), QuestCardSprite::SIDE_TYPE_SELF);
        }
        eng::Vec2 landing = point;
        for (int massNo : candidates) {
            eng::Node* candidate = square(massNo);
            if (candidate != nullptr && checkPosInTheObject(candidate, point) &&
                !checkCardOverlap(massNo, QuestCardSprite::SIDE_TYPE_SELF) &&
                !checkCardOverlap(massNo, QuestCardSprite::SIDE_TYPE_ENEMY)) {
                m_moveMassNo = massNo;
                landing = candidate->getPosition();
                break;
            }
        }
        if (m_moveMassNo == m_startMassNo) {
            card->setPosition(m_cardStartPos);
        } else {
            m_massModel->deleteCharacter(m_startMassNo);
            card->setCurrentMassNo(m_moveMassNo, QuestCardSprite::SIDE_TYPE_SELF);
            card->setPosition(landing);
            reorderChild(card, kCardOrder);
            card->setColor(eng::Color3B::GRAY);
            if (m_isTutorial) {
                const int turn = m_waveModel != nullptr ? m_waveModel->getSelfTurnCnt() : 0;
                if (isTutorialWave1()) {
                    if (turn == 1 && card->getCardId() == kTutorialCardA) {
                        playTutorialNarration(TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER_ATTACK_RANGE);
                    } else if (turn == 1 && card->getCardId() == kTutorialCardB) {
                        playTutorialNarration(TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER_MULTI_TARGET);
                    } else if (turn == 2 && card->getCardId() == kTutorialCardC) {
                        playTutorialNarration(TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER_PHASE_END);
                        m_isTutorialPhaseEndEnabled = true;
                    }
                    activeSelfCardTutoril(getNextMoveCardIdTutorial());
                }
                if (m_guideStep < kLongTapGuideStep && m_guidePlayer != nullptr) {
                    removeGuide();
                }
            }
            card->endOperation();
            card->changeOperateStateScale(2);
        }
    }

    if (ownOnly) {
        hideCanMoveRange();
        removeChildByTag(kOriginCopyTag);
        removeChildByTag(kMoveCursorTag);
        attackRangeRemove(card, m_targetMassNo);
        corvane::CommonSoundManager::getInstance()->playSe("se/landing", true);
        m_touchStartTime = 0;
        unschedule(&QuestNormalBattleScene::longTapCallBack);
    }
    ++m_tapCount;
    if (m_tapCount == 2) {
        unschedule(&QuestNormalBattleScene::doubleTapCountReset);
        eng::log("double tap");
        corvane::CommonSoundManager::getInstance()->playSe("se/details", true);
        QuestCardSprite* shown = card;
        if (shown == nullptr && m_selectedEnemyCardSprite != nullptr) {
            m_selectedEnemyCardSprite->setScale(1.0f);
            shown = m_selectedEnemyCardSprite;
        }
        if (shown != nullptr) {
            QuestBattleCardStatusLayer* status = QuestBattleCardStatusLayer::create(shown);
            if (status != nullptr) {
                eng::Ref* held = m_cardStatusLayer;
                setRetained(held, status);
                m_cardStatusLayer = status;
                status->setTag(kCardStatusLayerTag);
                addChild(status, kModalOrder);
            }
        }
        m_tapCount = 0;
    } else {
        scheduleOnce(&QuestNormalBattleScene::doubleTapCountReset, kDoubleTapWait);
    }
    m_isCardSelected = false;
    m_selectedCardSprite = nullptr;
    m_selectedEnemyCardSprite = nullptr;
}

void QuestNormalBattleScene::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
    m_touchStartTime = 0;
    unschedule(&QuestNormalBattleScene::longTapCallBack);
    if (m_isTouchActive) {
        hideCanMoveRange();
        attackRangeRemove(m_selectedCardSprite, m_targetMassNo);
    }
    m_touchCount = 0;
    QuestBattleBaseLayer::onTouchCancelled(touch, event);
}

void QuestNormalBattleScene::longTapCallBack(float)
{
    if (m_isCardSelected || getElapsedTime(m_touchStartTime, getTime()) <= kLongTapMilliseconds) {
        return;
    }
    const bool stayed = m_lastTouchPos == eng::Vec2(0.0f, 0.0f);
    if (stayed || m_touchStartPos.getDistance(m_lastTouchPos) < getContentSize().width * 1.0f) {
        corvane::CommonSoundManager::getInstance()->playSe("se/details", true);
        if (!(isTutorialWave1() && !m_isTutorialPhaseEndEnabled)) {
            openPhaseEndDialog(nullptr, ui::Widget::TouchEventType::ENDED);
        }
    }
    m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
    m_touchStartTime = 0;
    m_touchCount = 0;
    unschedule(&QuestNormalBattleScene::longTapCallBack);
}

void QuestNormalBattleScene::doubleTapCountReset(float)
{
    unschedule(&QuestNormalBattleScene::doubleTapCountReset);
    m_tapCount = 0;
}

void QuestNormalBattleScene::showCanMoveRange(int massNo, int moveRange)
{
    QuestCardSprite* card = m_selectedCardSprite;
    std::vector<int> squares;
    if (isTutorialWave1()) {
        squares = getCanMoveMassTutorial(card);
    } else if (card != nullptr && card->isDontMoveAbnormal()) {
        squares = {massNo};
    } else {
        squares = m_massModel->getCanMoveMassNoListForCross(
            massNo, moveRange, card != nullptr ? card->getCardMoveType() : 0, QuestCardSprite::SIDE_TYPE_SELF);
    }
    const int moveType = card != nullptr ? card->getCardMoveType() : 0;
    eng::Color3B colour(0, 255, 255);
    if (moveType == 3) {
        colour = eng::Color3B(255, 64, 128);
    } else if (moveType == 2) {
        colour = eng::Color3B(0, 255, 128);
    }
    for (int massNo2 : squares) {
        eng::Node* target = square(massNo2);
        if (target == nullptr) {
            continue;
        }
        eng::Sprite* frame = eng::Sprite::create("images/common_whiteFrame.png");
        const eng::Size size = target->getContentSize();
        frame->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        frame->setScale(1.2f, 0.1f);
        frame->setOpacity(0);
        frame->setBlendFunc(eng::BlendFunc::ADDITIVE);
        frame->setColor(colour);
        target->addChild(frame, kMoveRangeFrameOrder, kMoveRangeFrameTag);
        frame->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeTo::create(0.15f, 204), eng::ScaleTo::create(0.2f, 0.8f), nullptr),
            eng::DelayTime::create(0.1f), eng::MoveBy::create(0.1f, eng::Vec2(0.0f, moveType == 2 ? 2.5f : -2.5f)),
            nullptr));
    }
}

void QuestNormalBattleScene::hideCanMoveRange()
{
    for (int massNo = 1; massNo <= QuestMassNormalModel::MASS_COUNT; ++massNo) {
        if (eng::Node* target = square(massNo)) {
            if (target->getChildByTag(kMoveRangeFrameTag) != nullptr) {
                target->removeChildByTag(kMoveRangeFrameTag);
            }
        }
    }
}

std::vector<int> QuestNormalBattleScene::getCanMoveMassTutorial(QuestCardSprite* card)
{
    const int turn = m_waveModel != nullptr ? m_waveModel->getSelfTurnCnt() : 0;
    if (card == nullptr) {
        return {};
    }
    if (turn == 1) {
        return TutorialConfig::getCanMoveMassTutorial_turn1(card->getCardId());
    }
    if (turn == 2) {
        return TutorialConfig::getCanMoveMassTutorial_turn2(card->getCardId());
    }
    return {};
}

void QuestNormalBattleScene::attackRangeDraw(QuestCardSprite* card, int massNo)
{
    if (card == nullptr || m_massModel == nullptr || m_waveModel == nullptr) {
        return;
    }
    const std::vector<int> range =
        m_massModel->getNormalAttackRangeList(massNo, card->getAttackRangeType(), QuestCardSprite::SIDE_TYPE_SELF);
    QuestCardModel* own = m_waveModel->getQuestCardSelfModel();
    QuestCardModel* enemies = m_waveModel->getQuestCardEnemyModel();
    if (enemies != nullptr) {
        for (QuestCardSprite* enemy : enemies->getAliveQuestCardSpriteList()) {
            if (enemy->getCurrentMassNo() == massNo) {
                return;
            }
        }
    }
    if (own != nullptr) {
        for (QuestCardSprite* other : own->getAliveQuestCardSpriteList()) {
            if (other != card && other->getCurrentMassNo() == massNo) {
                return;
            }
        }
    }
    for (int target : range) {
        const eng::Node* targetSquare = square(target);
        if (targetSquare == nullptr || checkCardOverlap(target, QuestCardSprite::SIDE_TYPE_SELF)) {
            continue;
        }
        eng::Sprite* mark = eng::Sprite::create("images/attackRange.png");
        mark->setScale(0.65f);
        mark->setPosition(targetSquare->getPosition());
        addChild(mark, kAttackRangeOrder, kAttackRangeTag);
    }
}

void QuestNormalBattleScene::attackRangeRemove(QuestCardSprite* card, int massNo)
{
    if (card == nullptr || m_massModel == nullptr) {
        return;
    }
    const std::vector<int> range =
        m_massModel->getNormalAttackRangeList(massNo, card->getAttackRangeType(), QuestCardSprite::SIDE_TYPE_SELF);
    for (std::size_t i = 0; i < range.size(); ++i) {
        removeChildByTag(kAttackRangeTag);
    }
}

bool QuestNormalBattleScene::checkPosInTheObject(eng::Node* node, const eng::Vec2& point)
{
    if (node == nullptr) {
        return false;
    }
    const eng::Rect box = node->getBoundingBox();
    const eng::Node* parent = node->getParent();
    const eng::Vec2 origin = parent != nullptr ? parent->convertToWorldSpace(box.origin) : box.origin;
    return eng::Rect(origin.x, origin.y, box.size.width, box.size.height).containsPoint(point);
}

bool QuestNormalBattleScene::checkCardOverlap(int massNo, int sideType)
{
    return m_massModel != nullptr && m_massModel->getSpriteIdWithMassNoAndExistsType(massNo, sideType) != 0;
}

void QuestNormalBattleScene::playTutorialNarration(TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER order)
{
    TutorialNarrationLayer* narration = TutorialNarrationLayer::create();
    if (narration == nullptr) {
        return;
    }
    narration->setTutorialNarrationLayerDelegate(this);
    addChild(narration, kModalOrder);
    narration->playTutorialNarration(order);
}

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
    if (isTutorialWave1() && m_waveModel->getSelfTurnCnt() == 2 && m_guidePlayer != nullptr &&
        m_guideStep != kLongTapGuideStep) {
        removeGuidePlayer();
    }
    m_touchCount = 0;
}

void QuestNormalBattleScene::onClickMenu(eng::Ref*, ui::Widget::TouchEventType type)
{
    QuestCardModel* own = m_waveModel != nullptr ? m_waveModel->getQuestCardSelfModel() : nullptr;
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
    m_loadingLayer = VelkarisLoadingLayer::create(kRetireRequestType);
    if (m_loadingLayer == nullptr) {
        return;
    }
    QuestBattleTrace::recordAnswer(
        "retire in wave " + std::to_string(m_waveModel != nullptr ? m_waveModel->getWaveNo() : 0) + ", turn " +
        std::to_string(m_waveModel != nullptr ? m_waveModel->getSelfTurnCnt() : 0));
    m_loadingLayer->setDelegate(this);
    m_loadingLayer->setVisible(true);
    m_loadingLayer->startAnimation();
    m_loadingLayer->setRemoveOption(VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
    addChild(m_loadingLayer, kModalOrder);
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
    cover->setOpacity(0);
    addChild(cover, kCoverOrder);
    cover->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.5f), eng::FadeIn::create(0.5f), eng::CallFunc::create([this] {
                                  sendGiveUp();
                                  S2LogUploadNetworkManager* upload = S2LogUploadNetworkManager::getInstance();
                                  upload->init();
                                  upload->setDelegate(this);
                                  upload->execute();
                              }),
                              nullptr));
}

void QuestNormalBattleScene::sendGiveUp()
{
    QuestBattleGameOverNetworkManager* manager = QuestBattleGameOverNetworkManager::getInstance();
    manager->init();
    manager->setDelegate(this);
    manager->setLoadingLayer(m_loadingLayer);
    const QuestBattleModel* battle = m_battleModel;
    auto result = [battle](int waveNo) { return battle != nullptr ? battle->getWaveResult(waveNo) : 2; };
    manager->execute(m_inputDto != nullptr ? m_inputDto->getBattleId() : std::string(),
                     m_inputDto != nullptr ? m_inputDto->getQuestId() : 0,
                     m_inputDto != nullptr ? m_inputDto->getFriendUserId() : std::string(), 0, result(1), result(2),
                     result(3), result(4), result(5), result(6));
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

void QuestNormalBattleScene::onHttpJsonRequestFailed_QuestBattleGameOverNetworkManager(int) {}

void QuestNormalBattleScene::onReconnectStart(int requestType)
{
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
        endBattle();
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
    const int mapId = m_inputDto != nullptr ? m_inputDto->getMapId() : 0;
    const int missionId = m_inputDto != nullptr ? m_inputDto->getMissionId() : 0;
    eng::log("QuestNormalBattleScene: to the quest list (map %d, mission %d)", mapId, missionId);
    // The list is made while the battle is still whole; the change of
    // scene waits for the next frame.
    if (m_inputDto != nullptr) {
        VelkarisSceneFlow::getInstance()->openQuestList(m_sceneDelegate, mapId, missionId, 0.0f, 0.0f, false);
    }
    endBattle();
}

void QuestNormalBattleScene::endBattle()
{
    stopUpdate();
    unschedule(&QuestNormalBattleScene::longTapCallBack);
    xtTouchEnabled(false);
    m_isLeaving = true;
    QuestBattleModel* battleModel = m_battleModel;
    QuestWaveModel* waveModel = m_waveModel;
    m_battleModel = nullptr;
    m_waveModel = nullptr;
    m_massModel = nullptr;
    VelkarisSceneFlow::getInstance()->endBattle(battleModel, m_inputDto);
    m_inputDto = nullptr;
    if (waveModel != nullptr) {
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
    if (m_isLeaving) {
        return;
    }
    endBattle();
    VelkarisSceneFlow::getInstance()->openRecordsSend(m_sceneDelegate);
}

// --- the battle model's screen operations ------------------------------------------------------------

void QuestNormalBattleScene::onDropItem(int type, int count)
{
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
    return target != nullptr ? worldPosition(target) : eng::Vec2();
}

int QuestNormalBattleScene::getAttackSortIconCnt() { return kAttackSortIconCount; }

eng::Vec2 QuestNormalBattleScene::getAttackSortIconLocation(int index)
{
    float x = m_visibleSize.width * 4 / 100;
    if (index >= 1) {
        x += 50.0f * static_cast<float>(index - 1);
    }
    return eng::Vec2(x, getHideAttackSortLocation().y);
}

eng::Vec2 QuestNormalBattleScene::getHideAttackSortLocation()
{
    const bool iPhone4 = corvane::CommonAppManager::getInstance()->getResolutionName() == "iPhone4";
    return eng::Vec2(kHiddenAttackSortX, m_visibleSize.height * 0.935f + (iPhone4 ? 8.0f : 4.0f));
}

eng::Node* QuestNormalBattleScene::getAttackSortSprite(int index)
{
    return getChildByName(getAttackSortIconLabelName(index));
}

QuestCardSprite* QuestNormalBattleScene::getQuestCardSprite(int spriteId)
{
    QuestWaveModel* wave = m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveModel() : nullptr;
    if (wave == nullptr) {
        return nullptr;
    }
    QuestCardSprite* card = nullptr;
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
    const bool phaseComesBack = !m_isTutorial || waveNo >= 2;
    if (menuComesBack && !m_isMenuButtonShown && m_menuButton != nullptr) {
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
    startUpdate(false);
    if (m_guideStep == 5) {
        removeGuidePlayer();
        m_guidePlayer = VelkarisEffectUtils::createEffectPlayer("battle_tutorial");
        if (m_guidePlayer != nullptr) {
            const eng::Node* hand = square(kLongTapGuideMassNo);
            m_guidePlayer->setPosition((hand != nullptr ? hand->getPosition() : eng::Vec2()) +
                                       eng::Vec2(0.0f, kGuideHandRise));
            m_guidePlayer->play("tutorial_operation/long_tap", 0);
            addChild(m_guidePlayer, kGuideHandOrder);
            QuestBattleTrace::recordGuide(kLongTapGuideMassNo, 0);
        }
        m_guideStep = kLongTapGuideStep;
    }
    m_isGuideShown = false;
    eng::log("velkaris::QuestNormalBattleScene::narrationEndCallBack");
}

void QuestNormalBattleScene::phaseEndDialogLayerEndCallBack()
{
    if (m_isTutorial && m_guidePlayer != nullptr && m_guideStep == kLongTapGuideStep) {
        removeGuidePlayer();
    }
    eng::log("velkaris::QuestNormalBattleScene::phaseEndDialogLayerEndCallBack");
}

// --- accessors ---------------------------------------------------------------------------------------

QuestBattleModel* QuestNormalBattleScene::getBattleModel() const { return m_battleModel; }

QuestWaveModel* QuestNormalBattleScene::getWaveModel() const { return m_waveModel; }

QuestMassNormalModel* QuestNormalBattleScene::getMassModel() const { return m_massModel; }

QuestCardModel* QuestNormalBattleScene::getQuestCardSelfModel() const { return m_selfCardModel; }

QuestCardModel* QuestNormalBattleScene::getQuestCardEnemyModel() const { return m_enemyCardModel; }

QuestNormalBattleInputDto* QuestNormalBattleScene::getInputDto() const { return m_inputDto; }

KanvoSceneDelegate* QuestNormalBattleScene::getSceneDelegate() const { return m_sceneDelegate; }

bool QuestNormalBattleScene::isResume() const { return m_isResume; }

bool QuestNormalBattleScene::isTutorial() const { return m_isTutorial; }

int QuestNormalBattleScene::getTouchCount() const { return m_touchCount; }

int QuestNormalBattleScene::getTutorialNextCardId() const { return m_tutorialNextCardId; }

int QuestNormalBattleScene::getGuideStep() const { return m_guideStep; }

fx::Player* QuestNormalBattleScene::getGuidePlayer() const { return m_guidePlayer; }

eng::Sprite* QuestNormalBattleScene::getGuideSelectBox() const { return m_guideSelectBox; }

bool QuestNormalBattleScene::isTutorialPhaseEndEnabled() const { return m_isTutorialPhaseEndEnabled; }

VelkarisLoadingLayer* QuestNormalBattleScene::getLoadingLayer() const { return m_loadingLayer; }

QuestBattleMenuDialogLayer* QuestNormalBattleScene::getMenuDialogLayer() const { return m_menuDialogLayer; }

QuestBattleCardStatusLayer* QuestNormalBattleScene::getCardStatusLayer() const { return m_cardStatusLayer; }

ui::Widget* QuestNormalBattleScene::getMenuButton() const { return m_menuButton; }

ui::Widget* QuestNormalBattleScene::getPhaseButton() const { return m_phaseButton; }

} // namespace velkaris
