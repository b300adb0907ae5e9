#pragma once

#include <string>

namespace ui {

class Widget;

// Reads our layout files (see platform/ui/README.md): a widget tree and the
// layout's named animations. The animations are registered with
// LayoutAnimationManager under the file name without folder, bound to the
// tree just read.
class LayoutReader {
public:
    static LayoutReader* getInstance();

    // The root widget, autoreleased; null and one log line
    // "LayoutReader: cannot read <file>: <reason>" for a missing file, text
    // that is not JSON, or a document that breaks the format.
    Widget* widgetFromJsonFile(const std::string& fileName);
    // The same from text already read; `fileName` names it in the log and
    // keys its animations.
    Widget* widgetFromJsonText(const std::string& text, const std::string& fileName);

private:
    LayoutReader() = default;
};

} // namespace ui
