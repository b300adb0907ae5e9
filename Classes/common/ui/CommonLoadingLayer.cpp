/*
 * Shows a spinner above a screen and blocks touches for as long as the layer is visible. init
 * installs the touch listener, startAnimation loads the effect project and adds a player for it,
 * and removeLoadingWindow hides or detaches the layer before telling the delegate. Visibility is
 * the one switch for touch blocking, so hiding the layer also reopens the screen below. Text
 * embedded in the effect's frames is turned into sound effects.
 */
#include "common/ui/CommonLoadingLayer.h"

#include "common/ui/CommonLoadingLayerDelegate.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/effects/UserData.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"

#include <cstdio>

namespace corvane {

namespace {

// Serves as folder name, file name and registration key of the effect project, so all three must
// agree.
const char* const kEffectName = "loading";
const char* const kCircleAnimation = "loading_circle/loading_circle";
const char* const kBlackCircleAnimation = "loading_circle/loading_circle_black";
const int kEffectOrder = 105;
// Before the screens, after the dialogs (-2).
const int kTouchPriority = -1;

// For "loading" this gives "effects/ssbp/loading/loading.ssbp". Longer results are cut to the 511
// characters that fit the buffer.
std::string effectPath(const std::string& name)
{
    char path[512];
    std::snprintf(path, sizeof path, "effects/ssbp/%s/%s.ssbp", name.c_str(), name.c_str());
    return path;
}

} // namespace

CommonLoadingLayer* CommonLoadingLayer::create()
{
    return eng::createObject<CommonLoadingLayer>();
}

CommonLoadingLayer::CommonLoadingLayer() = default;

CommonLoadingLayer::~CommonLoadingLayer() = default;

void CommonLoadingLayer::onEnter() { CommonBaseLayer::onEnter(); }

void CommonLoadingLayer::onExit() { CommonBaseLayer::onExit(); }

bool CommonLoadingLayer::init()
{
    if (!CommonBaseLayer::init()) {
        return false;
    }
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming the touch here is enough to swallow it; the moved, ended and cancelled handlers are
    // not bound to this listener.
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    dispatcher->setPriority(listener, kTouchPriority);
    return true;
}

void CommonLoadingLayer::setDelegate(CommonLoadingLayerDelegate* delegate) { m_delegate = delegate; }

void CommonLoadingLayer::setRemoveOption(REMOVE_OPTION option) { m_removeOption = option; }

// Meant to be called once per window: each call adds a further player and leaves earlier ones in
// place.
void CommonLoadingLayer::startAnimation(int, bool black)
{
    fx::Player* player = createEffectPlayer(kEffectName);
    if (!player) {
        return;
    }
    // 50 percent of each side: a visible area of 640 by 960 puts the effect at 320, 480.
    player->setPosition(m_visibleSize.width * 50.0f / 100.0f, m_visibleSize.height * 50.0f / 100.0f);
    player->play(black ? kBlackCircleAnimation : kCircleAnimation, 0, 0);
    addChild(player, kEffectOrder);
}

void CommonLoadingLayer::removeLoadingWindow()
{
    // Removing may drop the parent's last reference; the delegate still has
    // to be reached through this object.
    retain();
    if (m_removeOption != REMOVE_OPTION_REMOVE) {
        // The listener stays registered, but onTouchBegan checks isVisible, so touches pass again
        // from here on.
        setVisible(false);
    } else {
        removeFromParentAndCleanup(true);
    }
    if (m_delegate) {
        m_delegate->onStopLoading();
    }
    // Balances the retain above. A plain release could destroy the layer while its caller is still
    // using it.
    autorelease();
}

bool CommonLoadingLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    if (isVisible()) {
        eng::log("CommonLoadingLayer::onTouchBegan touch enable");
        return true;
    }
    eng::log("CommonLoadingLayer::onTouchBegan touch disabled.");
    return false;
}

void CommonLoadingLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void CommonLoadingLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void CommonLoadingLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

bool CommonLoadingLayer::isEffectFileExists(const std::string& path)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isFileExist(files->fullPathForFilename(path))) {
        eng::log("このファイル存在しないぞー >> %s", path.c_str());
        return false;
    }
    return true;
}

bool CommonLoadingLayer::loadEffectProject(const std::string& name)
{
    fx::ResourceManager* resources = fx::ResourceManager::getInstance();
    // The resource manager is shared, so a project registered by an earlier window is reused
    // without looking for the file again.
    if (resources->isDataKeyExists(name)) {
        return true;
    }
    const std::string path = effectPath(name);
    if (!isEffectFileExists(path)) {
        return false;
    }
    resources->addData(path);
    return true;
}

fx::Player* CommonLoadingLayer::createEffectPlayer(const std::string& name)
{
    // The project has to be registered before setData, which refers to it by its bare name and not
    // by its path.
    if (!loadEffectProject(name)) {
        return nullptr;
    }
    fx::Player* player = fx::Player::create();
    if (!player) {
        return nullptr;
    }
    player->setData(name);
    // The callback holds a bare pointer to this layer, so the player must not outlive it;
    // startAnimation ties the two together by adding the player as a child.
    player->setUserDataCallback(
        [this](fx::Player* effect, const fx::UserData* userData) { onEffectUserData(effect, userData); });
    return player;
}

void CommonLoadingLayer::onEffectUserData(fx::Player*, const fx::UserData* userData)
{
    // Frames may carry user data without text; those play no sound.
    if (!userData || !userData->str || userData->strSize <= 0) {
        return;
    }
    char name[512];
    // The text "click" becomes "se/click", and playSe then appends the platform's extension.
    std::snprintf(name, sizeof name, "se/%s", userData->str);
    CommonSoundManager::getInstance()->playSe(name, true);
}

} // namespace corvane
