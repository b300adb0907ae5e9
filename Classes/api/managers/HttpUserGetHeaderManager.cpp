/*
 * Fetches the header bars' values and leaves the answer's text in the common cache, using two
 * flags as the only signal to the polling bars. Each execute first lowers both flags, then the
 * completion raises one of them: error for a failed request or an unusable answer, finished once
 * the text is stored.
 */
#include "api/managers/HttpUserGetHeaderManager.h"

#include "api/requests/HttpJsonUserGetHeader.h"
#include "common/store/SingletonCommonCache.h"

namespace velkaris {

HttpUserGetHeaderManager* HttpUserGetHeaderManager::getInstance()
{
    static HttpUserGetHeaderManager* instance = new HttpUserGetHeaderManager();
    return instance;
}

bool HttpUserGetHeaderManager::init()
{
    reset();
    return true;
}

void HttpUserGetHeaderManager::execute()
{
    reset();
    HttpJsonUserGetHeader* request = HttpJsonUserGetHeader::create();
    if (request != nullptr) {
        request->setDelegate(this);
        request->execute("");
    }
}

void HttpUserGetHeaderManager::release() {}

bool HttpUserGetHeaderManager::isError() const
{
    return m_error;
}

bool HttpUserGetHeaderManager::isFinished() const
{
    return m_finished;
}

int HttpUserGetHeaderManager::getStatusCode() const
{
    return m_statusCode;
}

void HttpUserGetHeaderManager::onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response,
                                                          int statusCode, bool succeeded, std::string json,
                                                          eng::Ref* parsed)
{
    (void)request;
    (void)response;
    (void)parsed;
    if (!succeeded) {
        m_error = true;
        m_statusCode = statusCode;
        return;
    }
    HttpDataUserGetHeaderNormalResponse answer;
    answer.init(json);
    if (answer.getDictionary() == nullptr) {
        // Without this the bars would poll for ever with nothing to show.
        m_error = true;
        // The request itself succeeded here, so the status may well be 200 although isError is
        // true.
        m_statusCode = statusCode;
        return;
    }
    corvane::SingletonCommonCache* cache = corvane::SingletonCommonCache::getInstance();
    // Stored before m_finished is raised, so whoever sees the flag finds the new text.
    cache->setJsonSettingString(json);
    m_finished = true;
    // Uses the version read in reset, not the current one. If the bundle goes from 7 to 8 while
    // the request runs, 7 is stored.
    cache->setJsonSettingLastVersionNo(m_bundleVersionNo);
}

void HttpUserGetHeaderManager::reset()
{
    m_error = false;
    m_finished = false;
    m_statusCode = 200;
    m_bundleVersionNo = corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo();
}

} // namespace velkaris
