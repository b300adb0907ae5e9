#pragma once

#include "platform/engine/base/Vec2.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
class Scene;
} // namespace eng

// Reads the running scene the way its dump shows it (eng::SceneDump): the
// kind of each node, its name, tag, place, visibility and the texts it
// shows. The host's players know the game only through this.
class SceneReader {
public:
    using Match = std::function<bool(const eng::Node*)>;

    // The running scene, null while there is none.
    static eng::Scene* running();
    // The running scene's screen: its content class ("TitleScene"), "" while
    // a transition runs or there is no scene.
    static std::string screen();

    // The front-most shown node below `root` (itself included) that matches;
    // a hidden node hides its children. Null when none.
    static eng::Node* findShown(eng::Node* root, const Match& match);
    // Every shown node that matches, in drawing order.
    static std::vector<eng::Node*> allShown(eng::Node* root, const Match& match);
    static Match named(const std::string& name);
    static Match tagged(int tag);
    // Of that kind (the dump's first word: "QuestCardSprite", "ListView").
    static Match kind(const std::string& kind);
    // Showing that text (a label's text or a button's title).
    static Match showing(const std::string& text);

    // The text a label shows or the title of a button, "" for other nodes.
    static std::string textOf(const eng::Node* node);
    // The centre of the node's content in design coordinates.
    static eng::Vec2 centre(const eng::Node* node);
    // Shown with every ancestor, and not faded out.
    static bool isShownInTree(const eng::Node* node);
    // No action runs on the node or its parent (nothing slides or fades).
    static bool isSettled(const eng::Node* node);
    // The nearest ancestor of that kind, null when none.
    static eng::Node* ancestorOfKind(const eng::Node* node, const std::string& kind);
};
