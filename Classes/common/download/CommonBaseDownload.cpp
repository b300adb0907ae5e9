/*
 * Fetches one file over HTTP and writes it below the writable path, retrying failed attempts.
 * execute resets the state, checks the names and calls send, which starts one of two transports;
 * the transport's callback drops stale answers and passes the rest to completed, which stores the
 * bytes, sends again or gives up. The owner can poll the outcome: isFinished and isError are both
 * false while a transfer runs and never both true.
 */
#include "common/download/CommonBaseDownload.h"

#include "common/http/CommonHttpBinary.h"
#include "common/http/CommonHttpStaticContents.h"
#include "common/store/SingletonCommonCache.h"
#include "common/util/FileUtils.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"

namespace corvane {

namespace {

const char kBinaryWho[] = "CommonBaseDownload onHttpBinaryRequestCompleted";
const char kStaticContentsWho[] = "CommonBaseDownload onHttpStaticContentsRequestCompleted";

} // namespace

CommonBaseDownload* CommonBaseDownload::create()
{
    return eng::createObject<CommonBaseDownload>();
}

CommonBaseDownload::CommonBaseDownload()
    : m_responseCode(0),
      m_fileKindType(COMMON_FILE_KIND_TYPE_NONE),
      m_finished(false),
      m_error(false),
      m_retryCount(0),
      m_binary(nullptr),
      m_staticContents(nullptr)
{
}

// A transport may outlive this object inside its request, so detach has to cut the link back.
CommonBaseDownload::~CommonBaseDownload()
{
    eng::log("CommonBaseDownload destructor");
    detach();
}

bool CommonBaseDownload::init()
{
    return eng::Node::init();
}

void CommonBaseDownload::execute(bool isStaticContents, std::string rootUrl, std::string bakRootUrl, std::string path,
                                 std::string dir, std::string fileName, CommonFileKindType fileKindType)
{
    // Ends the tie to an earlier transfer, so a second execute on the same object cannot receive
    // the first one's answer.
    detach();
    m_finished = false;
    m_error = false;
    m_retryCount = 0;
    m_responseCode = 0;
    m_rootUrl = rootUrl;
    m_bakRootUrl = bakRootUrl;
    m_path = path;
    m_dir = dir;
    m_fileName = fileName;
    m_fileKindType = fileKindType;

    // The row comes from the server: it must not name a file outside the
    // writable path, and without a stored writable path nothing is confined.
    if (fileName.empty() || !FileUtils::isConfinedRelativePath(dir) || !FileUtils::isConfinedRelativePath(fileName)) {
        eng::log("CommonBaseDownload execute refused a name outside the writable path: dir=%s file_name=%s",
                 dir.c_str(), fileName.c_str());
        // Refusals happen at once: isError is already true when execute returns, with response
        // code 0 since nothing was sent.
        fail(0);
        return;
    }
    if (SingletonCommonCache::getInstance()->getWritablePath().empty()) {
        eng::log("CommonBaseDownload execute has no writable path: file_name=%s", fileName.c_str());
        fail(0);
        return;
    }
    send(isStaticContents);
}

bool CommonBaseDownload::isFinished() const
{
    return m_finished;
}

bool CommonBaseDownload::isError() const
{
    return m_error;
}

// Only fail stores a status here: the code is 0 while a transfer runs and after success, and
// otherwise that of the last attempt.
int CommonBaseDownload::getResponseCode() const
{
    return m_responseCode;
}

void CommonBaseDownload::onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* /*response*/,
                                                      int statusCode, bool succeeded, unsigned char* bytes,
                                                      long length)
{
    // An answer counts only when it comes from the transport now held; one from a replaced or
    // detached transport is dropped.
    if (m_binary == nullptr || request == nullptr || request->getTarget() != m_binary) {
        return;
    }
    // The request still holds the transport until this call has returned.
    m_binary->release();
    // Cleared before completed runs, since a retry there stores a new transport in this same
    // field, and clearing it afterwards would lose that one.
    m_binary = nullptr;
    completed(false, statusCode, succeeded, bytes, length);
}

