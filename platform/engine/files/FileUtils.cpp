#include "platform/engine/files/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string withSlash(const std::string& dir)
{
    if (dir.empty() || dir.back() == '/') {
        return dir;
    }
    return dir + "/";
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string absoluteFolder(const std::string& dir)
{
    if (isAbsolute(dir)) {
        return withSlash(dir);
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(dir, error);
    return withSlash(error ? dir : absolute.string());
}

bool readWhole(const std::string& path, std::string* out)
{
    if (!isRegularFile(path)) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        out->append(buffer, count);
    }
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    m_writablePath = withSlash((error ? fs::path("/tmp") : temporary).string()) + "velkaris-writable/";
    m_resourceRoot = absoluteFolder("Resources");
}

const std::string& FileUtils::getWritablePath()
{
    if (!isDirectory(m_writablePath)) {
        createDirectory(m_writablePath);
    }
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& dir)
{
    m_writablePath = absoluteFolder(dir);
    createDirectory(m_writablePath);
}

void FileUtils::setResourceRoot(const std::string& dir) { m_resourceRoot = absoluteFolder(dir); }

const std::string& FileUtils::getResourceRoot() const { return m_resourceRoot; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { m_searchPaths = paths; }

const std::vector<std::string>& FileUtils::getSearchPaths() const { return m_searchPaths; }

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), path);
    } else {
        m_searchPaths.push_back(path);
    }
}

std::string FileUtils::resolveSearchPath(const std::string& entry) const
{
    return isAbsolute(entry) ? withSlash(entry) : m_resourceRoot + withSlash(entry);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) {
        return "";
    }
    if (isAbsolute(name)) {
        return isRegularFile(name) ? name : "";
    }
    for (const std::string& entry : m_searchPaths) {
        const std::string candidate = resolveSearchPath(entry) + name;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    const std::string candidate = m_resourceRoot + name;
    return isRegularFile(candidate) ? candidate : "";
}

bool FileUtils::isFileExist(const std::string& pathOrName) const { return !fullPathForFilename(pathOrName).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    if (path.empty()) {
        return false;
    }
    if (isAbsolute(path)) {
        return isDirectory(path);
    }
    for (const std::string& entry : m_searchPaths) {
        if (isDirectory(resolveSearchPath(entry) + path)) {
            return true;
        }
    }
    return isDirectory(m_resourceRoot + path);
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    std::string text;
    const std::string path = fullPathForFilename(name);
    if (path.empty() || !readWhole(path, &text)) {
        return "";
    }
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const
{
    std::string text;
    const std::string path = fullPathForFilename(name);
    if (path.empty() || !readWhole(path, &text)) {
        return {};
    }
    return std::vector<unsigned char>(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const
{
    return writeBytes(text.data(), text.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const
{
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool FileUtils::writeBytes(const char* bytes, std::size_t length, const std::string& path) const
{
    if (path.empty() || isDirectory(path)) {
        return false;
    }
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < length) {
        const ssize_t count = ::write(fd, bytes + written, length - written);
        if (count < 0) {
            ok = errno == EINTR;
        } else {
            written += static_cast<std::size_t>(count);
        }
    }
    // The data must be on disk before the rename makes it the file.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    return isDirectory(path);
}

bool FileUtils::removeDirectory(const std::string& path) const
{
    if (path.empty() || !isDirectory(path)) {
        return false;
    }
    std::error_code error;
    fs::remove_all(path, error);
    return !error && !isDirectory(path);
}

bool FileUtils::removeFile(const std::string& path) const
{
    if (path.empty() || isDirectory(path)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const
{
    if (from.empty() || to.empty()) {
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) const
{
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(dir, error);
    if (error) {
        return names;
    }
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            break;
        }
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

long FileUtils::getFileSize(const std::string& pathOrName) const
{
    const std::string path = fullPathForFilename(pathOrName);
    if (path.empty()) {
        return -1;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? -1 : static_cast<long>(size);
}

} // namespace eng
