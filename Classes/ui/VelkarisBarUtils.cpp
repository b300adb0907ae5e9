/*
 * Loads and scales the header and footer layouts, runs the user-header request and writes its
 * values into the header's widgets. The request takes three calls in order: startHeaderRequest
 * sends it and starts a repeating poll, pollHeaderRequest ends the poll and schedules the finish
 * callback, and takeHeaderAnswer reads the stored JSON. showHeaderValues then shows that answer,
 * or the values kept in SingletonUserCache when it is given none. The three request calls share
 * the request manager singleton, and the bar passed in carries the scheduled callbacks.
 */
#include "ui/VelkarisBarUtils.h"

#include "api/SingletonUserCache.h"
#include "api/managers/HttpUserGetHeaderManager.h"
#include "api/requests/HttpJsonUserGetHeader.h"
#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonImageViewProxy.h"
#include "common/util/FileUtils.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Logging.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace velkaris {

namespace {

const char* const kPollKey = "updateDownloadSetting";
const char* const kFinishKey = "didFinishedDownloadSetting";
// Serves both as the period of the poll and as the delay before the finish callback, so a change
// here moves both.
const float kPollInterval = 0.1f;

// A null parent, an unknown name and a widget of another kind all give null, so lookups can be
// chained: without "exp", the search for "level" under it is null too and that value is skipped.
template <class Kind>
Kind* childOf(const eng::Node* parent, const char* name)
{
    return parent == nullptr ? nullptr : dynamic_cast<Kind*>(ui::Helper::getChildWidgetByName(parent, name));
}

// The values a header bar shows.
struct HeaderValues {
    std::string name;
    std::string level;
    int vitality = 0;
    int maxVitality = 0;
    // Used as a flag when the header is filled: empty means no leader picture, while the address
    // itself is built from the path and file name below.
    std::string leaderImageUrl;
    std::string leaderImgPath;
    std::string leaderImgFileName;
    int nextCurExp = 0;
    int nextMaxExp = 0;
};

// Each value with its getter in the answer and its setter and getter in the
// user cache, in the order in which an answer is stored.
template <class Visit>
void forEachHeaderValue(HeaderValues& values, Visit&& visit)
{
    using Answer = HttpDataUserGetHeaderNormalResponse;
    using Cache = SingletonUserCache;
    // A new header value needs a field above and one entry here; storing and loading then both
    // pick it up. The member pointers of an entry must belong to the same value, since swapped
    // ones of the same type would still compile.
    visit(values.name, &Answer::getName, &Cache::setHeaderUserName, &Cache::getHeaderUserName);
    visit(values.level, &Answer::getLavel, &Cache::setHeaderUserLevel, &Cache::getHeaderUserLevel);
    visit(values.vitality, &Answer::getVitality, &Cache::setHeaderVitality, &Cache::getHeaderVitality);
    visit(values.maxVitality, &Answer::getMaxVitality, &Cache::setHeaderMaxVitality, &Cache::getHeaderMaxVitality);
    visit(values.leaderImageUrl, &Answer::getLeaderImageURL, &Cache::setHeaderLeaderImageUrl,
          &Cache::getHeaderLeaderImageUrl);
    visit(values.leaderImgPath, &Answer::getLeaderImgPath, &Cache::setHeaderLeaderImgPath,
          &Cache::getHeaderLeaderImgPath);
    visit(values.leaderImgFileName, &Answer::getLeaderImgFileName, &Cache::setHeaderLeaderImgFileName,
          &Cache::getHeaderLeaderImgFileName);
    visit(values.nextCurExp, &Answer::getNextCurExp, &Cache::setHeaderNextCurExp, &Cache::getHeaderNextCurExp);
    visit(values.nextMaxExp, &Answer::getNextMaxExp, &Cache::setHeaderNextMaxExp, &Cache::getHeaderNextMaxExp);
}

// Each value goes to the cache right after it is read, so that the next bar
// shows it before its own request has answered.
HeaderValues readAnswer(const HttpDataUserGetHeaderNormalResponse& answer)
{
    SingletonUserCache* cache = SingletonUserCache::getInstance();
    HeaderValues values;
    // The parameters are auto because the member pointers differ in type between the text values
    // and the numbers. The cache getter comes last and stays unnamed, as nothing is loaded here.
    forEachHeaderValue(values, [&answer, cache](auto& value, auto get, auto store, auto) {
        value = (answer.*get)();
        (cache->*store)(value);
    });
    return values;
}

// Walks the same table with the cache getters alone, so a value stored by readAnswer comes back
// into the same field.
HeaderValues readCache()
{
    const SingletonUserCache* cache = SingletonUserCache::getInstance();
    HeaderValues values;
    forEachHeaderValue(values, [cache](auto& value, auto, auto, auto load) { value = (cache->*load)(); });
    return values;
}

} // namespace

