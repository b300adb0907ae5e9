#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// The one pool of the process: the frame loop drains it after every frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object added so far, in the order they were added.
    // Objects autoreleased while draining wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const;

private:
    AutoreleasePool() = default;
    std::vector<Ref*> m_objects;
};

} // namespace eng
