#pragma once

#include "platform/effects/EffectData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Texture2D;
}

namespace fx {

// The process-wide registry of effect files. Each file is registered once
// under its name without folder and extension ("effects/ssbp/loading/
// loading.ssbp" is "loading"); players select their data by that key.
// Main thread only.
class ResourceManager {
public:
    static ResourceManager* getInstance();

    // Reads the effect file (found through eng::FileUtils) and registers it;
    // returns its key. `imageFolder` is where its cell maps' pictures lie: ""
    // means the file's own folder. A key already registered keeps its data
    // and the file is not read again. A missing file or one that is not an
    // effect description gives "" and one log line
    // "fx::ResourceManager: cannot read <path>: <reason>".
    std::string addData(const std::string& filePath, const std::string& imageFolder = "");
    bool isDataKeyExists(const std::string& dataKey) const;
    // The registered data (shared with the players that use it); null for an
    // unknown key.
    std::shared_ptr<const EffectData> getData(const std::string& dataKey) const;
    // The image folder given at registration (ends with "/"; "" for an
    // unknown key).
    std::string getImageFolder(const std::string& dataKey) const;
    // In the order they were registered.
    std::vector<std::string> getDataKeys() const;

    // Shows `texture` in place of the picture of the effect's cell map
    // (retained until replaced or the data is removed). False and a log line
    // for an unknown key or cell map, or a null texture.
    bool changeTexture(const std::string& dataKey, const std::string& cellMapName, eng::Texture2D* texture);
    // The replacement given to changeTexture, or null.
    eng::Texture2D* getTexture(const std::string& dataKey, const std::string& cellMapName) const;

    // The game never unregisters; tests start from an empty registry.
    // Players that already use the data keep it.
    void removeData(const std::string& dataKey);
    void removeAllData();

private:
    struct Entry {
        std::shared_ptr<const EffectData> data;
        std::string imageFolder;
        std::map<std::string, eng::Texture2D*> textures;
    };

    ResourceManager() = default;
    static void releaseTextures(Entry& entry);

    std::map<std::string, Entry> m_entries;
    std::vector<std::string> m_order;
};

} // namespace fx
