#pragma once

#include <string>

namespace velkaris {

// Reward pictures named by the server and kept on the device for the quest
// map and the clear screens, in a folder below the writable path
// ("images/mission_clear/", "images/tutorial_clear/"). A name from the server
// is used only as a plain file name of that folder.
class VelkarisRewardImageFile {
public:
    // Not empty, and no "/", "\\", ".." or NUL in it.
    static bool isPlainFileName(const std::string& name);
    // The writable path + folder (which ends with "/").
    static std::string getFolderPath(const std::string& folder);
    // Writes the bytes to the folder (created when missing) + name,
    // replacing the file. False, with a log line, for a name that is not
    // plain, no bytes, or a write that fails.
    static bool save(const std::string& folder, const std::string& name, unsigned char* bytes, long length);
};

} // namespace velkaris
