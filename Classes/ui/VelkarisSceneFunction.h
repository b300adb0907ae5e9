#pragma once

#include "ui/KanvoSceneDelegate.h"
#include "ui/WebViewLoadType.h"

#include <string>

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace velkaris {

class KanvoFooterLayer;
class KanvoFooterLayerDelegate;
class KanvoHeaderLayer;
class KanvoHeaderLayerDelegate;

// Mixed into every native screen beside its screen base: background image
// names for the device's resolution class, and the hand-back of a footer or
// menu choice to the web view scene.
class VelkarisSceneFunction {
public:
    VelkarisSceneFunction();

    // "bg/" + name + "_" + the resolution's width-height text + ".jpg".
    virtual std::string getBattleBgImagePath(std::string name);
    // "bg/" + name + "_" + the second width-height text + ".png".
    virtual std::string getDeckBgImagePath(std::string name);
    // Types 1-6, 8, 9 and 11 reach the delegate with an empty query, type 7
    // with "name=" + name; 0, 10 and anything outside 0-11 reach nobody.
    // Pops nothing: the caller has left its screen already.
    virtual void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                        KanvoSceneDelegate* delegate, std::string name);

protected:
    ~VelkarisSceneFunction() = default;

    // A new scene holding screen (a createScene); null, and no scene, when
    // the screen could not be made.
    static eng::Scene* sceneHolding(eng::Node* screen);
    // The bars over a screen's content: the header first, then the footer,
    // each made with create(), given its delegate (the screen) and added to
    // screen. Null when the bar cannot be made.
    static KanvoHeaderLayer* addKanvoHeader(eng::Node* screen, KanvoHeaderLayerDelegate* delegate);
    static KanvoFooterLayer* addKanvoFooter(eng::Node* screen, KanvoFooterLayerDelegate* delegate);
    // A screen given up (reconnect cancelled, result left) pops its scene and
    // asks the web view for My Page (type 2).
    void popToMyPage(KanvoSceneDelegate* delegate);
};

} // namespace velkaris
