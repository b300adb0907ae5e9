/*
 * Queues pointers without retaining them; a drain releases each entry once, so an object added
 * twice is released twice.
 */
#include "platform/engine/base/AutoreleasePool.h"

#include "platform/engine/base/Ref.h"

#include <algorithm>

namespace eng {

AutoreleasePool* AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear()
{
    std::vector<Ref*> draining;
    // Objects added by a destructor land in the emptied m_objects, not in the vector being walked,
    // whose iterators a push_back could invalidate.
    draining.swap(m_objects);
    for (Ref* object : draining) {
        object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

std::size_t AutoreleasePool::size() const { return m_objects.size(); }

} // namespace eng
