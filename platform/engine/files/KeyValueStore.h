#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace eng {

// The player's small persistent settings and progress, by key. Values live in
// memory until flush(); what was not flushed is lost when the app stops.
// On the device: "<writable path>keyvalue.json", every value as of some
// start, and "keyvalue.journal" beside it, one line per flush since with the
// values that flush changed (read back in order over the file). A flush is a
// single append that the system keeps through an app crash, without a sync;
// it reaches the disk with the next sync of the file system (a power loss
// may take the last flushes, never the file's earlier state). The journal is
// folded into the file when the store is read and the journal has grown past
// a few dozen kilobytes or ends in a line a crash tore.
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

    // Appends the values set or deleted since the last flush to the journal
    // in one write (nothing when none changed): a crash part way leaves a
    // torn last line, which is not read. False when the journal cannot be
    // written (the changes stay for the next flush).
    bool flush();

    // "<writable path>keyvalue.json".
    static std::string getFilePath();
    // "<writable path>keyvalue.journal".
    static std::string getJournalPath();

private:
    KeyValueStore() = default;
    void load();
    // Applies the journal's whole lines in order; returns its size in bytes
    // and whether it ends in a torn line.
    std::size_t replayJournal(bool* torn);
    // Writes every value to the file (flushed, then renamed over the old
    // one) and removes the journal.
    void compact();
    const std::string* find(const std::string& key) const;
    void set(const std::string& key, const std::string& value);

    // Every value is kept as text, as in the file.
    std::map<std::string, std::string> m_values;
    // Keys changed since the last flush; a deleted key is absent from m_values.
    std::set<std::string> m_changed;
};

} // namespace eng
