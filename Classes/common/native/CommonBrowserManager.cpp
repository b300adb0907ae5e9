#include "common/native/CommonBrowserManager.h"

#include "common/native/BrowserLauncher.h"
#include "common/util/JsonUtils.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/String.h"

namespace corvane {

CommonBrowserManager* CommonBrowserManager::getInstance()
{
    static CommonBrowserManager* instance = new CommonBrowserManager();
    return instance;
}

CommonBrowserManager::~CommonBrowserManager()
{
    eng::log("CommonBrowserManager destructor");
    releaseLinkTable();
}

void CommonBrowserManager::releaseLinkTable()
{
    if (m_linkTable != nullptr) {
        m_linkTable->release();
        m_linkTable = nullptr;
    }
}

bool CommonBrowserManager::init(bool flag)
{
    m_init = flag;
    return true;
}

bool CommonBrowserManager::launchUrl(const std::string& url) { return BrowserLauncher::launchUrl(url); }

bool CommonBrowserManager::setJson(const std::string& json)
{
    releaseLinkTable();
    // The parser hands over the one reference the table keeps.
    m_linkTable = JsonUtils::parseToArray(json);
    return m_linkTable != nullptr;
}

bool CommonBrowserManager::launchUrlWithKey(const std::string& key)
{
    if (m_linkTable == nullptr) {
        return false;
    }
    std::string app;
    std::string store;
    for (int i = 0; i < m_linkTable->count(); ++i) {
        const eng::Dictionary* link = dynamic_cast<const eng::Dictionary*>(m_linkTable->objectAtIndex(i));
        if (link != nullptr && link->valueForKey("key")->getString() == key) {
            app = link->valueForKey("app")->getString();
            store = link->valueForKey("store")->getString();
            break;
        }
    }
    bool opened = false;
    if (!app.empty()) {
        opened = BrowserLauncher::launchUrl(app);
    }
    if (!store.empty() && !opened) {
        opened = BrowserLauncher::launchUrl(store);
    }
    return opened;
}

} // namespace corvane
