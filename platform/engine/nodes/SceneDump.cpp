/*
 * Turns a node tree into text by walking it depth first, a parent's line before those of its
 * children, with line() formatting one node for both dump() and outside callers. dump() gives an
 * empty string for null, whereas line() needs a real node.
 */
#include "platform/engine/nodes/SceneDump.h"

#include "platform/engine/nodes/Node.h"

#include <cstdio>

namespace eng {

namespace {

void dumpInto(const Node* node, int depth, std::string* out)
{
    out->append(static_cast<std::size_t>(depth) * 2, ' ');
    out->append(SceneDump::line(node));
    out->push_back('\n');
    for (const Node* child : node->getChildren()) {
        dumpInto(child, depth + 1, out);
    }
}

} // namespace

std::string SceneDump::dump(const Node* node)
{
    std::string out;
    if (node) {
        dumpInto(node, 0, &out);
    }
    return out;
}

std::string SceneDump::line(const Node* node)
{
    std::string text = node->getDescription();
    if (!node->getName().empty()) {
        text += " name=\"" + node->getName() + "\"";
    }
    // -1 is the default tag and counts as none.
    if (node->getTag() != -1) {
        text += " tag=" + std::to_string(node->getTag());
    }
    // Holds the numeric fields only; the name and describe() text are appended as strings, so this
    // buffer does not limit their length.
    char state[160];
    std::snprintf(state, sizeof state, " pos=(%g,%g) size=(%g,%g) visible=%d opacity=%d",
                  node->getPositionX(), node->getPositionY(), node->getContentSize().width,
                  node->getContentSize().height, node->isVisible() ? 1 : 0, node->getOpacity());
    text += state;
    const std::string extra = node->describe();
    if (!extra.empty()) {
        text += " " + extra;
    }
    return text;
}

} // namespace eng
