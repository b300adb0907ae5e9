/*
 * Shows a board of squares with two cards, lets a touch drag the first card, and runs a network
 * request whose outcome is only logged. Building depends on order: the board frame comes first,
 * the grid then places its squares, and the cards take their positions from those squares. A touch
 * records its start square, steps the card while it moves, and writes the final square to the card
 * when it ends. Separately, entering the page creates a loading layer that reports back to the
 * scene, which passes the request and that layer to the network manager.
 */
#include "debug/Debug1001Scene.h"

#include "api/managers/QuestMapInitNetworkManager.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "debug/DebugPageUtils.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/MenuItemImage.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/nodes/SpriteBatchNode.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/textures/Texture2D.h"
#include "ui/VelkarisLoadingLayer.h"

namespace velkaris {

namespace {

const char* const kBackground = "debug_quest_bg.png";
const char* const kSquarePicture = "images/caution_1.png";
const char* const kCloseButton = "images/debug_button.png";
const int kBatchCapacity = 29;
const int kSquareCount = QuestMassNormalModel::MASS_COUNT;
const int kPlayerSide = 1;
const int kEnemySide = 2;
const int kRequestType = 0;

} // namespace

eng::Scene* Debug1001Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

Debug1001Scene* Debug1001Scene::create() { return eng::createObject<Debug1001Scene>(); }

Debug1001Scene::Debug1001Scene() = default;

Debug1001Scene::~Debug1001Scene()
{
    // The manager is a shared instance that can outlive this scene, so it must drop its pointer
    // here; otherwise a late reply would call into a destroyed object.
    QuestMapInitNetworkManager::getInstance()->forgetDelegate(this);
    eng::log("Debug1001Scene destructor");
}

bool Debug1001Scene::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    DebugPageUtils::addBlackBackground(this, m_winSize);
    eng::Sprite* background = eng::Sprite::create(kBackground);
    if (background != nullptr) {
        background->setPosition(m_visibleSize.width / 2.0f, m_visibleSize.height / 2.0f);
        addChild(background, 0, kBackgroundTag);
    }

    // The batch node only lends its texture to the squares.
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(kSquarePicture, kBatchCapacity);
    eng::Texture2D* texture = batch != nullptr ? batch->getTexture() : nullptr;
    // The board has to be a child of the layer before the first addSprite, since the grid lays its
    // squares out by it. Without a texture the square size is zero.
    addBoard(texture != nullptr ? texture->getContentSize() : eng::Size());
    m_grid.reset(new QuestMassNormalModel());
    m_grid->init();
    for (int i = 0; i < kSquareCount; ++i) {
        // A missing picture still yields one sprite per square, so the grid is filled with the
        // same number of squares.
        eng::Sprite* square = texture != nullptr ? eng::Sprite::createWithTexture(texture) : eng::Sprite::create();
        m_grid->addSprite(this, square, 0);
    }
    // Cards follow the squares because addCard finds its square among the layer's children. The
    // player's card must also stay first, as onTouchBegan picks the card by a tag both share.
    addCard(kPlayerSquare, kPlayerSide, "味方20");
    addCard(kObstacleSquare, kEnemySide, "障害物");

