#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Size.h"

namespace eng {

// A grid action: the tiles of a NodeGrid fade out from the top-right corner
// over the duration (on other nodes it does nothing). Headless: it sets the
// grid's size and its fade, 0 at the start and 1 at the end; the reverse runs
// the fade back from 1 to 0, so the picture builds up.
class FadeOutTRTiles : public ActionInterval {
public:
    static FadeOutTRTiles* create(float duration, const Size& gridSize);

    bool init(float duration, const Size& gridSize, bool backwards = false);

    FadeOutTRTiles* clone() const override;
    FadeOutTRTiles* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const Size& getGridSize() const;
    bool isBackwards() const;

private:
    Size m_gridSize;
    bool m_backwards = false;
};

} // namespace eng
