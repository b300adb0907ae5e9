// The layout reader: any text gives a widget tree or null, and the
// animations it registered are freed with the tree.
#include "fuzz/FuzzStage.h"
#include "platform/engine/nodes/SceneDump.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzStage* stage = FuzzStage::getInstance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonText(text, "Fuzz.json");
    if (root != nullptr) {
        eng::SceneDump::dump(root);
    }
    ui::LayoutAnimationManager::getInstance()->releaseActions();
    stage->endInput();
    return 0;
}
