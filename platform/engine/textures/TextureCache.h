#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {

class Image;
class Texture2D;

// Textures by key, loaded once. The cache holds one reference to each; the
// pointers it returns stay valid while the texture is cached (retain one to
// keep it longer).
class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture for the file (resolved by FileUtils; the key is the name as
    // given). Loaded and cached on first use; null when the file is missing or
    // does not decode (nothing is cached then, so a later download is seen).
    Texture2D* addImage(const std::string& fileName);
    // The texture for a decoded image under key; the cached one when the key
    // is already there. Null for a null or empty image.
    Texture2D* addImage(const Image* image, const std::string& key);
    // Null when nothing is cached under key.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key the texture is cached under; "" when it is not cached.
    std::string getKeyForTexture(const Texture2D* texture) const;
    void removeTextureForKey(const std::string& key);
    // The cache's reference to the texture, under whatever key it has.
    void removeTexture(const Texture2D* texture);
    void removeAllTextures();
    // Cached keys, sorted.
    std::vector<std::string> getKeys() const;

private:
    TextureCache() = default;
    std::map<std::string, Texture2D*> m_textures;
};

} // namespace eng