    eng::MenuItemImage* close = DebugPageUtils::addImageButton(
        this, kCloseButton, [this](eng::Ref* sender) { clickClose(sender); },
        DebugPageUtils::percentOf(m_visibleSize, 50.0f, 10.0f));
    DebugPageUtils::addButtonLabel(close, "閉じる");
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

void Debug1001Scene::addBoard(const eng::Size& squareSize)
{
    eng::Node* board = eng::Node::create();
    eng::Node* frame = eng::Node::create();
    frame->setName(kBoardFrameName);
    // A zero square size makes the frame a single point at the centre of the visible area.
    frame->setContentSize(eng::Size(squareSize.width * QuestMassNormalModel::COLUMN_COUNT,
                                    squareSize.height * QuestMassNormalModel::ROW_COUNT));
    frame->setPosition(m_visibleSize.width / 2.0f, m_visibleSize.height / 2.0f);
    board->addChild(frame);
    addChild(board, 0, kBoardTag);
}

void Debug1001Scene::addCard(int massNo, int side, const char* text)
{
    QuestCardSprite* card = QuestCardSprite::create(m_grid.get());
    if (card == nullptr) {
        return;
    }
    card->setTexture(kSquarePicture);
    card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Squares are found by using their number as the tag. When there is none, the card keeps its
    // default position but is still registered under massNo.
    if (eng::Node* square = getChildByTag(massNo)) {
        card->setPosition(square->getPosition());
    }
    card->setTag(kCardTag);
    card->setCurrentMassNo(massNo, side);
    eng::Label* label = eng::Label::createWithSystemFont(text, "Arial", 20.0f, eng::Size(0.0f, 0.0f),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    label->setColor(eng::Color3B::BLACK);
    const eng::Size size = card->getContentSize();
    label->setPosition(size.width / 2.0f, size.height / 2.0f);
    card->addChild(label);
    addChild(card);
}

void Debug1001Scene::onEnter()
{
    CommonXTLayer::onEnter();
    m_loadingLayer = VelkarisLoadingLayer::create(kRequestType);
    if (m_loadingLayer == nullptr) {
        return;
    }
    // The delegate and the m_loadingLayer field are both set before the animation starts, because
    // onStartLoading hands that field on to the manager.
    m_loadingLayer->setDelegate(this);
    m_loadingLayer->startAnimation();
    addChild(m_loadingLayer);
}

void Debug1001Scene::onExit() { CommonXTLayer::onExit(); }

void Debug1001Scene::clickClose(eng::Ref*) { eng::Director::getInstance()->popScene(); }

bool Debug1001Scene::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    eng::log("aaaa-------------------------------");
    const eng::Vec2 location = touch->getLocation();
    // Both cards carry the tag; the player's was added first.
    auto* card = dynamic_cast<QuestCardSprite*>(getChildByTag(kCardTag));
    // Cleared before the hit test, so a touch that misses the card cannot continue an earlier
    // drag.
    m_dragging = false;
    if (card == nullptr || !card->getBoundingBox().containsPoint(location)) {
        return false;
    }
    // Three numbers describe a drag: the start square stays fixed, the current one follows the
    // card, and the target stays 0 until a neighbour has been entered.
    m_currentMassNo = card->getCurrentMassNo();
    m_startMassNo = m_currentMassNo;
    m_targetMassNo = 0;
    m_draggedCard = card;
    m_touchLocation = location;
    m_dragging = true;
    return true;
}

void Debug1001Scene::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    // Movement events that arrive while the card is still sliding are dropped, so one step
    // finishes before the next is chosen.
    if (!m_dragging || m_draggedCard == nullptr || m_draggedCard->isMoving()) {
        return;
    }
    const eng::Vec2 location = touch->getLocation();
    // Neighbours are taken from the current square, not the start square, so the card advances one
    // square at a time. A 0 means there is no square to go to on that side, and a finger outside
    // all four leaves the card where it is.
    const int neighbours[] = {m_grid->getLeftMass(m_currentMassNo), m_grid->getUpMass(m_currentMassNo),
                              m_grid->getRightMass(m_currentMassNo), m_grid->getDownMass(m_currentMassNo)};
    for (const int massNo : neighbours) {
        eng::Node* square = massNo != 0 ? getChildByTag(massNo) : nullptr;
        if (square != nullptr && square->getBoundingBox().containsPoint(location)) {
            m_targetMassNo = massNo;
            // The number advances as soon as the slide begins; the card's own registration still
            // names the start square until onTouchEnded.
            m_currentMassNo = massNo;
            m_draggedCard->moveSprite(square->getPosition());
            return;
        }
    }
}

void Debug1001Scene::onTouchEnded(eng::Touch*, eng::Event*)
{
    // A target of 0 means no square was entered, and a target equal to the start means no net
    // move; both leave the registration alone. Otherwise the start square is given up before the
    // target is taken for the player's side.
    if (m_dragging && m_draggedCard != nullptr && m_targetMassNo != m_startMassNo && m_targetMassNo != 0) {
        m_draggedCard->deleteCurrentMassNo(m_startMassNo);
        m_draggedCard->setCurrentMassNo(m_targetMassNo, kPlayerSide);
    }
}

void Debug1001Scene::onTouchCancelled(eng::Touch*, eng::Event*) {}

void Debug1001Scene::onStartLoading(int)
{
    // The scene goes along as the receiver of the reply, which comes back through the success or
    // failure method below.
    QuestMapInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer);
}

void Debug1001Scene::onStopLoading() { eng::log("Debug1001Scene::onStopLoading"); }

void Debug1001Scene::onReconnectStart(int) { eng::log("Debug1001Scene::onReconnectStart"); }

void Debug1001Scene::onReconnectCancelled(int) { eng::log("Debug1001Scene::onReconnectCancelled"); }

void Debug1001Scene::onHttpJsonRequestSuccess_QuestMapInitNetworkManager(
    HttpDataNewQuestMissionProgressArrayResponse* response)
{
    eng::log("Debug1001Scene::onHttpJsonRequestSuccess_QuestMapInitNetworkManager");
    // Ours from the manager; the page does not read it.
    delete response;
}

void Debug1001Scene::onHttpJsonRequestFailed_QuestMapInitNetworkManager(int)
{
    eng::log("Debug1001Scene::onHttpJsonRequestFailed_QuestMapInitNetworkManager");
}

// The scene keeps ownership, so the pointer is valid only as long as the scene exists.
QuestMassNormalModel* Debug1001Scene::getGrid() const { return m_grid.get(); }

} // namespace velkaris
