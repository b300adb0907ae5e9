#pragma once

#include <string>

namespace eng {
class Dictionary;
} // namespace eng

namespace corvane {

// The server settings: the dictionary of texts that the settings download
// receives from the game server.
class CommonSettingManager {
public:
    // The process-wide instance, created on first use.
    static CommonSettingManager* getInstance();

    // Stores the flag (nothing reads it); returns true.
    bool init(bool flag);

    // Makes dictionary the current settings. The holder takes its own
    // reference and releases the one it held on the previous dictionary, so
    // callers release theirs as usual. Null clears the settings.
    void setDictionary(eng::Dictionary* dictionary);
    // The current settings; null before the first setDictionary.
    eng::Dictionary* getDictionary() const;
    // The text under "media_server_bak_flag"; "" when absent or when no
    // settings have arrived.
    std::string getMediaServerBakFlag() const;
    // Rebuilds the settings from the JSON text kept in the common cache; on
    // failure logs why and keeps the current settings.
    void loadFromJsonCache();

private:
    CommonSettingManager() = default;

    bool m_init = false;
    eng::Dictionary* m_dictionary = nullptr;
};

} // namespace corvane
