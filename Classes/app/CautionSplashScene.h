#pragma once

#include "common/ui/CommonFrameLayer.h"

namespace eng {
class Scene;
}

namespace velkaris {

// The caution page between the splash and the download screen: one of the
// five pages of CautionSplashConfig, drawn at random, asking minors to get a
// guardian's permission before buying paid items. It leaves after 4.0 s, or
// at once when a touch ends anywhere, through a 0.5 s white fade to the
// download screen on its way to the title; it leaves only once.
class CautionSplashScene : public corvane::CommonFrameLayer {
public:
    // A new scene holding one page made by create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static CautionSplashScene* create();

    CautionSplashScene();
    ~CautionSplashScene() override;

    void onEnter() override;
    void onExit() override;
    // Draws the row (srand48 seeded with the clock's epoch second, then
    // lrand48() % 5), lays out picture, title, message and balloon, listens
    // for touches and starts the 4.0 s timer.
    bool init() override;

    // The one-shot timer: leaves.
    void onTimeout(float dt);

    // The row this page shows.
    int getRowIndex() const;

private:
    void leave();

    int m_rowIndex = 0;
    bool m_leaving = false;
};

} // namespace velkaris
