#pragma once

#include <string>

namespace ui {

class EditBox;

// What an edit box tells its owner while the player types. Every operation
// has an empty default.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    // The keyboard opened on the box.
    virtual void editBoxEditingDidBegin(EditBox* editBox);
    // The keyboard closed (the return key, or another box took the keyboard).
    virtual void editBoxEditingDidEnd(EditBox* editBox);
    // Typing changed the text; `text` is the new text.
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text);
    // The return key: right after editBoxEditingDidEnd.
    virtual void editBoxReturn(EditBox* editBox);
};

} // namespace ui
