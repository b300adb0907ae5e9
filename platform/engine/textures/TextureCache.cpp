/*
 * Maps keys to textures and owns one reference to each. Loading by file name looks in the map
 * first, then resolves and decodes the file and hands the image to the other overload, which is
 * the one place that inserts. Removal takes an entry out of the map before releasing its
 * reference, so the map does not hold a pointer it no longer owns.
 */
#include "platform/engine/textures/TextureCache.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/textures/Image.h"
#include "platform/engine/textures/Texture2D.h"

namespace eng {

TextureCache* TextureCache::getInstance()
{
    // Never destroyed: textures cached at exit are the process's, not leaks.
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& fileName)
{
    Texture2D* cached = getTextureForKey(fileName);
    if (cached != nullptr) {
        return cached;
    }
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        return nullptr;
    }
    Image* image = new Image();
    Texture2D* texture = image->initWithImageFile(path) ? addImage(image, fileName) : nullptr;
    // The texture took only the image's size and alpha flag, so the image goes here whether or not
    // it decoded.
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key)
{
    Texture2D* cached = getTextureForKey(key);
    if (cached != nullptr) {
        return cached;
    }
    Texture2D* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    // The reference from new passes to the map without a retain, so callers get a borrowed
    // pointer.
    m_textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second;
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const
{
    if (texture) {
        for (const auto& entry : m_textures) {
            if (entry.second == texture) {
                return entry.first;
            }
        }
    }
    return std::string();
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    const auto found = m_textures.find(key);
    if (found == m_textures.end()) {
        return;
    }
    Texture2D* texture = found->second;
    m_textures.erase(found);
    texture->release();
}

void TextureCache::removeTexture(const Texture2D* texture)
{
    const std::string key = getKeyForTexture(texture);
    // An uncached texture gives an empty key, which another texture might be stored under, so the
    // pointer is compared before anything is removed.
    if (texture && getTextureForKey(key) == texture) {
        removeTextureForKey(key);
    }
}

void TextureCache::removeAllTextures()
{
    std::map<std::string, Texture2D*> textures;
    // The swap leaves the member empty before the first release.
    textures.swap(m_textures);
    for (auto& entry : textures) {
        entry.second->release();
    }
}

std::vector<std::string> TextureCache::getKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_textures.size());
    for (const auto& entry : m_textures) {
        keys.push_back(entry.first);
    }
    return keys;
}

} // namespace eng
