#pragma once

namespace velkaris {

// Told once per narration layer, when its group has been tapped through and
// the layer has closed; the layer then removes itself.
class TutorialNarrationLayerDelegate {
public:
    virtual void narrationEndCallBack() = 0;

protected:
    ~TutorialNarrationLayerDelegate() = default;
};

} // namespace velkaris
