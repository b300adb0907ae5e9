/*
 * Finds the answer documents and files below a root folder, with the chosen world's folder laid
 * over it. Lookups end in read(), which checks the relative path, tries the world's copy and then
 * the base copy; readDocument() only builds "api/...json" paths for it. An empty root makes reads
 * fail, so setRoot() comes first.
 */
#include "DataDirectory.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace gameserver {

const char* const DataDirectory::kDefaultWorld = "battle";

namespace {

bool isDirectory(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The type check comes before opening because a stream can open a folder on Linux without an
// error. On failure *out keeps its old value.
bool readFile(const std::string& full, std::string* out)
{
    struct stat info;
    if (stat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream buffer;
    // An empty file sets the fail bit of buffer here, which is not tested: str() is then "" and
    // the read still counts as a success.
    buffer << in.rdbuf();
    *out = buffer.str();
    return true;
}

} // namespace

std::string DataDirectory::worldFolder(const std::string& world)
{
    return world == kDefaultWorld ? std::string() : "worlds/" + world;
}

bool DataDirectory::setWorld(const std::string& world)
{
    const std::vector<std::string> worlds = getWorlds();
    // "battle" is in the list even with no root or no "worlds" folder, so switching back to it
    // works in those cases too.
    if (std::find(worlds.begin(), worlds.end(), world) == worlds.end()) {
        return false;
    }
    m_world = world;
    return true;
}

std::vector<std::string> DataDirectory::getWorlds() const
{
    std::vector<std::string> worlds;
    const std::string folder = m_root + "/worlds";
    // Without the test for an empty root, this would open "/worlds" at the top of the file system.
    if (DIR* dir = m_root.empty() ? nullptr : opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // A world's name is one plain segment of the data folder.
            if (name != kDefaultWorld && isSafeRelativePath(name) && name.front() != '.'
                && isDirectory(folder + "/" + name)) {
                worlds.push_back(name);
            }
        }
        closedir(dir);
    }
    // Sorted before the default is put in front, so a folder such as "arena" comes second, not
    // first.
    std::sort(worlds.begin(), worlds.end());
    worlds.insert(worlds.begin(), kDefaultWorld);
    return worlds;
}

bool DataDirectory::isSafeRelativePath(const std::string& path)
{
    if (path.empty() || path.front() == '/') {
        return false;
    }
    size_t start = 0;
    // "<=" gives a trailing slash its own empty segment: "a/" yields "a", then start is 2, equal
    // to the size, and "" is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    for (char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool DataDirectory::read(const std::string& relative, std::string* out) const
{
    // The worlds' files are reached through their world only.
    if (m_root.empty() || !isSafeRelativePath(relative) || relative.compare(0, 7, "worlds/") == 0) {
        return false;
    }
    const std::string world = worldFolder(m_world);
    return (!world.empty() && readFile(m_root + "/" + world + "/" + relative, out))
        || readFile(m_root + "/" + relative, out);
}

bool DataDirectory::readDocument(const std::string& endpoint, std::string* out) const
{
    // The endpoint is checked by itself because the added text can hide a bad one: "" would become
    // "api/.json", a path of plain segments.
    return isSafeRelativePath(endpoint) && read("api/" + endpoint + ".json", out);
}

bool DataDirectory::readDocument(const std::string& endpoint, const std::map<std::string, std::string>& fields,
    std::string* out) const
{
    for (const auto& field : fields) {
        // A "/" in the name or text would reach into deeper folders, so such a field is skipped.
        // An empty text leaves "name/", which the path check refuses.
        if ((field.first + field.second).find('/') == std::string::npos && isSafeRelativePath(field.first + "/" + field.second)
            && readDocument(endpoint + "/" + field.first + "/" + field.second, out)) {
            return true;
        }
    }
    return readDocument(endpoint, out);
}

std::string DataDirectory::contentTypeFor(const std::string& path)
{
    const size_t dot = path.rfind('.');
    // The comparison is case-sensitive, so "a.PNG" gets the general binary type at the end.
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    if (extension == "png") {
        return "image/png";
    }
    if (extension == "jpg" || extension == "jpeg") {
        return "image/jpeg";
    }
    if (extension == "json") {
        return "application/json; charset=utf-8";
    }
    if (extension == "m4a") {
        return "audio/mp4";
    }
    if (extension == "html") {
        return "text/html; charset=utf-8";
    }
    if (extension == "lua" || extension == "txt") {
        return "text/plain; charset=utf-8";
    }
    return "application/octet-stream";
}

} // namespace gameserver
