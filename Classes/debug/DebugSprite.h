#pragma once

#include "common/ui/CommonBaseSprite.h"

#include <string>

namespace velkaris {

// The touch and collision target of the developer test pages: a remote
// sprite whose picture lies directly below the active media root (the path
// is not used).
class DebugSprite : public corvane::CommonBaseSprite {
public:
    // Autoreleased; null when init fails.
    static DebugSprite* create();

    DebugSprite();
    // Logs "DebugSprite destructor".
    ~DebugSprite() override;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    // The active media root + the file name.
    std::string getImageUrl() override;
};

} // namespace velkaris
