/*
 * Turns the JSON settings text into a checked Settings object and swaps it in whole. load only
 * reads the file and passes its bytes to loadFromText, which checks the syntax, the required
 * texts, the form of each and last the device profile, stopping at the first problem with a
 * message in error. All results gather in a temporary object, so a failure leaves the current
 * settings untouched. The two setters replace a single root afterwards under the same URL rule.
 */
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
        // Plain ASCII ranges keep the answer independent of the locale; a byte of an accented
        // letter fails, and the length is counted in bytes.
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

// Writes out only on success and error only on failure, so neither pointer may be null. An empty
// text is accepted here; its form is the caller's to check.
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

bool isDigits(const std::string& text)
{
    // The empty test is needed because a search in an empty text finds no wrong character and
    // would pass. Length and leading zeros are free: "007" fits.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "1.0.0": numbers joined by dots.
bool isDottedVersion(const std::string& text)
{
    // Emptiness is tested first, since front() and back() are undefined on an empty string.
    // "1..0", ".1" and "1." are refused, while a lone "7" passes.
    if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string::npos) {
        return false;
    }
    return text.find_first_not_of("0123456789.") == std::string::npos;
}

bool isNotEmpty(const std::string& text) { return !text.empty(); }

bool isAnyText(const std::string&) { return true; }

// Looks for the space character only; tabs and line breaks are already refused by
// hasNoControlBytes, which readDevice runs before this check.
bool isWord(const std::string& text) { return !text.empty() && text.find(' ') == std::string::npos; }

bool isFlag(const std::string& text) { return text == "0" || text == "1"; }

// The device facts travel in request headers and in texts the server keeps:
// a line break or another control byte would end a header early.
bool hasNoControlBytes(const std::string& text)
{
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as below
        // 0x20; the cast lets such texts through.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

// One required device key with its check. The form completes the sentence "must be ...": "yes" for
// "kindle" gives the message that it must be "0" or "1".
struct DeviceKey {
    const char* name;
    const char* form; // said in the message when the value does not fit
    bool (*fits)(const std::string&);
};

// Adding a row makes that key required in every settings file. Rows are checked from the top, so
// the order decides which problem is reported first.
const DeviceKey kDeviceKeys[] = {
    {"app_version", "numbers joined by dots, such as \"1.0.0\"", isDottedVersion},
    {"build_version", "a number", isDigits},
    {"os_version", "a text that is not empty", isNotEmpty},
    {"device_model", "a text that is not empty", isNotEmpty},
    {"platform", "a text that is not empty", isNotEmpty},
    {"carrier", "a text (empty for none)", isAnyText},
    {"uiid", "a text without blanks that is not empty", isWord},
    {"new_uiid", "a text without blanks that is not empty", isWord},
    {"network_available", "\"0\" or \"1\"", isFlag},
    {"kindle", "\"0\" or \"1\"", isFlag},
};

// Every value a text without control bytes; the keys the Java side answers
// from present and of their form. Other keys pass as they are.
bool readDevice(const picojson::object& root, std::map<std::string, std::string>* out, std::string* error)
{
    const auto device = root.find("device");
    if (device == root.end()) {
        *error = "settings: missing key \"device\"";
        return false;
    }
    if (!device->second.is<picojson::object>()) {
        *error = "settings: \"device\" must be an object of texts";
        return false;
    }
    std::map<std::string, std::string> values;
    // This pass covers every entry, including keys that have no row in kDeviceKeys; presence and
    // form are checked only afterwards, on the collected values.
    for (const auto& entry : device->second.get<picojson::object>()) {
        if (!entry.second.is<std::string>()) {
            *error = "settings: \"device\" value \"" + entry.first + "\" must be a text";
            return false;
        }
        if (!hasNoControlBytes(entry.second.get<std::string>())) {
            *error = "settings: \"device\" value \"" + entry.first + "\" holds a line break or another control byte";
            return false;
        }
        values[entry.first] = entry.second.get<std::string>();
    }
    for (const DeviceKey& key : kDeviceKeys) {
        const auto value = values.find(key.name);
        if (value == values.end()) {
            *error = std::string("settings: missing key \"device\" \"") + key.name + "\"";
            return false;
        }
        if (!key.fits(value->second)) {
            *error = std::string("settings: \"device\" value \"") + key.name + "\" must be " + key.form;
            return false;
        }
    }
    *out = values;
    return true;
}

} // namespace

const char* Settings::defaultPath() { return "config/settings.json"; }

Settings* Settings::getInstance()
{
    // Built on the first call and kept until the process ends. A load assigns into this same
    // object, so pointers to it stay valid, but its texts change.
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
    // A root is joined with a path by plain appending, so the slash has to be there already.
    // back() is defined here because the scheme test has ruled out an empty url.
    if (url.back() != '/') {
        return false;
    }
    for (char c : url) {
        // Refuses blanks, control bytes below 0x20 and backslashes anywhere in the url. The cast
        // keeps bytes from 0x80 up from comparing as negative.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\') {
            return false;
        }
    }
    return true;
}

bool Settings::load(const std::string& path, std::string* error)
{
    // Binary mode hands the bytes to the parser unchanged, without line-end translation.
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
    // Starts from defaults and not from the current settings, so nothing from an earlier load
    // survives into the new one.
    Settings loaded;
    // The chain ends at the first key that fails, so error names that key and is not overwritten
    // by a later one.
    if (!readText(root, "game_server_root", &loaded.m_gameServerRoot, error)
        || !readText(root, "media_host_root", &loaded.m_mediaHostRoot, error)
        || !readText(root, "signing_salt", &loaded.m_signingSalt, error)
        || !readText(root, "recording_key", &loaded.m_recordingKey, error)
        || !readText(root, "recording_secret", &loaded.m_recordingSecret, error)) {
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
    if (!readDevice(root, &loaded.m_device, error)) {
        return false;
    }
    // Set before the copy so that the flag travels with it. The copy replaces every field,
    // including roots given through the setters, so command line overrides must be applied after
    // loading.
    loaded.m_loaded = true;
    *this = loaded;
    return true;
}

std::string Settings::getDeviceValue(const std::string& key) const
{
    const auto it = m_device.find(key);
    // A missing key and a key with an empty value, such as "carrier" for none, give the same
    // answer; getDevice() tells them apart.
    return it == m_device.end() ? std::string() : it->second;
}

// A refused url leaves the old root in place. Success does not set m_loaded, which only
// loadFromText does.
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
