// The layout reader: any text gives a widget tree or null. The animations a
// tree brings then play for a few frames and a long one, and are freed with
// the tree.
#include "fuzz/FuzzStage.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/SceneDump.h"
#include "platform/json/JsonReader.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* const kFile = "Fuzz.json";

// The names under "animations", read again: the manager lists files only.
void playAnimations(const std::string& text)
{
    picojson::value document;
    std::string error;
    if (!json::JsonReader::parse(text, &document, &error) || !document.is<picojson::object>() ||
        !document.contains("animations") || !document.get("animations").is<picojson::array>()) {
        return;
    }
    for (const picojson::value& animation : document.get("animations").get<picojson::array>()) {
        if (animation.is<picojson::object>() && animation.contains("name") &&
            animation.get("name").is<std::string>()) {
            ui::LayoutAnimationManager::getInstance()->playActionByName(kFile, animation.get("name").to_str());
        }
    }
    eng::Director* director = eng::Director::getInstance();
    for (int i = 0; i < 3; ++i) {
        director->mainLoop(1.0 / 60.0);
    }
    director->mainLoop(100.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzStage* stage = FuzzStage::getInstance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonText(text, kFile);
    if (root != nullptr) {
        // As a screen holds it: a frame empties the autorelease pool.
        root->retain();
        playAnimations(text);
        eng::SceneDump::dump(root);
        root->release();
    }
    ui::LayoutAnimationManager::getInstance()->releaseActions();
    stage->endInput();
    return 0;
}
