#pragma once

#include "platform/engine/files/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh temporary folder for one test, removed afterwards. Its "writable/"
// and "Resources/" subfolders become the app's writable path and resource
// root for the duration of the test.
class FileTestFolder {
public:
    FileTestFolder()
    {
        char pattern[] = "/tmp/velkaris-engine-XXXXXX";
        const char* made = mkdtemp(pattern);
        m_root = made != nullptr ? std::string(made) + "/" : std::string();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        m_oldWritable = files->getWritablePath();
        m_oldResources = files->getResourceRoot();
        m_oldSearchPaths = files->getSearchPaths();
        files->setWritablePath(m_root + "writable");
        files->createDirectory(m_root + "Resources");
        files->setResourceRoot(m_root + "Resources");
        files->setSearchPaths({});
    }

    ~FileTestFolder()
    {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setWritablePath(m_oldWritable);
        files->setResourceRoot(m_oldResources);
        files->setSearchPaths(m_oldSearchPaths);
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    FileTestFolder(const FileTestFolder&) = delete;
    FileTestFolder& operator=(const FileTestFolder&) = delete;

    // The folder itself, ending with "/".
    const std::string& root() const { return m_root; }
    std::string writable() const { return m_root + "writable/"; }
    std::string resources() const { return m_root + "Resources/"; }

    // Writes bytes as they are (no atomic step): fixtures and torn files.
    static void put(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::string m_root;
    std::string m_oldWritable;
    std::string m_oldResources;
    std::vector<std::string> m_oldSearchPaths;
};
