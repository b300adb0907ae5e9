#pragma once

#include "platform/engine/nodes/Layer.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/base/Vec2.h"

namespace corvane {

// The root of every screen, bar and dialog: the window geometry as it was at
// initialisation, and the click sound every button plays when pressed.
class CommonBaseLayer : public eng::Layer {
public:
    CommonBaseLayer();
    ~CommonBaseLayer() override;

    void onEnter() override;
    void onExit() override;
    // False only when the engine layer cannot initialise.
    bool init() override;

    // Screens may answer true; init asks and does nothing with the answer.
    virtual bool isInitKanvostudioActionRelease();

    // Every button handler calls this when a button's touch begins: the
    // configured click sound, when the configuration switches it on.
    void onClickButtonCommonFuncBegan();
    // And this when the touch ends on the button, before acting on it.
    void onClickButtonCommonFuncEnded();

protected:
    // Filled once by init and not refreshed. Design units, except the frame
    // size, which is the view's pixels.
    eng::Size m_winSize;
    eng::Size m_frameSize;
    eng::Size m_visibleSize;
    eng::Vec2 m_visibleOrigin;
};

} // namespace corvane
