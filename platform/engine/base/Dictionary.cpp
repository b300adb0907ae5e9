/*
 * Stores retained values in a vector of key and value pairs, and picks the way to look up a key
 * from the state of that vector. Keys in ascending order are searched by halves, a few keys out of
 * order are scanned, and more than kScanLimit of them go through a hash table of positions. Every
 * change to the entries must keep m_ascending and m_slots in step, because find trusts both. JSON
 * text is parsed in full into a list first, then set pair by pair; writing goes the other way and
 * takes only String values.
 */
#include "platform/engine/base/Dictionary.h"

#include "platform/engine/files/FileUtils.h"

#include <picojson.h>

#include <algorithm>
#include <functional>

namespace eng {

namespace {

// Accepts a text value only; any other JSON value fails the parse.
class TextParseContext : public picojson::deny_parse_context {
public:
    explicit TextParseContext(std::string* out) : m_out(out) {}
    template <typename Iter> bool parse_string(picojson::input<Iter>& in)
    {
        m_isText = true;
        return picojson::_parse_string(*m_out, in);
    }
    // picojson ignores what set_number returns, so a number is caught here.
    bool set_number(double)
    {
        m_isText = false;
        return false;
    }
    bool parse_object_stop() { return false; }
    bool isText() const { return m_isText; }

private:
    std::string* m_out;
    bool m_isText = false;
};

// Accepts one flat object of texts and keeps its keys in file order
// (picojson's own object type would sort them).
class TextObjectParseContext : public picojson::deny_parse_context {
public:
    explicit TextObjectParseContext(std::vector<std::pair<std::string, std::string>>* out) : m_out(out) {}
    bool parse_object_start() { return true; }
    bool parse_object_stop() { return true; }
    template <typename Iter> bool parse_object_item(picojson::input<Iter>& in, const std::string& key)
    {
        std::string text;
        TextParseContext context(&text);
        // Both tests are needed: a nested object, array, true or null fails the parse, while a
        // number parses and is caught only by isText().
        if (!picojson::_parse(context, in) || !context.isText()) {
            return false;
        }
        // Duplicate keys are all kept here and settled later by setObject: {"a":"1","a":"2"} ends
        // as one key "a" with value "2".
        m_out->emplace_back(key, text);
        return true;
    }

private:
    std::vector<std::pair<std::string, std::string>>* m_out;
};

bool parseTextObject(const std::string& json, std::vector<std::pair<std::string, std::string>>* out)
{
    TextObjectParseContext context(out);
    std::string error;
    const std::string::const_iterator end = picojson::_parse(context, json.begin(), json.end(), &error);
    if (!error.empty()) {
        return false;
    }
    // The parser stops after the closing brace, so what follows is checked here: a final newline
    // passes, a second value or stray text fails.
    for (std::string::const_iterator rest = end; rest != json.end(); ++rest) {
        if (*rest != ' ' && *rest != '\t' && *rest != '\r' && *rest != '\n') {
            return false;
        }
    }
    return true;
}

// Dictionaries out of order up to this size are scanned; larger ones hashed.
const std::size_t kScanLimit = 8;

// Byte order of keys (as std::string's), written out: keys are short, and
// most differ within their first bytes, where a call to memcmp costs more
// than the comparison.
bool keyLess(const std::string& a, const std::string& b)
{
    // Only the shared length is compared byte by byte; if that part is equal, the shorter key
    // comes first, as "ab" before "abc".
    const std::size_t length = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (a[i] != b[i]) {
            // Where char is signed, a UTF-8 byte such as 0xE3 would be negative and sort before
            // every ASCII letter, unlike in std::string; the casts prevent that.
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        }
    }
    return a.size() < b.size();
}

std::size_t hashOf(const std::string& key)
{
    return std::hash<std::string>()(key);
}

// Shared and never released: callers get a valid object without owning it.
// Made before main so that it does not show up in live-object counts.
const String* const g_emptyString = new String();

} // namespace

Dictionary::~Dictionary() { removeAllObjects(); }

Dictionary* Dictionary::create() { return createObject<Dictionary>(); }

Dictionary* Dictionary::createWithContentsOfFile(const std::string& path)
{
    Dictionary* dictionary = new Dictionary();
    if (!dictionary->initWithContentsOfFile(path)) {
        // The object has not been autoreleased yet, so the reference from new is given up here.
        dictionary->release();
        return nullptr;
    }
    dictionary->autorelease();
    return dictionary;
}

bool Dictionary::init() { return true; }

bool Dictionary::initWithContentsOfFile(const std::string& path)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) {
        return false;
    }
    return initWithJsonText(files->getStringFromFile(fullPath));
}

bool Dictionary::initWithJsonText(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // Parsing goes into a separate list, so bad text leaves the dictionary as it was.
    if (!parseTextObject(text, &pairs)) {
        return false;
    }
    // Besides dropping old values, this sets m_ascending again, so sorted text is loaded without a
    // single search.
    removeAllObjects();
    for (const auto& pair : pairs) {
        String* value = new String(pair.second);
        setObject(value, pair.first);
        // setObject took its own reference; dropping the one from new leaves the dictionary as the
        // only holder.
        value->release();
    }
    return true;
}

