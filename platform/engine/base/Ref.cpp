/*
 * Objects carry their own reference count and destroy themselves when it reaches zero, while a
 * file-wide counter follows constructions and destructions.
 */
#include "platform/engine/base/Ref.h"

#include "platform/engine/base/AutoreleasePool.h"

#include <cassert>

namespace eng {

namespace {
int g_liveCount = 0;
}

Ref::Ref() : m_referenceCount(1) { ++g_liveCount; }

Ref::~Ref() { --g_liveCount; }

void Ref::retain()
{
    assert(m_referenceCount > 0);
    ++m_referenceCount;
}

void Ref::release()
{
    assert(m_referenceCount > 0);
    if (--m_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    // The count stays unchanged here, because the caller's reference passes to the pool.
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

unsigned int Ref::getReferenceCount() const { return m_referenceCount; }

int Ref::getLiveCount() { return g_liveCount; }

} // namespace eng
