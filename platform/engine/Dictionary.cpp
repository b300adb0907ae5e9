/*
 * Keeps reference-counted objects under text keys in insertion order, and reads and writes them as
 * a flat JSON object of texts. m_entries holds the order and the values, while m_index maps each
 * key to its position there, so every change must keep the two in step. The dictionary owns one
 * reference to each value. Loading goes from file to text to a list of pairs, and reaches the
 * entries only when the whole text has parsed.
 */
#include "Dictionary.h"

#include "FileUtils.h"

#include <picojson.h>

namespace eng {

namespace {

// Accepts a text value only; any other JSON value fails the parse.
class TextParseContext : public picojson::deny_parse_context {
public:
    explicit TextParseContext(std::string* out) : m_out(out) {}
    template <typename Iter> bool parse_string(picojson::input<Iter>& in)
    {
        // Marks the value as text; the flag starts out false, so a value that never gets here is
        // refused by the caller.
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
        if (!picojson::_parse(context, in) || !context.isText()) {
            return false;
        }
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
    // picojson reports a failure through this text, which stays empty when the parse succeeds.
    if (!error.empty()) {
        return false;
    }
    // The parser stops after the closing brace, so what follows has to be checked here: blanks and
    // line ends pass, while a second object or stray text fails the whole parse.
    for (std::string::const_iterator rest = end; rest != json.end(); ++rest) {
        if (*rest != ' ' && *rest != '\t' && *rest != '\r' && *rest != '\n') {
            return false;
        }
    }
    return true;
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
        // Gives up the reference from new, which has not been handed to the autorelease pool yet.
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
    // The pairs are collected apart from the entries, so bad text leaves the present contents as
    // they were.
    if (!parseTextObject(text, &pairs)) {
        return false;
    }
    removeAllObjects();
    // A key that occurs twice keeps its first place and takes its last value: a=1, b=2, a=3 ends
    // as a=3, b=2.
    for (const auto& pair : pairs) {
        String* value = new String(pair.second);
        setObject(value, pair.first);
        // setObject() took its own reference, so the one from new is dropped and the dictionary
        // remains the owner.
        value->release();
    }
    return true;
}

// Adds a value at the end, or replaces one without moving its key. A null object is ignored and
// does not remove what is there.
void Dictionary::setObject(Ref* object, const std::string& key)
{
    if (object == nullptr) {
        return;
    }
    // Retained before the old value is released, because both may be the same object.
    object->retain();
    const auto found = m_index.find(key);
    if (found == m_index.end()) {
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, object);
        return;
    }
    Ref* old = m_entries[found->second].second;
    m_entries[found->second].second = object;
    // Released once the slot holds the new value, so a destructor that looks here does not find
    // the dying object.
    old->release();
}

Ref* Dictionary::objectForKey(const std::string& key) const
{
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : m_entries[found->second].second;
}

// Never returns null: a missing key and a value that is not a String both give the shared empty
// one. Use objectForKey() to tell these cases apart.
const String* Dictionary::valueForKey(const std::string& key) const
{
    const String* text = dynamic_cast<const String*>(objectForKey(key));
    return text != nullptr ? text : g_emptyString;
}

void Dictionary::removeObjectForKey(const std::string& key)
{
    const auto found = m_index.find(key);
    if (found == m_index.end()) {
        return;
    }
    const std::size_t position = found->second;
    Ref* object = m_entries[position].second;
    m_index.erase(found);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // The entries behind the gap have moved down by one, so their positions are written again.
    // Removing a from a=0, b=1, c=2 leaves b=0, c=1. The cost grows with the number of entries
    // that follow.
    for (std::size_t i = position; i < m_entries.size(); ++i) {
        m_index[m_entries[i].first] = i;
    }
    // Released last: the value's destructor may look at this dictionary.
    object->release();
}

void Dictionary::removeAllObjects()
{
    std::vector<std::pair<std::string, Ref*>> entries;
    // The dictionary is already empty when the first value is released, so a destructor that reads
    // or changes it cannot disturb this loop.
    entries.swap(m_entries);
    m_index.clear();
    for (auto& entry : entries) {
        entry.second->release();
    }
}

std::vector<std::string> Dictionary::allKeys() const
{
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
        // Values that are not a String have no text form here and are left out of the JSON. Since
        // first is cleared only after a pair is written, a skipped entry at the start does not
        // cause a stray comma.
        if (text == nullptr) {
            continue;
        }
        json += first ? "\n  " : ",\n  ";
        // serialize() adds the quotes and escapes special characters, so any key or text can be
        // read back.
        json += picojson::value(entry.first).serialize();
        json += ": ";
        json += picojson::value(text->getString()).serialize();
        first = false;
    }
    // With nothing written the result is "{}" and a line end, which loads again as an empty
    // dictionary.
    json += first ? "}\n" : "\n}\n";
    return json;
}

bool Dictionary::writeToFile(const std::string& path) const
{
    return FileUtils::getInstance()->writeStringToFile(toJsonText(), path);
}

} // namespace eng