std::size_t Dictionary::find(const std::string& key) const
{
    const std::size_t size = m_entries.size();
    // lower_bound finds the first key not less than the wanted one, which may be a larger key,
    // hence the equality test after it.
    if (m_ascending) {
        const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                            [](const std::pair<std::string, Ref*>& entry, const std::string& wanted) {
                                                return keyLess(entry.first, wanted);
                                            });
        return found != m_entries.end() && found->first == key ? static_cast<std::size_t>(found - m_entries.begin())
                                                               : size;
    }
    // Out of order with no slots means at most kScanLimit entries; setObject and
    // removeObjectForKey keep it so.
    if (m_slots.empty()) {
        for (std::size_t i = 0; i < size; ++i) {
            if (m_entries[i].first == key) {
                return i;
            }
        }
        return size;
    }
    // The table size is a power of two, so the mask replaces a modulo and wraps the probe from the
    // last slot to the first. The loop ends at a free slot, and there is always one because the
    // table is at most half full.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hashOf(key) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        // Undoes the + 1 with which positions are stored.
        const std::size_t position = m_slots[slot] - 1;
        if (m_entries[position].first == key) {
            return position;
        }
    }
    return size;
}

void Dictionary::rebuildIndex()
{
    // At most a quarter full after a rebuild, at most half before the next.
    std::size_t capacity = 16;
    // 9 entries need at least 36 slots and get 64. That table serves up to 32 entries; the 33rd
    // causes a rebuild with 256.
    while (capacity < 4 * m_entries.size()) {
        capacity *= 2;
    }
    m_slots.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::size_t position = 0; position < m_entries.size(); ++position) {
        std::size_t slot = hashOf(m_entries[position].first) & mask;
        // A taken slot sends the entry on to the next free one, the same path that find follows.
        while (m_slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        m_slots[slot] = static_cast<uint32_t>(position + 1);
    }
}

void Dictionary::setObject(Ref* object, const std::string& key)
{
    if (object == nullptr) {
        return;
    }
    // Retained before the old value is released: if the same object is set again and only this
    // dictionary holds it, releasing first would destroy it.
    object->retain();
    // A key greater than the last one is greater than all of them, so it cannot be a duplicate and
    // goes last without a search. No slots are in use while the order is ascending.
    if (m_ascending && (m_entries.empty() || keyLess(m_entries.back().first, key))) {
        m_entries.emplace_back(key, object);
        return;
    }
    const std::size_t position = find(key);
    if (position < m_entries.size()) {
        Ref* old = m_entries[position].second;
        // The new value is in place before the old one is released, so a destructor that looks up
        // this key does not meet a dying object. The key stays where it was, so the index needs no
        // change.
        m_entries[position].second = object;
        old->release();
        return;
    }
    m_entries.emplace_back(key, object);
    // Reached only by a new key that breaks the order, or when it was broken before. The flag
    // stays false until removeAllObjects, even if later removals leave the keys sorted.
    m_ascending = false;
    if (m_entries.size() <= kScanLimit) {
        return;
    }
    // Also true when no table exists yet, as its size is then 0. The rebuild covers the entry just
    // appended, so nothing is left to insert.
    if (2 * m_entries.size() > m_slots.size()) {
        rebuildIndex();
        return;
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = hashOf(key) & mask;
    while (m_slots[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    // The new entry is last, so the entry count equals its position + 1.
    m_slots[slot] = static_cast<uint32_t>(m_entries.size());
}

void Dictionary::reserve(int capacity)
{
    if (capacity > 0) {
        m_entries.reserve(static_cast<std::size_t>(capacity));
    }
}

Ref* Dictionary::objectForKey(const std::string& key) const
{
    const std::size_t position = find(key);
    return position < m_entries.size() ? m_entries[position].second : nullptr;
}

const String* Dictionary::valueForKey(const std::string& key) const
{
    // A missing key gives a null pointer, which dynamic_cast passes on as null, so it ends like a
    // value of another type.
    const String* text = dynamic_cast<const String*>(objectForKey(key));
    return text != nullptr ? text : g_emptyString;
}

void Dictionary::removeObjectForKey(const std::string& key)
{
    const std::size_t position = find(key);
    if (position == m_entries.size()) {
        return;
    }
    Ref* object = m_entries[position].second;
    // The keys that stay keep their order, ascending or not; the positions
    // after the gap move, so the index is made again.
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // With 9 entries left the table is made again; with 8 it is dropped and find scans instead. An
    // ascending dictionary has no table and takes the second branch at any size.
    if (m_entries.size() > kScanLimit && !m_slots.empty()) {
        rebuildIndex();
    } else {
        m_slots.clear();
    }
    // Released last: the value's destructor may look at this dictionary.
    object->release();
}

void Dictionary::removeAllObjects()
{
    std::vector<std::pair<std::string, Ref*>> entries;
    // Entries, index and order flag are all reset before the first release, so a destructor finds
    // an empty, usable dictionary.
    entries.swap(m_entries);
    m_slots.clear();
    m_ascending = true;
    for (auto& entry : entries) {
        entry.second->release();
    }
}

std::vector<std::string> Dictionary::allKeys() const
{
    // A copy, so the caller may set or remove keys while walking the list.
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const auto& entry : m_entries) {
        keys.push_back(entry.first);
    }
    return keys;
}

std::string Dictionary::toJsonText() const
{
    std::string json = "{";
    bool first = true;
    for (const auto& entry : m_entries) {
        const String* text = dynamic_cast<const String*>(entry.second);
        if (text == nullptr) {
            // Skipped before the separator is written, so a left-out value leaves no stray comma.
            continue;
        }
        json += first ? "\n  " : ",\n  ";
        // Serialising through picojson adds the quotes and escapes special characters in the key;
        // the value gets the same below.
        json += picojson::value(entry.first).serialize();
        json += ": ";
        json += picojson::value(text->getString()).serialize();
        first = false;
    }
    // With no String written the result is "{}" and a newline; otherwise the closing brace gets
    // its own line. initWithJsonText accepts either form.
    json += first ? "}\n" : "\n}\n";
    return json;
}

bool Dictionary::writeToFile(const std::string& path) const
{
    return FileUtils::getInstance()->writeStringToFile(toJsonText(), path);
}

} // namespace eng