void CommonBaseDownload::onHttpStaticContentsRequestCompleted(eng::HttpRequest* request,
                                                              eng::HttpResponse* /*response*/, int statusCode,
                                                              bool succeeded, unsigned char* bytes, long length)
{
    if (m_staticContents == nullptr || request == nullptr || request->getTarget() != m_staticContents) {
        return;
    }
    m_staticContents->release();
    m_staticContents = nullptr;
    completed(true, statusCode, succeeded, bytes, length);
}

void CommonBaseDownload::send(bool isStaticContents)
{
    // The parts are joined without separators, so the root and path must bring their own slashes:
    // "root/", "img/" and "a.png" give "root/img/a.png".
    const std::string url = m_rootUrl + m_path + m_fileName;
    const std::string tag = std::to_string(m_retryCount);
    if (isStaticContents) {
        m_staticContents = CommonHttpStaticContents::create();
        if (m_staticContents == nullptr) {
            fail(0);
            return;
        }
        // Keeps the new transport alive past this call; the callback or detach gives this
        // reference back.
        m_staticContents->retain();
        m_staticContents->setDelegate(this);
        m_staticContents->execute(url, "", "", tag);
    } else {
        m_binary = CommonHttpBinary::create();
        if (m_binary == nullptr) {
            fail(0);
            return;
        }
        m_binary->retain();
        m_binary->setDelegate(this);
        m_binary->execute(url, "", tag);
    }
}

void CommonBaseDownload::completed(bool isStaticContents, int statusCode, bool succeeded, unsigned char* bytes,
                                   long length)
{
    const char* who = isStaticContents ? kStaticContentsWho : kBinaryWho;
    // An empty body counts as a failed attempt even when the request succeeded.
    if (!succeeded || length < 1) {
        // The count is compared before it is raised: were the limit 3, the requests would carry
        // the tags 0 to 4 and the fifth failure would end the download.
        if (m_retryCount > kRetryLimit) {
            eng::log("%s", isStaticContents ? "CommonBaseDownload onHttpStaticContentsCompletes retry count over."
                                            : "CommonBaseDownload onHttpBinaryRequestCompleted retry count over.");
            fail(statusCode);
            return;
        }
        ++m_retryCount;
        eng::log("%s normal retry count=%d", who, m_retryCount);
        send(isStaticContents);
        return;
    }
    // A file that could not be written is no finished download: the owner
    // would record a bundle version whose files are missing.
    if (!store(bytes, length, who)) {
        fail(statusCode);
        return;
    }
    m_error = false;
    m_finished = true;
}

bool CommonBaseDownload::store(unsigned char* bytes, long length, const char* who)
{
    const std::string filePath = SingletonCommonCache::getInstance()->getWritablePath() + m_dir + "/" + m_fileName;
    // The slash put between directory and name guarantees that rfind finds one. Folders inside the
    // name count too: directory "a" and name "b/c.png" give a folder ending in "a/b/".
    const std::string folder = filePath.substr(0, filePath.rfind('/') + 1);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isDirectoryExist(folder) && !files->createDirectory(folder)) {
        eng::log("%s cannot create the folder %s", who, folder.c_str());
        return false;
    }
    if (!FileUtils::saveToFile(filePath, bytes, length)) {
        eng::log("%s cannot write the file %s", who, filePath.c_str());
        return false;
    }
    return true;
}

void CommonBaseDownload::fail(int statusCode)
{
    m_finished = false;
    m_responseCode = statusCode;
    m_error = true;
}

void CommonBaseDownload::detach()
{
    if (m_binary != nullptr) {
        // Comes before release, because the transport may live on in its request and would
        // otherwise call back an object that is gone.
        m_binary->setDelegate(nullptr);
        m_binary->release();
        m_binary = nullptr;
    }
    if (m_staticContents != nullptr) {
        m_staticContents->setDelegate(nullptr);
        m_staticContents->release();
        m_staticContents = nullptr;
    }
}

} // namespace corvane
