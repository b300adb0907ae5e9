#pragma once

#include "debug/DebugEmptyLayer.h"

namespace eng {
class Scene;
} // namespace eng

namespace velkaris {

// The developer menu's button 4: the empty page.
class Debug1004Scene : public DebugEmptyLayer {
public:
    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static Debug1004Scene* create();

    // Logs "Debug1004Scene destructor".
    ~Debug1004Scene() override;
};

} // namespace velkaris
