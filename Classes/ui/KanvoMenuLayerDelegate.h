#pragma once

#include "ui/WebViewLoadType.h"

#include <string>

namespace velkaris {

// Hears the choice of the native screens' pop-up menu once the menu has
// hidden itself: 0 (only closed), 1 title, 7 with a page name, 8 settings.
class KanvoMenuLayerDelegate {
public:
    virtual void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                        std::string name) = 0;

protected:
    ~KanvoMenuLayerDelegate() = default;
};

} // namespace velkaris
