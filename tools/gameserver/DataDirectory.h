#pragma once

#include <map>
#include <string>

namespace gameserver {

// The folder of answer documents and served files. API answers lie under
// "api/" as one file per endpoint path plus ".json"; static JSON, media,
// bundle and backup files lie under their root's folder name.
class DataDirectory {
public:
    void setRoot(const std::string& root) { m_root = root; }
    const std::string& getRoot() const { return m_root; }

    // A relative path of plain segments: no "..", ".", empty segment,
    // backslash or control byte.
    static bool isSafeRelativePath(const std::string& path);

    // Reads root + "/" + relative when it is a safe path to a regular file.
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
};

} // namespace gameserver
