/*
 * Answers questions about the node tree by walking it afresh on each call, with nothing kept in
 * between. A root and a Match go into findShown or allShown, and both pass over a hidden node
 * together with its whole subtree. The functions that make a Match copy their argument into it, so
 * it can outlive the string it was made from. Text is read out of the quoted fields of describe(),
 * which lets one path serve labels and buttons alike.
 */
#include "SceneReader.h"

#include "platform/engine/base/Size.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/director/TransitionScene.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/Scene.h"

namespace {

// The value of `key="..."` in a dump line's fields, "" when absent.
std::string quotedField(const std::string& fields, const std::string& key)
{
    const std::string start = key + "=\"";
    // The key must open the fields or follow a space, so "text" is not found inside
    // `subtext="..."`.
    const std::size_t at = fields.compare(0, start.size(), start) == 0 ? 0 : fields.find(" " + start);
    if (at == std::string::npos) {
        return std::string();
    }
    // Past a leading space there is one character more to skip. In `a="1" text="Go"` the space is
    // at 5 and `text="` has 6 characters, so the value starts at 12.
    const std::size_t from = at + (at == 0 ? start.size() : start.size() + 1);
    const std::size_t to = fields.find('"', from);
    return to == std::string::npos ? std::string() : fields.substr(from, to - from);
}

// A match does not end the descent: its children are tried too, after it, so nested matches are
// all collected.
void collect(eng::Node* node, const SceneReader::Match& match, std::vector<eng::Node*>* found)
{
    if (node == nullptr || !node->isVisible()) {
        return;
    }
    if (match(node)) {
        found->push_back(node);
    }
    for (eng::Node* child : node->getChildren()) {
        collect(child, match, found);
    }
}

} // namespace

eng::Scene* SceneReader::running() { return eng::Director::getInstance()->getRunningScene(); }

std::string SceneReader::screen()
{
    const eng::Scene* scene = running();
    // A transition is itself the running scene while it lasts, so its type has to be tested before
    // its content name is used.
    if (scene == nullptr || dynamic_cast<const eng::TransitionScene*>(scene) != nullptr) {
        return std::string();
    }
    return scene->getContentName();
}

eng::Node* SceneReader::findShown(eng::Node* root, const Match& match)
{
    if (root == nullptr || !root->isVisible()) {
        return nullptr;
    }
    // Children are in drawing order: the last match is the one in front.
    const std::vector<eng::Node*>& children = root->getChildren();
    // Going backwards and returning at the first hit makes a later sibling's subtree win over an
    // earlier one's.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (eng::Node* found = findShown(*child, match)) {
            return found;
        }
    }
    // The root is tried last, so a matching descendant is preferred to a matching container around
    // it.
    return match(root) ? root : nullptr;
}

std::vector<eng::Node*> SceneReader::allShown(eng::Node* root, const Match& match)
{
    std::vector<eng::Node*> found;
    collect(root, match, &found);
    return found;
}

SceneReader::Match SceneReader::named(const std::string& name)
{
    return [name](const eng::Node* node) { return node->getName() == name; };
}

SceneReader::Match SceneReader::tagged(int tag)
{
    return [tag](const eng::Node* node) { return node->getTag() == tag; };
}

SceneReader::Match SceneReader::kind(const std::string& kind)
{
    return [kind](const eng::Node* node) { return node->getDescription() == kind; };
}

SceneReader::Match SceneReader::showing(const std::string& text)
{
    return [text](const eng::Node* node) { return textOf(node) == text; };
}

std::string SceneReader::textOf(const eng::Node* node)
{
    const std::string fields = node->describe();
    const std::string text = quotedField(fields, "text");
    // A text field that is present but empty falls through to the title, just as a missing one
    // does.
    return text.empty() ? quotedField(fields, "title") : text;
}

eng::Vec2 SceneReader::centre(const eng::Node* node)
{
    const eng::Size size = node->getContentSize();
    // Half the size is a point in the node's own space: (50, 20) for a node of 100 by 40. It must
    // be converted before it can serve as a place on the screen.
    return node->convertToWorldSpace(eng::Vec2(size.width / 2.0f, size.height / 2.0f));
}

bool SceneReader::isShownInTree(const eng::Node* node)
{
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool SceneReader::isSettled(const eng::Node* node)
{
    // The node and its parent: screens keep looping actions further up.
    const eng::Node* parent = node != nullptr ? node->getParent() : nullptr;
    // A null node is never settled, and a node without a parent is judged by its own actions
    // alone.
    return node != nullptr && node->getNumberOfRunningActions() == 0 &&
           (parent == nullptr || parent->getNumberOfRunningActions() == 0);
}

eng::Node* SceneReader::ancestorOfKind(const eng::Node* node, const std::string& kind)
{
    // The search starts at the parent, so the node itself is not returned even when it is of that
    // kind.
    for (eng::Node* parent = node != nullptr ? node->getParent() : nullptr; parent != nullptr;
         parent = parent->getParent()) {
        if (parent->getDescription() == kind) {
            return parent;
        }
    }
    return nullptr;
}
