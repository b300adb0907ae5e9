#pragma once

#include <string>

namespace javatest {

// The device profile the tests start the JVM with: the settings file's,
// with texts that must cross unchanged in place of carrier and model.
const char* const kJapaneseCarrier = "ドコモ（テスト回線）";
const char* const kSupplementaryModel = "𠮷野家 Pixel 7 🎴";

// Loads config/settings.json of the source tree with the carrier and model above. Call it before the JVM's first
// use: the profile reaches Java once, at start. An error text, empty on success.
std::string loadJavaSideSettings();

// The Java side reads its device profile from system properties on every
// call: sets the one of key ("carrier", "network_available", ...) to value,
// for a test to see another answer. The JVM must be running.
void setDeviceProperty(const std::string& key, const std::string& value);

} // namespace javatest
