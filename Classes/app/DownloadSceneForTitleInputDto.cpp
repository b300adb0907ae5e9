/*
 * Leads from the finished downloads to home and title, without any state of its own.
 */
#include "app/DownloadSceneForTitleInputDto.h"

#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

DownloadSceneForTitleInputDto::DownloadSceneForTitleInputDto() = default;

void DownloadSceneForTitleInputDto::replaceScene()
{
    VelkarisSceneFlow::getInstance()->openHomeWithTitle();
}

} // namespace velkaris
