#pragma once

namespace eng {
class Node;
}

namespace velkaris {

class TutorialNarrationLayerDelegate;

// How the wave model shows a tutorial narration group: the narration overlay
// (TutorialNarrationLayer::create) with the delegate set, added to the layer
// at z order 60, then playTutorialNarration(order). The battle scene installs
// the implementation; without one no narration plays and the tutorial wave
// goes on as a normal wave.
class QuestTutorialNarrationPlayer {
public:
    static QuestTutorialNarrationPlayer* getInstance();
    static void setInstance(QuestTutorialNarrationPlayer* player);

    // order: the narration group, 1 to 10 (E_BATTLE_NARRATION_ORDER). True
    // when the overlay shows and will call the delegate's
    // narrationEndCallBack after the group's last panel.
    virtual bool playTutorialNarration(eng::Node* layer, int order, TutorialNarrationLayerDelegate* delegate) = 0;

protected:
    ~QuestTutorialNarrationPlayer() = default;
};

} // namespace velkaris
