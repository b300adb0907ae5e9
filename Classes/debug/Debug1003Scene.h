#pragma once

#include "debug/DebugEmptyLayer.h"

namespace eng {
class Scene;
} // namespace eng

namespace velkaris {

// The developer menu's button 3: the empty page.
class Debug1003Scene : public DebugEmptyLayer {
public:
    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static Debug1003Scene* create();

    // Logs "Debug1003Scene destructor".
    ~Debug1003Scene() override;
};

} // namespace velkaris
