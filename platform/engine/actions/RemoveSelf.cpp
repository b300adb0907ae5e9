#include "platform/engine/actions/RemoveSelf.h"

#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup) { return createObject<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup)
{
    m_cleanup = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(m_cleanup); }

void RemoveSelf::update(float)
{
    Node* target = m_target;
    if (!target) {
        return;
    }
    // The parent may hold the last reference; what runs after this action in
    // the frame may still use the node.
    target->retain();
    target->removeFromParentAndCleanup(false);
    if (m_cleanup) {
        Director::getInstance()->getActionManager()->cleanupAfterStep(target);
    }
    target->autorelease();
}

} // namespace eng
