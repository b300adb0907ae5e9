#pragma once

namespace velkaris {

// What the download screen does once every download is done. The screen
// takes the object it is given and deletes it when the screen goes.
class DownloadSceneInputDto {
public:
    DownloadSceneInputDto();
    // Virtual: the screen deletes the object it was given through this base.
    virtual ~DownloadSceneInputDto();

    // Opens the next screen; the base does nothing.
    virtual void replaceScene();
};

} // namespace velkaris
