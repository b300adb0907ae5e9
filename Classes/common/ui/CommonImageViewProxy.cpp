/*
 * Brings one remote picture into an image view that belongs to someone else. load either finds the
 * texture in the cache and finishes at once, or starts a fetch in m_fetches that ends in
 * onHttpBinaryRequestCompleted. Both paths address the texture by a key made from the URL, and
 * both report by calling update(1.0f) directly on one of the two stored actions. The view and the
 * actions are plain pointers that must outlive the load.
 */
#include "common/ui/CommonImageViewProxy.h"

#include "common/store/CommonConfigManager.h"
#include "common/util/FileUtils.h"
#include "common/util/StringUtils.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/base/Logging.h"
#include "platform/http/HttpRequest.h"
#include "platform/ui/ImageView.h"

namespace corvane {

namespace {

const char kTag[] = "commonimageproxy";

} // namespace

CommonImageViewProxy* CommonImageViewProxy::create(ui::ImageView* view)
{
    return eng::createObject<CommonImageViewProxy>(view);
}

CommonImageViewProxy::CommonImageViewProxy() : m_onLoadFinished(nullptr), m_onLoadFailed(nullptr), m_imageView(nullptr)
{
}

CommonImageViewProxy::~CommonImageViewProxy()
{
    // Fetches in flight were started with this proxy as their delegate; without the detach a late
    // completion would reach a destroyed object.
    m_fetches.detachAll();
}

bool CommonImageViewProxy::init(ui::ImageView* view)
{
    if (!eng::Node::init()) {
        return false;
    }
    m_imageView = view;
    m_path.clear();
    m_fileName.clear();
    return true;
}

std::string CommonImageViewProxy::getImageUrl()
{
    return CommonConfigManager::getInstance()->getActiveMediaRootUrl() + m_path + m_fileName;
}

void CommonImageViewProxy::onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* /*response*/,
                                                        int /*statusCode*/, bool succeeded, unsigned char* bytes,
                                                        long length)
{
    m_fetches.finish(request);
    // Failure is the starting assumption: a foreign tag, a failed request, an empty body or
    // undecodable bytes all leave the failed action selected.
    eng::CallFunc* action = m_onLoadFailed;
    if (request != nullptr && std::string(request->getTag()) == kTag && succeeded && length > 0) {
        // Taken from the request, not from getImageUrl(), because path or file name may have been
        // changed while the fetch ran; the bytes must be cached under the address they came from.
        const std::string url = request->getUrl();
        if (FileUtils::setImageCache(url, bytes, length) != nullptr) {
            if (m_imageView != nullptr) {
                m_imageView->loadTexture(FileUtils::getTexutureKeyWithUrl(url), ui::ImageView::TextureResType::LOCAL);
            }
            action = m_onLoadFinished;
        } else {
            eng::log("CommonImageViewProxy onHttpBinaryRequestCompleted not an image: %s",
                     StringUtils::getLogExcerpt(url).c_str());
        }
    }
    // Last: the action may destroy this proxy.
    if (action != nullptr) {
        action->update(1.0f);
    }
}

void CommonImageViewProxy::setPath(std::string path)
{
    m_path = path;
}

const std::string& CommonImageViewProxy::getPath() const
{
    return m_path;
}

void CommonImageViewProxy::setFileName(std::string fileName)
{
    m_fileName = fileName;
}

const std::string& CommonImageViewProxy::getFileName() const
{
    return m_fileName;
}

void CommonImageViewProxy::setOnLoadFinishedCallBack(eng::CallFunc* action)
{
    m_onLoadFinished = action;
}

void CommonImageViewProxy::setOnLoadFailedCallBack(eng::CallFunc* action)
{
    m_onLoadFailed = action;
}

ui::ImageView* CommonImageViewProxy::getImageView() const
{
    return m_imageView;
}

void CommonImageViewProxy::load()
{
    // Nothing to fetch is a failed load: whoever waits for it must hear.
    if (m_fileName.empty()) {
        eng::log("CommonImageViewProxy load has no file name");
        m_fetches.failLater(this);
        return;
    }
    const std::string url = getImageUrl();
    if (FileUtils::getImageCache(url) != nullptr) {
        if (m_imageView != nullptr) {
            m_imageView->loadTexture(FileUtils::getTexutureKeyWithUrl(url), ui::ImageView::TextureResType::LOCAL);
        }
        // The action runs inside load on this path, so both callbacks have to be set before load
        // is called.
        if (m_onLoadFinished != nullptr) {
            m_onLoadFinished->update(1.0f);
        }
        return;
    }
    // A fetch that cannot even start will bring no completion, so the failure is delivered through
    // the list instead.
    if (!m_fetches.start(this, url, "", kTag)) {
        m_fetches.failLater(this);
    }
}

std::size_t CommonImageViewProxy::getFetchCount() const
{
    return m_fetches.getCount();
}

} // namespace corvane
