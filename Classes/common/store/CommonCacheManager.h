#pragma once

#include <string>

namespace eng {
class KeyValueStore;
} // namespace eng

namespace corvane {

// Base of the persistent caches on the engine's key-value store: the shared
// defaults, the flush and the first-run protocol (init resets everything once
// per installation).
class CommonCacheManager {
public:
    // Returns true; does nothing else.
    virtual bool init();
    // Resets every key of the cache.
    virtual void clearAll() = 0;
    // Writes the key-value store to storage.
    void flush();

protected:
    CommonCacheManager() = default;
    // Caches live for the whole process and are never deleted through a
    // base pointer.
    ~CommonCacheManager() = default;

    // The store shared by every cache. Asked for each time: the engine may
    // drop and re-read it (tests restart the app that way).
    static eng::KeyValueStore* getStore();

    // The first-run protocol both caches follow: after the base init, an
    // installation whose isInitKey reads 0 is reset through clearAll() and
    // marked with 1 (flushed); one already marked is left as it is. Returns
    // the base init's result (true).
    bool initOnce(const std::string& isInitKey);

    // Writes that are durable at once: the value goes to the store, then the
    // store is flushed.
    void writeString(const std::string& key, const std::string& value);
    void writeInteger(const std::string& key, int value);
    void writeFloat(const std::string& key, float value);
    void writeBool(const std::string& key, bool value);
    // The default number as an integer: the read default and reset value of
    // the integers that follow the base's default.
    int defaultInteger() const;

    // The read default and reset value of numbers (0 for integers).
    float m_defaultNumber = 0.0f;
    std::string m_defaultDate = "19000101000000";
};

} // namespace corvane
