#include "platform/engine/files/KeyValueStore.h"

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Log.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

KeyValueStore* g_instance = nullptr;

std::string formatNumber(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

// Whole text as a number; a text with junk around it is not one.
bool parseDouble(const std::string& text, double* out)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) {
        return false;
    }
    *out = value;
    return true;
}

} // namespace

KeyValueStore* KeyValueStore::getInstance()
{
    if (g_instance == nullptr) {
        g_instance = new KeyValueStore();
        g_instance->load();
    }
    return g_instance;
}

void KeyValueStore::purgeInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

std::string KeyValueStore::getFilePath() { return FileUtils::getInstance()->getWritablePath() + "keyvalue.json"; }

void KeyValueStore::load()
{
    const std::string path = getFilePath();
    if (!FileUtils::getInstance()->isFileExist(path)) {
        return;
    }
    Dictionary* dictionary = new Dictionary();
    if (dictionary->initWithContentsOfFile(path)) {
        for (const std::string& key : dictionary->allKeys()) {
            m_values[key] = dictionary->valueForKey(key)->getString();
        }
    } else {
        log("KeyValueStore: unreadable %s, starting empty", path.c_str());
    }
    dictionary->release();
}

const std::string* KeyValueStore::find(const std::string& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const
{
    const std::string* text = find(key);
    if (text == nullptr || text->empty()) {
        return defaultValue;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text->c_str(), &end, 10);
    if (end != text->c_str() + text->size() || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) const
{
    const double value = getDoubleForKey(key, static_cast<double>(defaultValue));
    return static_cast<float>(value);
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) const
{
    const std::string* text = find(key);
    double value = 0.0;
    if (text == nullptr || !parseDouble(*text, &value)) {
        return defaultValue;
    }
    return value;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const
{
    const std::string* text = find(key);
    if (text != nullptr && *text == "true") {
        return true;
    }
    if (text != nullptr && *text == "false") {
        return false;
    }
    return defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    const std::string* text = find(key);
    return text == nullptr ? defaultValue : *text;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) { m_values[key] = std::to_string(value); }

void KeyValueStore::setFloatForKey(const std::string& key, float value)
{
    // Nine significant digits read back as the same float.
    m_values[key] = formatNumber("%.9g", static_cast<double>(value));
}

void KeyValueStore::setDoubleForKey(const std::string& key, double value)
{
    m_values[key] = formatNumber("%.17g", value);
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { m_values[key] = value ? "true" : "false"; }

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { m_values[key] = value; }

void KeyValueStore::deleteValueForKey(const std::string& key) { m_values.erase(key); }

bool KeyValueStore::flush() const
{
    Dictionary* dictionary = new Dictionary();
    for (const auto& entry : m_values) {
        String* text = new String(entry.second);
        dictionary->setObject(text, entry.first);
        text->release();
    }
    const bool ok = dictionary->writeToFile(getFilePath());
    dictionary->release();
    if (!ok) {
        log("KeyValueStore: could not write %s", getFilePath().c_str());
    }
    return ok;
}

} // namespace eng
