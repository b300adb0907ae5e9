#include "webview/WebViewHeaderLayer.h"

#include "api/SingletonUserCache.h"
#include "api/managers/HttpUserGetHeaderManager.h"
#include "api/requests/HttpJsonUserGetHeader.h"
#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonImageViewProxy.h"
#include "common/util/FileUtils.h"
#include "platform/engine/Color4B.h"
#include "platform/engine/Log.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "webview/WebViewHeaderLayerDelegate.h"

#include <cstdio>
#include <string>

namespace velkaris {

namespace {

const char* const kLayoutFile = "ccs/HeaderUi_1/HeaderUi_1.json";
const char* const kPollKey = "updateDownloadSetting";
const char* const kFinishKey = "didFinishedDownloadSetting";

ui::Widget* childOf(const eng::Node* parent, const char* name)
{
    return parent != nullptr ? ui::Helper::getChildWidgetByName(parent, name) : nullptr;
}

// The values shown, from the answer or from the user cache.
struct HeaderValues {
    std::string name;
    std::string level;
    int vitality = 0;
    int maxVitality = 0;
    std::string leaderImageUrl;
    std::string leaderImgPath;
    std::string leaderImgFileName;
    int nextCurExp = 0;
    int nextMaxExp = 0;
};

// Each value goes to the cache right after it is read, so that a later bar
// shows it without a request.
HeaderValues readAnswer(const HttpDataUserGetHeaderNormalResponse& response)
{
    SingletonUserCache* cache = SingletonUserCache::getInstance();
    HeaderValues values;
    values.name = response.getName();
    cache->setHeaderUserName(values.name);
    values.level = response.getLavel();
    cache->setHeaderUserLevel(values.level);
    values.vitality = response.getVitality();
    cache->setHeaderVitality(values.vitality);
    values.maxVitality = response.getMaxVitality();
    cache->setHeaderMaxVitality(values.maxVitality);
    values.leaderImageUrl = response.getLeaderImageURL();
    cache->setHeaderLeaderImageUrl(values.leaderImageUrl);
    values.leaderImgPath = response.getLeaderImgPath();
    cache->setHeaderLeaderImgPath(values.leaderImgPath);
    values.leaderImgFileName = response.getLeaderImgFileName();
    cache->setHeaderLeaderImgFileName(values.leaderImgFileName);
    values.nextCurExp = response.getNextCurExp();
    cache->setHeaderNextCurExp(values.nextCurExp);
    values.nextMaxExp = response.getNextMaxExp();
    cache->setHeaderNextMaxExp(values.nextMaxExp);
    return values;
}

HeaderValues readCache()
{
    const SingletonUserCache* cache = SingletonUserCache::getInstance();
    HeaderValues values;
    values.name = cache->getHeaderUserName();
    values.level = cache->getHeaderUserLevel();
    values.vitality = cache->getHeaderVitality();
    values.maxVitality = cache->getHeaderMaxVitality();
    values.leaderImageUrl = cache->getHeaderLeaderImageUrl();
    values.leaderImgPath = cache->getHeaderLeaderImgPath();
    values.leaderImgFileName = cache->getHeaderLeaderImgFileName();
    values.nextCurExp = cache->getHeaderNextCurExp();
    values.nextMaxExp = cache->getHeaderNextMaxExp();
    return values;
}

} // namespace

WebViewHeaderLayer* WebViewHeaderLayer::create() { return eng::createObject<WebViewHeaderLayer>(); }

WebViewHeaderLayer::WebViewHeaderLayer() = default;

WebViewHeaderLayer::~WebViewHeaderLayer() = default;

bool WebViewHeaderLayer::init()
{
    if (!corvane::CommonPartsLayer::init()) {
        return false;
    }
    const float scale = m_visibleSize.width / corvane::CommonAppManager::getInstance()->getBaseWidth();

    m_layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (m_layout != nullptr) {
        addChild(m_layout);
        const eng::Size layoutSize = m_layout->getLayoutSize();
        m_layout->setPosition(0.0f, m_winSize.height - layoutSize.height + 45.0f);
        const float height = layoutSize.height * scale;
        m_layout->setContentSize(eng::Size(layoutSize.width, height));
        SingletonUserCache::getInstance()->setHeaderHeight(height);

        if (ui::Widget* back = childOf(m_layout, "back")) {
            back->addTouchEventListener(
                [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickBack(sender, type); });
        }
        if (ui::Widget* reloadButton = childOf(m_layout, "reload")) {
            reloadButton->addTouchEventListener(
                [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickReload(sender, type); });
        }
        // The native screens' switch button shares the layout and sits over
        // back; the home screen has no use for it.
        if (ui::Widget* switchButton = childOf(m_layout, "switch")) {
            switchButton->setVisible(false);
        }
        if (auto* leaderCard = dynamic_cast<ui::ImageView*>(childOf(m_layout, "leadercard"))) {
            leaderCard->setPositionY(leaderCard->getPositionY() - 10.0f);
            const eng::Size cardSize = leaderCard->getLayoutSize();
            leaderCard->setContentSize(eng::Size(cardSize.width, cardSize.height * scale));
            if (corvane::CommonImageViewProxy* proxy = corvane::CommonImageViewProxy::create(leaderCard)) {
                proxy->setTag(kLeaderCardProxyTag);
                addChild(proxy);
            }
        }
    }

    m_response.reset();
    HeaderDataSetting();
    reload();
    return true;
}

void WebViewHeaderLayer::onEnter() { corvane::CommonPartsLayer::onEnter(); }

void WebViewHeaderLayer::onExit() { corvane::CommonPartsLayer::onExit(); }

void WebViewHeaderLayer::onClickBack(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
        if (m_delegate != nullptr) {
            m_delegate->onHeaderBack(m_backTag);
        }
    }
}

