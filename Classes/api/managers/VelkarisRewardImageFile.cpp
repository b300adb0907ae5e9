/*
 * Stores a downloaded image in a folder under the writable path. save checks the name, then makes
 * the folder if needed, then writes; a step that fails is logged and ends it with false.
 */
#include "api/managers/VelkarisRewardImageFile.h"

#include "common/store/SingletonCommonCache.h"
#include "common/util/FileUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"

namespace velkaris {

bool VelkarisRewardImageFile::isPlainFileName(const std::string& name)
{
    // "a.png" passes and "../a.png" does not; "a..png" is refused too, since two dots in a row
    // count anywhere in the name.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string VelkarisRewardImageFile::getFolderPath(const std::string& folder)
{
    std::string root = corvane::SingletonCommonCache::getInstance()->getWritablePath();
    if (root.empty()) {
        root = eng::FileUtils::getInstance()->getWritablePath();
    }
    // Joined without a separator, as is the file name in save, so folder has to end with its own
    // slash.
    return root + folder;
}

bool VelkarisRewardImageFile::save(const std::string& folder, const std::string& name, unsigned char* bytes,
                                   long length)
{
    if (!isPlainFileName(name)) {
        eng::log("reward image name refused: %s%s", folder.c_str(), name.c_str());
        return false;
    }
    const std::string path = getFolderPath(folder);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isDirectoryExist(path) && !files->createDirectory(path)) {
        eng::log("reward image folder not made: %s", path.c_str());
        return false;
    }
    if (bytes == nullptr || length <= 0 || !corvane::FileUtils::saveToFile(path + name, bytes, length)) {
        eng::log("reward image not saved: %s", (path + name).c_str());
        return false;
    }
    return true;
}

} // namespace velkaris
