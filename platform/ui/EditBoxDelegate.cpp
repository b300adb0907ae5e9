/*
 * Empty bodies let a delegate override just the notifications it needs and ignore the rest.
 */
#include "platform/ui/EditBoxDelegate.h"

namespace ui {

void EditBoxDelegate::editBoxEditingDidBegin(EditBox*) {}

void EditBoxDelegate::editBoxEditingDidEnd(EditBox*) {}

void EditBoxDelegate::editBoxTextChanged(EditBox*, const std::string&) {}

void EditBoxDelegate::editBoxReturn(EditBox*) {}

} // namespace ui
