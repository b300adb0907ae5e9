/*
 * Keeps lists of animations by layout file and starts or stops them by name. The manager owns one
 * reference to each registered animation, separate from the one an animation holds on itself while
 * it plays. That is why replacing a file's list does not end a running animation, though it can no
 * longer be reached by name.
 */
#include "platform/ui/LayoutAnimationManager.h"

#include "platform/engine/base/Logging.h"
#include "platform/ui/LayoutAnimation.h"

namespace ui {

LayoutAnimationManager* LayoutAnimationManager::getInstance()
{
    static LayoutAnimationManager* instance = new LayoutAnimationManager();
    return instance;
}

// "ui/DialogUi_1.json" becomes "DialogUi_1.json"; files of the same name in two folders therefore
// share one slot.
std::string LayoutAnimationManager::fileKey(const std::string& fileName)
{
    const std::string::size_type slash = fileName.find_last_of('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

void LayoutAnimationManager::addAnimations(const std::string& fileName, const std::vector<LayoutAnimation*>& animations)
{
    // Retained before the old list is released, so an animation present in both lists survives the
    // exchange.
    for (LayoutAnimation* animation : animations) {
        animation->retain();
    }
    std::vector<LayoutAnimation*>& slot = m_animations[fileKey(fileName)];
    // The slot gets its new content before the releases below, which may destroy animations and
    // their trees.
    const std::vector<LayoutAnimation*> old = slot;
    slot = animations;
    for (LayoutAnimation* animation : old) {
        animation->release();
    }
}

LayoutAnimation* LayoutAnimationManager::getActionByName(const std::string& fileName,
                                                        const std::string& animationName) const
{
    const auto found = m_animations.find(fileKey(fileName));
    if (found == m_animations.end()) {
        return nullptr;
    }
    // The first match wins. The pointer is not retained for the caller.
    for (LayoutAnimation* animation : found->second) {
        if (animation->getName() == animationName) {
            return animation;
        }
    }
    return nullptr;
}

LayoutAnimation* LayoutAnimationManager::playActionByName(const std::string& fileName,
                                                         const std::string& animationName)
{
    return playActionByName(fileName, animationName, nullptr);
}

LayoutAnimation* LayoutAnimationManager::playActionByName(const std::string& fileName,
                                                         const std::string& animationName,
                                                         const std::function<void()>& onEnd)
{
    LayoutAnimation* animation = getActionByName(fileName, animationName);
    if (!animation) {
        eng::log("LayoutAnimationManager: no animation %s in %s", animationName.c_str(), fileName.c_str());
        return nullptr;
    }
    animation->play(onEnd);
    return animation;
}

void LayoutAnimationManager::stopActionByName(const std::string& fileName, const std::string& animationName)
{
    if (LayoutAnimation* animation = getActionByName(fileName, animationName)) {
        animation->stop();
    }
}

void LayoutAnimationManager::releaseActions()
{
    // Taken out first: a stop may release the last reference of a tree whose
    // destruction reads layouts again.
    std::map<std::string, std::vector<LayoutAnimation*>> all;
    all.swap(m_animations);
    for (auto& entry : all) {
        for (LayoutAnimation* animation : entry.second) {
            // Stop comes first: it drops the run's own reference while the manager's still keeps
            // the animation alive for the release that follows.
            animation->stop();
            animation->release();
        }
    }
}

std::vector<std::string> LayoutAnimationManager::getFileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_animations) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace ui
