#include "debug/DebugTopScene.h"

#include "debug/Debug1001Scene.h"
#include "debug/Debug1002Scene.h"
#include "debug/Debug1003Scene.h"
#include "debug/Debug1004Scene.h"
#include "debug/DebugPageUtils.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/MenuItemImage.h"
#include "platform/engine/nodes/Scene.h"

#include <string>

namespace velkaris {

namespace {

const char* const kButton = "images/debug_button.png";
const int kSceneCount = 4;

eng::Scene* createNumberedScene(int number)
{
    switch (number) {
    case 1:
        return Debug1001Scene::createScene();
    case 2:
        return Debug1002Scene::createScene();
    case 3:
        return Debug1003Scene::createScene();
    case 4:
        return Debug1004Scene::createScene();
    default:
        return nullptr;
    }
}

} // namespace

eng::Scene* DebugTopScene::createScene() { return DebugPageUtils::sceneWith(create()); }

DebugTopScene* DebugTopScene::create() { return eng::createObject<DebugTopScene>(); }

DebugTopScene::DebugTopScene() = default;

DebugTopScene::~DebugTopScene() = default;

bool DebugTopScene::init()
{
    if (!CommonFrameLayer::init()) {
        return false;
    }
    DebugPageUtils::addBlackBackground(this, m_winSize);
    eng::MenuItemImage* close = DebugPageUtils::addImageButton(
        this, kButton, [this](eng::Ref* sender) { clickClose(sender); },
        DebugPageUtils::percentOf(m_visibleSize, 50.0f, 90.0f));
    DebugPageUtils::addButtonLabel(close, "閉じる");
    for (int i = 1; i <= kSceneCount; ++i) {
        eng::MenuItemImage* next = DebugPageUtils::addImageButton(
            this, kButton, [this](eng::Ref* sender) { clickNext(sender); },
            DebugPageUtils::percentOf(m_visibleSize, 50.0f, 80.0f - 12.0f * i), i);
        DebugPageUtils::addButtonLabel(next, "Debug100" + std::to_string(i));
    }
    return true;
}

void DebugTopScene::onEnter() { CommonFrameLayer::onEnter(); }

void DebugTopScene::onExit() { CommonFrameLayer::onExit(); }

void DebugTopScene::clickClose(eng::Ref*) { eng::Director::getInstance()->popScene(); }

void DebugTopScene::clickNext(eng::Ref* sender)
{
    const eng::Node* button = dynamic_cast<const eng::Node*>(sender);
    eng::Scene* scene = button != nullptr ? createNumberedScene(button->getTag()) : nullptr;
    if (scene != nullptr) {
        eng::Director::getInstance()->pushScene(scene);
    }
}

bool DebugTopScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void DebugTopScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void DebugTopScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void DebugTopScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

} // namespace velkaris
