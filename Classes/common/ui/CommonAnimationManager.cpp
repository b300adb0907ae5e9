/*
 * Stands between screens and the layout animation player, passing calls on only while the switch
 * is on and both names are given. The variant with a callback also ties the action's lifetime to
 * the function object handed to the player.
 */
#include "common/ui/CommonAnimationManager.h"

#include "platform/engine/actions/CallFunc.h"
#include "platform/ui/LayoutAnimationManager.h"

#include <memory>

namespace corvane {

CommonAnimationManager* CommonAnimationManager::getInstance()
{
    static CommonAnimationManager* instance = new CommonAnimationManager();
    return instance;
}

bool CommonAnimationManager::init(bool enabled)
{
    m_animation = enabled;
    return true;
}

bool CommonAnimationManager::isAnimation() const { return m_animation; }

ui::LayoutAnimation* CommonAnimationManager::playActionByName(const char* layoutFileName, const char* actionName)
{
    if (!m_animation || layoutFileName == nullptr || actionName == nullptr) {
        return nullptr;
    }
    return ui::LayoutAnimationManager::getInstance()->playActionByName(layoutFileName, actionName);
}

ui::LayoutAnimation* CommonAnimationManager::playActionByName(const char* layoutFileName, const char* actionName,
                                                              eng::CallFunc* callback)
{
    // A null action must not reach the lambda below, which calls through it unchecked.
    if (callback == nullptr) {
        return playActionByName(layoutFileName, actionName);
    }
    if (!m_animation || layoutFileName == nullptr || actionName == nullptr) {
        return nullptr;
    }
    // The caller's action is autoreleased: hold it for as long as the player
    // may still run it, and let it go with the player's copy of the callback.
    callback->retain();
    // The deleter undoes the retain when the last copy of the pointer goes. If the player drops
    // the function without running it, the action is therefore still released.
    const std::shared_ptr<eng::CallFunc> held(callback, [](eng::CallFunc* action) { action->release(); });
    // Calls the action directly at its end state, 1.0, so no node has to run it.
    return ui::LayoutAnimationManager::getInstance()->playActionByName(layoutFileName, actionName,
                                                                       [held] { held->update(1.0f); });
}

void CommonAnimationManager::releaseActions()
{
    if (m_animation) {
        ui::LayoutAnimationManager::getInstance()->releaseActions();
    }
}

} // namespace corvane
