/*
 * Keeps a map of texts in memory, backed by a JSON file and a journal of later changes. The first
 * getInstance() runs load(), which reads the file, replays the journal over it and may fold both
 * together with compact(). Typed setters turn their value into text and go through set(), which
 * notes the key in m_changed; typed getters parse the text that find() returns. flush() turns the
 * noted keys into one journal line, the form replayJournal() reads back.
 */
#include "platform/engine/files/KeyValueStore.h"

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"

#include <picojson.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

KeyValueStore* g_instance = nullptr;

// A journal at least this long is folded into the file when the store is
// read: a few starts' worth of flushes.
const std::size_t kCompactBytes = 64 * 1024;

std::string formatNumber(const char* format, double value)
{
    // "%.17g" gives at most 24 characters, as in -1.7976931348623157e+308, so 64 leaves room to
    // spare.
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
    // strtod sets errno only on a range error and does not clear it, so an older ERANGE would make
    // a good number fail.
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
    // Does not flush, so pending changes go with the object, and pointers kept from getInstance()
    // dangle.
    delete g_instance;
    g_instance = nullptr;
}

std::string KeyValueStore::getFilePath() { return FileUtils::getInstance()->getWritablePath() + "keyvalue.json"; }

std::string KeyValueStore::getJournalPath()
{
    return FileUtils::getInstance()->getWritablePath() + "keyvalue.journal";
}

void KeyValueStore::load()
{
    const std::string path = getFilePath();
    if (FileUtils::getInstance()->isFileExist(path)) {
        Dictionary* dictionary = new Dictionary();
        if (dictionary->initWithContentsOfFile(path)) {
            for (const std::string& key : dictionary->allKeys()) {
                // Written straight to the map and not through set(), so values just read do not
                // count as changes to flush.
                m_values[key] = dictionary->valueForKey(key)->getString();
            }
        } else {
            log("KeyValueStore: unreadable %s, starting empty", path.c_str());
        }
        dictionary->release();
    }
    bool torn = false;
    // The journal is replayed after the file so that its newer values win, and even when there is
    // no file. The left operand runs first, so torn is filled in by the time it is tested.
    if (replayJournal(&torn) >= kCompactBytes || torn) {
        compact();
    }
}

std::size_t KeyValueStore::replayJournal(bool* torn)
{
    const std::string text = FileUtils::getInstance()->getStringFromFile(getJournalPath());
    std::size_t start = 0;
    // Only text closed by a line break is parsed. With {"a":"1"}, a break and then {"b", start
    // ends at 10 of 14 bytes, so a is applied and the rest counts as torn.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        picojson::value line;
        const std::string error = picojson::parse(line, text.substr(start, end - start));
        // A line the crash tore, and whatever follows it, was never flushed whole.
        if (!error.empty() || !line.is<picojson::object>()) {
            break;
        }
        for (const auto& entry : line.get<picojson::object>()) {
            if (entry.second.is<std::string>()) {
                m_values[entry.first] = entry.second.get<std::string>();
            } else {
                // A value that is not a string marks a deletion; flush() writes null for it.
                m_values.erase(entry.first);
            }
        }
        start = end + 1;
    }
    // Later flushes must not be appended to a torn line.
    *torn = start < text.size();
    if (*torn) {
        log("KeyValueStore: %s ends in a torn line, read up to it", getJournalPath().c_str());
    }
    return text.size();
}

void KeyValueStore::compact()
{
    Dictionary* dictionary = new Dictionary();
    for (const auto& entry : m_values) {
        String* text = new String(entry.second);
        dictionary->setObject(text, entry.first);
        text->release();
    }
    // The file is on the disk under its name before the journal goes.
    if (dictionary->writeToFile(getFilePath())) {
        // A crash before this removal does no harm: replaying the same lines over the new file
        // ends in the same values. When the write fails the journal stays, as it may hold the only
        // copy of the newer values.
        FileUtils::getInstance()->removeFile(getJournalPath());
    } else {
        log("KeyValueStore: could not write %s", getFilePath().c_str());
    }
    dictionary->release();
}

const std::string* KeyValueStore::find(const std::string& key) const
{
    // Null means a missing key, which differs from a stored empty text. The pointer goes into the
    // map and holds until that key is erased.
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const
{
    const std::string* text = find(key);
    // strtol would consume all of an empty text and give 0, so it has to be caught here.
    if (text == nullptr || text->empty()) {
        return defaultValue;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text->c_str(), &end, 10);
    // The whole text must be a decimal integer: "12" reads as 12, but "12abc" and "3.5" give the
    // default. The INT limits matter where long is wider than int; ERANGE covers what long itself
    // cannot hold.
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
    // Exact match only, so "1" or "True" gives the default.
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

void KeyValueStore::set(const std::string& key, const std::string& value)
{
    const auto found = m_values.find(key);
    // Setting an equal value leaves the key unmarked, so repeated sets do not grow the journal.
    if (found != m_values.end() && found->second == value) {
        return;
    }
    m_values[key] = value;
    m_changed.insert(key);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) { set(key, std::to_string(value)); }

void KeyValueStore::setFloatForKey(const std::string& key, float value)
{
    // Nine significant digits read back as the same float.
    set(key, formatNumber("%.9g", static_cast<double>(value)));
}

// Seventeen significant digits are enough for a double to read back unchanged; 0.1 is stored as
// 0.10000000000000001.
void KeyValueStore::setDoubleForKey(const std::string& key, double value) { set(key, formatNumber("%.17g", value)); }

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { set(key, value ? "true" : "false"); }

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void KeyValueStore::deleteValueForKey(const std::string& key)
{
    if (m_values.erase(key) > 0) {
        // The key must be noted although its value is gone, or the old value would return from
        // disk at the next load.
        m_changed.insert(key);
    }
}

bool KeyValueStore::flush()
{
    if (m_changed.empty()) {
        return true;
    }
    // One line, so that one write appends it whole: picojson escapes the
    // line breaks inside texts. A deleted key is written as null.
    picojson::object changes;
    for (const std::string& key : m_changed) {
        // Looks up the value as it is now, so a key set several times since the last flush is
        // written once, with its latest text.
        const std::string* value = find(key);
        changes[key] = value != nullptr ? picojson::value(*value) : picojson::value();
    }
    const std::string line = picojson::value(changes).serialize() + "\n";
    if (!FileUtils::getInstance()->appendToFile(line, getJournalPath())) {
        log("KeyValueStore: could not write %s", getJournalPath().c_str());
        return false;
    }
    // Cleared only after the append succeeded, so that a failed flush can be tried again.
    m_changed.clear();
    return true;
}

} // namespace eng
