#pragma once

#include <vector>

namespace corvane {

// Listener of a remote sprite's collision test (a development scene's).
class CommonBaseSpriteDelegate {
public:
    // A listed sprite (its tag) overlaps the owner (its tag).
    virtual void onSpriteCollisionEnter(int tag, int ownerTag) = 0;
    // After a pass in which at least one listed sprite overlapped: their
    // tags in list order.
    virtual void onSpriteCollisionEnded(std::vector<int> tags, int ownerTag) = 0;
};

} // namespace corvane
