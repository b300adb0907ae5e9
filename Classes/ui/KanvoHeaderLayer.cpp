#include "ui/KanvoHeaderLayer.h"

#include "api/SingletonUserCache.h"
#include "api/managers/HttpUserGetHeaderManager.h"
#include "api/requests/HttpJsonUserGetHeader.h"
#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonImageViewProxy.h"
#include "common/util/FileUtils.h"
#include "ui/KanvoHeaderLayerDelegate.h"
#include "platform/engine/Color4B.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace velkaris {

namespace {

const char* const kLayoutFile = "ccs/HeaderUi_1/HeaderUi_1.json";
const char* const kPollKey = "updateDownloadSetting";
const char* const kFinishKey = "didFinishedDownloadSetting";
const float kPollInterval = 0.1f;

template <class Kind>
Kind* childOf(eng::Node* parent, const std::string& name)
{
    return parent == nullptr ? nullptr : dynamic_cast<Kind*>(parent->getChildByName(name));
}

// The bar's height follows the screen's width, as the layout was drawn for
// the base width.
eng::Size scaledToScreenWidth(const eng::Size& drawn)
{
    const float visibleWidth = eng::Director::getInstance()->getVisibleSize().width;
    const float baseWidth = corvane::CommonAppManager::getInstance()->getBaseWidth();
    return eng::Size(drawn.width, drawn.height * visibleWidth / baseWidth);
}

} // namespace

KanvoHeaderLayer* KanvoHeaderLayer::create()
{
    return eng::createObject<KanvoHeaderLayer>();
}

KanvoHeaderLayer::KanvoHeaderLayer() = default;

KanvoHeaderLayer::~KanvoHeaderLayer() = default;

bool KanvoHeaderLayer::init()
{
    if (!corvane::CommonPartsLayer::init()) {
        return false;
    }
    m_layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (m_layout != nullptr) {
        addChild(m_layout);
        const eng::Size drawn = m_layout->getLayoutSize();
        m_layout->setPosition(eng::Vec2(0.0f, m_winSize.height - drawn.height + 45.0f));
        m_layout->setContentSize(scaledToScreenWidth(drawn));

        if (ui::Widget* back = childOf<ui::Widget>(m_layout, "back")) {
            back->addTouchEventListener(
                [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickBack(sender, type); });
        }
        if (ui::Widget* reloadButton = childOf<ui::Widget>(m_layout, "reload")) {
            reloadButton->setVisible(false);
        }
        if (ui::Widget* switchButton = childOf<ui::Widget>(m_layout, "switch")) {
            switchButton->addTouchEventListener(
                [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickSwitch(sender, type); });
            switchButton->setVisible(false);
        }
        if (ui::ImageView* leaderCard = childOf<ui::ImageView>(m_layout, "leadercard")) {
            leaderCard->setPositionY(leaderCard->getPositionY() - 10.0f);
            leaderCard->setContentSize(scaledToScreenWidth(leaderCard->getLayoutSize()));
            if (corvane::CommonImageViewProxy* proxy = corvane::CommonImageViewProxy::create(leaderCard)) {
                proxy->setTag(kLeaderCardProxyTag);
                addChild(proxy);
            }
        }
    } else {
        eng::log("KanvoHeaderLayer::init cannot read %s", kLayoutFile);
    }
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
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    manager->init();
    manager->execute();
    schedule([this](float dt) { updateDownloadSetting(dt); }, kPollInterval, kPollKey);
}

void KanvoHeaderLayer::updateDownloadSetting(float)
{
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    const bool error = manager->isError();
    if (!manager->isFinished() && !error) {
        return;
    }
    unschedule(kPollKey);
    manager->release();
    scheduleOnce([this](float dt) { didFinishedDownloadSetting(dt); }, kPollInterval, kFinishKey);
}

void KanvoHeaderLayer::didFinishedDownloadSetting(float)
{
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    if (!manager->isFinished()) {
        eng::log("header is abnormal");
        return;
    }
    m_response.reset(new HttpDataUserGetHeaderNormalResponse());
    m_response->init(corvane::SingletonCommonCache::getInstance()->getJsonSettingString());
    manager->release();
    HeaderDataSetting();
}

