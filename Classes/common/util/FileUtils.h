#pragma once

#include <string>

namespace eng {
class Texture2D;
}

namespace corvane {

// Pictures fetched from the media host, kept in the engine's texture cache
// under a key made from their URL, and downloaded bytes written to files.
// Static and stateless; distinct from the engine's eng::FileUtils.
class FileUtils {
public:
    // The texture key of an image URL: the text from the first "/" at or
    // after index 8 (the one that ends the host), every "/" turned into "-".
    // So any scheme and host give "-a-b-c.png" for the path /a/b/c.png; a
    // query stays as it is; a URL without such a "/" gives "".
    static std::string getTexutureKeyWithUrl(std::string url);
    // The texture cached under the URL's key, or null.
    static eng::Texture2D* getImageCache(std::string url);
    // Decodes the bytes and caches the picture under the URL's key (the one
    // already cached there when there is one). Null, and nothing cached, for
    // null or empty bytes or bytes that do not decode as a picture.
    static eng::Texture2D* setImageCache(std::string url, unsigned char* bytes, long length);
    // Drops the texture cached under the URL's key; nothing when none is.
    static void removeImageCache(std::string url);
    // Replaces the file at path with the bytes: written to a temporary file
    // in the same folder, then renamed over the target, so a failed write
    // (missing folder, full disk, short write) leaves the old file whole.
    // Not synced: the system keeps it through an app crash, and whoever
    // writes a set of files syncs them once the set is whole (the bundle).
    // Creates no folder. False when the file could not be written.
    static bool saveToFile(std::string path, unsigned char* bytes, long length);
    // True when name, given by a server, stays below the folder it is joined
    // to: not absolute, no ".." segment, no backslash, no NUL byte. The
    // empty name passes (it names the folder itself).
    static bool isConfinedRelativePath(const std::string& name);
};

} // namespace corvane
