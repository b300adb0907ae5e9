#include "Settings.h"

#include "platform/json/JsonReader.h"

#include <fstream>
#include <sstream>

namespace settings {

namespace {

bool isAlnumText(const std::string& text, size_t length)
{
    if (text.size() != length) {
        return false;
    }
    for (char c : text) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

bool readText(const picojson::object& root, const char* key, std::string* out, std::string* error)
{
    const auto it = root.find(key);
    if (it == root.end()) {
        *error = std::string("settings: missing key \"") + key + "\"";
        return false;
    }
    if (!it->second.is<std::string>()) {
        *error = std::string("settings: \"") + key + "\" must be a text";
        return false;
    }
    *out = it->second.get<std::string>();
    return true;
}

// An optional text key: absent leaves out as it is.
bool readOptionalText(const picojson::object& root, const char* key, std::string* out, std::string* error)
{
    if (root.find(key) == root.end()) {
        return true;
    }
    return readText(root, key, out, error);
}

// An absolute http or https address without blanks or control bytes.
bool isWebUrl(const std::string& url)
{
    const bool http = url.compare(0, 7, "http://") == 0 && url.size() > 7;
    const bool https = url.compare(0, 8, "https://") == 0 && url.size() > 8;
    if (!http && !https) {
        return false;
    }
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == 0x7f) {
            return false;
        }
    }
    return true;
}

} // namespace

const char* Settings::defaultPath() { return "config/settings.json"; }

Settings* Settings::getInstance()
{
    static Settings instance;
    return &instance;
}

bool Settings::isRootUrl(const std::string& url)
{
    const bool http = url.compare(0, 7, "http://") == 0 && url.size() > 7;
    const bool https = url.compare(0, 8, "https://") == 0 && url.size() > 8;
    if (!http && !https) {
        return false;
    }
    if (url.back() != '/') {
        return false;
    }
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\') {
            return false;
        }
    }
    return true;
}

bool Settings::load(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "settings: cannot read " + path;
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return loadFromText(buffer.str(), error);
}

bool Settings::loadFromText(const std::string& text, std::string* error)
{
    picojson::value value;
    std::string syntax;
    if (!json::JsonReader::parse(text, &value, &syntax)) {
        *error = "settings: the file is not JSON: " + syntax;
        return false;
    }
    if (!value.is<picojson::object>()) {
        *error = "settings: the file is not a JSON object";
        return false;
    }
    const picojson::object& root = value.get<picojson::object>();
    Settings loaded;
    if (!readText(root, "game_server_root", &loaded.m_gameServerRoot, error)
        || !readText(root, "media_host_root", &loaded.m_mediaHostRoot, error)
        || !readText(root, "signing_salt", &loaded.m_signingSalt, error)
        || !readText(root, "recording_key", &loaded.m_recordingKey, error)
        || !readText(root, "recording_secret", &loaded.m_recordingSecret, error)) {
        return false;
    }
    if (!readOptionalText(root, "debug_placeholder_image_root", &loaded.m_debugPlaceholderImageRoot, error)
        || !readOptionalText(root, "debug_json_test_url", &loaded.m_debugJsonTestUrl, error)) {
        return false;
    }
    if (root.count("debug_placeholder_image_root") != 0 && !isRootUrl(loaded.m_debugPlaceholderImageRoot)) {
        *error = "settings: \"debug_placeholder_image_root\" must be an http or https URL ending in \"/\"";
        return false;
    }
    if (root.count("debug_json_test_url") != 0 && !isWebUrl(loaded.m_debugJsonTestUrl)) {
        *error = "settings: \"debug_json_test_url\" must be an http or https URL";
        return false;
    }
    if (!isRootUrl(loaded.m_gameServerRoot)) {
        *error = "settings: \"game_server_root\" must be an http or https URL ending in \"/\"";
        return false;
    }
    if (!isRootUrl(loaded.m_mediaHostRoot)) {
        *error = "settings: \"media_host_root\" must be an http or https URL ending in \"/\"";
        return false;
    }
    if (!isAlnumText(loaded.m_signingSalt, 32)) {
        *error = "settings: \"signing_salt\" must be 32 letters and digits";
        return false;
    }
    if (!isAlnumText(loaded.m_recordingKey, 43)) {
        *error = "settings: \"recording_key\" must be 43 letters and digits";
        return false;
    }
    if (!isAlnumText(loaded.m_recordingSecret, 43)) {
        *error = "settings: \"recording_secret\" must be 43 letters and digits";
        return false;
    }
    const auto device = root.find("device");
    if (device == root.end()) {
        *error = "settings: missing key \"device\"";
        return false;
    }
    if (!device->second.is<picojson::object>()) {
        *error = "settings: \"device\" must be an object of texts";
        return false;
    }
    for (const auto& entry : device->second.get<picojson::object>()) {
        if (!entry.second.is<std::string>()) {
            *error = "settings: \"device\" value \"" + entry.first + "\" must be a text";
            return false;
        }
        loaded.m_device[entry.first] = entry.second.get<std::string>();
    }
    loaded.m_loaded = true;
    *this = loaded;
    return true;
}

std::string Settings::getDebugPlaceholderImageRoot() const
{
    return m_debugPlaceholderImageRoot.empty() ? m_gameServerRoot + "debug/placeholder/" : m_debugPlaceholderImageRoot;
}

std::string Settings::getDebugJsonTestUrl() const
{
    return m_debugJsonTestUrl.empty() ? m_gameServerRoot + "debug/json_test" : m_debugJsonTestUrl;
}

std::string Settings::getDeviceValue(const std::string& key) const
{
    const auto it = m_device.find(key);
    return it == m_device.end() ? std::string() : it->second;
}

bool Settings::setGameServerRoot(const std::string& url, std::string* error)
{
    if (!isRootUrl(url)) {
        *error = "--server-root must be an http or https URL ending in \"/\"";
        return false;
    }
    m_gameServerRoot = url;
    return true;
}

bool Settings::setMediaHostRoot(const std::string& url, std::string* error)
{
    if (!isRootUrl(url)) {
        *error = "--media-root must be an http or https URL ending in \"/\"";
        return false;
    }
    m_mediaHostRoot = url;
    return true;
}

} // namespace settings
