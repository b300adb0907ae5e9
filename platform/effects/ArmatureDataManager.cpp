/*
 * Keeps parsed armature files by path, and a second map from armature name to the path that
 * registered it. Adding a file fills both maps, a lookup goes from name to path to data, and
 * removing a file clears its entries from both. Each path in m_armatureFiles must therefore also
 * be a key of m_files.
 */
#include "platform/effects/ArmatureDataManager.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"

namespace fx {

ArmatureDataManager* ArmatureDataManager::getInstance()
{
    // Allocated once and never deleted, so it is still there while other static objects are
    // destroyed at exit.
    static ArmatureDataManager* instance = new ArmatureDataManager();
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath)
{
    // The key is the path exactly as passed, not the resolved full path.
    if (m_files.count(configFilePath)) {
        return true;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string fullPath = configFilePath.empty() ? std::string() : files->fullPathForFilename(configFilePath);
    if (fullPath.empty()) {
        eng::log("fx::ArmatureDataManager: cannot read %s: no such file", configFilePath.c_str());
        return false;
    }
    auto data = std::make_shared<ArmatureData>();
    std::string error;
    // Nothing is stored before the parse succeeds, so a file that failed can be added again later
    // and is then read anew.
    if (!data->parse(files->getStringFromFile(fullPath), &error)) {
        eng::log("fx::ArmatureDataManager: cannot read %s: %s", configFilePath.c_str(), error.c_str());
        return false;
    }
    m_files.emplace(configFilePath, data);
    for (const ArmatureData::Armature& armature : data->getArmatures()) {
        // emplace leaves an existing entry alone and returns it, which gives the log line the path
        // of the file that came first. The new file stays added even if some of its names were
        // taken.
        const auto registered = m_armatureFiles.emplace(armature.name, configFilePath);
        if (!registered.second) {
            eng::log("fx::ArmatureDataManager: armature \"%s\" of %s is registered already from %s",
                     armature.name.c_str(), configFilePath.c_str(), registered.first->second.c_str());
        }
    }
    return true;
}

bool ArmatureDataManager::isArmatureFileInfoAdded(const std::string& configFilePath) const
{
    return m_files.count(configFilePath) != 0;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& armatureName) const
{
    const auto file = m_armatureFiles.find(armatureName);
    // at() finds its key because names are registered after their file is stored and are removed
    // together with it.
    return file == m_armatureFiles.end() ? nullptr : m_files.at(file->second);
}

std::vector<std::string> ArmatureDataManager::getArmatureNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_armatureFiles) {
        names.push_back(entry.first);
    }
    return names;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath)
{
    if (!m_files.erase(configFilePath)) {
        return;
    }
    // Names are matched by recorded path, so a name this file defined but another file registered
    // first stays. erase returns the following entry, which keeps the loop valid while it removes.
    for (auto entry = m_armatureFiles.begin(); entry != m_armatureFiles.end();) {
        entry = entry->second == configFilePath ? m_armatureFiles.erase(entry) : std::next(entry);
    }
}

void ArmatureDataManager::removeAllArmatureFileInfo()
{
    m_files.clear();
    m_armatureFiles.clear();
}

} // namespace fx
