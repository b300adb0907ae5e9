#pragma once

namespace velkaris {

// Told by the tutorial narration overlay when the player has tapped through
// a narration group.
class TutorialNarrationLayerDelegate {
public:
    virtual void narrationEndCallBack() = 0;

protected:
    ~TutorialNarrationLayerDelegate() = default;
};

} // namespace velkaris
