/*
 * Keeps retained pointers in a vector and pairs each retain with one release. A pointer leaves the
 * vector before its release, so code run by that release sees an array already up to date. Removal
 * by object is a search followed by removal by index, and both rely on the same range check.
 */
#include "platform/engine/base/Array.h"

#include <algorithm>

namespace eng {

Array::~Array() { removeAllObjects(); }

Array* Array::create() { return createObject<Array>(); }

Array* Array::createWithCapacity(int capacity)
{
    Array* array = new Array();
    array->initWithCapacity(capacity);
    array->autorelease();
    return array;
}

bool Array::init() { return true; }

bool Array::initWithCapacity(int capacity)
{
    if (capacity > 0) {
        m_objects.reserve(static_cast<std::size_t>(capacity));
    }
    return true;
}

Ref* Array::objectAtIndex(int index) const
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return m_objects[static_cast<std::size_t>(index)];
}

Ref* Array::lastObject() const { return m_objects.empty() ? nullptr : m_objects.back(); }

void Array::addObject(Ref* object)
{
    if (object == nullptr) {
        return;
    }
    object->retain();
    m_objects.push_back(object);
}

void Array::insertObject(Ref* object, int index)
{
    if (object == nullptr) {
        return;
    }
    object->retain();
    // With 3 elements, index -2 becomes 0 and index 9 becomes 3, which appends. Unclamped, the
    // iterator below could point outside the vector.
    const int position = std::clamp(index, 0, count());
    m_objects.insert(m_objects.begin() + position, object);
}

void Array::removeObjectAtIndex(int index)
{
    if (index < 0 || index >= count()) {
        return;
    }
    Ref* object = m_objects[static_cast<std::size_t>(index)];
    // Erase first: releasing may destroy an object whose destructor reads this array.
    m_objects.erase(m_objects.begin() + index);
    object->release();
}

// An absent object gives index -1, which removeObjectAtIndex ignores as out of range.
void Array::removeObject(Ref* object) { removeObjectAtIndex(indexOfObject(object)); }

void Array::removeAllObjects()
{
    std::vector<Ref*> objects;
    // m_objects is empty before the first release, so a destructor that adds or removes here
    // cannot disturb the loop.
    objects.swap(m_objects);
    for (Ref* object : objects) {
        object->release();
    }
}

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) >= 0; }

int Array::indexOfObject(const Ref* object) const
{
    // Compares addresses, not contents.
    const auto found = std::find(m_objects.begin(), m_objects.end(), object);
    return found == m_objects.end() ? -1 : static_cast<int>(found - m_objects.begin());
}

} // namespace eng
