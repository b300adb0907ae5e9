/*
 * Builds a page with an address box and a button, and sends a request for what the box holds. A
 * tap or the one-time timer only puts up a loading layer; the request itself goes out when that
 * layer calls back onStartLoading, which reads the box and builds the address. m_lastUrl carries
 * that address over to a retry, and m_loadingLayer hands the current layer to the network manager.
 */
#include "debug/DebugUrlDirectScene.h"

#include "common/store/CommonConfigManager.h"
#include "debug/DebugPageUtils.h"
#include "debug/DebugUrlDirectNetworkManager.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/nodes/MenuItemImage.h"
#include "platform/ui/EditBox.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSprite.h"

#include <sstream>

namespace velkaris {

namespace {

const int kRequestType = 0;
const float kFirstRequestDelay = 0.8f;

} // namespace

eng::Scene* DebugUrlDirectScene::createScene() { return DebugPageUtils::sceneWith(create()); }

DebugUrlDirectScene* DebugUrlDirectScene::create() { return eng::createObject<DebugUrlDirectScene>(); }

DebugUrlDirectScene::DebugUrlDirectScene() = default;

DebugUrlDirectScene::~DebugUrlDirectScene()
{
    // The manager is reached through a shared instance and may still hold this scene as its
    // delegate, so the scene withdraws before its memory goes.
    DebugUrlDirectNetworkManager::getInstance()->forgetDelegate(this);
    eng::log("DebugUrlDirectScene destructor");
}

bool DebugUrlDirectScene::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    eng::LayerColor* clear = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0));
    if (clear != nullptr) {
        addChild(clear);
    }
    VelkarisSprite* background = VelkarisSprite::create();
    if (background != nullptr) {
        background->setTexture("images/common_whiteDot.png");
        background->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        background->setPosition(0.0f, 0.0f);
        // The scale factors are the visible size itself, so a texture of 1 by 1 covers the page
        // from its bottom-left corner; a larger one would reach beyond it.
        background->setScale(m_visibleSize.width, m_visibleSize.height);
        background->setColor(eng::Color3B::BLACK);
        addChild(background);
    }
    ui::EditBox* box = ui::EditBox::create(eng::Size(540.0f, 60.0f), "debug/debug_textbox.png");
    if (box != nullptr) {
        // On a visible size of 640 by 960 the box is centred at (320, 768).
        box->setPosition(eng::Vec2(m_visibleSize.width / 2.0f, m_visibleSize.height * 80.0f / 100.0f));
        box->setFontSize(40.0f);
        box->setFontColor(eng::Color3B::BLACK);
        box->setFontName("Arial");
        box->setMaxLength(kMaxPathLength);
        // No pointer to the box is kept; onStartLoading finds it again by this tag, so the tag
        // must stay unique among the scene's children.
        box->setTag(kEditBoxTag);
        box->setDelegate(this);
        addChild(box);
    }
    eng::MenuItemImage* access = DebugPageUtils::addImageButton(
        this, "images/debug_button.png", [this](eng::Ref* sender) { clickAccess(sender); },
        DebugPageUtils::percentOf(m_visibleSize, 50.0f, 50.0f));
    if (access != nullptr && access->getParent() != nullptr) {
        access->getParent()->setScale(2.0f);
    }
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    scheduleOnce(&DebugUrlDirectScene::onEnterInitNetwork, kFirstRequestDelay);
    return true;
}

void DebugUrlDirectScene::onEnter() { CommonXTLayer::onEnter(); }

void DebugUrlDirectScene::onExit() { CommonXTLayer::onExit(); }

void DebugUrlDirectScene::clickAccess(eng::Ref*) { startRequest(); }

void DebugUrlDirectScene::onEnterInitNetwork(float) { startRequest(); }

void DebugUrlDirectScene::startRequest()
{
    VelkarisLoadingLayer* loading = VelkarisLoadingLayer::create(kRequestType);
    if (loading == nullptr) {
        return;
    }
    m_loadingLayer = loading;
    // The delegate is set before the animation starts and the layer joins the scene, so a callback
    // from either step already reaches this scene.
    loading->setDelegate(this);
    loading->setVisible(true);
    loading->startAnimation();
    addChild(loading);
}

void DebugUrlDirectScene::onStartLoading(int)
{
    const auto* box = dynamic_cast<const ui::EditBox*>(getChildByTag(kEditBoxTag));
    std::ostringstream url;
    // The parts are joined as they are, without a separator or escaping: a root ending in "/" and
    // the text "a/b" give the root followed by "a/b". Without a box the root alone is used.
    url << corvane::CommonConfigManager::getInstance()->getWebApiRootUrl() << (box != nullptr ? box->getText() : "");
    m_lastUrl = url.str();
    send(m_lastUrl);
}

void DebugUrlDirectScene::onStopLoading() {}

// Uses the kept address rather than the box, so text edited since the first attempt does not
// change the retry.
void DebugUrlDirectScene::onReconnectStart(int) { send(m_lastUrl); }

void DebugUrlDirectScene::onReconnectCancelled(int) {}

void DebugUrlDirectScene::send(const std::string& url)
{
    DebugUrlDirectNetworkManager::getInstance()->executeWith(this, m_loadingLayer, url);
}

void DebugUrlDirectScene::onHttpJsonRequestSuccess_DebugUrlDirectNetworkManager(int) {}

void DebugUrlDirectScene::onHttpJsonRequestFailed_DebugUrlDirectNetworkManager(int) {}

void DebugUrlDirectScene::editBoxEditingDidBegin(ui::EditBox*) {}

void DebugUrlDirectScene::editBoxEditingDidEnd(ui::EditBox*) {}

void DebugUrlDirectScene::editBoxTextChanged(ui::EditBox*, const std::string&) {}

void DebugUrlDirectScene::editBoxReturn(ui::EditBox*) {}

const std::string& DebugUrlDirectScene::getLastUrl() const { return m_lastUrl; }

} // namespace velkaris