void KanvoHeaderLayer::HeaderDataSetting()
{
    std::string userName;
    std::string userLevel;
    std::string questPointText = "0/0";
    std::string leaderImageUrl;
    std::string leaderImgPath;
    std::string leaderImgFileName;
    float expPercent = 0.0f;
    float questPointPercent = 0.0f;
    char text[32];

    SingletonUserCache* cache = SingletonUserCache::getInstance();
    if (m_response != nullptr) {
        const HttpDataUserGetHeaderNormalResponse& answer = *m_response;
        userName = answer.getName();
        cache->setHeaderUserName(userName);
        userLevel = answer.getLavel();
        cache->setHeaderUserLevel(userLevel);
        const int vitality = answer.getVitality();
        const int maxVitality = answer.getMaxVitality();
        std::snprintf(text, sizeof(text), "%d/%d", vitality, maxVitality);
        questPointText = text;
        cache->setHeaderVitality(vitality);
        cache->setHeaderMaxVitality(maxVitality);
        leaderImageUrl = answer.getLeaderImageURL();
        cache->setHeaderLeaderImageUrl(leaderImageUrl);
        leaderImgPath = answer.getLeaderImgPath();
        cache->setHeaderLeaderImgPath(leaderImgPath);
        leaderImgFileName = answer.getLeaderImgFileName();
        cache->setHeaderLeaderImgFileName(leaderImgFileName);
        const int nextCurExp = answer.getNextCurExp();
        const int nextMaxExp = answer.getNextMaxExp();
        expPercent = getPercent(nextCurExp, nextMaxExp);
        cache->setHeaderNextCurExp(nextCurExp);
        cache->setHeaderNextMaxExp(nextMaxExp);
        questPointPercent = getPercent(vitality, maxVitality);
    } else {
        userName = cache->getHeaderUserName();
        userLevel = cache->getHeaderUserLevel();
        const int vitality = cache->getHeaderVitality();
        const int maxVitality = cache->getHeaderMaxVitality();
        std::snprintf(text, sizeof(text), "%d/%d", vitality, maxVitality);
        questPointText = text;
        leaderImageUrl = cache->getHeaderLeaderImageUrl();
        leaderImgPath = cache->getHeaderLeaderImgPath();
        leaderImgFileName = cache->getHeaderLeaderImgFileName();
        expPercent = getPercent(cache->getHeaderNextCurExp(), cache->getHeaderNextMaxExp());
        questPointPercent = getPercent(vitality, maxVitality);
    }

    if (ui::Text* nickname = childOf<ui::Text>(m_layout, "nickname")) {
        nickname->setScale(0.85f);
        nickname->setString(userName);
    }
    eng::Node* exp = childOf<eng::Node>(m_layout, "exp");
    if (ui::Text* level = childOf<ui::Text>(exp, "level")) {
        level->setString(userLevel);
    }
    if (ui::LoadingBar* bar = childOf<ui::LoadingBar>(exp, "bar")) {
        bar->setPercent(expPercent);
    }
    eng::Node* questPoint = childOf<eng::Node>(m_layout, "quest_pt");
    if (ui::LoadingBar* bar = childOf<ui::LoadingBar>(questPoint, "bar")) {
        bar->setPercent(questPointPercent);
    }
    if (ui::Text* questPointLabel = childOf<ui::Text>(questPoint, "quest_pt")) {
        questPointLabel->enableOutline(eng::Color4B(0, 0, 0, 255), 4);
        questPointLabel->setString(questPointText);
    }

    ui::ImageView* leaderCard = childOf<ui::ImageView>(m_layout, "leadercard");
    if (leaderImageUrl.empty() || leaderCard == nullptr) {
        return;
    }
    // The stored URL only says that there is a picture: it is addressed by
    // the media root of the moment.
    const std::string url =
        corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() + leaderImgPath + leaderImgFileName;
    if (corvane::FileUtils::getImageCache(url) != nullptr) {
        leaderCard->loadTexture(corvane::FileUtils::getTexutureKeyWithUrl(url), ui::ImageView::TextureResType::LOCAL);
        return;
    }
    if (auto* proxy = dynamic_cast<corvane::CommonImageViewProxy*>(getChildByTag(kLeaderCardProxyTag))) {
        proxy->setPath(leaderImgPath);
        proxy->setFileName(leaderImgFileName);
        proxy->load();
    }
}

void KanvoHeaderLayer::onClickBack(eng::Ref*, ui::Widget::TouchEventType type)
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

void KanvoHeaderLayer::onClickSwitch(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
        if (m_delegate != nullptr) {
            m_delegate->onHeaderSwitch(m_switchTag);
        }
    }
}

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

float KanvoHeaderLayer::getPercent(int current, int maximum)
{
    if (maximum <= 0) {
        return 0.0f;
    }
    const float percent = static_cast<float>(current) * 100.0f / static_cast<float>(maximum);
    return std::min(100.0f, std::max(0.0f, percent));
}

void KanvoHeaderLayer::setButtonVisible(const std::string& name, bool visible)
{
    if (eng::Node* button = childOf<eng::Node>(m_layout, name)) {
        button->setVisible(visible);
    }
}

} // namespace velkaris
