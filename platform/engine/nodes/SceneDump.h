#pragma once

#include <string>

namespace eng {

class Node;

// A text read-out of a scene graph for tests and the host: one line per
// node, children indented by two spaces under their parent, in drawing order:
//   Kind name="x" tag=3 pos=(540,960) size=(1080,1920) visible=1 opacity=255 <describe()>
// (name and tag only when set). Each line ends with a newline.
class SceneDump {
public:
    static std::string dump(const Node* node);
    // One node's line without indent or newline.
    static std::string line(const Node* node);
};

} // namespace eng
