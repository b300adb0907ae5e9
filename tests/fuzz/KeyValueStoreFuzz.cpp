// The device's stored values (keyvalue.json in the writable folder): any file
// gives a store, empty when unreadable, whose every value reads as each type
// or as the default.
#include "fuzz/FuzzStage.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/files/KeyValueStore.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzStage* stage = FuzzStage::getInstance();
    stage->writeFile("writable/keyvalue.json", data, size);
    eng::KeyValueStore::purgeInstance();
    const eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    // The store lists no keys: the file's own, read as the store reads them.
    eng::Dictionary* keys = new eng::Dictionary();
    if (keys->initWithJsonText(std::string(reinterpret_cast<const char*>(data), size))) {
        for (const std::string& key : keys->allKeys()) {
            store->getIntegerForKey(key, 7);
            store->getFloatForKey(key, 7.0f);
            store->getDoubleForKey(key, 7.0);
            store->getBoolForKey(key, true);
            store->getStringForKey(key, "7");
        }
    }
    keys->release();
    stage->endInput();
    return 0;
}
