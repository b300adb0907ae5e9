/*
 * Keeps parsed effects in a map under keys made from their file names, along with an image folder
 * and any replacement textures for each. addData() fills an entry, and the lookups and
 * changeTexture() then work by key. m_entries and m_order hold the same keys, the second only to
 * remember the order of registration, so both must change together. Textures are held as raw
 * pointers with one reference each, which has to be given back before an entry goes.
 */
#include "platform/effects/ResourceManager.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/textures/Texture2D.h"

#include <algorithm>

namespace fx {

namespace {

// The slash is kept, so "a/b.ssbp" gives "a/"; a bare file name gives "".
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string keyOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes: "a.b.ssbp" becomes "a.b". A name that merely starts with a dot
    // is kept whole, as cutting there would leave an empty key.
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name;
}

} // namespace

ResourceManager* ResourceManager::getInstance()
{
    // Made on first use and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static ResourceManager* instance = new ResourceManager();
    return instance;
}

std::string ResourceManager::addData(const std::string& filePath, const std::string& imageFolder)
{
    const std::string key = keyOf(filePath);
    if (key.empty()) {
        eng::log("fx::ResourceManager: cannot read %s: no file name", filePath.c_str());
        return std::string();
    }
    // The folder plays no part in the key. After "a/x.ssbp", adding "b/x.ssbp" returns "x" with
    // the first file's data and image folder.
    if (m_entries.count(key)) {
        return key;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(filePath);
    if (fullPath.empty()) {
        eng::log("fx::ResourceManager: cannot read %s: no such file", filePath.c_str());
        return std::string();
    }
    auto data = std::make_shared<EffectData>();
    std::string error;
    // Nothing is stored until the parse succeeds, so a failed file leaves the registry unchanged
    // and can be tried again under the same key.
    if (!data->parse(files->getStringFromFile(fullPath), &error)) {
        eng::log("fx::ResourceManager: cannot read %s: %s", filePath.c_str(), error.c_str());
        return std::string();
    }
    Entry entry;
    entry.data = data;
    entry.imageFolder = imageFolder.empty() ? folderOf(filePath) : imageFolder;
    // The ending slash lets a picture name be appended directly.
    if (!entry.imageFolder.empty() && entry.imageFolder.back() != '/') {
        entry.imageFolder += '/';
    }
    m_entries.emplace(key, std::move(entry));
    m_order.push_back(key);
    return key;
}

bool ResourceManager::isDataKeyExists(const std::string& dataKey) const { return m_entries.count(dataKey) != 0; }

std::shared_ptr<const EffectData> ResourceManager::getData(const std::string& dataKey) const
{
    const auto found = m_entries.find(dataKey);
    return found == m_entries.end() ? nullptr : found->second.data;
}

std::string ResourceManager::getImageFolder(const std::string& dataKey) const
{
    const auto found = m_entries.find(dataKey);
    return found == m_entries.end() ? std::string() : found->second.imageFolder;
}

std::vector<std::string> ResourceManager::getDataKeys() const { return m_order; }

bool ResourceManager::changeTexture(const std::string& dataKey, const std::string& cellMapName,
                                    eng::Texture2D* texture)
{
    const auto found = m_entries.find(dataKey);
    if (found == m_entries.end()) {
        eng::log("fx::ResourceManager: no effect \"%s\" for the cell map \"%s\"", dataKey.c_str(),
                 cellMapName.c_str());
        return false;
    }
    if (!found->second.data->findCellMap(cellMapName)) {
        eng::log("fx::ResourceManager: effect \"%s\" has no cell map \"%s\"", dataKey.c_str(), cellMapName.c_str());
        return false;
    }
    if (!texture) {
        eng::log("fx::ResourceManager: no texture for the cell map \"%s\" of \"%s\"", cellMapName.c_str(),
                 dataKey.c_str());
        return false;
    }
    // The first change for a cell map creates a null slot here. The new texture is retained before
    // the old one is released, so passing the texture already in place cannot destroy it.
    eng::Texture2D*& slot = found->second.textures[cellMapName];
    texture->retain();
    if (slot) {
        slot->release();
    }
    slot = texture;
    return true;
}

// The caller gets no reference of its own: the pointer is covered by the registry's reference only
// until the texture is replaced or the data removed.
eng::Texture2D* ResourceManager::getTexture(const std::string& dataKey, const std::string& cellMapName) const
{
    const auto found = m_entries.find(dataKey);
    if (found == m_entries.end()) {
        return nullptr;
    }
    const auto texture = found->second.textures.find(cellMapName);
    return texture == found->second.textures.end() ? nullptr : texture->second;
}

void ResourceManager::removeData(const std::string& dataKey)
{
    const auto found = m_entries.find(dataKey);
    if (found == m_entries.end()) {
        return;
    }
    // Erasing the entry would drop the raw pointers without releasing them, so this comes first.
    // The effect data needs no such step, as its shared pointer keeps it for players still using
    // it.
    releaseTextures(found->second);
    m_entries.erase(found);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), dataKey), m_order.end());
}

void ResourceManager::removeAllData()
{
    for (auto& entry : m_entries) {
        releaseTextures(entry.second);
    }
    m_entries.clear();
    m_order.clear();
}

void ResourceManager::releaseTextures(Entry& entry)
{
    for (auto& texture : entry.textures) {
        texture.second->release();
    }
    entry.textures.clear();
}

} // namespace fx
