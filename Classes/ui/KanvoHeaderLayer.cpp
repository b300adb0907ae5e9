/*
 * Shows the player's values in the top bar and passes its button taps to the screen. One drawing
 * routine, HeaderDataSetting, serves both the cached values and the server's answer; whether
 * m_response is null decides which it shows. A refresh runs from reload through
 * updateDownloadSetting to didFinishedDownloadSetting, which fills m_response and draws again.
 */
#include "ui/KanvoHeaderLayer.h"

#include "api/requests/HttpJsonUserGetHeader.h"
#include "ui/KanvoHeaderLayerDelegate.h"
#include "ui/VelkarisBarUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

KanvoHeaderLayer* KanvoHeaderLayer::create()
{
    return eng::createObject<KanvoHeaderLayer>();
}

KanvoHeaderLayer::KanvoHeaderLayer() = default;

KanvoHeaderLayer::~KanvoHeaderLayer() = default;

// A missing layout is only logged, and the refresh is still started, so the answer can reach the
// user cache without a visible bar.
bool KanvoHeaderLayer::init()
{
    if (!corvane::CommonPartsLayer::init()) {
        return false;
    }
    m_layout = VelkarisBarUtils::addHeaderLayout(this, m_winSize.height);
    if (m_layout != nullptr) {
        VelkarisLayerUtils::bindTouch(m_layout, "back", this, &KanvoHeaderLayer::onClickBack);
        // The layout's "reload" widget gets no handler here and is hidden; init starts the refresh
        // itself.
        if (ui::Widget* reloadButton = VelkarisLayerUtils::childWidget(m_layout, "reload")) {
            reloadButton->setVisible(false);
        }
        VelkarisLayerUtils::bindTouch(m_layout, "switch", this, &KanvoHeaderLayer::onClickSwitch);
    } else {
        eng::log("KanvoHeaderLayer::init cannot read %s", VelkarisBarUtils::kHeaderLayoutFile);
    }
    // The order matters: with m_response empty, the first drawing takes the cached values, so the
    // bar is filled before the request is sent.
    m_response.reset();
    HeaderDataSetting();
    reload();
    return true;
}

void KanvoHeaderLayer::onEnter()
{
    corvane::CommonPartsLayer::onEnter();
}

void KanvoHeaderLayer::onExit()
{
    corvane::CommonPartsLayer::onExit();
}

void KanvoHeaderLayer::setKanvoHeaderLayerDelegate(KanvoHeaderLayerDelegate* delegate)
{
    m_delegate = delegate;
}

void KanvoHeaderLayer::reload()
{
    VelkarisBarUtils::startHeaderRequest(this, [this](float dt) { updateDownloadSetting(dt); });
}

// The lambda given here is the next stage, run once the manager has finished or failed; until then
// this method is simply called again.
void KanvoHeaderLayer::updateDownloadSetting(float)
{
    VelkarisBarUtils::pollHeaderRequest(this, [this](float dt) { didFinishedDownloadSetting(dt); });
}

// Draws again only when takeHeaderAnswer reports an answer. Otherwise the widgets keep what they
// last showed, which after an earlier successful refresh is that answer.
void KanvoHeaderLayer::didFinishedDownloadSetting(float)
{
    if (VelkarisBarUtils::takeHeaderAnswer(m_response)) {
        HeaderDataSetting();
    }
}

void KanvoHeaderLayer::HeaderDataSetting()
{
    VelkarisBarUtils::showHeaderValues(this, m_layout, m_response.get());
}

// isTapped comes first so that the click sound plays even while no delegate is set. The tag handed
// over is the member's initial 0, as nothing in this class changes it; the same holds for the
// switch button.
void KanvoHeaderLayer::onClickBack(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (VelkarisLayerUtils::isTapped(this, type) && m_delegate != nullptr) {
        m_delegate->onHeaderBack(m_backTag);
    }
}

void KanvoHeaderLayer::onClickSwitch(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (VelkarisLayerUtils::isTapped(this, type) && m_delegate != nullptr) {
        m_delegate->onHeaderSwitch(m_switchTag);
    }
}

// Switches the whole layer rather than m_layout, so children added beside the layout, such as the
// leader card's proxy, disappear and return with it.
void KanvoHeaderLayer::showHeaderBody()
{
    setVisible(true);
}

void KanvoHeaderLayer::hideHeaderBody()
{
    setVisible(false);
}

void KanvoHeaderLayer::showHeaderBackButton()
{
    setButtonVisible("back", true);
}

void KanvoHeaderLayer::hideHeaderBackButton()
{
    setButtonVisible("back", false);
}

void KanvoHeaderLayer::showHeaderSwitchButton()
{
    setButtonVisible("switch", true);
}

void KanvoHeaderLayer::hideHeaderSwitchButton()
{
    setButtonVisible("switch", false);
}

ui::Widget* KanvoHeaderLayer::getLayout() const
{
    return m_layout;
}

HttpDataUserGetHeaderNormalResponse* KanvoHeaderLayer::getResponse() const
{
    return m_response.get();
}

// Does nothing when the layout has no widget of that name, so the screen may call the show and
// hide methods without checking.
void KanvoHeaderLayer::setButtonVisible(const std::string& name, bool visible)
{
    if (ui::Widget* button = VelkarisLayerUtils::childWidget(m_layout, name.c_str())) {
        button->setVisible(visible);
    }
}

} // namespace velkaris
