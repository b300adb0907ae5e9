#pragma once

#include "common/ui/CommonBaseLayer.h"

namespace corvane {

// The base of the parts that sit inside a screen (header, footer and menu
// bars). It adds nothing to CommonBaseLayer.
class CommonPartsLayer : public CommonBaseLayer {
public:
    CommonPartsLayer();
    ~CommonPartsLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
};

} // namespace corvane
