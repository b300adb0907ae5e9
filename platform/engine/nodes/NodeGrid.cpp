/*
 * Keeps a grid size and a fade level as plain state that describe() turns into dump text; no tiles
 * are drawn here.
 */
#include "platform/engine/nodes/NodeGrid.h"

#include <cstdio>

namespace eng {

NodeGrid* NodeGrid::create() { return createObject<NodeGrid>(); }

bool NodeGrid::init() { return Node::init(); }

void NodeGrid::setGridSize(const Size& gridSize) { m_gridSize = gridSize; }

const Size& NodeGrid::getGridSize() const { return m_gridSize; }

// Clamps to 0..1, so 1.5 is stored as 1 and -0.2 as 0.
void NodeGrid::setGridFade(float fade) { m_gridFade = fade < 0.0f ? 0.0f : (fade > 1.0f ? 1.0f : fade); }

float NodeGrid::getGridFade() const { return m_gridFade; }

std::string NodeGrid::describe() const
{
    char text[64];
    std::snprintf(text, sizeof text, "grid=%gx%g fade=%g", m_gridSize.width, m_gridSize.height, m_gridFade);
    return text;
}

} // namespace eng