const char* const VelkarisBarUtils::kHeaderLayoutFile = "ccs/HeaderUi_1/HeaderUi_1.json";
const char* const VelkarisBarUtils::kFooterLayoutFile = "ccs/FooterUi_1/FooterUi_1.json";

// For a drawn size of 640 x 100, a base width of 640 and a visible width of 960, the height
// becomes 100 x 960 / 640 = 150 and the result is 640 x 150.
eng::Size VelkarisBarUtils::scaledToScreenWidth(const eng::Size& drawn)
{
    const float visibleWidth = eng::Director::getInstance()->getVisibleSize().width;
    const float baseWidth = corvane::CommonAppManager::getInstance()->getBaseWidth();
    return eng::Size(drawn.width, drawn.height * visibleWidth / baseWidth);
}

// 30 of 120 gives 3000 / 120 = 25; 150 of 100 gives 150 and is held to 100; -5 of 100 is held to
// 0.
float VelkarisBarUtils::getPercent(int value, int maximum)
{
    if (maximum <= 0) {
        return 0.0f;
    }
    // The cast comes before the product, so a large value times 100 cannot overflow an int.
    const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(maximum);
    return std::min(100.0f, std::max(0.0f, percent));
}

ui::Widget* VelkarisBarUtils::addFooterLayout(eng::Node* bar)
{
    ui::Widget* layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kFooterLayoutFile);
    if (layout == nullptr) {
        return nullptr;
    }
    bar->addChild(layout);
    layout->setContentSize(scaledToScreenWidth(layout->getLayoutSize()));
    return layout;
}

ui::Widget* VelkarisBarUtils::addHeaderLayout(eng::Node* bar, float winHeight)
{
    ui::Widget* layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kHeaderLayoutFile);
    if (layout == nullptr) {
        return nullptr;
    }
    bar->addChild(layout);
    // Read before the content size is changed, so that position and scaling both start from the
    // drawn size. With winHeight 960 and a drawn height of 200, y is 960 - 200 + 45 = 805.
    const eng::Size drawn = layout->getLayoutSize();
    layout->setPosition(eng::Vec2(0.0f, winHeight - drawn.height + 45.0f));
    layout->setContentSize(scaledToScreenWidth(drawn));
    // Only the friend choice screen shows it, over "back".
    if (ui::Widget* switchButton = childOf<ui::Widget>(layout, "switch")) {
        switchButton->setVisible(false);
    }
    if (auto* leaderCard = childOf<ui::ImageView>(layout, "leadercard")) {
        leaderCard->setPositionY(leaderCard->getPositionY() - 10.0f);
        leaderCard->setContentSize(scaledToScreenWidth(leaderCard->getLayoutSize()));
        // The proxy is added to bar and not to the layout, because showHeaderValues looks for the
        // tag among bar's own children.
        if (corvane::CommonImageViewProxy* proxy = corvane::CommonImageViewProxy::create(leaderCard)) {
            proxy->setTag(kLeaderCardProxyTag);
            bar->addChild(proxy);
        }
    }
    return layout;
}