void WebViewHeaderLayer::onClickReload(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
        if (m_delegate != nullptr) {
            m_delegate->onHeaderReload();
        }
    }
}

void WebViewHeaderLayer::setWebViewHeaderLayerDelegate(WebViewHeaderLayerDelegate* delegate)
{
    m_delegate = delegate;
}

void WebViewHeaderLayer::reload()
{
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    manager->init();
    manager->execute();
    schedule([this](float dt) { updateDownloadSetting(dt); }, 0.1f, kPollKey);
}

void WebViewHeaderLayer::updateDownloadSetting(float)
{
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    if (!manager->isError() && !manager->isFinished()) {
        return;
    }
    unschedule(kPollKey);
    manager->release();
    scheduleOnce([this](float dt) { didFinishedDownloadSetting(dt); }, 0.1f, kFinishKey);
}

void WebViewHeaderLayer::didFinishedDownloadSetting(float)
{
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    if (!manager->isFinished()) {
        eng::log("header is abnormal");
        return;
    }
    auto response = std::make_unique<HttpDataUserGetHeaderNormalResponse>();
    response->init(corvane::SingletonCommonCache::getInstance()->getJsonSettingString());
    m_response = std::move(response);
    manager->release();
    HeaderDataSetting();
}

float WebViewHeaderLayer::percentOf(int value, int maximum)
{
    if (maximum <= 0) {
        return 0.0f;
    }
    const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(maximum);
    if (percent < 0.0f) {
        return 0.0f;
    }
    return percent > 100.0f ? 100.0f : percent;
}

void WebViewHeaderLayer::HeaderDataSetting()
{
    const HeaderValues values = m_response != nullptr ? readAnswer(*m_response) : readCache();

    char staminaText[32];
    std::snprintf(staminaText, sizeof(staminaText), "%d/%d", values.vitality, values.maxVitality);

    if (auto* nickname = dynamic_cast<ui::Text*>(childOf(m_layout, "nickname"))) {
        nickname->setScale(0.85f);
        nickname->setString(values.name);
    }
    if (ui::Widget* exp = childOf(m_layout, "exp")) {
        if (auto* level = dynamic_cast<ui::Text*>(childOf(exp, "level"))) {
            level->setString(values.level);
        }
        if (auto* bar = dynamic_cast<ui::LoadingBar*>(childOf(exp, "bar"))) {
            bar->setPercent(percentOf(values.nextCurExp, values.nextMaxExp));
        }
    }
    if (ui::Widget* questPoint = childOf(m_layout, "quest_pt")) {
        if (auto* bar = dynamic_cast<ui::LoadingBar*>(childOf(questPoint, "bar"))) {
            bar->setPercent(percentOf(values.vitality, values.maxVitality));
        }
        if (auto* text = dynamic_cast<ui::Text*>(childOf(questPoint, "quest_pt"))) {
            text->enableOutline(eng::Color4B(0, 0, 0, 255), 4);
            text->setString(staminaText);
        }
    }

    auto* leaderCard = dynamic_cast<ui::ImageView*>(childOf(m_layout, "leadercard"));
    if (values.leaderImageUrl.empty() || leaderCard == nullptr) {
        return;
    }
    const std::string address = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() +
                                values.leaderImgPath + values.leaderImgFileName;
    if (corvane::FileUtils::getImageCache(address) != nullptr) {
        leaderCard->loadTexture(corvane::FileUtils::getTexutureKeyWithUrl(address));
        return;
    }
    if (auto* proxy = dynamic_cast<corvane::CommonImageViewProxy*>(getChildByTag(kLeaderCardProxyTag))) {
        proxy->setPath(values.leaderImgPath);
        proxy->setFileName(values.leaderImgFileName);
        proxy->load();
    }
}

void WebViewHeaderLayer::setHeaderVisible(bool visible)
{
    if (m_layout != nullptr) {
        m_layout->setVisible(visible);
    }
}

void WebViewHeaderLayer::setChildVisible(const char* name, bool visible)
{
    if (ui::Widget* child = childOf(m_layout, name)) {
        child->setVisible(visible);
    }
}

void WebViewHeaderLayer::showHeaderBackButton() { setChildVisible("back", true); }

void WebViewHeaderLayer::hideHeaderBackButton() { setChildVisible("back", false); }

void WebViewHeaderLayer::showHeaderReloadButton() { setChildVisible("reload", true); }

void WebViewHeaderLayer::hideHeaderReloadButton() { setChildVisible("reload", false); }

ui::Widget* WebViewHeaderLayer::getLayout() const { return m_layout; }

} // namespace velkaris
