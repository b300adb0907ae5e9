/*
 * Stores a clipping setup and passes the node's lifecycle on to the stencil. The stencil is no
 * child, so each lifecycle override calls both Node's version and the stencil's. Entering and
 * cleanup reach the node first, exiting reaches the stencil first.
 */
#include "platform/engine/nodes/ClippingNode.h"

#include <cstdio>

namespace eng {

ClippingNode* ClippingNode::create() { return createObject<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return createObject<ClippingNode>(stencil); }

ClippingNode::~ClippingNode()
{
    if (m_stencil) {
        m_stencil->release();
    }
}

bool ClippingNode::init() { return init(nullptr); }

// On a node that is not running yet, setStencil only retains the stencil; onEnter enters it later.
bool ClippingNode::init(Node* stencil)
{
    setStencil(stencil);
    return Node::init();
}

void ClippingNode::setStencil(Node* stencil)
{
    // Setting the same stencil again must not make it exit and enter once more.
    if (stencil == m_stencil) {
        return;
    }
    // Retained before the old stencil is released, in case that release would drop the last other
    // reference to the new one.
    if (stencil) {
        stencil->retain();
    }
    if (m_stencil) {
        // A stencil replaced while running gets both exit calls while the reference still keeps it
        // alive.
        if (m_stencil->isRunning()) {
            m_stencil->onExitTransitionDidStart();
            m_stencil->onExit();
        }
        m_stencil->release();
    }
    m_stencil = stencil;
    // The node's own onEnter has already passed, so a new stencil is entered here unless it is
    // running.
    if (m_stencil && isRunning() && !m_stencil->isRunning()) {
        m_stencil->onEnter();
    }
}

Node* ClippingNode::getStencil() const { return m_stencil; }

void ClippingNode::setInverted(bool inverted) { m_inverted = inverted; }

bool ClippingNode::isInverted() const { return m_inverted; }

void ClippingNode::setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

float ClippingNode::getAlphaThreshold() const { return m_alphaThreshold; }

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (m_stencil && !m_stencil->isRunning()) {
        m_stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (m_stencil) {
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart()
{
    if (m_stencil) {
        m_stencil->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (m_stencil && m_stencil->isRunning()) {
        m_stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup()
{
    Node::cleanup();
    if (m_stencil) {
        m_stencil->cleanup();
    }
}

std::string ClippingNode::describe() const
{
    char text[64];
    // The temporary string behind c_str() lives until the end of this statement, long enough for
    // snprintf to read it.
    std::snprintf(text, sizeof text, "stencil=%s inverted=%d alphaThreshold=%g",
                  m_stencil ? m_stencil->getDescription().c_str() : "(none)", m_inverted ? 1 : 0,
                  m_alphaThreshold);
    return text;
}

} // namespace eng
