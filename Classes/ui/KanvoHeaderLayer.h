#pragma once

#include "common/ui/CommonPartsLayer.h"
#include "ui/VelkarisBarUtils.h"
#include "platform/ui/Widget.h"

#include <memory>
#include <string>

namespace velkaris {

class HttpDataUserGetHeaderNormalResponse;
class KanvoHeaderLayerDelegate;

// The top bar of the native screens, from "ccs/HeaderUi_1/HeaderUi_1.json":
// the player's name, level, experience bar, quest points (bar and
// "current/maximum") and leader card, a back button and a switch button.
// It shows the user cache's values at once, refreshes them once from the
// server through HttpUserGetHeaderManager (polled every 0.1 s) and writes
// the answer back to the cache. A bar whose maximum is 0 or less shows 0 %.
//
// Set-up: create(), setKanvoHeaderLayerDelegate(screen), add it to the
// screen, then adjust the buttons.
class KanvoHeaderLayer : public corvane::CommonPartsLayer {
public:
    // The leader card picture's proxy among the header's children.
    static const int kLeaderCardProxyTag = VelkarisBarUtils::kLeaderCardProxyTag;

    // Null when the base layer cannot initialise.
    static KanvoHeaderLayer* create();

    KanvoHeaderLayer();
    ~KanvoHeaderLayer() override;

    // Builds the bar, shows the cached values and starts the refresh.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void onClickBack(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickSwitch(eng::Ref* sender, ui::Widget::TouchEventType type);

    // Not owned.
    void setKanvoHeaderLayerDelegate(KanvoHeaderLayerDelegate* delegate);

    // Sends the header request and starts the poll.
    void reload();
    // The poll: once the manager has finished or failed, the completion
    // follows 0.1 s later.
    void updateDownloadSetting(float dt);
    // Shows the answer and stores it in the user cache, or logs "header is
    // abnormal" after a failure and keeps the cached values.
    void didFinishedDownloadSetting(float dt);
    // Fills the widgets from the answer (and writes it to the user cache)
    // or, before one, from the user cache.
    void HeaderDataSetting();

    void showHeaderBody();
    void hideHeaderBody();
    void showHeaderBackButton();
    void hideHeaderBackButton();
    void showHeaderSwitchButton();
    void hideHeaderSwitchButton();

    ui::Widget* getLayout() const;
    // The answer of the last completed refresh; null until then.
    HttpDataUserGetHeaderNormalResponse* getResponse() const;

private:
    void setButtonVisible(const std::string& name, bool visible);

    ui::Widget* m_layout = nullptr;
    std::unique_ptr<HttpDataUserGetHeaderNormalResponse> m_response;
    int m_backTag = 0;
    int m_switchTag = 0;
    KanvoHeaderLayerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
