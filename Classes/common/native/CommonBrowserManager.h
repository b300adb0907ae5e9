#pragma once

#include <string>

namespace eng {
class Array;
} // namespace eng

namespace corvane {

// Opens addresses in the platform's browser, directly or by a key of the
// link table: a JSON array of objects with the text members "key", "app"
// (tried first) and "store" (tried when "app" is empty). Main thread only.
class CommonBrowserManager {
public:
    // The process-wide instance, created on first use.
    static CommonBrowserManager* getInstance();

    // Stores the flag (nothing reads it); returns true.
    bool init(bool flag);

    // Asks the platform to open url (an empty one too); true once asked.
    bool launchUrl(const std::string& url);

    // Replaces the link table with the array that json holds. For a text that
    // is not a JSON array (of texts only) the manager keeps no table and the
    // answer is false.
    bool setJson(const std::string& json);

    // Opens the "app" address of the first element whose "key" equals key
    // byte for byte, or its "store" address when "app" is empty. False when
    // there is no table or no match, or the element has neither address.
    bool launchUrlWithKey(const std::string& key);

private:
    CommonBrowserManager() = default;
    ~CommonBrowserManager();

    void releaseLinkTable();

    bool m_init = false;
    // Owned (one reference); null while no table is set.
    eng::Array* m_linkTable = nullptr;
};

} // namespace corvane
