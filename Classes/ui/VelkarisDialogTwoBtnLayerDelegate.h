#pragma once

namespace velkaris {

// What the owner of a two-button dialog hears once the dialog has closed.
class VelkarisDialogTwoBtnLayerDelegate {
public:
    virtual void onVelkarisDialogTwoBtnLeftButton() = 0;
    virtual void onVelkarisDialogTwoBtnRightButton() = 0;

protected:
    ~VelkarisDialogTwoBtnLayerDelegate() = default;
};

} // namespace velkaris
