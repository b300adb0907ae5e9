#pragma once

namespace velkaris {

// What the owner of a one-button dialog hears once the dialog has closed.
class VelkarisDialogOneBtnLayerDelegate {
public:
    virtual void onVelkarisDialogOneBtnLeftButton() = 0;

protected:
    ~VelkarisDialogOneBtnLayerDelegate() = default;
};

} // namespace velkaris
