#pragma once

#include "common/ui/CommonBaseLayer.h"

#include <string>

namespace corvane {

// The base of full screens: each time the screen enters the stage it starts
// its default music, or silences the music when it has none.
class CommonFrameLayer : public CommonBaseLayer {
public:
    CommonFrameLayer();
    ~CommonFrameLayer() override;

    // Runs the base, then (when isPlayDefaultBgm) plays getPlayDefaultBgm, or
    // stops the music when that name is empty. A music already playing under
    // the same name goes on without a restart.
    void onEnter() override;
    void onExit() override;
    bool init() override;

    // The screen's music as a sound name without extension ("bgm/menu");
    // empty: no music.
    virtual std::string getPlayDefaultBgm();
    // False leaves whatever music plays untouched on enter.
    virtual bool isPlayDefaultBgm();
};

} // namespace corvane
