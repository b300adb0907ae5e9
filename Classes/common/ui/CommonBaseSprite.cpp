/*
 * Shows a picture named by path and file name, and separately reports overlaps with a list of
 * other sprites. load takes the picture from the image cache or starts a fetch, whose answer
 * arrives in onHttpBinaryRequestCompleted; either way a finished or failed action tells the
 * waiting caller. The overlap check runs when updateCust is called and speaks to the delegate.
 */
#include "common/ui/CommonBaseSprite.h"

#include "common/store/CommonConfigManager.h"
#include "common/ui/CommonBaseSpriteDelegate.h"
#include "common/util/FileUtils.h"
#include "common/util/StringUtils.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/base/Logging.h"
#include "platform/http/HttpRequest.h"

namespace corvane {

namespace {

const char kTag[] = "commonbasesprite";

} // namespace

CommonBaseSprite* CommonBaseSprite::create()
{
    return eng::createObject<CommonBaseSprite>();
}

CommonBaseSprite::CommonBaseSprite() : m_collisionDelegate(nullptr), m_onLoadFinished(nullptr), m_onLoadFailed(nullptr)
{
}

CommonBaseSprite::~CommonBaseSprite()
{
    // Pending fetches are cut loose first, since they hold this sprite as their receiver.
    m_fetches.detachAll();
    for (eng::Sprite* sprite : m_collisionSprites) {
        sprite->release();
    }
}

bool CommonBaseSprite::init()
{
    if (!eng::Sprite::init()) {
        return false;
    }
    m_onLoadFinished = nullptr;
    m_onLoadFailed = nullptr;
    return true;
}

std::string CommonBaseSprite::getImageUrl()
{
    // The parts are joined without separators, so slashes must be in them: root "R/", path "card/"
    // and file "1.png" give "R/card/1.png". The root can change between calls with the server
    // settings.
    return CommonConfigManager::getInstance()->getActiveMediaRootUrl() + m_path + m_fileName;
}

void CommonBaseSprite::onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* /*response*/,
                                                    int /*statusCode*/, bool succeeded, unsigned char* bytes,
                                                    long length)
{
    m_fetches.finish(request);
    // Failure is assumed until a texture is set, so a foreign tag, a failed request, an empty body
    // and undecodable bytes all end in the failed action.
    eng::CallFunc* action = m_onLoadFailed;
    if (request != nullptr && std::string(request->getTag()) == kTag && succeeded && length > 0) {
        // The request's own URL: its key is the one the picture is cached under.
        eng::Texture2D* texture = FileUtils::setImageCache(request->getUrl(), bytes, length);
        if (texture != nullptr) {
            setTexture(texture);
            action = m_onLoadFinished;
        } else {
            eng::log("CommonBaseSprite onHttpBinaryRequestCompleted not an image: %s",
                     StringUtils::getLogExcerpt(request->getUrl()).c_str());
        }
    }
    // Last: the action may destroy this sprite.
    if (action != nullptr) {
        action->update(1.0f);
    }
}

void CommonBaseSprite::setPath(std::string path)
{
    m_path = path;
}

const std::string& CommonBaseSprite::getPath() const
{
    return m_path;
}

void CommonBaseSprite::setFileName(std::string fileName)
{
    m_fileName = fileName;
}

const std::string& CommonBaseSprite::getFileName() const
{
    return m_fileName;
}

void CommonBaseSprite::setOnLoadFinishedCallBack(eng::CallFunc* action)
{
    // Kept as a plain pointer without a retain, as is the failed action; the owner must keep it
    // alive until the load has ended or set null.
    m_onLoadFinished = action;
}

void CommonBaseSprite::setOnLoadFailedCallBack(eng::CallFunc* action)
{
    m_onLoadFailed = action;
}

void CommonBaseSprite::load()
{
    // Nothing to fetch is a failed load: whoever waits for it must hear.
    if (m_fileName.empty()) {
        eng::log("CommonBaseSprite load has no file name");
        m_fetches.failLater(this);
        return;
    }
    const std::string url = getImageUrl();
    eng::Texture2D* texture = FileUtils::getImageCache(url);
    if (texture != nullptr) {
        setTexture(texture);
        if (m_onLoadFinished != nullptr) {
            // On a cache hit the action runs inside load itself, so set the callbacks before
            // calling load. Nothing may touch this sprite afterwards, as the action may destroy
            // it.
            m_onLoadFinished->update(1.0f);
        }
        return;
    }
    if (!m_fetches.start(this, url, "", kTag)) {
        m_fetches.failLater(this);
    }
}

std::size_t CommonBaseSprite::getFetchCount() const
{
    return m_fetches.getCount();
}

void CommonBaseSprite::setDelegate(CommonBaseSpriteDelegate* delegate)
{
    m_collisionDelegate = delegate;
}

void CommonBaseSprite::addFromSprite(eng::Sprite* sprite)
{
    if (sprite == nullptr) {
        return;
    }
    // One reference per list entry: a sprite added twice is held twice and needs two removals.
    sprite->retain();
    m_collisionSprites.push_back(sprite);
}

// Removes the first entry with the tag and stops; later entries sharing it stay, and an unknown
// tag changes nothing.
void CommonBaseSprite::removeFromSprite(int tag)
{
    for (auto it = m_collisionSprites.begin(); it != m_collisionSprites.end(); ++it) {
        if ((*it)->getTag() == tag) {
            eng::Sprite* sprite = *it;
            m_collisionSprites.erase(it);
            sprite->release();
            return;
        }
    }
}

const std::vector<eng::Sprite*>& CommonBaseSprite::getCollisionSprites() const
{
    return m_collisionSprites;
}

void CommonBaseSprite::runUpdate() {}

void CommonBaseSprite::stopUpdate() {}

void CommonBaseSprite::updateCust(float /*dt*/)
{
    if (m_collisionDelegate == nullptr) {
        return;
    }
    // The delegate may change the list while it is told; pass over a copy.
    const std::vector<eng::Sprite*> listed = m_collisionSprites;
    // The extra references keep the copied sprites alive even if the delegate removes them from
    // the list during the pass.
    for (eng::Sprite* sprite : listed) {
        sprite->retain();
    }
    const eng::Rect own = getBoundingBox();
    std::vector<int> tags;
    for (eng::Sprite* sprite : listed) {
        // No earlier pass is remembered, so a lasting overlap is reported on every call. With tags
        // 3, 5 and 7 listed and 3 and 7 overlapping, the delegate hears 3, then 7, then once the
        // list of both.
        if (sprite->getBoundingBox().intersectsRect(own)) {
            tags.push_back(sprite->getTag());
            m_collisionDelegate->onSpriteCollisionEnter(sprite->getTag(), getTag());
        }
    }
    if (!tags.empty()) {
        m_collisionDelegate->onSpriteCollisionEnded(tags, getTag());
    }
    for (eng::Sprite* sprite : listed) {
        sprite->release();
    }
}

} // namespace corvane
