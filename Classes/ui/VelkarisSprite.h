#pragma once

#include "common/ui/CommonBaseSprite.h"

#include <string>

namespace velkaris {

// The game's sprite for pictures on the media host (cards, items, chain and
// result images); also used as a plain sprite with a local texture. A sprite
// destroyed while its fetch is in flight never hears of that fetch again.
class VelkarisSprite : public corvane::CommonBaseSprite {
public:
    // Empty, autoreleased; null when init fails.
    static VelkarisSprite* create();

    VelkarisSprite();
    ~VelkarisSprite() override;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    // The active media root (the backup root when the server settings ask
    // for it) + path + file name, joined without separators.
    std::string getImageUrl() override;
};

} // namespace velkaris
