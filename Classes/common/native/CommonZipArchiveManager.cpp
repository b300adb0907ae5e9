#include "common/native/CommonZipArchiveManager.h"

#include "common/native/ZipArchive.h"

namespace corvane {

CommonZipArchiveManager* CommonZipArchiveManager::getInstance()
{
    static CommonZipArchiveManager* instance = new CommonZipArchiveManager();
    return instance;
}

bool CommonZipArchiveManager::init(bool flag)
{
    m_init = flag;
    return true;
}

void CommonZipArchiveManager::execute(const std::string& path, const std::vector<std::string>& names)
{
    ZipArchive::execute(path, names);
}

} // namespace corvane
