#pragma once

#include "common/ui/CommonXTLayer.h"
#include "ui/KanvoFooterLayerDelegate.h"
#include "ui/KanvoHeaderLayerDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>

namespace eng {
class Scene;
}

namespace velkaris {

class KanvoFooterLayer;
class KanvoHeaderLayer;
class KanvoSceneDelegate;

// The native present box screen (load type 9): a placeholder caption
// between the header and footer bars, left through the footer and its menu.
// It sends no request of its own.
class PresentBoxScene : public corvane::CommonXTLayer,
                        public KanvoHeaderLayerDelegate,
                        public KanvoFooterLayerDelegate,
                        public VelkarisSceneFunction,
                        public VelkarisLoadingLayerDelegate {
public:
    // A new scene holding create(delegate); null when the screen cannot be made.
    static eng::Scene* createScene(KanvoSceneDelegate* delegate);
    // Null when init fails.
    static PresentBoxScene* create(KanvoSceneDelegate* delegate);

    PresentBoxScene();
    ~PresentBoxScene() override;

    using corvane::CommonXTLayer::init;
    // The delegate is the web view scene; not owned.
    virtual bool init(KanvoSceneDelegate* delegate);
    // "bgm/quest".
    std::string getPlayDefaultBgm() override;
    void onEnter() override;
    // Also releases the loaded layout animations.
    void onExit() override;

    // The screen takes touches on its surface and recognises nothing.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void onHeaderBack(int backTag) override;
    void onHeaderSwitch(int switchTag) override;
    // The footer or its menu has popped the screen: on to the web view scene.
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override;

    // Log their names only: the screen makes no loading layer.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    void onReconnectCancelled(int requestType) override;

    KanvoHeaderLayer* getHeader() const;
    KanvoFooterLayer* getFooter() const;

private:
    KanvoHeaderLayer* m_header = nullptr;
    KanvoFooterLayer* m_footer = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
};

} // namespace velkaris
