#pragma once

#include "platform/engine/base/Ref.h"

#include <vector>

namespace eng {

// An ordered list of engine objects. Holds one reference to each element
// (an object added twice is held twice) and drops them when destroyed.
class Array : public Ref {
public:
    Array() = default;
    ~Array() override;

    // Autoreleased empty array.
    static Array* create();
    // Autoreleased empty array with room for capacity elements.
    static Array* createWithCapacity(int capacity);

    bool init();
    bool initWithCapacity(int capacity);

    int count() const { return static_cast<int>(m_objects.size()); }
    // The element at index; null when index is out of range.
    Ref* objectAtIndex(int index) const;
    // The last element; null when empty.
    Ref* lastObject() const;
    // Appends and retains; null is ignored.
    void addObject(Ref* object);
    // Inserts before index (index >= count appends) and retains; null is ignored.
    void insertObject(Ref* object, int index);
    // Removes and releases the element at index; out of range does nothing.
    void removeObjectAtIndex(int index);
    // Removes and releases the first occurrence of object.
    void removeObject(Ref* object);
    void removeAllObjects();
    bool containsObject(const Ref* object) const;
    // Index of the first occurrence; -1 when absent.
    int indexOfObject(const Ref* object) const;

    // Iteration over the elements (for (Ref* object : *array)).
    std::vector<Ref*>::const_iterator begin() const { return m_objects.begin(); }
    std::vector<Ref*>::const_iterator end() const { return m_objects.end(); }

private:
    std::vector<Ref*> m_objects;
};

} // namespace eng
