/*
 * Plays a quest story: backgrounds and characters above a frame, and below its edge a scrolling
 * log of speech balloons. After the opening fade, nextAction runs the story's commands one after
 * another through the StoryCommand table until a talk or a wait stops it; a tap or the wait's end
 * calls it again, and StoryEnd hands over to the next scene. The visible flag of the tap-wait
 * sprite is the shared switch for whether touches count. The balloons are a small ring of views
 * reused over the message log, and m_backDistance tells how far the log is scrolled from its
 * newest message; commands play only near zero.
 */
#include "story/StoryScene.h"

#include "common/app/CommonAppManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseCubicActionOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/ScaleBy.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Color4F.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/ClippingNode.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/Button.h"
#include "story/QuestStorySummary.h"
#include "story/StoryActionBase.h"
#include "story/StoryCommand.h"
#include "story/StorySceneInputDto.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisSprite.h"

#include <algorithm>
#include <cmath>

namespace velkaris {

namespace {

const char kWhiteDotImage[] = "images/common_whiteDot.png";
const char kGradationImage[] = "images/common_whiteGradation.png";
const char kFrameImage[] = "ccs/StoryUI/story_bg.png";
const char kSkipImage[] = "ccs/StoryUI/btn_skip.png";
const char kBalloonFolder[] = "ccs/StoryUI/";
const char kBalloonFont[] = "fonts/DF-HeiSeiGothic-W5.ttf";
// On the resolution of this name the frame sits lower and three balloon views are used instead of
// four.
const char kShortResolution[] = "iPhone4";
const char kSkipQuestion[] = "ストーリーをスキップしますか？";
const char kSkipCancel[] = "キャンセル";
const char kSkipConfirm[] = "スキップ";

// Order of the layer's own children: backgrounds behind characters, then frame and stage, the
// tap-wait sprite, the skip button, the curtain and in front of it the skip dialog. The gradation
// and clipping orders count inside the stage node, and the three character orders inside the
// character layer.
const int kBackgroundLayerOrder = 0;
const int kCharacterLayerOrder = 20;
const int kFrameOrder = 80;
const int kStageOrder = 80;
const int kTapWaitOrder = 98;
const int kSkipButtonOrder = 99;
const int kCurtainOrder = 100;
const int kSkipDialogOrder = 120;
const int kGradationOrder = 119;
const int kClippingOrder = 80;
// A character starts between the two spotlight orders: 0 for a dimmed one and 2 for the lit one,
// so the speaker stands in front of the others.
const int kCharacterNodeOrder = 1;
const int kDimmedCharacterOrder = 0;
const int kLitCharacterOrder = 2;

const float kOpeningSeconds = 0.2f;
const float kClosingSeconds = 0.5f;
const float kBalloonSlideSeconds = 0.35f;
const float kSnapSeconds = 0.2f;
// About half of 255: the stage stays visible behind the skip dialog.
const eng::GLubyte kSkipCurtainOpacity = 128;
// Tints a character's node to about a quarter of its brightness; white gives the full colours
// back.
const eng::Color3B kDimmedColor(63, 63, 63);

// Frame ratio: how much of the frame picture lies below the screen bottom.
const float kFrameRatio = 0.01f;
// With this ratio a frame picture 500 high keeps 370 above the screen bottom, against 495 with the
// normal ratio.
const float kShortFrameRatio = 0.26f;
// The characters stand this far below the frame's top edge, partly behind it.
const float kCharacterLineBelowFrame = 64.0f;
const float kGradationOffset = 165.0f;
// The stage window's curved top edge: (x, y) factors of (W, 529.5) below B.
const float kWindowHeight = 529.5f;
// Runs from the right edge to the middle. The edge lies 529.5 * 0.118, about 62, below the frame's
// top at the side and about 70 in the middle.
const float kWindowEdge[][2] = {{1.0f, 0.118f},  {0.982f, 0.094f}, {0.96f, 0.08f},   {0.934f, 0.072f},
                                {0.904f, 0.068f}, {0.886f, 0.068f}, {0.856f, 0.076f}, {0.838f, 0.08f},
                                {0.766f, 0.098f}, {0.66f, 0.12f},   {0.55f, 0.132f},  {0.5f, 0.133f}};
const int kWindowEdgeCount = sizeof kWindowEdge / sizeof kWindowEdge[0];

// New messages enter this far above the frame's top edge.
const float kTopAboveFrame = 40.0f;
// Pulled past the head or the oldest message by at most this much.
const float kScrollOvershoot = 50.0f;
// Scrolled away from the head beyond this: taps do not advance.
const float kHeadTolerance = 10.0f;
// Travel above which a touch is a drag.
const float kTapTravel = 10.0f;
// Points per millisecond above which a drag's end runs on.
const float kFlickThreshold = 0.5f;
// The release speed in points per millisecond times this is the first step per frame; each later
// frame keeps 95 percent of the step before it.
const float kFlickBoost = 30.0f;
const float kFlickDamping = 0.95f;
// Points per frame at or below which a flick stops.
const float kFlickStopSpeed = 8.0f;
// The speed a stopped flick keeps until its snap is over.
const float kFlickStoppedSpeed = 0.1f;

const float kLabelFontSize = 26.0f;
const int kLabelOutline = 3;
const eng::Vec2 kNamePosition(-275.0f, 46.0f);
const eng::Vec2 kTextPosition(-275.0f, 6.0f);

// One picture of a balloon and its height inside the balloon node.
struct BalloonImage {
    const char* file;
    float y;
};
// Left, center, right for normal talk, then the same for a shout. setMessagelog uses the balloon
// type's value as the index here, so the two orders must stay in step.
const BalloonImage kTails[StoryScene::MessageBalloonObject::kTailCount] = {
    {"serif_normal_l.png", 0.0f}, {"serif_normal_c.png", 0.0f}, {"serif_normal_r.png", 0.0f},
    {"serif_shout_l.png", -2.0f}, {"serif_shout_c.png", -2.0f}, {"serif_shout_r.png", -2.0f}};
// Indexed by the body number that setMessagelog picks: 0 normal, 1 shout, 2 narration, 3 shouted
// narration. kTextNodeY has to keep the same order.
const BalloonImage kBodies[StoryScene::MessageBalloonObject::kBodyCount] = {{"serif_normal.png", 0.0f},
                                                                            {"serif_shout.png", -2.0f},
                                                                            {"serif_narration_normal.png", 70.0f},
                                                                            {"serif_narration_shout.png", 80.0f}};
// The text block's height on each body.
const float kTextNodeY[StoryScene::MessageBalloonObject::kBodyCount] = {0.0f, 2.0f, 50.0f, 20.0f};

// A shake's steps, each times kShakeScale; the second is never reached.
const eng::Vec2 kShakeOffsets[] = {{-5.0f, 2.0f},  {5.0f, 2.5f},  {-5.0f, 4.0f}, {3.0f, -5.0f},
                                   {-5.0f, -1.5f}, {5.0f, 3.5f},  {-5.0f, -5.0f}, {5.0f, 2.5f},
                                   {-2.5f, 5.0f},  {3.0f, -5.0f}, {-5.0f, 2.0f}};
// Eleven offsets; playShake takes its index modulo this count, so a long shake goes round the
// table again.
const int kShakeOffsetCount = sizeof kShakeOffsets / sizeof kShakeOffsets[0];
const float kShakeScale = 1.5f;

// The picture at its own size. The placeholder is one pixel, so an engine
// that keeps the placeholder's rectangle scales by the texture's size; this
// one gives the sprite the texture's size as the picture arrives.
void fitToPicture(VelkarisSprite* sprite)
{
    // Without a texture or with an empty content size the scale is left alone, which also keeps
    // the division below from dividing by zero.
    const eng::Texture2D* texture = sprite->getTexture();
    const eng::Size content = sprite->getContentSize();
    if (texture == nullptr || content.width <= 0.0f || content.height <= 0.0f) {
        return;
    }
    // Content one pixel wide with a texture 200 wide gets scale 200; once the content size equals
    // the texture's, the scale is 1.
    sprite->setScale(static_cast<float>(texture->getPixelsWide()) / content.width,
                     static_cast<float>(texture->getPixelsHigh()) / content.height);
}

// Height in pixels, or 0 without a texture; fitBackground takes 0 as a picture to be centred.
float textureHeight(const eng::Sprite* sprite)
{
    const eng::Texture2D* texture = sprite->getTexture();
    return texture == nullptr ? 0.0f : static_cast<float>(texture->getPixelsHigh());
}

} // namespace

// Static, so it is shared by StoryScene objects. onTouchWindow sets it with the first touch it
// records, and the move and end handlers ignore touches while it is false.
bool StoryScene::touchFlag = false;

// Hides the pictures, whatever the name suggests, so that setMessagelog can then show just the
// tail and body of one message. Slots for which no picture was made are null and are passed over.
void StoryScene::MessageBalloonObject::frameAllVisible()
{
    for (VelkarisSprite* tail : tails) {
        if (tail != nullptr) {
            tail->setVisible(false);
        }
    }
    for (VelkarisSprite* body : bodies) {
        if (body != nullptr) {
            body->setVisible(false);
        }
    }
}

// The scene is returned even when the layer could not be made; it is then empty.
eng::Scene* StoryScene::createScene(StorySceneNextType nextType, StorySceneInputDto* input)
{
    eng::Scene* scene = eng::Scene::create();
    StoryScene* layer = create(nextType, input);
    if (layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

StoryScene* StoryScene::create(StorySceneNextType nextType, StorySceneInputDto* input)
{
    return eng::createObject<StoryScene>(nextType, input);
}

StoryScene::StoryScene() = default;

// Gives back the one reference that createStoryPicture took on each load callback. The input
// object belongs to this layer and is deleted last; StoryEnd needs it up to the moment the scene
// is replaced.
StoryScene::~StoryScene()
{
    for (eng::CallFunc* callback : m_characterLoadCallbacks) {
        callback->release();
    }
    for (eng::CallFunc* callback : m_backgroundLoadCallbacks) {
        callback->release();
    }
    delete m_input;
}

void StoryScene::onEnter() { CommonFrameLayer::onEnter(); }

void StoryScene::onExit() { CommonFrameLayer::onExit(); }

// Music in this scene comes from the story itself, when changeBGM plays a startBgm command.
bool StoryScene::isPlayDefaultBgm() { return false; }

// The listener made in init does not come here: it calls onTouchWindow, onTouchMove and
// onTouchNext, and shares only onTouchCancelled with this group.
bool StoryScene::onTouchBegan(eng::Touch*, eng::Event*)
{
    eng::log("StoryScene::onTouchBegan");
    onClickButtonCommonFuncBegan();
    return true;
}

void StoryScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void StoryScene::onTouchEnded(eng::Touch*, eng::Event*)
{
    m_touchCount = 0;
    onClickButtonCommonFuncEnded();
}

// Resets the finger count without advancing the story or starting a flick, so that the next touch
// counts as a first finger again.
void StoryScene::onTouchCancelled(eng::Touch*, eng::Event*) { m_touchCount = 0; }

// Builds the curtain and the tap-wait sprite before initData, because StoryEnd needs the curtain
// even when there is no story to show. The result is true in that case too: the scene has to run
// in order to fade and move on.
bool StoryScene::init(StorySceneNextType nextType, StorySceneInputDto* input)
{
    // Taken first, so that a failed init still deletes it.
    m_input = input;
    if (!CommonFrameLayer::init()) {
        return false;
    }
    m_nextType = nextType;
    m_skipRequested = false;
    m_ready = false;
    m_shortScreen = corvane::CommonAppManager::getInstance()->getResolutionName() == kShortResolution;
    // Four views, or three on the short screen. The ring arithmetic below uses this number, so it
    // must be set before buildBalloonViews.
    m_balloonViewCount = 4 - (m_shortScreen ? 1 : 0);
    const float width = m_visibleSize.width;
    const float height = m_visibleSize.height;

    // A white dot stretched over the whole screen and tinted black. It starts opaque, which hides
    // the pictures until StoryStart fades it out.
    m_curtain = VelkarisSprite::create();
    m_curtain->setTexture(kWhiteDotImage);
    m_curtain->setPosition(0.0f, 0.0f);
    m_curtain->setScale(width, height);
    m_curtain->setColor(eng::Color3B::BLACK);
    m_curtain->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    m_curtain->setTag(kCurtainTag);
    addChild(m_curtain, kCurtainOrder);

    // Draws nothing, as its opacity is 0. Its visible flag alone matters: true means that the
    // story waits for a tap and that the log may be dragged.
    m_tapWaitSprite = eng::Sprite::create(kWhiteDotImage);
    m_tapWaitSprite->setPosition(0.0f, 0.0f);
    m_tapWaitSprite->setScale(width, height);
    m_tapWaitSprite->setOpacity(0);
    m_tapWaitSprite->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    addChild(m_tapWaitSprite, kTapWaitOrder);
    m_tapWaitSprite->setVisible(false);

    // The engine asks no listener of a hidden node, and the tap-wait sprite
    // is hidden whenever the story does not wait for a tap. The layer lies
    // right behind it in the touch order (the skip button and the dialog,
    // in front of it, still come first), so the listener sits on the layer.
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    // A touch claimed by onTouchWindow goes no further to the nodes behind.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchWindow(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMove(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchNext(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // Without a summary initData fails, and the scene goes straight to its closing fade.
    if (initData() && !m_skipRequested) {
        StoryStart();
    } else {
        StoryEnd();
    }
    return true;
}

// Resets the playing state and builds the stage. The order matters: the frame's height comes
// first, since the stage window, the balloon places and both picture layers are computed from it,
// and the clipping node must exist before the balloon views are added to it.
bool StoryScene::initData()
{
    m_commandIndex = 0;
    m_currentBackground.clear();
    m_lastTouchY = 0.0f;
    m_touching = false;
    m_backDistance = 0.0f;
    m_flickSpeed = 0.0f;
    m_scrollDirection = 1;
    m_headView = 0;
    m_messageLog.clear();

    QuestStorySummary* story = summary();
    if (story == nullptr) {
        return false;
    }
    const float width = m_visibleSize.width;
    const float height = m_visibleSize.height;
    const float ratio = m_shortScreen ? kShortFrameRatio : kFrameRatio;

    m_storyFrame = VelkarisSprite::create();
    m_storyFrame->setTexture(kFrameImage);
    // An anchor at the ratio with position 0 pushes that share of the picture under the screen's
    // bottom edge.
    m_storyFrame->setAnchorPoint(eng::Vec2(0.5f, ratio));
    m_storyFrame->setPosition(width * 0.5f, 0.0f);
    addChild(m_storyFrame, kFrameOrder);
    // What remains visible: a picture 500 high with ratio 0.01 gives 495. On a screen 1136 high,
    // 641 are then left for backgrounds and characters.
    m_frameHeight = textureHeight(m_storyFrame) * (1.0f - ratio);
    m_upperHeight = height - m_frameHeight;
    m_topY = m_frameHeight + kTopAboveFrame;

    m_stageNode = eng::Node::create();
    m_stageNode->setPosition(width * 0.5f, m_frameHeight * 0.5f);
    addChild(m_stageNode, kStageOrder);

    VelkarisSprite* gradation = VelkarisSprite::create();
    gradation->setTexture(kGradationImage);
    gradation->setPosition(0.0f, -kGradationOffset);
    gradation->setScale(width * 0.01f, (m_frameHeight - kGradationOffset) * 0.01f);
    gradation->setColor(eng::Color3B::BLACK);
    gradation->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_stageNode->addChild(gradation, kGradationOrder);

    buildStageWindow();

    m_skipButton = ui::Button::create(kSkipImage);
    m_skipButton->addTouchEventListener(
        [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onStorySkipButton(sender, type); });
    m_skipButton->setAnchorPoint(eng::Vec2(1.0f, 1.0f));
    m_skipButton->setPosition(eng::Vec2(width - 20.0f, height - 50.0f));
    // Stays hidden until the opening fade is over, so that a skip cannot come before the story has
    // started.
    m_skipButton->setVisible(false);
    addChild(m_skipButton, kSkipButtonOrder);

    buildBalloonViews();

    m_backgroundLayer = eng::Node::create();
    // The layer's origin is the middle of the area above the frame; fitBackground computes its
    // anchors from that point.
    m_backgroundLayer->setPosition(width * 0.5f, m_frameHeight + m_upperHeight * 0.5f);
    addChild(m_backgroundLayer, kBackgroundLayerOrder);
    buildBackgrounds(story->getBgImgDataList());

    m_characterLayer = eng::Node::create();
    m_characterLayer->setPosition(0.0f, m_frameHeight - kCharacterLineBelowFrame);
    addChild(m_characterLayer, kCharacterLayerOrder);
    buildCharacters(story->getCharaImgDataList());
    return true;
}

// Makes the shape that clips the balloons. The points go round the outline in one direction:
// bottom left, bottom right, up the right side, along the curve to the middle and on to the left.
// Two corners, twelve edge points and eleven mirrored ones make 25.
void StoryScene::buildStageWindow()
{
    const float width = m_visibleSize.width;
    std::vector<eng::Vec2> points = {eng::Vec2(0.0f, 0.0f), eng::Vec2(width, 0.0f)};
    for (int i = 0; i < kWindowEdgeCount; ++i) {
        points.emplace_back(width * kWindowEdge[i][0], m_frameHeight - kWindowHeight * kWindowEdge[i][1]);
    }
    // The left half mirrors the right, without the middle point.
    for (int i = kWindowEdgeCount - 2; i >= 0; --i) {
        points.emplace_back(width - width * kWindowEdge[i][0], m_frameHeight - kWindowHeight * kWindowEdge[i][1]);
    }
    eng::DrawNode* window = eng::DrawNode::create();
    window->drawPolygon(points, eng::Color4F::WHITE, 0.0f, eng::Color4F::WHITE);
    window->setPosition(0.0f, 0.0f);
    window->setAnchorPoint(eng::Vec2(0.0f, 0.0f));

    // The stencil is written in screen coordinates. Its node's position takes back the stage
    // node's offset, so the balloon containers can use screen coordinates such as m_topY as well.
    m_clippingNode = eng::ClippingNode::create(window);
    m_clippingNode->setInverted(false);
    m_clippingNode->setAlphaThreshold(1.0f);
    // Its origin is the screen's.
    m_clippingNode->setPosition(-width * 0.5f, -m_frameHeight * 0.5f);
    m_stageNode->addChild(m_clippingNode, kClippingOrder);
}

// Builds the ring of reused balloon views, each a container with the pictures at order 0 and the
// texts above them at order 1. Opacity cascades through the three nodes, so setting it on the
// container fades pictures and labels together.
void StoryScene::buildBalloonViews()
{
    // Sized once, before any pointer into it is taken. The snap callbacks keep pointers to these
    // elements, so the vector must not grow or shrink later.
    m_balloonViews.assign(static_cast<std::size_t>(m_balloonViewCount), MessageBalloonObject());
    for (int number = 0; number < m_balloonViewCount; ++number) {
        MessageBalloonObject& view = m_balloonViews[static_cast<std::size_t>(number)];
        view.number = number;
        view.textNode = eng::Node::create();
        view.textNode->setPosition(0.0f, 0.0f);
        view.textNode->setCascadeOpacityEnabled(true);
        view.nameLabel = eng::Label::createWithSystemFont("", kBalloonFont, kLabelFontSize, eng::Size(0.0f, 0.0f),
                                                          eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
        view.textLabel = eng::Label::createWithSystemFont("", kBalloonFont, kLabelFontSize, eng::Size(0.0f, 0.0f),
                                                          eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
        // Both labels hang from their top left corner, so a longer text grows downwards and to the
        // right.
        for (eng::Label* label : {view.nameLabel, view.textLabel}) {
            label->enableOutline(eng::Color4B(0, 0, 0, 255), kLabelOutline);
            label->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
            view.textNode->addChild(label);
        }
        view.nameLabel->setPosition(kNamePosition);
        view.textLabel->setPosition(kTextPosition);

        view.balloonNode = eng::Node::create();
        view.balloonNode->setPosition(0.0f, 0.0f);
        view.balloonNode->setCascadeOpacityEnabled(true);
        for (int k = 0; k < MessageBalloonObject::kTailCount; ++k) {
            const bool hasBody = k < MessageBalloonObject::kBodyCount;
            // Needs view.balloonNode from above. Past the last body an empty file name is passed,
            // which makes a tail alone.
            makeMessageBalloon(number, k, kTails[k].file, kTails[k].y, hasBody ? kBodies[k].file : "",
                               hasBody ? kBodies[k].y : 0.0f);
        }

        view.container = eng::Node::create();
        // A parking place above the frame, one step apart. The container stays hidden until
        // setMessagelog gives it a message, and viewMessageBalloon then sets its real height.
        view.container->setPosition(m_visibleSize.width * 0.5f, m_topY + kBalloonStep * static_cast<float>(number));
        view.container->setVisible(false);
        view.container->setCascadeOpacityEnabled(true);
        view.container->addChild(view.balloonNode, 0);
        view.container->addChild(view.textNode, 1);
        m_clippingNode->addChild(view.container);
    }
    m_headView = 0;
}

// Adds up to two hidden pictures to a view and stores them under the image number. An empty file
// name or a number beyond the array skips that picture, and a wrong view number or a negative
// image number does nothing.
void StoryScene::makeMessageBalloon(int viewNumber, int imageNumber, const std::string& tailFile, float tailY,
                                    const std::string& bodyFile, float bodyY)
{
    if (viewNumber < 0 || viewNumber >= static_cast<int>(m_balloonViews.size()) || imageNumber < 0) {
        return;
    }
    MessageBalloonObject& view = m_balloonViews[static_cast<std::size_t>(viewNumber)];
    if (!tailFile.empty() && imageNumber < MessageBalloonObject::kTailCount) {
        VelkarisSprite* tail = VelkarisSprite::create();
        tail->setTexture(kBalloonFolder + tailFile);
        // The tail stands on the balloon's zero line and the body hangs below it, so both meet at
        // one height whatever their sizes.
        tail->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
        tail->setPosition(0.0f, tailY);
        tail->setVisible(false);
        view.balloonNode->addChild(tail);
        view.tails[imageNumber] = tail;
    }
    if (!bodyFile.empty() && imageNumber < MessageBalloonObject::kBodyCount) {
        VelkarisSprite* body = VelkarisSprite::create();
        body->setTexture(kBalloonFolder + bodyFile);
        body->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        body->setPosition(0.0f, bodyY);
        body->setVisible(false);
        view.balloonNode->addChild(body);
        view.bodies[imageNumber] = body;
    }
}

// Loads the listed pictures up front and hidden, so that changeBG merely switches visibility. When
// a path occurs twice, the later sprite takes the map entry and the earlier one stays a hidden
// child.
void StoryScene::buildBackgrounds(const std::vector<std::string>& paths)
{
    for (std::size_t i = 0; i < paths.size(); ++i) {
        StoryObject background;
        background.index = static_cast<int32_t>(i);
        background.sprite = createStoryPicture(paths[i], &StoryScene::fitBackground, m_backgroundLoadCallbacks);
        background.sprite->load();
        background.sprite->setVisible(false);
        m_backgroundLayer->addChild(background.sprite);
        m_backgrounds[paths[i]] = background;
    }
}

// The place in this list is the character's tag id, so the order must not change. Each character
// is a node with a sprite in it: moves, fades and tints act on the node, while shakes and scaling
// act on the sprite, so both can run at once without disturbing each other.
void StoryScene::buildCharacters(const std::vector<std::string>& paths)
{
    for (std::size_t i = 0; i < paths.size(); ++i) {
        StoryObject character;
        character.index = static_cast<int32_t>(i);
        character.sprite = createStoryPicture(paths[i], &StoryScene::fitCharacter, m_characterLoadCallbacks);
        // The anchor at the feet keeps a character standing on the layer's line when its size
        // changes.
        character.sprite->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
        character.sprite->setPosition(0.0f, 0.0f);
        character.sprite->load();
        character.node = eng::Node::create();
        // Lets the spotlight tint and the fades set on the node reach the sprite.
        character.node->setCascadeColorEnabled(true);
        character.node->setCascadeOpacityEnabled(true);
        character.node->setVisible(false);
        character.node->addChild(character.sprite);
        m_characterLayer->addChild(character.node, kCharacterNodeOrder);
        m_characters.push_back(character);
    }
}

// Makes a sprite that shows the white dot until its own picture arrives. The callbacks are set
// here, before the caller starts the load, so its end is not missed.
VelkarisSprite* StoryScene::createStoryPicture(const std::string& path, void (StoryScene::*fit)(VelkarisSprite*),
                                               std::vector<eng::CallFunc*>& callbacks)
{
    VelkarisSprite* sprite = VelkarisSprite::create();
    sprite->setTexture(kWhiteDotImage);
    sprite->setPath("");
    sprite->setFileName(path);
    // One call for both ends: a picture that cannot be fetched is fitted too.
    eng::CallFunc* loaded = eng::CallFunc::create([this, sprite, fit] { (this->*fit)(sprite); });
    // The scene's own reference to the callback; the destructor releases the ones in this list.
    loaded->retain();
    callbacks.push_back(loaded);
    sprite->setOnLoadFinishedCallBack(loaded);
    sprite->setOnLoadFailedCallBack(loaded);
    return sprite;
}

// Runs when the load ends, because the picture's height is not known earlier.
void StoryScene::fitBackground(VelkarisSprite* sprite)
{
    fitToPicture(sprite);
    const float pictureHeight = textureHeight(sprite);
    if (pictureHeight <= 0.0f || pictureHeight < m_upperHeight) {
        // Centred above the frame.
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    } else {
        // Its top edge at the top of the screen.
        sprite->setAnchorPoint(eng::Vec2(0.5f, (pictureHeight - m_upperHeight * 0.5f) / pictureHeight));
    }
}

void StoryScene::fitCharacter(VelkarisSprite* sprite) { fitToPicture(sprite); }

// Fades the curtain out and only then allows commands: m_ready is set before nextAction, which
// would otherwise return at once.
void StoryScene::StoryStart()
{
    m_curtain->runAction(eng::Sequence::create(eng::FadeOut::create(kOpeningSeconds), eng::CallFunc::create([this] {
                                                   m_skipButton->setVisible(true);
                                                   m_ready = true;
                                                   nextAction();
                                               }),
                                               nullptr));
}

// Fades to black and asks the input object to replace the scene. It can be called from the end of
// the commands, from the skip dialog and from init, so m_ending lets only the first call through;
// a second one would replace the scene twice.
void StoryScene::StoryEnd()
{
    if (m_ending) {
        return;
    }
    m_ending = true;
    // The curtain may still be opaque or half dark at this point; the fade has to begin from
    // clear.
    m_curtain->setOpacity(0);
    m_curtain->runAction(
        eng::Sequence::create(eng::FadeIn::create(kClosingSeconds), eng::CallFunc::create([this] {
                                  if (m_input != nullptr) {
                                      m_input->replaceScene();
                                  }
                              }),
                              nullptr));
}

// The dialog opens as soon as the button is pressed, not on release. Once the story is ending, the
// button is ignored.
void StoryScene::onStorySkipButton(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (m_ending) {
        return;
    }
    switch (type) {
    case ui::Widget::TouchEventType::BEGAN:
        showSkipDialog();
        onClickButtonCommonFuncBegan();
        break;
    case ui::Widget::TouchEventType::ENDED:
        m_skipRequested = true;
        break;
    default:
        break;
    }
}

// Hides the tap-wait sprite first, so that touches beside the dialog neither advance the story nor
// drag the log.
void StoryScene::showSkipDialog()
{
    setTapWaitVisible(false);
    onClickButtonCommonFuncEnded();
    // Asked now, so that each answer means what its button says however the
    // finger left the skip button.
    m_skipRequested = true;
    VelkarisDialogTwoBtnLayer* dialog = VelkarisDialogTwoBtnLayer::create(kSkipQuestion, kSkipCancel, kSkipConfirm);
    if (dialog != nullptr) {
        dialog->setDelegate(this);
        dialog->setRemoveOption(VelkarisDialogTwoBtnLayer::REMOVE_OPTION_HIDE);
        addChild(dialog, kSkipDialogOrder);
    }
    // The half-dark curtain covers the stage and the skip button but lies below the dialog, whose
    // order is higher.
    m_curtain->setVisible(true);
    m_curtain->setOpacity(kSkipCurtainOpacity);
}

// Cancel: takes the dark curtain away and opens the tap wait again. The command index is
// untouched, so the next tap goes on where the story stood.
void StoryScene::onVelkarisDialogTwoBtnLeftButton()
{
    if (m_curtain->isVisible()) {
        m_curtain->setVisible(false);
    }
    setTapWaitVisible(true);
}

// Confirm: the remaining commands are dropped, since StoryEnd sets m_ending and playNextCommand
// tests it.
void StoryScene::onVelkarisDialogTwoBtnRightButton()
{
    if (m_curtain->isVisible()) {
        m_curtain->setVisible(false);
    }
    StoryEnd();
}

// --- the command player ------------------------------------------------------

void StoryScene::nextAction()
{
    while (playNextCommand()) {
    }
}

// Plays one command and tells whether the next may follow at once.
bool StoryScene::playNextCommand()
{
    if (!m_ready || m_ending) {
        return false;
    }
    // While the reader looks at older messages no command is used up. The tap wait is opened so
    // that the log can be dragged back and tapped again; this matters when a wait runs out during
    // scrolling.
    if (m_backDistance < -kHeadTolerance || m_backDistance > kHeadTolerance) {
        eng::log("先頭じゃないよ (%f)", m_backDistance);
        setTapWaitVisible(true);
        return false;
    }
    QuestStorySummary* story = summary();
    const std::vector<StoryActionBase*> actions =
        story != nullptr ? story->getStoryActionList() : std::vector<StoryActionBase*>();
    // The end of the list, an empty list and a missing summary all end the story here.
    if (m_commandIndex < 0 || static_cast<std::size_t>(m_commandIndex) >= actions.size()) {
        StoryEnd();
        return false;
    }
    StoryActionBase* action = actions[static_cast<std::size_t>(m_commandIndex)];
    // Counted up before the command plays, so the number in the log below is one higher than the
    // index.
    ++m_commandIndex;
    eng::log("↓↓↓↓↓↓↓[%d]↓↓↓↓↓↓", m_commandIndex);
    eng::log("%d", static_cast<int>(action->getFuncType()));
    const StoryCommand& command = StoryCommand::of(action->getFuncType());
    // A kind without a player, such as moveTo, falls through and the story goes on.
    if (command.play != nullptr) {
        (this->*command.play)(action);
    }
    return command.goesOn;
}

// Hides the picture shown last and shows the one of the command. A path that is not in the map
// leaves no background visible, but it is still remembered as the current one.
void StoryScene::changeBG(StoryActionBase* action)
{
    if (!m_currentBackground.empty()) {
        const auto shown = m_backgrounds.find(m_currentBackground);
        if (shown != m_backgrounds.end()) {
            shown->second.sprite->setVisible(false);
        }
    }
    m_currentBackground = action->getBgImagePath();
    const auto next = m_backgrounds.find(m_currentBackground);
    if (next != m_backgrounds.end()) {
        next->second.sprite->setVisible(true);
    }
}

void StoryScene::changeBGM(StoryActionBase* action)
{
    corvane::CommonSoundManager::getInstance()->playBgm(action->getBgmPath(), true);
}

// Moves the node at once, without an action; its height stays as it is.
void StoryScene::setCharacterPos(StoryActionBase* action)
{
    StoryObject* character = checkCharacterIndex(action->getActiveCharacterTagId());
    if (character == nullptr) {
        return;
    }
    character->node->setPositionX(getStagePositionX(character->sprite->getTextureRect().size.width,
                                                    character->node->getPositionX(), action->getActionPosTagId()));
}

void StoryScene::showCharacter(StoryActionBase* action)
{
    StoryObject* character = checkCharacterIndex(action->getActiveCharacterTagId());
    if (character == nullptr) {
        return;
    }
    character->node->setVisible(action->getCharaDisp() == StoryActionBase::DISP_TYPE_SHOW);
}

// The story stops after this. The tap wait opens when the new balloon has finished sliding in, so
// a quick tap cannot skip a message.
void StoryScene::addTalkMessage(StoryActionBase* action)
{
    viewMessageBalloon(getBalloonType(action->getHukidashi(), action->getTalkLines()), action->getCharaName(),
                       action->getTalkMessage());
    CharacterSpotlight(action);
}

// The target is worked out now, from the place the node has at this moment; a position id without
// a case keeps the current x, so the character fades in where it stands.
void StoryScene::playFadeIn(StoryActionBase* action)
{
    StoryObject* character = checkCharacterIndex(action->getActiveCharacterTagId());
    if (character == nullptr) {
        return;
    }
    eng::Node* node = character->node;
    const int index = action->getActiveCharacterTagId();
    const float duration = action->getActionDuration();
    const eng::Vec2 target = getStageTarget(character, action->getActionPosTagId());
    // Opacity goes to 0 before the node becomes visible, or the character would flash at full
    // strength for a moment. Moving and fading then run side by side for the same time.
    runTagged(node,
              eng::Sequence::create(eng::CallFunc::create([this, node, index] {
                                        spotlightCharacter(index);
                                        node->setOpacity(0);
                                        node->setVisible(true);
                                    }),
                                    eng::Spawn::create(eng::MoveTo::create(duration, target),
                                                       eng::FadeIn::create(duration), nullptr),
                                    nullptr),
              kFadeActionTag);
}

// Mirrors playFadeIn: starts from full opacity, moves while fading, and hides the node at the end
// so that a later charaDisp or fadeIn finds it switched off.
void StoryScene::playFadeOut(StoryActionBase* action)
{
    StoryObject* character = checkCharacterIndex(action->getActiveCharacterTagId());
    if (character == nullptr) {
        return;
    }
    eng::Node* node = character->node;
    const int index = action->getActiveCharacterTagId();
    const float duration = action->getActionDuration();
    const eng::Vec2 target = getStageTarget(character, action->getActionPosTagId());
    runTagged(node,
              eng::Sequence::create(eng::CallFunc::create([this, node, index] {
                                        spotlightCharacter(index);
                                        node->setOpacity(255);
                                    }),
                                    eng::Spawn::create(eng::MoveTo::create(duration, target),
                                                       eng::FadeOut::create(duration), nullptr),
                                    eng::CallFunc::create([node] { node->setVisible(false); }), nullptr),
              kFadeActionTag);
}

// Despite its name the movement is absolute: it runs to a stage position through MoveTo.
// Visibility is left alone, so a hidden character moves unseen.
void StoryScene::playMoveBy(StoryActionBase* action)
{
    StoryObject* character = checkCharacterIndex(action->getActiveCharacterTagId());
    if (character == nullptr) {
        return;
    }
    eng::Node* node = character->node;
    const int index = action->getActiveCharacterTagId();
    // The word names where the character ends up.
    const eng::Vec2 target = getStageTarget(character, action->getActionPosTagId());
    runTagged(node,
              eng::Sequence::create(eng::CallFunc::create([this, index] { spotlightCharacter(index); }),
                                    eng::MoveTo::create(action->getActionDuration(), target), nullptr),
              kMoveActionTag);
}

// Scales the sprite and not its node. The factor multiplies the present scale, so two commands
// with 2 end at four times the size.
void StoryScene::playScaleBy(StoryActionBase* action)
{
    StoryObject* character = checkCharacterIndex(action->getActiveCharacterTagId());
    if (character == nullptr) {
        return;
    }
    const int index = action->getActiveCharacterTagId();
    runTagged(character->sprite,
              eng::Sequence::create(eng::CallFunc::create([this, index] { spotlightCharacter(index); }),
                                    eng::ScaleBy::create(action->getScaleDuration(), action->getScaleMagn()),
                                    nullptr),
              kMoveActionTag);
}

// Moves the sprite inside its node through a table of small offsets. A shake that still runs is
// stopped and the sprite put back to the middle first; a command with 0 seconds therefore just
// ends an endless shake.
void StoryScene::playShake(StoryActionBase* action)
{
    StoryObject* character = checkCharacterIndex(action->getActiveCharacterTagId());
    if (character != nullptr && character->sprite->getActionByTag(kShakeActionTag) != nullptr) {
        character->sprite->stopActionByTag(kShakeActionTag);
        character->sprite->setPosition(0.0f, 0.0f);
    }
    float duration = action->getShakeDuration();
    if (character != nullptr && duration != 0.0f) {
        // At least one step, so the division below cannot be by zero; the upper limit bounds the
        // number of actions made here.
        float steps = std::max(action->getShakeCnt(), 1.0f);
        if (steps > static_cast<float>(kMaxShakeSteps)) {
            eng::log("StoryScene::playShake %.0f steps cut to %d", steps, kMaxShakeSteps);
            steps = static_cast<float>(kMaxShakeSteps);
        }
        const bool endless = duration < 0.0f;
        if (endless) {
            character->endlessShake = true;
            duration = 1.0f;
        }
        // For 0.5 seconds and 5 steps each step lasts 0.1: the first move, three from the loop and
        // the way back to the middle add up to 0.5.
        const float step = duration / steps;
        std::vector<eng::FiniteTimeAction*> moves = {eng::MoveTo::create(step, kShakeOffsets[0] * kShakeScale)};
        for (int k = 1; static_cast<float>(k) < std::floor(steps) - 1.0f; ++k) {
            // Starts with entry 2 and wraps round: k = 9 takes entry 10 and k = 10 entry 0.
            moves.push_back(eng::MoveTo::create(step, kShakeOffsets[(k + 1) % kShakeOffsetCount] * kShakeScale));
        }
        eng::Sequence* shake = eng::Sequence::createWithVector(moves);
        eng::Action* played = nullptr;
        if (endless) {
            // Repeats the offsets without the return to the middle. With 5 steps the cycle has
            // four moves of 0.2 seconds, as the length was set to 1 above.
            played = eng::RepeatForever::create(shake);
        } else {
            played = eng::Sequence::create(eng::MoveTo::create(0.0f, eng::Vec2(0.0f, 0.0f)), shake,
                                           eng::MoveTo::create(step, eng::Vec2(0.0f, 0.0f)), nullptr);
        }
        played->setTag(kShakeActionTag);
        character->sprite->runAction(played);
    }
    CharacterSpotlight(action);
}

// Holds the story without blocking: the table row stops the command loop, and the delayed callback
// starts it again. A negative time counts as 0.
void StoryScene::playWait(StoryActionBase* action)
{
    runAction(eng::Sequence::create(eng::DelayTime::create(std::max(action->getTime(), 0.0f)),
                                    eng::CallFunc::create([this] {
                                        m_ready = true;
                                        nextAction();
                                    }),
                                    nullptr));
}

// Returns null for an index outside the list, which the players take as "no character". The
// pointer stays valid because the list is filled once, in buildCharacters.
StoryScene::StoryObject* StoryScene::checkCharacterIndex(int index)
{
    // Every negative index names no character, not only -1.
    if (index < 0 || static_cast<std::size_t>(index) >= m_characters.size()) {
        return nullptr;
    }
    return &m_characters[static_cast<std::size_t>(index)];
}

// Changes x alone; the y of the node is kept, so characters glide level.
eng::Vec2 StoryScene::getStageTarget(const StoryObject* character, int posTagId) const
{
    const eng::Node* node = character->node;
    return eng::Vec2(getStagePositionX(character->sprite->getTextureRect().size.width, node->getPositionX(), posTagId),
                     node->getPositionY());
}

// On a width of 640 right, center and left are 480, 320 and 160. For a sprite 300 wide rightOut is
// 1040 and leftOut is -400; with its anchor in the middle it is then fully outside.
float StoryScene::getStagePositionX(float spriteWidth, float currentX, int posTagId) const
{
    const float width = m_visibleSize.width;
    switch (posTagId) {
    case StoryActionBase::kPosRight:
        return width * 0.75f;
    case StoryActionBase::kPosCenter:
        return width * 0.5f;
    case StoryActionBase::kPosLeft:
        return width * 0.25f;
    case StoryActionBase::kPosRightOut:
        return width + spriteWidth + 100.0f;
    case StoryActionBase::kPosLeftOut:
        return -(spriteWidth + 100.0f);
    default:
        return currentX;
    }
}

void StoryScene::CharacterSpotlight(StoryActionBase* action) { spotlightCharacter(action->getActiveCharacterTagId()); }

// Dims all characters first and then lights one. An index of -1, as in a narration, leaves all of
// them dimmed.
void StoryScene::spotlightCharacter(int index)
{
    for (StoryObject& character : m_characters) {
        character.node->setColor(kDimmedColor);
        character.node->setLocalZOrder(kDimmedCharacterOrder);
    }
    StoryObject* lit = checkCharacterIndex(index);
    if (lit != nullptr) {
        lit->node->setColor(eng::Color3B::WHITE);
        lit->node->setLocalZOrder(kLitCharacterOrder);
    }
}

// Gives the tag to the new action only when the node runs none with it, so the tag marks one
// action at a time.
void StoryScene::runTagged(eng::Node* target, eng::Action* action, int tag)
{
    // A new fade or move never stops one that runs: both go on side by side.
    if (target->getActionByTag(tag) == nullptr) {
        action->setTag(tag);
    }
    target->runAction(action);
}

// --- balloons and the message log ----------------------------------------------

StoryScene::BALLOON_TYPE StoryScene::getBalloonType(int hukidashi, int talkLines)
{
    const bool shout = talkLines == StoryActionBase::TALK_LINES_SHOUT;
    switch (hukidashi) {
    case StoryActionBase::kHukidashiRight:
        return shout ? BALLOON_TYPE_SHOUT_RIGHT : BALLOON_TYPE_NORMAL_RIGHT;
    case StoryActionBase::kHukidashiCenter:
        return shout ? BALLOON_TYPE_SHOUT_CENTER : BALLOON_TYPE_NORMAL_CENTER;
    case StoryActionBase::kHukidashiLeft:
        return shout ? BALLOON_TYPE_SHOUT_LEFT : BALLOON_TYPE_NORMAL_LEFT;
    default:
        return shout ? BALLOON_TYPE_NARRATION_SHOUT : BALLOON_TYPE_NARRATION;
    }
}

// Appends the message to the log and slides the ring down one step. Only the head view gets new
// contents; the others keep theirs, which works because playNextCommand lets a talk play only at
// the head of the log.
void StoryScene::viewMessageBalloon(BALLOON_TYPE type, const std::string& name, const std::string& text)
{
    if (m_balloonViews.empty()) {
        return;
    }
    const int count = m_balloonViewCount;
    MessageBalloonObject* head = &m_balloonViews[static_cast<std::size_t>(m_headView)];
    const int newest = static_cast<int>(m_messageLog.size());
    m_messageLog.push_back(MessageBalloonData{type, name, text});
    // Drops the few points of scroll that the head tolerance allowed; the places are set afresh
    // below.
    m_backDistance = 0.0f;
    m_scrollDirection = 1;
    eng::log("次の会話を出す[%d]", static_cast<int>(type));
    setMessagelog(newest, head);

    for (int i = 0; i < count; ++i) {
        MessageBalloonObject& view = m_balloonViews[static_cast<std::size_t>((m_headView + i) % count)];
        // The new message enters at the top, every older one stands in its
        // place, the oldest below the others; then all go down one step.
        const int below = i == 0 ? 0 : count - i;
        const float y = m_topY - kBalloonStep * static_cast<float>(below);
        view.container->setPosition(view.container->getPositionX(), y);
        // With four views and newest message 5, the views from the head on show 5, 2, 3 and 4.
        view.shownIndex = newest - below;
        eng::log("[%d]y:%f", i, y);
        eng::FiniteTimeAction* slide = eng::EaseCubicActionOut::create(eng::MoveTo::create(
            kBalloonSlideSeconds, eng::Vec2(view.container->getPositionX(), y - kBalloonStep)));
        if (i == 0) {
            // Only the new message's slide opens the tap wait, so this happens once per talk.
            view.container->runAction(
                eng::Sequence::create(slide, eng::CallFunc::create([this] { setTapWaitVisible(true); }), nullptr));
        } else {
            view.container->runAction(slide);
        }
    }
    // The next view of the ring holds the oldest message and has just gone to the lowest place, so
    // it is the one to reuse for the next talk.
    m_headView = (m_headView + 1) % count;
}

// Fills a view with one message of the log. The index may lie outside the log while scrolling: -2
// or one past the newest makes the view transparent, but it keeps its place and index so that the
// ring stays evenly spaced.
void StoryScene::setMessagelog(int index, MessageBalloonObject* view)
{
    view->shownIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= m_messageLog.size()) {
        // Stays in its place, unseen.
        view->container->setOpacity(0);
        return;
    }
    const MessageBalloonData& entry = m_messageLog[static_cast<std::size_t>(index)];
    view->frameAllVisible();
    int tail = 0;
    int body = 0;
    switch (entry.type) {
    case BALLOON_TYPE_NORMAL_LEFT:
    case BALLOON_TYPE_NORMAL_CENTER:
    case BALLOON_TYPE_NORMAL_RIGHT:
        tail = static_cast<int>(entry.type);
        body = 0;
        break;
    case BALLOON_TYPE_SHOUT_LEFT:
    case BALLOON_TYPE_SHOUT_CENTER:
    case BALLOON_TYPE_SHOUT_RIGHT:
        tail = static_cast<int>(entry.type);
        body = 1;
        break;
    case BALLOON_TYPE_NARRATION:
        tail = -1;
        body = 2;
        break;
    case BALLOON_TYPE_NARRATION_SHOUT:
        tail = -1;
        body = 3;
        break;
    default:
        break;
    }
    // Only the two talk bodies have a tail and a name. For a narration tail is -1, so it must not
    // be used as an index here, and the name left by an earlier message is cleared.
    if (body == 0 || body == 1) {
        if (view->tails[tail] != nullptr) {
            view->tails[tail]->setVisible(true);
        }
        view->nameLabel->setString(entry.name);
    } else {
        view->nameLabel->setString("");
    }
    if (view->bodies[body] != nullptr) {
        view->bodies[body]->setVisible(true);
    }
    view->textLabel->setString(entry.text);
    view->textNode->setPositionY(kTextNodeY[body]);
    // Undoes the transparency of an index outside the log, and shows a view that is used for the
    // first time.
    view->container->setOpacity(255);
    view->container->setVisible(true);
}

// Wraps a view round the ring, whose height is one step per view. The overshoot is carried over: 7
// below the lowest place becomes 7 below the top, so the distances between views stay equal. True
// tells the caller that the view needs another message. Views that have not shown a message yet do
// not wrap.
bool StoryScene::checkBalloonPosition(MessageBalloonObject* view, float dy, bool, bool noUpWrap)
{
    if (!view->container->isVisible()) {
        return false;
    }
    const float lowest = m_topY - kBalloonStep * static_cast<float>(m_balloonViewCount);
    const float y = view->container->getPositionY();
    if (dy < 0.0f) {
        const float pastBottom = y - lowest;
        if (pastBottom <= 0.0f) {
            // Left at the bottom: re-enters at the top.
            view->container->setPositionY(m_topY + pastBottom);
            return true;
        }
    } else {
        const float pastTop = y - m_topY;
        if (pastTop >= 0.0f && !noUpWrap) {
            // Left at the top: re-enters at the bottom.
            view->container->setPositionY(lowest + pastTop);
            return true;
        }
    }
    return false;
}

// A wrapped view jumps by the size of the ring. With four views message 2 becomes 6 when the log
// moves down towards newer ones, and -2 when it moves up.
int StoryScene::getNextViewIndex(int index) const
{
    return m_scrollDirection >= 1 ? index + m_balloonViewCount : index - m_balloonViewCount;
}

void StoryScene::moveBalloonYpos(MessageBalloonObject* view, float dy)
{
    view->container->setPositionY(view->container->getPositionY() + dy);
    // All views move by the same amount, so only view 0 counts it; otherwise the distance would
    // grow once per view.
    if (view->number == 0) {
        updateBackDistanceY(dy);
    }
}

void StoryScene::updateBackDistanceY(float dy) { m_backDistance += dy; }

// Cuts a movement so that the log stops at most 50 points past either end. At a distance of -45 a
// move of -10 becomes -5. The result must go to all views alike, so callers cut once before their
// loop.
float StoryScene::checkUpperLower(float dy) const
{
    const float messages = static_cast<float>(m_messageLog.size());
    const float sum = m_backDistance + dy;
    // The second-oldest message may rise this far above the newest's place.
    const float upperLimit = kBalloonStep * messages - 2.0f * kBalloonStep + kScrollOvershoot;
    if (dy < 0.0f && sum < -kScrollOvershoot) {
        dy = -(kScrollOvershoot + m_backDistance);
    }
    if (dy > 0.0f) {
        // With one message the formula above would give 50 minus a step, so below three messages
        // the fixed 50 is the limit. Five messages allow three steps plus 50.
        if (m_messageLog.size() < 3 && sum > kScrollOvershoot) {
            dy = kScrollOvershoot - m_backDistance;
        } else if (m_messageLog.size() >= 3 && sum > upperLimit) {
            dy = upperLimit - m_backDistance;
        }
    }
    return dy;
}

// Moves one view and, if it wrapped, gives it the message for its new place. m_scrollDirection has
// to be set before this, as getNextViewIndex reads it.
void StoryScene::logScrollY(int viewNumber, float dy)
{
    if (viewNumber < 0 || viewNumber >= static_cast<int>(m_balloonViews.size())) {
        return;
    }
    MessageBalloonObject* view = &m_balloonViews[static_cast<std::size_t>(viewNumber)];
    moveBalloonYpos(view, dy);
    if (checkBalloonPosition(view, dy, true, false)) {
        setMessagelog(getNextViewIndex(view->shownIndex), view);
    }
}

// Decides at the end of a drag whether the log runs on or snaps to the nearest message. The speed
// is the whole travel divided by the time since the touch began: 200 points in 100 milliseconds
// are 2, well above the threshold.
void StoryScene::setLogFlickReverberation(float distance)
{
    m_flickSpeed = 0.0f;
    const int64_t elapsed = eng::Clock::getInstance()->epochMilliseconds() - m_touchStartTime;
    // A touch that began and ended in the same millisecond keeps speed 0 and just snaps, instead
    // of dividing by zero.
    if (elapsed != 0) {
        m_flickSpeed = distance / static_cast<float>(elapsed);
    }
    if (m_flickSpeed > kFlickThreshold) {
        m_scrollDirection = -1;
    } else if (m_flickSpeed < -kFlickThreshold) {
        m_scrollDirection = 1;
    } else {
        balloonAttachment();
        return;
    }
    // Speed 2 becomes 60 points per frame; at 0.95 per frame it falls under 8 after some 40
    // frames.
    m_flickSpeed *= kFlickBoost;
    schedule(&StoryScene::logFlickReverberation);
}

// Runs once per frame while a flick lasts. A new touch stops it, and so does reaching an end of
// the log, since checkUpperLower then cuts the step to nearly nothing.
void StoryScene::logFlickReverberation(float)
{
    if (m_touching) {
        stopLogFlickReverberation();
        return;
    }
    m_flickSpeed = checkUpperLower(m_flickSpeed * kFlickDamping);
    if (std::fabs(m_flickSpeed) <= kFlickStopSpeed) {
        stopLogFlickReverberation();
        return;
    }
    for (int number = 0; number < static_cast<int>(m_balloonViews.size()); ++number) {
        logScrollY(number, m_flickSpeed);
    }
}

// The small speed left here is not 0, so onTouchNext still sees a flick in progress; the snap's
// callback sets it to 0.
void StoryScene::stopLogFlickReverberation()
{
    m_flickSpeed = kFlickStoppedSpeed;
    balloonAttachment();
    unschedule(&StoryScene::logFlickReverberation);
}

// Lines the log up again: finds the view nearest to the newest message's resting place and moves
// all views by what it is off. With the place at 400 and a view at 430 they all go down by 30. The
// tap wait is closed meanwhile, so no drag or tap interferes.
void StoryScene::balloonAttachment()
{
    setTapWaitVisible(false);
    if (m_balloonViews.empty()) {
        return;
    }
    const float place = m_topY - kBalloonStep;
    int nearest = 0;
    float nearestDistance = 9999.0f;
    for (const MessageBalloonObject& view : m_balloonViews) {
        const float distance = std::fabs(view.container->getPositionY() - place);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = view.number;
        }
    }
    const float delta = place - m_balloonViews[static_cast<std::size_t>(nearest)].container->getPositionY();
    // Within half a point either way the former direction is kept.
    if (delta > 0.5f) {
        m_scrollDirection = -1;
    } else if (delta < -0.5f) {
        m_scrollDirection = 1;
    }
    // Added once for the whole log, because the snap below moves the containers directly and does
    // not go through moveBalloonYpos.
    m_backDistance += delta;
    const int count = static_cast<int>(m_balloonViews.size());
    for (int i = 0; i < count; ++i) {
        MessageBalloonObject* view = &m_balloonViews[static_cast<std::size_t>((nearest + i) % count)];
        // A view that is already snapping is left out; a second action would move it twice.
        if (view->container->getActionByTag(kSnapActionTag) != nullptr) {
            continue;
        }
        eng::Action* snap = eng::Sequence::create(
            eng::MoveBy::create(kSnapSeconds, eng::Vec2(0.0f, delta)), eng::CallFunc::create([this, view, count] {
                checkBalloonPosition(view, static_cast<float>(m_scrollDirection), true, false);
                m_flickSpeed = 0.0f;
                // Only the view numbered last opens the tap wait, so it opens once per snap.
                if (view->number == count - 1) {
                    setTapWaitVisible(true);
                }
            }),
            nullptr);
        snap->setTag(kSnapActionTag);
        view->container->runAction(snap);
    }
}

// Claims only the first finger. While the tap wait is closed that finger is claimed as well, which
// keeps it from the nodes behind, but no start point or time is stored.
bool StoryScene::onTouchWindow(eng::Touch* touch, eng::Event*)
{
    ++m_touchCount;
    if (!m_tapWaitSprite->isVisible()) {
        // Taken as the first finger, but nothing is recorded.
        return m_touchCount <= 1;
    }
    if (m_touchCount > 1) {
        return false;
    }
    m_lastTouchY = touch->getLocation().y;
    m_touching = true;
    m_touchStartTime = eng::Clock::getInstance()->epochMilliseconds();
    touchFlag = true;
    return true;
}

void StoryScene::onTouchMove(eng::Touch* touch, eng::Event*)
{
    // Before the first message there is nothing to scroll: the snap would
    // line up a view that shows none and leave the story off its head.
    if (!touchFlag || !m_tapWaitSprite->isVisible() || m_messageLog.empty()) {
        return;
    }
    const float y = touch->getLocation().y;
    float dy = y - m_lastTouchY;
    // The finger's true place is stored even if the movement is cut below, so that turning round
    // at an end of the log reacts at once.
    m_lastTouchY = y;
    dy = checkUpperLower(dy);
    const int count = static_cast<int>(m_balloonViews.size());
    // Downwards leads to newer messages, upwards to older ones. The direction is set before the
    // loop, because wrapped views use it to choose their message; a movement of 0 changes nothing.
    if (dy < 0.0f) {
        m_scrollDirection = 1;
        for (int number = 0; number < count; ++number) {
            logScrollY(number, dy);
        }
    } else if (dy > 0.0f) {
        m_scrollDirection = -1;
        for (int number = count - 1; number >= 0; --number) {
            logScrollY(number, dy);
        }
    }
}

// Sorts the end of a touch into three cases: a drag, or a touch while the log is scrolled away,
// flicks or snaps; a tap during a flick stops it; any other tap plays the next command.
void StoryScene::onTouchNext(eng::Touch* touch, eng::Event*)
{
    m_touchCount = 0;
    if (!touchFlag || !m_tapWaitSprite->isVisible()) {
        return;
    }
    const float travel = touch->getLocation().y - touch->getStartLocation().y;
    m_touching = false;
    if (m_backDistance < -kHeadTolerance || m_backDistance > kHeadTolerance || std::fabs(travel) > kTapTravel) {
        if (!m_messageLog.empty()) {
            setLogFlickReverberation(travel);
        }
        return;
    }
    if (m_flickSpeed != 0.0f) {
        stopLogFlickReverberation();
        return;
    }
    if (m_tapWaitSprite->isVisible()) {
        // Closed before the commands run, so that a second tap cannot advance the story again; the
        // next talk opens it when its balloon has arrived.
        setTapWaitVisible(false);
        nextAction();
    }
}

void StoryScene::setTapWaitVisible(bool visible) { m_tapWaitSprite->setVisible(visible); }

// Null without an input object, and the callers treat that as a story with nothing to play.
QuestStorySummary* StoryScene::summary() const
{
    return m_input != nullptr ? m_input->getQuestStorySummary() : nullptr;
}

// --- read-outs -------------------------------------------------------------

StoryScene::StorySceneNextType StoryScene::getNextType() const { return m_nextType; }
StorySceneInputDto* StoryScene::getInputDto() const { return m_input; }
bool StoryScene::isShortScreen() const { return m_shortScreen; }
int StoryScene::getBalloonViewCount() const { return m_balloonViewCount; }
bool StoryScene::isReady() const { return m_ready; }
bool StoryScene::isSkipRequested() const { return m_skipRequested; }
bool StoryScene::isEnding() const { return m_ending; }
int StoryScene::getCommandIndex() const { return m_commandIndex; }
const std::string& StoryScene::getCurrentBackground() const { return m_currentBackground; }
VelkarisSprite* StoryScene::getCurtain() const { return m_curtain; }
eng::Sprite* StoryScene::getTapWaitSprite() const { return m_tapWaitSprite; }
VelkarisSprite* StoryScene::getStoryFrame() const { return m_storyFrame; }
eng::Node* StoryScene::getStageNode() const { return m_stageNode; }
eng::ClippingNode* StoryScene::getClippingNode() const { return m_clippingNode; }
ui::Button* StoryScene::getSkipButton() const { return m_skipButton; }
eng::Node* StoryScene::getBackgroundLayer() const { return m_backgroundLayer; }
eng::Node* StoryScene::getCharacterLayer() const { return m_characterLayer; }

// Null for a path that is not in the list; otherwise it points into the scene's own map.
const StoryScene::StoryObject* StoryScene::getBackground(const std::string& path) const
{
    const auto found = m_backgrounds.find(path);
    return found == m_backgrounds.end() ? nullptr : &found->second;
}

const std::vector<StoryScene::StoryObject>& StoryScene::getCharacters() const { return m_characters; }
const std::vector<StoryScene::MessageBalloonObject>& StoryScene::getBalloonViews() const { return m_balloonViews; }
const std::vector<StoryScene::MessageBalloonData>& StoryScene::getMessageLog() const { return m_messageLog; }
int StoryScene::getHeadView() const { return m_headView; }
float StoryScene::getBackDistance() const { return m_backDistance; }
float StoryScene::getFlickSpeed() const { return m_flickSpeed; }
int StoryScene::getScrollDirection() const { return m_scrollDirection; }
float StoryScene::getFrameHeight() const { return m_frameHeight; }
float StoryScene::getUpperHeight() const { return m_upperHeight; }
float StoryScene::getTopY() const { return m_topY; }
bool StoryScene::getTouchFlag() { return touchFlag; }

} // namespace velkaris
