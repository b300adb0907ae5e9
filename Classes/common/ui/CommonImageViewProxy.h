#pragma once

#include "common/http/CommonHttpBinaryDelegate.h"
#include "common/http/CommonHttpBinaryFetchList.h"
#include "platform/engine/nodes/Node.h"

#include <string>

namespace eng {
class CallFunc;
}

namespace ui {
class ImageView;
}

namespace corvane {

// Puts a picture from the media host into an image view of a UI layout: the
// texture cached under the URL's texture key, or one fetched and cached.
// The caller adds the proxy to its layer so that it lives while the picture
// loads; destroying it earlier drops the fetch's completion.
class CommonImageViewProxy : public eng::Node, public CommonHttpBinaryDelegate {
public:
    // New, init(view), autorelease; null when init fails.
    static CommonImageViewProxy* create(ui::ImageView* view);

    CommonImageViewProxy();
    ~CommonImageViewProxy() override;

    // The node's init; keeps view (not retained) and empties path and file
    // name. True.
    using eng::Node::init;
    virtual bool init(ui::ImageView* view);
    // The active media root + path + file name, joined as they are.
    virtual std::string getImageUrl();
    // As CommonBaseSprite's, with the tag "commonimageproxy": the view loads
    // the picture by its texture key.
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override;

    void setPath(std::string path);
    const std::string& getPath() const;
    void setFileName(std::string fileName);
    const std::string& getFileName() const;
    // Not retained: the caller keeps them alive until the load has ended.
    void setOnLoadFinishedCallBack(eng::CallFunc* action);
    void setOnLoadFailedCallBack(eng::CallFunc* action);
    ui::ImageView* getImageView() const;

    // A cached picture goes into the view and the finished action runs
    // before load returns; otherwise one fetch starts. Without a file name
    // the failed action runs on a later frame, as for a failed fetch.
    void load();
    // Fetches started by load whose completion has not arrived.
    std::size_t getFetchCount() const;

private:
    eng::CallFunc* m_onLoadFinished;
    eng::CallFunc* m_onLoadFailed;
    ui::ImageView* m_imageView;
    std::string m_path;
    std::string m_fileName;
    CommonHttpBinaryFetchList m_fetches;
};

} // namespace corvane
