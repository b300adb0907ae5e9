#pragma once

#include "common/http/CommonHttpBinaryDelegate.h"
#include "common/http/CommonHttpBinaryFetchList.h"
#include "platform/engine/nodes/Sprite.h"

#include <string>
#include <vector>

namespace eng {
class CallFunc;
}

namespace corvane {

class CommonBaseSpriteDelegate;

// A sprite whose picture lives on the media host: load() shows the texture
// cached under the URL's texture key, or fetches it, caches it and shows it.
// Until then the sprite keeps the texture it has. Destroying the sprite
// while a fetch is in flight drops that fetch's completion.
class CommonBaseSprite : public eng::Sprite, public CommonHttpBinaryDelegate {
public:
    // New, init, autorelease; null when init fails. Subclasses have their own.
    static CommonBaseSprite* create();

    CommonBaseSprite();
    ~CommonBaseSprite() override;
    // The sprite's init; clears both actions.
    bool init() override;

    // The active media root + path + file name, joined as they are.
    virtual std::string getImageUrl();
    // A fetch's end: with the tag "commonbasesprite", success and bytes that
    // decode, the picture is cached, shown and the finished action runs;
    // anything else runs the failed action. Nothing else is retried.
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override;

    // The folder of the picture below the media root (with its own "/").
    void setPath(std::string path);
    const std::string& getPath() const;
    void setFileName(std::string fileName);
    const std::string& getFileName() const;
    // Not retained: the caller keeps them alive until the load has ended.
    void setOnLoadFinishedCallBack(eng::CallFunc* action);
    void setOnLoadFailedCallBack(eng::CallFunc* action);

    // A cached picture is shown and the finished action runs before load
    // returns; otherwise one fetch starts (each call on a miss starts its
    // own). Without a file name the failed action runs on a later frame,
    // as for a failed fetch.
    void load();
    // Fetches started by load whose completion has not arrived.
    std::size_t getFetchCount() const;

    // The collision list of a development scene. Not owned.
    void setDelegate(CommonBaseSpriteDelegate* delegate);
    // Appends sprite (retained).
    void addFromSprite(eng::Sprite* sprite);
    // Removes the first listed sprite with that tag; nothing when none has it.
    void removeFromSprite(int tag);
    const std::vector<eng::Sprite*>& getCollisionSprites() const;
    // Do nothing: no collision test is scheduled.
    void runUpdate();
    void stopUpdate();
    // One collision pass (nothing schedules it): each listed sprite whose
    // bounding box intersects this one's is reported, then the whole list of
    // them when there was one; only with a delegate.
    void updateCust(float dt);

private:
    std::vector<eng::Sprite*> m_collisionSprites;
    std::string m_path;
    std::string m_fileName;
    CommonBaseSpriteDelegate* m_collisionDelegate;
    eng::CallFunc* m_onLoadFinished;
    eng::CallFunc* m_onLoadFailed;
    CommonHttpBinaryFetchList m_fetches;
};

} // namespace corvane
