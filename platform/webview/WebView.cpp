/*
 * Simulates a web view's navigation: addresses go in, and callbacks and a page history come out.
 * navigate() sends interface addresses to the JavaScript callback and others past the should-start
 * callback to startLoad(), while reload() and goBack() ask should-start themselves. The one
 * pending load sits in m_load until endLoad() runs, either from the scheduler or from
 * finishLoading() and failLoading(). endLoad() then updates the history and reports the result.
 * Live views are also listed in creation order, so messages can reach the newest one.
 */
#include "platform/webview/WebView.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/scheduling/Scheduler.h"

#include <algorithm>
#include <cctype>

namespace web {

namespace {

const char* const kLoadEndKey = "web_view_load_end";

// Holds plain pointers without owning them: init() appends a view and the destructor removes it.
// The last entry is the current view, so when the newest dies the one before it takes over.
std::vector<WebView*>& liveViews()
{
    static std::vector<WebView*> views;
    return views;
}

} // namespace

WebView* WebView::create()
{
    WebView* view = new WebView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool WebView::init()
{
    if (!Node::init()) {
        return false;
    }
    liveViews().push_back(this);
    return true;
}

WebView::~WebView()
{
    // The scheduled end captures this, so it must not outlive the view.
    cancelEnd();
    std::vector<WebView*>& views = liveViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

void WebView::setJavascriptInterfaceScheme(const std::string& scheme) { m_scheme = scheme; }

const std::string& WebView::getJavascriptInterfaceScheme() const { return m_scheme; }

void WebView::loadUrl(const std::string& url)
{
    Load load;
    load.url = url;
    navigate(load);
}

void WebView::loadFile(const std::string& fileName)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(fileName);
    Load load;
    load.local = true;
    // A missing file is not refused here. It still asks should-start and becomes a pending load,
    // so the failure arrives through the callback like other failures.
    load.missing = fullPath.empty() || !files->isFileExist(fullPath);
    load.url = "file://" + (load.missing ? fileName : fullPath);
    navigate(load);
}

void WebView::reload()
{
    if (m_index < 0) {
        return;
    }
    Load load;
    load.kind = Kind::Reload;
    load.url = m_history[m_index];
    load.local = load.url.compare(0, 7, "file://") == 0;
    if (!mayStart(load.url)) {
        return;
    }
    startLoad(load);
}

bool WebView::canGoBack() const { return m_index > 0; }

void WebView::goBack()
{
    if (!canGoBack()) {
        return;
    }
    Load load;
    load.kind = Kind::Back;
    load.url = m_history[m_index - 1];
    load.local = load.url.compare(0, 7, "file://") == 0;
    if (!mayStart(load.url)) {
        return;
    }
    // Moves only once should-start has agreed, so a refused step leaves the position alone. With
    // pages A, B, C and index 2, B is loaded and the index becomes 1; C stays in the history until
    // a new page finishes.
    --m_index;
    startLoad(load);
}

void WebView::clear()
{
    if (m_index < 0) {
        m_history.clear();
        return;
    }
    // Has to be a copy: assign() must not be given a reference to an element of the vector it
    // replaces.
    const std::string current = m_history[m_index];
    m_history.assign(1, current);
    m_index = 0;
}

void WebView::setOnShouldStartLoading(const ShouldStartLoadingCallback& callback) { m_shouldStartLoading = callback; }

void WebView::setOnDidFinishLoading(const LoadingCallback& callback) { m_didFinishLoading = callback; }

void WebView::setOnDidFailLoading(const LoadingCallback& callback) { m_didFailLoading = callback; }

void WebView::setOnJSCallback(const JavascriptCallback& callback) { m_javascript = callback; }

const std::vector<std::string>& WebView::getHistory() const { return m_history; }

int WebView::getHistoryIndex() const { return m_index; }

std::string WebView::getCurrentUrl() const { return m_index < 0 ? std::string() : m_history[m_index]; }

const std::string& WebView::getLoadingUrl() const
{
    static const std::string none;
    return m_loading ? m_load.url : none;
}

bool WebView::isLoading() const { return m_loading; }

void WebView::setManualLoading(bool manual) { m_manualLoading = manual; }

bool WebView::isManualLoading() const { return m_manualLoading; }

bool WebView::finishLoading()
{
    if (!m_loading) {
        return false;
    }
    // A missing local file fails even here; the true returned below means that a load was ended,
    // not that it succeeded.
    endLoad(!m_load.missing);
    return true;
}

bool WebView::failLoading()
{
    if (!m_loading) {
        return false;
    }
    endLoad(false);
    return true;
}

void WebView::followLink(const std::string& url)
{
    Load load;
    load.url = url;
    navigate(load);
}

void WebView::sendMessage(const std::string& message)
{
    if (!isInterfaceAddress(message)) {
        eng::log("web::WebView: not an address of the scheme \"%s\", dropped: %s", m_scheme.c_str(), message.c_str());
        return;
    }
    deliverMessage(message);
}

WebView* WebView::getCurrent()
{
    const std::vector<WebView*>& views = liveViews();
    return views.empty() ? nullptr : views.back();
}

bool WebView::sendMessageToCurrent(const std::string& message)
{
    WebView* view = getCurrent();
    if (!view) {
        return false;
    }
    view->sendMessage(message);
    return true;
}

std::string WebView::describe() const
{
    std::string text = "url=" + (m_index < 0 ? std::string("(none)") : m_history[m_index]);
    if (m_loading) {
        text += " loading=" + m_load.url;
    }
    return text;
}

bool WebView::isInterfaceAddress(const std::string& url) const
{
    // The length test comes before the index, which keeps url[size] in range. With the scheme
    // "app", "APP:close" matches, while "apps:x" has no colon at position 3 and "app" is too
    // short.
    if (m_scheme.empty() || url.size() <= m_scheme.size() || url[m_scheme.size()] != ':') {
        return false;
    }
    for (std::size_t i = 0; i < m_scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != std::tolower(static_cast<unsigned char>(m_scheme[i]))) {
            return false;
        }
    }
    return true;
}

void WebView::navigate(const Load& load)
{
    if (isInterfaceAddress(load.url)) {
        deliverMessage(load.url);
        return;
    }
    if (!mayStart(load.url)) {
        return;
    }
    startLoad(load);
}

void WebView::startLoad(const Load& load)
{
    // Drops the end scheduled for the load being replaced; otherwise it would fire early for the
    // new one.
    cancelEnd();
    m_load = load;
    m_loading = true;
    if (m_manualLoading && !load.local) {
        return;
    }
    eng::Director::getInstance()->getScheduler()->schedule(
        [this](float) { endLoad(!m_load.missing); }, &m_endTarget, 0.0f, 0, 0.0f, false, kLoadEndKey);
}

void WebView::endLoad(bool finished)
{
    cancelEnd();
    if (!m_loading) {
        return;
    }
    // The load is copied and the state cleared before any callback, so a callback sees isLoading()
    // as false and can start another load without it being wiped afterwards.
    const Load load = m_load;
    m_loading = false;
    m_load = Load();
    keepThroughCallback();
    if (!finished) {
        if (m_didFailLoading) {
            const LoadingCallback callback = m_didFailLoading;
            callback(this, load.url);
        }
        return;
    }
    if (load.kind == Kind::Open) {
        // Opening a page drops those after the current one: with A, B, C and index 0, opening D
        // leaves A, D and index 1. At index -1 the list is emptied first. Reload and back skip
        // this, as their page is already in the list.
        m_history.resize(static_cast<std::size_t>(m_index + 1));
        m_history.push_back(load.url);
        m_index = static_cast<int>(m_history.size()) - 1;
    }
    if (m_didFinishLoading) {
        const LoadingCallback callback = m_didFinishLoading;
        callback(this, load.url);
    }
}

bool WebView::mayStart(const std::string& url)
{
    if (!m_shouldStartLoading) {
        return true;
    }
    keepThroughCallback();
    const ShouldStartLoadingCallback callback = m_shouldStartLoading;
    return callback(this, url);
}

void WebView::deliverMessage(const std::string& message)
{
    if (!m_javascript) {
        return;
    }
    keepThroughCallback();
    const JavascriptCallback callback = m_javascript;
    callback(this, message);
}

void WebView::keepThroughCallback()
{
    // The screen may let the view go from inside its callback.
    retain();
    autorelease();
}

void WebView::cancelEnd() { eng::Director::getInstance()->getScheduler()->unschedule(kLoadEndKey, &m_endTarget); }

} // namespace web
