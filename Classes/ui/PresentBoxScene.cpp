/*
 * Builds a simple screen with a centred caption between the header and footer bars, and acts as
 * delegate for both. The way out starts in the footer, which closes the screen and then calls
 * onClickKanvoMenuButton here; the choice goes on to the stored scene delegate. The header's taps
 * and the loading events have no effect beyond log lines.
 */
#include "ui/PresentBoxScene.h"

#include "common/ui/CommonAnimationManager.h"
#include "ui/KanvoHeaderLayer.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

eng::Scene* PresentBoxScene::createScene(KanvoSceneDelegate* delegate)
{
    return sceneHolding(create(delegate));
}

PresentBoxScene* PresentBoxScene::create(KanvoSceneDelegate* delegate)
{
    return eng::createObject<PresentBoxScene>(delegate);
}

PresentBoxScene::PresentBoxScene() = default;

PresentBoxScene::~PresentBoxScene()
{
    eng::log("PresentBoxScene destructor");
}

// Either bar may be null, hence the check before the header is used. The delegate is only stored
// here; it is first needed when the footer reports a choice.
bool PresentBoxScene::init(KanvoSceneDelegate* delegate)
{
    if (!corvane::CommonXTLayer::init()) {
        return false;
    }
    eng::Label* caption =
        eng::Label::createWithSystemFont("プレゼントBOX画面です", "Arial", 48, eng::Size(), eng::TextHAlignment::CENTER);
    // Half of each window dimension centres the caption: a 640 by 960 window gives (320, 480).
    caption->setPosition(eng::Vec2(m_winSize.width / 2, m_winSize.height / 2));
    caption->setColor(eng::Color3B::WHITE);
    addChild(caption);

    m_header = addKanvoHeader(this, this);
    m_footer = addKanvoFooter(this, this);
    m_sceneDelegate = delegate;
    // onHeaderBack does nothing on this screen, so the back button is hidden rather than left
    // without effect.
    if (m_header != nullptr) {
        m_header->hideHeaderBackButton();
    }
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

std::string PresentBoxScene::getPlayDefaultBgm()
{
    return "bgm/quest";
}

void PresentBoxScene::onEnter()
{
    corvane::CommonXTLayer::onEnter();
}

void PresentBoxScene::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

// Claims each touch that reaches the layer; the empty handlers below then let it end without a
// reaction.
bool PresentBoxScene::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void PresentBoxScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void PresentBoxScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void PresentBoxScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

void PresentBoxScene::onHeaderBack(int) {}

void PresentBoxScene::onHeaderSwitch(int) {}

// The qualified call picks the inherited overload that also takes the scene delegate. A choice of
// 7 with "news" is passed on with both values unchanged.
void PresentBoxScene::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                             std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

// This and the next three callbacks satisfy the loading interface; the request type is ignored.
void PresentBoxScene::onStartLoading(int)
{
    eng::log("PresentBoxScene::onStartLoading");
}

void PresentBoxScene::onStopLoading()
{
    eng::log("PresentBoxScene::onStopLoading");
}

void PresentBoxScene::onReconnectStart(int)
{
    eng::log("PresentBoxScene::onReconnectStart");
}

void PresentBoxScene::onReconnectCancelled(int)
{
    eng::log("PresentBoxScene::onReconnectCancelled");
}

KanvoHeaderLayer* PresentBoxScene::getHeader() const
{
    return m_header;
}

KanvoFooterLayer* PresentBoxScene::getFooter() const
{
    return m_footer;
}

} // namespace velkaris
