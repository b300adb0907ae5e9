/*
 * Gathers the battle records kept on the device into one array and turns that array into the
 * upload's JSON. init lists the folder, loads each entry and keeps what loads; getJson then works
 * from the kept array alone, so init has to run first. The request holds its own reference to the
 * array until the next init or its destruction.
 */
#include "api/requests/HttpJsonS2Log.h"

#include "common/util/JsonUtils.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/Trace.h"
#include "store/S2logModel.h"

#include <dirent.h>

#include <cstdio>

namespace velkaris {

namespace {

// The run trace's "records" line: what one upload takes from the device.
void recordUpload(int count)
{
    eng::Trace::getInstance()->record("records", count == 0   ? std::string("no battle record to send")
                                                 : count == 1 ? std::string("1 battle record sent")
                                                              : std::to_string(count) + " battle records sent");
}

} // namespace

HttpDataS2LogRequest::~HttpDataS2LogRequest()
{
    if (m_records != nullptr) {
        m_records->release();
    }
}

void HttpDataS2LogRequest::init()
{
    // A repeated init starts afresh instead of adding to the old records. Clearing the pointer
    // matters for the early return below: the destructor would otherwise release the array a
    // second time.
    if (m_records != nullptr) {
        m_records->release();
        m_records = nullptr;
    }
    const std::string folder = S2logModel::getS2logDirPath();
    if (!eng::FileUtils::getInstance()->isDirectoryExist(folder)) {
        recordUpload(0);
        return;
    }
    for (const std::string& name : getDirContents(folder)) {
        // Made at the first entry, not the first loaded record: this is what separates "[]"
        // (entries, none loaded) from "" (no entries).
        if (m_records == nullptr) {
            m_records = eng::Array::create();
            m_records->retain();
        }
        // Folder and name are joined directly, so the folder path has to end with its separator.
        eng::Dictionary* record = S2logModel::loadS2Log(folder + name);
        if (record != nullptr) {
            m_records->addObject(record);
        }
    }
    // Counts loaded records, not entries: three entries of which one fails to load report 2.
    recordUpload(m_records != nullptr ? static_cast<int>(m_records->count()) : 0);
}

std::string HttpDataS2LogRequest::getJson() const
{
    return m_records != nullptr ? corvane::JsonUtils::parseCCArrayToJson(m_records) : std::string();
}

std::vector<std::string> HttpDataS2LogRequest::getDirContents(const std::string& folder) const
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        eng::log("ディレクトリが開けません。：%s", folder.c_str());
        std::perror(folder.c_str());
        return names;
    }
    eng::log("dir=%s", folder.c_str());
    for (const dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name == "." || name == "..") {
            continue;
        }
        names.push_back(name);
    }
    closedir(dir);
    return names;
}

} // namespace velkaris
