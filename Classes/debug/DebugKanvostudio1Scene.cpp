/*
 * Loads a widget tree from a JSON layout file and shows it with a button that leads back to the
 * developer page. All the work is done in init; after that the layer only answers the button and
 * hands enter and exit to its base.
 */
#include "debug/DebugKanvostudio1Scene.h"

#include "debug/DebugPageUtils.h"
#include "debug/DebugScene.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/ui/LayoutReader.h"

namespace velkaris {

const char* const DebugKanvostudio1Scene::kLayoutFile = "ccs/Map1Ui_1/Map1Ui_1.json";

eng::Scene* DebugKanvostudio1Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

DebugKanvostudio1Scene* DebugKanvostudio1Scene::create() { return eng::createObject<DebugKanvostudio1Scene>(); }

DebugKanvostudio1Scene::DebugKanvostudio1Scene() = default;

DebugKanvostudio1Scene::~DebugKanvostudio1Scene() = default;

bool DebugKanvostudio1Scene::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    ui::Widget* layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    // A layout that cannot be loaded is left out and init still succeeds, so the page opens with
    // its button and the way back remains.
    if (layout != nullptr) {
        layout->setTag(kLayoutTag);
        // Scaling the root shrinks the whole layout to 30 %: a part drawn 1000 wide appears 300
        // wide.
        layout->setScale(0.3f);
        layout->setTouchEnabled(false);
        addChild(layout);
    }
    DebugPageUtils::addImageButton(
        this, "debug_next0.png", [this](eng::Ref* sender) { clickNext0(sender); },
        DebugPageUtils::percentOf(m_visibleSize, 50.0f, 10.0f));
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ALL_AT_ONCE);
    return true;
}

void DebugKanvostudio1Scene::onEnter() { CommonXTLayer::onEnter(); }

void DebugKanvostudio1Scene::onExit() { CommonXTLayer::onExit(); }

bool DebugKanvostudio1Scene::isInitKanvostudioActionRelease() { return true; }

std::string DebugKanvostudio1Scene::getPlayDefaultBgm() { return "bgm/battle_user1"; }

// Replaces the scene instead of popping it, so it does not depend on how this page was opened.
void DebugKanvostudio1Scene::clickNext0(eng::Ref*)
{
    eng::Director::getInstance()->replaceScene(DebugScene::createScene());
}

void DebugKanvostudio1Scene::onClickNext(eng::Ref*, ui::Widget::TouchEventType type)
{
    // Other event types, such as a moved or cancelled touch, are ignored without a log line.
    if (type == ui::Widget::TouchEventType::BEGAN) {
        eng::log("%s : %s(%d)", "button", "onClickNext:Began", 130);
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        eng::log("%s : %s(%d)", "button", "onClickNext::Ended", 135);
    }
}

} // namespace velkaris
