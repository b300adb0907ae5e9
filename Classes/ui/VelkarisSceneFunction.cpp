/*
 * Builds background image paths for the current resolution, passes menu choices to the web view
 * scene's delegate, and puts a screen into a scene with its bars. The helpers keep no state of
 * their own and work from their arguments and a few singletons. popToMyPage ends in
 * onClickKanvoMenuButton, so leaving for My Page takes the same delegate path as a menu choice.
 */
#include "ui/VelkarisSceneFunction.h"

#include "common/app/CommonAppManager.h"
#include "ui/KanvoFooterLayer.h"
#include "ui/KanvoHeaderLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"

#include <sstream>

namespace velkaris {

VelkarisSceneFunction::VelkarisSceneFunction() = default;

std::string VelkarisSceneFunction::getBattleBgImagePath(std::string name)
{
    std::ostringstream path;
    path << "bg/" << name << "_" << corvane::CommonAppManager::getInstance()->getResolutionWidthHeight() << ".jpg";
    return path.str();
}

std::string VelkarisSceneFunction::getDeckBgImagePath(std::string name)
{
    std::ostringstream path;
    path << "bg/" << name << "_" << corvane::CommonAppManager::getInstance()->getResolutionGeneral01WidthHeight()
         << ".png";
    return path.str();
}

void VelkarisSceneFunction::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                                   KanvoSceneDelegate* delegate, std::string name)
{
    // popToMyPage has already closed the screen when it gets here, so a null delegate only drops
    // the hand-over, with a log line.
    if (delegate == nullptr) {
        eng::log("VelkarisSceneFunction::onClickKanvoMenuButton no delegate");
        return;
    }
    switch (static_cast<int>(type)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 11:
        delegate->onCallbackFromKanvoSceneToWebView(type, "");
        break;
    // The name is appended as it stands: "abc" is sent as "name=abc", and an empty name still
    // sends "name=".
    case 7:
        delegate->onCallbackFromKanvoSceneToWebView(type, "name=" + name);
        break;
    default:
        break;
    }
}

void VelkarisSceneFunction::popToMyPage(KanvoSceneDelegate* delegate)
{
    VelkarisSceneFlow::getInstance()->closeNativeScreen();
    onClickKanvoMenuButton(WEBVIEW_LOAD_MYPAGE, delegate, "");
}

eng::Scene* VelkarisSceneFunction::sceneHolding(eng::Node* screen)
{
    // Passing null through lets a caller nest the creation, as VelkarisSettingScene::createScene
    // does with sceneHolding(create(delegate)).
    if (screen == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(screen);
    return scene;
}

KanvoHeaderLayer* VelkarisSceneFunction::addKanvoHeader(eng::Node* screen, KanvoHeaderLayerDelegate* delegate)
{
    KanvoHeaderLayer* header = KanvoHeaderLayer::create();
    // Only the bar is tested for null; screen must exist, because the new bar is added to it
    // straight away.
    if (header != nullptr) {
        header->setKanvoHeaderLayerDelegate(delegate);
        screen->addChild(header);
    }
    return header;
}

KanvoFooterLayer* VelkarisSceneFunction::addKanvoFooter(eng::Node* screen, KanvoFooterLayerDelegate* delegate)
{
    KanvoFooterLayer* footer = KanvoFooterLayer::create();
    if (footer != nullptr) {
        footer->setKanvoFooterLayerDelegate(delegate);
        screen->addChild(footer);
    }
    return footer;
}

} // namespace velkaris
