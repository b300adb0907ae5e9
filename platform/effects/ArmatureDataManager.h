#pragma once

#include "platform/effects/ArmatureData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fx {

// The process-wide registry of armature description files. Adding a file
// registers every armature it defines under the armature's name; armatures
// are then made by that name (Armature::create). Main thread only.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Reads the file (found through eng::FileUtils) and registers its
    // armatures. A file already added is not read again (true). A missing
    // file or one that is not an armature description gives false and one log
    // line "fx::ArmatureDataManager: cannot read <path>: <reason>". A name that
    // another file registered first keeps its first armature (logged).
    bool addArmatureFileInfo(const std::string& configFilePath);
    bool isArmatureFileInfoAdded(const std::string& configFilePath) const;
    // The description of the file that registered the armature (shared with
    // the armatures made from it); null for an unknown name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& armatureName) const;
    // Sorted by name.
    std::vector<std::string> getArmatureNames() const;

    // Forgets the file's armatures; armatures made from them keep theirs.
    void removeArmatureFileInfo(const std::string& configFilePath);
    // The game never unregisters; tests start from an empty registry.
    void removeAllArmatureFileInfo();

private:
    ArmatureDataManager() = default;

    // By the path as added.
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_files;
    // Armature name to the path of the file that registered it.
    std::map<std::string, std::string> m_armatureFiles;
};

} // namespace fx
