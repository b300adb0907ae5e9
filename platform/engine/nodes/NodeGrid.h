#pragma once

#include "platform/engine/base/Size.h"
#include "platform/engine/nodes/Node.h"

#include <string>

namespace eng {

// A node whose children would be drawn through a grid of tiles that grid
// actions (FadeOutTRTiles) move or fade. Headless: no tiles; the node keeps
// the grid size and how far the running grid effect has got.
class NodeGrid : public Node {
public:
    static NodeGrid* create();

    bool init() override;

    // The tiles across and up of the last grid action (0x0 before any).
    void setGridSize(const Size& gridSize);
    const Size& getGridSize() const;
    // How much of the picture the grid effect has taken away: 0 shows every
    // tile, 1 none.
    void setGridFade(float fade);
    float getGridFade() const;

    std::string describe() const override;

private:
    Size m_gridSize;
    float m_gridFade = 0.0f;
};

} // namespace eng
