#pragma once

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Engine objects by text key. Keys keep the order in which they were first
// set (replacing a value keeps the key's place), so dumps and files are
// repeatable. Holds one reference to each value.
class Dictionary : public Ref {
public:
    Dictionary() = default;
    ~Dictionary() override;

    // Autoreleased empty dictionary.
    static Dictionary* create();
    // Autoreleased dictionary of Strings read from a file (a JSON object whose
    // values are all texts; the name is resolved by FileUtils). Null when the
    // file is missing or is not such an object.
    static Dictionary* createWithContentsOfFile(const std::string& path);

    bool init();
    // Fills an empty dictionary from a file as above; false (and still empty)
    // on failure.
    bool initWithContentsOfFile(const std::string& path);
    // Same from JSON text.
    bool initWithJsonText(const std::string& text);

    // Sets and retains the value; a new key goes last, an existing one keeps
    // its place. Null is ignored.
    void setObject(Ref* object, const std::string& key);
    // Makes room for capacity keys in all, so that a caller that knows how
    // many it will set grows the dictionary once.
    void reserve(int capacity);
    // The value; null when missing.
    Ref* objectForKey(const std::string& key) const;
    // The value as a String; an empty String (never null) when missing or not
    // a String.
    const String* valueForKey(const std::string& key) const;
    // Removes and releases the value; a missing key does nothing.
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    int count() const { return static_cast<int>(m_entries.size()); }
    // The keys in order.
    std::vector<std::string> allKeys() const;

    // The String values in key order as a JSON object (other values left out).
    std::string toJsonText() const;
    // Writes toJsonText() atomically (a reader sees the old file or the new
    // one, never half of it). False when it cannot be written.
    bool writeToFile(const std::string& path) const;

private:
    // Position of key in m_entries; m_entries.size() when missing.
    std::size_t find(const std::string& key) const;
    // Fills m_slots afresh from m_entries (sized for the entries to grow).
    void rebuildIndex();

    // Each key is held here only; the index below refers to positions.
    std::vector<std::pair<std::string, Ref*>> m_entries;
    // True while the keys stand in ascending byte order, as in every
    // dictionary read from JSON: a new last key is then added without a
    // search, and lookups search by halves.
    bool m_ascending = true;
    // For a dictionary out of order and too large to scan: a hash table of
    // positions + 1 (0 = free slot); empty otherwise.
    std::vector<uint32_t> m_slots;
};

} // namespace eng
