/*
 * Drives the fade value of a NodeGrid from the action's progress. Starting the action sets the
 * grid size, and each update then sets the fade; the direction flag alone separates forward from
 * reverse.
 */
#include "platform/engine/actions/FadeOutTRTiles.h"

#include "platform/engine/nodes/NodeGrid.h"

namespace eng {

FadeOutTRTiles* FadeOutTRTiles::create(float duration, const Size& gridSize)
{
    return createObject<FadeOutTRTiles>(duration, gridSize, false);
}

bool FadeOutTRTiles::init(float duration, const Size& gridSize, bool backwards)
{
    initWithDuration(duration);
    m_gridSize = gridSize;
    m_backwards = backwards;
    return true;
}

FadeOutTRTiles* FadeOutTRTiles::clone() const
{
    // Goes through createObject because create would always set the direction to forwards, losing
    // it for a reversed action.
    return createObject<FadeOutTRTiles>(getDuration(), m_gridSize, m_backwards);
}

FadeOutTRTiles* FadeOutTRTiles::reverse() const
{
    return createObject<FadeOutTRTiles>(getDuration(), m_gridSize, !m_backwards);
}

void FadeOutTRTiles::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (NodeGrid* grid = dynamic_cast<NodeGrid*>(target)) {
        grid->setGridSize(m_gridSize);
    }
}

void FadeOutTRTiles::update(float t)
{
    if (NodeGrid* grid = dynamic_cast<NodeGrid*>(m_target)) {
        // When running backwards, t = 0.25 sets a fade of 0.75.
        grid->setGridFade(m_backwards ? 1.0f - t : t);
    }
}

const Size& FadeOutTRTiles::getGridSize() const { return m_gridSize; }

bool FadeOutTRTiles::isBackwards() const { return m_backwards; }

} // namespace eng
