#pragma once

#include <map>
#include <string>

namespace settings {

// The one settings file of the project (JSON): server roots, the signing
// salt, the recording SDK's key and secret, and the Java side's device
// profile. Secrets are read from here only and never logged.
class Settings {
public:
    // Default location, relative to the source tree.
    static const char* defaultPath();

    // The settings the process runs with (load() or set() fills them).
    static Settings* getInstance();

    // Reads and checks a file. On failure returns false and fills error with a
    // message that names the offending key, or the line and column where the
    // text stops being JSON; the current settings stay as they were.
    bool load(const std::string& path, std::string* error);
    // Same from JSON text.
    bool loadFromText(const std::string& text, std::string* error);

    const std::string& getGameServerRoot() const { return m_gameServerRoot; }
    const std::string& getMediaHostRoot() const { return m_mediaHostRoot; }
    const std::string& getSigningSalt() const { return m_signingSalt; }
    const std::string& getRecordingKey() const { return m_recordingKey; }
    const std::string& getRecordingSecret() const { return m_recordingSecret; }
    // The developer build's two outside test services, optional keys
    // "debug_placeholder_image_root" (an http or https URL ending in "/",
    // before the picture's "WxH.png") and "debug_json_test_url" (an http or
    // https URL). Without them both are services of the game server root's
    // host: root + "debug/placeholder/" and root + "debug/json_test", which
    // the local game-server stand-in answers.
    std::string getDebugPlaceholderImageRoot() const;
    std::string getDebugJsonTestUrl() const;
    // The device profile: every value a text.
    const std::map<std::string, std::string>& getDevice() const { return m_device; }
    std::string getDeviceValue(const std::string& key) const;

    // Overrides from the command line; a malformed root is refused.
    bool setGameServerRoot(const std::string& url, std::string* error);
    bool setMediaHostRoot(const std::string& url, std::string* error);

    bool isLoaded() const { return m_loaded; }

    static bool isRootUrl(const std::string& url);

private:
    bool m_loaded = false;
    std::string m_gameServerRoot;
    std::string m_mediaHostRoot;
    std::string m_signingSalt;
    std::string m_recordingKey;
    std::string m_recordingSecret;
    // Empty: the default below the game server root.
    std::string m_debugPlaceholderImageRoot;
    std::string m_debugJsonTestUrl;
    std::map<std::string, std::string> m_device;
};

} // namespace settings
