#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "platform/engine/base/Size.h"

#include <cstdint>
#include <vector>

namespace eng {
class Event;
class LayerColor;
class Sprite;
class Touch;
} // namespace eng

namespace velkaris {

class TutorialNarrationLayerDelegate;

// One narration group of the tutorial battle over the battle screen: the
// screen dims, one panel shows at a time (a portrait with a speech balloon,
// or a caption), each tap brings the next 0.1 s later, and the tap after the
// group's last panel closes the layer (0.1 s); the delegate then hears
// narrationEndCallBack, once, and the layer removes itself. Every text,
// picture and place is fixed here. While the layer exists it takes every
// touch that reaches it.
//
// Set-up: create(), setTutorialNarrationLayerDelegate, add it (z 60), then
// playTutorialNarration with the group.
class TutorialNarrationLayer : public corvane::CommonBaseLayer {
public:
    // The ten groups, in the order the tutorial battle plays them.
    enum E_BATTLE_NARRATION_ORDER : int32_t {
        E_BATTLE_NARRATION_ORDER_OPERATION = 1,
        E_BATTLE_NARRATION_ORDER_ATTACK_RANGE = 2,
        E_BATTLE_NARRATION_ORDER_MULTI_TARGET = 3,
        E_BATTLE_NARRATION_ORDER_ATTACK_START = 4,
        E_BATTLE_NARRATION_ORDER_ATTACK_ORDER = 5,
        E_BATTLE_NARRATION_ORDER_TURN_SKILL = 6,
        E_BATTLE_NARRATION_ORDER_ENEMY_PHASE = 7,
        E_BATTLE_NARRATION_ORDER_SKILL_CHAIN = 8,
        E_BATTLE_NARRATION_ORDER_PHASE_END = 9,
        E_BATTLE_NARRATION_ORDER_FREE_BATTLE = 10
    };

    // The opening action's tag.
    static constexpr int kOpenActionTag = 500;

    static TutorialNarrationLayer* create();

    TutorialNarrationLayer();
    ~TutorialNarrationLayer() override;

    void onEnter() override;
    void onExit() override;
    // Shows the pending panel (see playTutorialNarration); runs once per start.
    void update(float dt) override;
    // The dimmer, the touch claim and the opening (0.2 s fade-in and
    // back-out scale from 0.7).
    bool init() override;

    // Not owned.
    void setTutorialNarrationLayerDelegate(TutorialNarrationLayerDelegate* delegate);
    // The group's first panel shows 0.1 s later. Callers pass 1 to 10.
    void playTutorialNarration(E_BATTLE_NARRATION_ORDER order);
    // The next panel 0.1 s from now (a second start before it replaces the first).
    void startUpdate();
    void stopUpdate();
    // New portrait and balloon sprites, for the next panel to add.
    void initRequireImgLoad();

    // Every touch is claimed.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    // The next panel, or after the last one the closing; taps after that are
    // ignored.
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // One operation per panel, steps 1 to 21.
    void battleNarration1Play();
    void battleNarration1SatanakiaPlay();
    void battleNarration1SatanakiaPlay2();
    void battleNarration1RinePlay();
    void battleNarration2RinePlay();
    void battleNarration2MisaPlay();
    void battleNarration3SatanakiaPlay();
    void battleNarration3SatanakiaPlay2();
    void battleNarration4RinePlay();
    void battleNarration5MisaPlay();
    void battleNarration6SatanakiaPlay();
    void battleNarration6SatanakiaPlay2();
    void battleNarration7RinePlay();
    void battleNarration7MisaPlay();
    void battleNarration8RinePlay();
    void battleNarration8SatanakiaPlay();
    void battleNarration8SatanakiaPlay2();
    void battleNarration9MisaPlay();
    void battleNarration9Play();
    void battleNarration10MisaPlay();
    void battleNarration10SatanakiaPlay();

    // --- read-outs ---------------------------------------------------------
    TutorialNarrationLayerDelegate* getTutorialNarrationLayerDelegate() const;
    int getNarrationOrder() const;
    // The panel the next update shows; 0 once the last one is up.
    int getNarrationStep() const;
    bool isNarrationEnd() const;
    // The closing has begun.
    bool isClosing() const;
    eng::LayerColor* getBackdrop() const;
    const std::vector<eng::Sprite*>& getCharaSprites() const;
    const std::vector<eng::Sprite*>& getSerifSprites() const;

private:
    // The panel of step (1 to 21).
    void showPanel(int step);
    void showSpeechPanel(int portrait, bool left, const char* text);
    void showTitlePanel(const char* text);
    void showCaptionPanel(const char* text);
    void releaseSprites();

    // The director's visible size as init read it.
    eng::Size m_narrationVisibleSize;
    TutorialNarrationLayerDelegate* m_delegate = nullptr;
    int m_narrationOrder = 0;
    int m_narrationStep = 0;
    eng::LayerColor* m_backdrop = nullptr;
    // Retained until the next panel's sprites replace them.
    std::vector<eng::Sprite*> m_charaSprites;
    std::vector<eng::Sprite*> m_serifSprites;
    bool m_isNarrationEnd = false;
    bool m_closing = false;
};

} // namespace velkaris
