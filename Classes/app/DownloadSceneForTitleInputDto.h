#pragma once

#include "app/DownloadSceneInputDto.h"

namespace velkaris {

// The start-up road: the web view scene at the web view root replaces the
// download screen, and the title screen is pushed over it.
class DownloadSceneForTitleInputDto : public DownloadSceneInputDto {
public:
    DownloadSceneForTitleInputDto();

    void replaceScene() override;
};

} // namespace velkaris
