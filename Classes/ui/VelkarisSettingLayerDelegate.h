#pragma once

namespace velkaris {

// Told once the settings pop-up has closed and removed itself.
class VelkarisSettingLayerDelegate {
public:
    virtual void onClickClose_VelkarisSettingLayer() = 0;

protected:
    ~VelkarisSettingLayerDelegate() = default;
};

} // namespace velkaris
