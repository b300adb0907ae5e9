#pragma once

#include "debug/DebugEmptyLayer.h"

namespace eng {
class Scene;
} // namespace eng

namespace velkaris {

// The developer menu's button 2: the empty page.
class Debug1002Scene : public DebugEmptyLayer {
public:
    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static Debug1002Scene* create();

    // Logs "Debug1002Scene destructor".
    ~Debug1002Scene() override;
};

} // namespace velkaris
