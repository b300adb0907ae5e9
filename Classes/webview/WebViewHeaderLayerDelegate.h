#pragma once

namespace velkaris {

// What the web view header's buttons report to the home screen.
class WebViewHeaderLayerDelegate {
public:
    // The back button; backTag is the header's back tag (always 0).
    virtual void onHeaderBack(int backTag) = 0;
    // The reload button.
    virtual void onHeaderReload() = 0;

protected:
    ~WebViewHeaderLayerDelegate() = default;
};

} // namespace velkaris
