#pragma once

#include "common/ui/CommonBaseLayer.h"

namespace velkaris {

// The base layer of the web view screens; it adds nothing to the library's.
class VelkarisWebViewLayer : public corvane::CommonBaseLayer {
public:
    VelkarisWebViewLayer();
    ~VelkarisWebViewLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
};

} // namespace velkaris
