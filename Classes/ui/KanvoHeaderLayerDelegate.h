#pragma once

namespace velkaris {

// Implemented by the native screens that carry a header bar: the taps of its
// back and switch buttons, each with the header's tag for it.
class KanvoHeaderLayerDelegate {
public:
    virtual void onHeaderBack(int backTag) = 0;
    virtual void onHeaderSwitch(int switchTag) = 0;

protected:
    ~KanvoHeaderLayerDelegate() = default;
};

} // namespace velkaris
