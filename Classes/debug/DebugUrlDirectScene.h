#pragma once

#include "common/ui/CommonXTLayer.h"
#include "debug/DebugUrlDirectNetworkManagerDelegate.h"
#include "platform/ui/EditBoxDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"

#include <string>

namespace eng {
class Ref;
class Scene;
} // namespace eng

namespace velkaris {

class VelkarisLoadingLayer;

// The direct URL tool: a path typed into the edit box goes, on a tap of the
// button, as a test request to the web API root followed by that path,
// under the loading overlay. One request goes 0.8 s after the page opens,
// with the box as it is then (empty: the root itself). Both outcomes are
// left to the transport's log.
class DebugUrlDirectScene : public corvane::CommonXTLayer,
                            public VelkarisLoadingLayerDelegate,
                            public DebugUrlDirectNetworkManagerDelegate,
                            public ui::EditBoxDelegate {
public:
    static constexpr int kEditBoxTag = 1001;
    static constexpr int kMaxPathLength = 36;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static DebugUrlDirectScene* create();

    DebugUrlDirectScene();
    // Logs "DebugUrlDirectScene destructor"; a request still under way no
    // longer reaches this scene.
    ~DebugUrlDirectScene() override;

    // False only when the gesture layer's init fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Each starts a request under a new loading layer.
    void clickAccess(eng::Ref* sender);
    void onEnterInitNetwork(float dt);

    // The web API root + the edit box's text, kept for a retry.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    // The kept address again.
    void onReconnectStart(int requestType) override;
    void onReconnectCancelled(int requestType) override;

    // Nothing: the transport's log is the result.
    void onHttpJsonRequestSuccess_DebugUrlDirectNetworkManager(int resultType) override;
    void onHttpJsonRequestFailed_DebugUrlDirectNetworkManager(int statusCode) override;

    // Nothing.
    void editBoxEditingDidBegin(ui::EditBox* editBox) override;
    void editBoxEditingDidEnd(ui::EditBox* editBox) override;
    void editBoxTextChanged(ui::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(ui::EditBox* editBox) override;

    // The address of the latest request.
    const std::string& getLastUrl() const;

private:
    void startRequest();
    void send(const std::string& url);

    std::string m_lastUrl;
    VelkarisLoadingLayer* m_loadingLayer = nullptr;
};

} // namespace velkaris
