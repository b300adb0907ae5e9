/*
 * Supplies the inert default, so a subclass has to override replaceScene() to navigate.
 */
#include "app/DownloadSceneInputDto.h"

namespace velkaris {

DownloadSceneInputDto::DownloadSceneInputDto() = default;

DownloadSceneInputDto::~DownloadSceneInputDto() = default;

void DownloadSceneInputDto::replaceScene() {}

} // namespace velkaris
