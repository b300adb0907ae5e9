#pragma once

#include <map>
#include <string>

namespace eng {

// The player's small persistent settings and progress, by key. Values live in
// memory until flush() writes them all to "<writable path>keyvalue.json";
// what was not flushed is lost when the app stops.
class KeyValueStore {
public:
    // The store, reading the file on first use (a missing or unreadable file
    // gives an empty store).
    static KeyValueStore* getInstance();
    // Drops the in-memory store; the next getInstance() reads the file again.
    // Tests use it to simulate a restart (and after changing the writable path).
    static void purgeInstance();

    // Typed reads: the default when the key is missing or its value does not
    // read as that type.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // Writes in memory only; flush() makes them durable.
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes every value atomically (temp file then rename): a crash part way
    // keeps the previous file whole. False when the file cannot be written.
    bool flush() const;

    // "<writable path>keyvalue.json".
    static std::string getFilePath();

private:
    KeyValueStore() = default;
    void load();
    const std::string* find(const std::string& key) const;

    // Every value is kept as text, as in the file.
    std::map<std::string, std::string> m_values;
};

} // namespace eng
