/*
 * Shows one caution page drawn at random and moves on to the download screen. init() does nearly
 * all the work: it draws the row, takes picture, title and message of that same row from
 * CautionSplashConfig, and sets up two ways out, a touch listener and a timer. Both end in
 * leave(), where m_leaving lets only the first one through.
 */
#include "app/CautionSplashScene.h"

#include "app/CautionSplashConfig.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "ui/VelkarisSceneFlow.h"

#include <cstdlib>

namespace velkaris {

namespace {

const char kTimeoutKey[] = "CautionSplashScene::onTimeout";
const char kBalloonImage[] = "images/balloon.png";
const char kFontName[] = "arial";
// Has to match the rows of CautionSplashConfig: a larger number would sometimes draw an empty
// page, a smaller one would leave the last rows unseen.
const int kPageCount = 5;
const float kTimeoutSeconds = 4.0f;

} // namespace

eng::Scene* CautionSplashScene::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    CautionSplashScene* layer = create();
    if (scene != nullptr && layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

CautionSplashScene* CautionSplashScene::create() { return eng::createObject<CautionSplashScene>(); }

CautionSplashScene::CautionSplashScene() = default;

CautionSplashScene::~CautionSplashScene() = default;

void CautionSplashScene::onEnter() { CommonFrameLayer::onEnter(); }

void CautionSplashScene::onExit() { CommonFrameLayer::onExit(); }

bool CautionSplashScene::init()
{
    if (!CommonFrameLayer::init()) {
        return false;
    }
    const float width = m_winSize.width;
    const float height = m_winSize.height;
    const float banner = corvane::CommonConfigManager::getInstance()->getDedaBannerHeight();

    // The device's wall clock is the engine's, so a run can be repeated.
    srand48(static_cast<long>(eng::Clock::getInstance()->epochSeconds()));
    // lrand48() is never negative, so the remainder is 0 to 4; 1234567 gives row 2. Two pages made
    // within the same second draw the same row.
    m_rowIndex = static_cast<int>(lrand48() % kPageCount);

    eng::Sprite* picture = eng::Sprite::create(getSplashImageFile(m_rowIndex));
    // Each element is raised by the banner height: with a height of 1000 and a banner of 100 the
    // picture sits at 300.
    picture->setPosition(width * 0.7f, height * 0.2f + banner);
    addChild(picture, 3);

    eng::Label* title = eng::Label::createWithSystemFont(getTitle(m_rowIndex), kFontName, 48, eng::Size(),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    title->setColor(eng::Color3B(255, 0, 127));
    title->setPosition(width * 0.5f, height * 0.82f + banner);
    addChild(title, 1);

    eng::Label* message = eng::Label::createWithSystemFont(getMessage(m_rowIndex), kFontName, 30, eng::Size(),
                                                           eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    message->setColor(eng::Color3B(0, 0, 0));
    message->setPosition(width * 0.5f, height * 0.55f + banner);
    addChild(message, 2);

    eng::Sprite* balloon = eng::Sprite::create(kBalloonImage);
    balloon->setPosition(width * 0.5f, height * 0.5f + banner);
    balloon->setVisible(true);
    // Order 0 puts the balloon behind title (1), message (2) and picture (3), whatever the order
    // of the addChild calls.
    addChild(balloon, 0);

    // Only the end of a touch matters, wherever it began.
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    // Has to return true, or the end of this touch would not be delivered.
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    listener->onTouchMoved = [](eng::Touch*, eng::Event*) {};
    listener->onTouchEnded = [this](eng::Touch*, eng::Event*) {
        if (m_leaving) {
            return;
        }
        // The key has to be the one given to scheduleOnce below.
        unschedule(kTimeoutKey);
        leave();
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, balloon);

    scheduleOnce([this](float dt) { onTimeout(dt); }, kTimeoutSeconds, kTimeoutKey);
    return true;
}

void CautionSplashScene::onTimeout(float) { leave(); }

int CautionSplashScene::getRowIndex() const { return m_rowIndex; }

void CautionSplashScene::leave()
{
    if (m_leaving) {
        return;
    }
    // Set before the scene change, so a touch or timer during the fade finds it and does nothing.
    m_leaving = true;
    VelkarisSceneFlow::getInstance()->openDownloadForTitle();
}

} // namespace velkaris
