#pragma once

#include "platform/engine/nodes/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace web {

// The web view plug-in: a native view laid over the game's view, placed and
// sized like a node. Headless: no page is fetched or drawn. A navigation
// becomes a pending load that finishes (or fails) on a later frame; the
// view keeps a history of the pages that finished, with a current index.
//
// Every navigation (load, local file, reload, go back, a link the page
// follows) first asks the should-start callback, which may cancel it. An
// address of the JavaScript interface scheme is never loaded: it goes only
// to the JavaScript callback, exactly as written. A new navigation replaces
// the load under way, which then reports nothing. A failed load leaves the
// history as it was (a back step keeps its new place). Callbacks run on the
// main thread, from the call or from the frame loop, and may let the view go.
class WebView : public eng::Node {
public:
    using ShouldStartLoadingCallback = std::function<bool(WebView*, const std::string&)>;
    using LoadingCallback = std::function<void(WebView*, const std::string&)>;
    using JavascriptCallback = std::function<void(WebView*, const std::string&)>;

    // A view with no page and no scheme, autoreleased. It becomes the
    // current web view (the newest one alive).
    static WebView* create();
    ~WebView() override;

    // Addresses of "<scheme>:..." (letters compared without case) go to the
    // JavaScript callback; "" turns routing off.
    void setJavascriptInterfaceScheme(const std::string& scheme);
    const std::string& getJavascriptInterfaceScheme() const;

    // Loads the address; the finish or failure callback tells the end.
    void loadUrl(const std::string& url);
    // Loads a file of the app's data, found through eng::FileUtils, as
    // "file://<full path>"; a missing file fails (as "file://<name>").
    void loadFile(const std::string& fileName);
    // Loads the current page again; nothing without one.
    void reload();
    // True when the history has a page before the current one.
    bool canGoBack() const;
    // Moves the current index one page back at once (so canGoBack answers
    // for the new place) and loads that page; nothing when it cannot go back.
    void goBack();
    // Forgets every page but the current one.
    void clear();

    // Bound by the screen; each may be empty.
    void setOnShouldStartLoading(const ShouldStartLoadingCallback& callback);
    void setOnDidFinishLoading(const LoadingCallback& callback);
    void setOnDidFailLoading(const LoadingCallback& callback);
    void setOnJSCallback(const JavascriptCallback& callback);

    // --- state, for screens' tests -----------------------------------------
    // Pages that finished, oldest first, and the index of the one shown (-1
    // before the first).
    const std::vector<std::string>& getHistory() const;
    int getHistoryIndex() const;
    // The page shown ("" before the first).
    std::string getCurrentUrl() const;
    // The address of the load under way ("" when none).
    const std::string& getLoadingUrl() const;
    bool isLoading() const;

    // --- injectors: what the page and the network do -------------------------
    // By default a remote load finishes with the next frame. With manual
    // loading on, it waits for finishLoading() or failLoading(). Local files
    // always end by themselves with the next frame.
    void setManualLoading(bool manual);
    bool isManualLoading() const;
    // Ends the load under way now; false when there is none.
    bool finishLoading();
    bool failLoading();
    // The page navigates by itself (a link, a script): routed and asked like
    // any other navigation.
    void followLink(const std::string& url);
    // The page calls the interface: a message of the scheme goes to the
    // JavaScript callback; anything else is logged and dropped.
    void sendMessage(const std::string& message);

    // The newest web view alive, or null.
    static WebView* getCurrent();
    // sendMessage on the current web view; false (nothing done) when there
    // is none. The host's tap script delivers its "page" lines here.
    static bool sendMessageToCurrent(const std::string& message);

    std::string describe() const override;

protected:
    WebView() = default;
    bool init() override;

private:
    enum class Kind { Open, Back, Reload };

    struct Load {
        Kind kind = Kind::Open;
        std::string url;
        // A local file that is missing: the load fails.
        bool missing = false;
        bool local = false;
    };

    bool isInterfaceAddress(const std::string& url) const;
    // Asks should-start; true without a callback.
    bool mayStart(const std::string& url);
    void deliverMessage(const std::string& message);
    void keepThroughCallback();
    // Routes the address, asks should-start, and starts the load.
    void navigate(const Load& load);
    void startLoad(const Load& load);
    void endLoad(bool finished);
    void cancelEnd();

    std::string m_scheme;
    std::vector<std::string> m_history;
    int m_index = -1;
    bool m_loading = false;
    Load m_load;
    bool m_manualLoading = false;
    ShouldStartLoadingCallback m_shouldStartLoading;
    LoadingCallback m_didFinishLoading;
    LoadingCallback m_didFailLoading;
    JavascriptCallback m_javascript;
    // The scheduler key of the end of a load: a target of its own, so that
    // loads go on while the view's scene is covered (the native view stays).
    char m_endTarget = 0;
};

} // namespace web
