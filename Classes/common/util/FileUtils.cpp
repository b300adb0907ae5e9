/*
 * Keeps decoded pictures in the engine's texture cache by URL, and separately writes byte blocks
 * to files and vets relative names. Storing, finding and dropping a picture derive the key through
 * one function, so a change to the key rule reaches all three together. The cache is the shared
 * state; nothing is held here between calls.
 */
#include "common/util/FileUtils.h"

#include "common/util/StringUtils.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/textures/Image.h"
#include "platform/engine/textures/TextureCache.h"

#include <vector>

namespace corvane {

namespace {

// Index 8 lies inside the host for both "http://" and "https://".
const std::size_t kHostSearchStart = 8;

} // namespace

std::string FileUtils::getTexutureKeyWithUrl(std::string url)
{
    const std::size_t slash = url.find('/', kHostSearchStart);
    if (slash == std::string::npos) {
        return std::string();
    }
    return StringUtils::replace(url.substr(slash), "/", "-");
}

eng::Texture2D* FileUtils::getImageCache(std::string url)
{
    return eng::TextureCache::getInstance()->getTextureForKey(getTexutureKeyWithUrl(url));
}

eng::Texture2D* FileUtils::setImageCache(std::string url, unsigned char* bytes, long length)
{
    if (bytes == nullptr || length <= 0) {
        return nullptr;
    }
    eng::Image* image = new eng::Image();
    // Bytes that are not a picture must not take the key: a later fetch of
    // the same URL would find them instead of fetching again.
    eng::Texture2D* texture = nullptr;
    if (image->initWithImageData(bytes, static_cast<std::size_t>(length))) {
        texture = eng::TextureCache::getInstance()->addImage(image, getTexutureKeyWithUrl(url));
    }
    image->release();
    return texture;
}

void FileUtils::removeImageCache(std::string url)
{
    if (getImageCache(url) != nullptr) {
        eng::TextureCache::getInstance()->removeTextureForKey(getTexutureKeyWithUrl(url));
    }
}

bool FileUtils::saveToFile(std::string path, unsigned char* bytes, long length)
{
    // Zero length passes even with null bytes: the range below is then empty and an empty vector
    // goes to the writer.
    if (length < 0 || (bytes == nullptr && length > 0)) {
        return false;
    }
    const std::vector<unsigned char> data(bytes, bytes + length);
    return eng::FileUtils::getInstance()->writeDataToFile(data, path, eng::FileUtils::Sync::Later);
}

bool FileUtils::isConfinedRelativePath(const std::string& name)
{
    if (!name.empty() && name[0] == '/') {
        return false;
    }
    // The split below knows only "/", so "a\..\b" would count as one segment and pass; a path read
    // as a C string would end early at a NUL.
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) {
        return false;
    }
    // Whole segments are compared: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    for (const std::string& segment : StringUtils::split(name, "/")) {
        if (segment == "..") {
            return false;
        }
    }
    return true;
}

} // namespace corvane
