#include "platform/engine/actions/RemoveSelf.h"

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
    if (m_target) {
        m_target->removeFromParentAndCleanup(m_cleanup);
    }
}

} // namespace eng
