// The game's reader of the server's answers: any text gives a tree of texts,
// lists and objects or null, and a tree written out reads back the same.
#include "common/util/JsonUtils.h"
#include "fuzz/FuzzStage.h"
#include "platform/engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzStage* stage = FuzzStage::getInstance();
    eng::Ref* tree = corvane::JsonUtils::parseToObject(std::string(reinterpret_cast<const char*>(data), size));
    if (tree != nullptr) {
        const std::string text = corvane::JsonUtils::parseObjectToJson(tree, "");
        tree->release();
        eng::Ref* again = corvane::JsonUtils::parseToObject(text);
        if (again == nullptr || corvane::JsonUtils::parseObjectToJson(again, "") != text) {
            std::abort();
        }
        again->release();
    }
    stage->endInput();
    return 0;
}
