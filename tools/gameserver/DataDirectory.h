#pragma once

#include <map>
#include <string>
#include <vector>

namespace gameserver {

// The folder of answer documents and served files. API answers lie under
// "api/" as one file per endpoint path plus ".json"; static JSON, media,
// bundle and backup files lie under their root's folder name.
//
// A world is an overlay of the folder: "worlds/<name>/" is laid out like the
// folder itself, and each file there wins over the same path of the folder.
// "battle", the default, is the folder alone.
class DataDirectory {
public:
    static const char* const kDefaultWorld;

    void setRoot(const std::string& root) { m_root = root; }
    const std::string& getRoot() const { return m_root; }

    // Only names of getWorlds() are taken; false otherwise, the world kept.
    bool setWorld(const std::string& world);
    const std::string& getWorld() const { return m_world; }
    // "battle" first, then the folders below "worlds/", sorted.
    std::vector<std::string> getWorlds() const;
    // The folder of a world's files below the root ("" for "battle").
    static std::string worldFolder(const std::string& world);

    // A relative path of plain segments: no "..", ".", empty segment,
    // backslash or control byte.
    static bool isSafeRelativePath(const std::string& path);

    // Reads the world's file of that relative path, else root + "/" +
    // relative, when it is a safe path to a regular file. Paths below
    // "worlds/" are never read: a world's files are reached through it only.
    bool read(const std::string& relative, std::string* out) const;
    // The API document of an endpoint path, e.g. "setting/get_info".
    bool readDocument(const std::string& endpoint, std::string* out) const;
    // The document of one request of an endpoint, whose json_data holds
    // fields (top-level name -> text): the first field, by name, whose text
    // is a plain segment with a document "api/<endpoint>/<name>/<text>.json"
    // (e.g. "api/newquest/enemy/enemy_id/12500001.json") is answered with
    // it; otherwise the endpoint's own document.
    bool readDocument(const std::string& endpoint, const std::map<std::string, std::string>& fields,
        std::string* out) const;

    // Content type by file extension.
    static std::string contentTypeFor(const std::string& path);

private:
    std::string m_root;
    std::string m_world = kDefaultWorld;
};

} // namespace gameserver