void VelkarisBarUtils::showHeaderValues(eng::Node* bar, ui::Widget* layout,
                                        const HttpDataUserGetHeaderNormalResponse* answer)
{
    const HeaderValues values = answer != nullptr ? readAnswer(*answer) : readCache();
    // Two ints of at most 11 characters each, the slash and the closing zero need 24 bytes, so 32
    // never cuts the text.
    char questPointText[32];
    std::snprintf(questPointText, sizeof(questPointText), "%d/%d", values.vitality, values.maxVitality);

    if (auto* nickname = childOf<ui::Text>(layout, "nickname")) {
        nickname->setScale(0.85f);
        nickname->setString(values.name);
    }
    // The name "bar" is used under "exp" and again under "quest_pt", so the parent is looked up
    // first to tell the two apart.
    const ui::Widget* exp = childOf<ui::Widget>(layout, "exp");
    if (auto* level = childOf<ui::Text>(exp, "level")) {
        level->setString(values.level);
    }
    if (auto* expBar = childOf<ui::LoadingBar>(exp, "bar")) {
        expBar->setPercent(getPercent(values.nextCurExp, values.nextMaxExp));
    }
    const ui::Widget* questPoint = childOf<ui::Widget>(layout, "quest_pt");
    if (auto* questPointBar = childOf<ui::LoadingBar>(questPoint, "bar")) {
        questPointBar->setPercent(getPercent(values.vitality, values.maxVitality));
    }
    if (auto* questPointLabel = childOf<ui::Text>(questPoint, "quest_pt")) {
        questPointLabel->enableOutline(eng::Color4B(0, 0, 0, 255), 4);
        questPointLabel->setString(questPointText);
    }

    auto* leaderCard = childOf<ui::ImageView>(layout, "leadercard");
    // The texts and bars are already filled here, so returning early leaves out only the picture.
    if (values.leaderImageUrl.empty() || leaderCard == nullptr) {
        return;
    }
    // The stored URL only says that there is a picture: it is addressed by
    // the media root of the moment.
    const std::string url = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() +
                            values.leaderImgPath + values.leaderImgFileName;
    // A picture found in the cache is set at once, under the key made from the same URL. Otherwise
    // the proxy is given path and file name before load, and without a proxy the card keeps the
    // picture it has.
    if (corvane::FileUtils::getImageCache(url) != nullptr) {
        leaderCard->loadTexture(corvane::FileUtils::getTexutureKeyWithUrl(url), ui::ImageView::TextureResType::LOCAL);
        return;
    }
    if (auto* proxy = dynamic_cast<corvane::CommonImageViewProxy*>(bar->getChildByTag(kLeaderCardProxyTag))) {
        proxy->setPath(values.leaderImgPath);
        proxy->setFileName(values.leaderImgFileName);
        proxy->load();
    }
}

// The poll must be scheduled on the same bar that is later passed to pollHeaderRequest, which
// stops it there by its key.
void VelkarisBarUtils::startHeaderRequest(eng::Node* bar, const std::function<void(float)>& poll)
{
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    manager->init();
    manager->execute();
    bar->schedule(poll, kPollInterval, kPollKey);
}

// While the request is neither finished nor failed, nothing changes and the next tick asks again.
// Failure and success leave by the same path, so finish is scheduled for both.
void VelkarisBarUtils::pollHeaderRequest(eng::Node* bar, const std::function<void(float)>& finish)
{
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    if (!manager->isFinished() && !manager->isError()) {
        return;
    }
    bar->unschedule(kPollKey);
    manager->release();
    bar->scheduleOnce(finish, kPollInterval, kFinishKey);
}

// The old answer is replaced only after the check for a finished request, so a caller that gets
// false can go on showing what it had, or pass null to showHeaderValues for the cached values.
bool VelkarisBarUtils::takeHeaderAnswer(std::unique_ptr<HttpDataUserGetHeaderNormalResponse>& answer)
{
    HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
    if (!manager->isFinished()) {
        eng::log("header is abnormal");
        return false;
    }
    answer = std::make_unique<HttpDataUserGetHeaderNormalResponse>();
    answer->init(corvane::SingletonCommonCache::getInstance()->getJsonSettingString());
    manager->release();
    return true;
}

} // namespace velkaris
