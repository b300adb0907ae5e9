#pragma once

#include "platform/engine/base/Size.h"
#include "platform/ui/ListView.h"

#include <functional>
#include <string>

namespace ui {
class Widget;
}

namespace velkaris {

// What the lists of the quest list and the friend choice share: the list
// view, the rows it holds, how they come in and how a chosen row goes.
class QuestListRows {
public:
    // A row's height in the list.
    static constexpr float kRowHeight = 150.0f;

    // A vertical list of the visible width and 0.7 of the visible height,
    // its container 150 high per row, anchored (0, 1) at 0.8 of the visible
    // height.
    static ui::ListView* createListView(const eng::Size& visibleSize, int rowCount);
    // The row (anchored in its middle) starts one visible width to the right,
    // transparent, and after delay fades in while it moves to its place in
    // 0.25 s with a circular ease-out.
    static void slideIn(ui::Widget* row, float delay, float visibleWidth);
    // The row at its place at once.
    static void placeAtOnce(ui::Widget* row);
    // The row inside a plain wrapper of its size named key, appended to the
    // list.
    static void addRow(ui::ListView* list, ui::Widget* row, const std::string& key);
    // The item chosen by a selection that has ended; null for every other
    // event.
    static ui::Widget* chosenItem(ui::ListView* list, ui::ListView::EventType type);
    // "se/Decision", the item grows to 1.1 in 0.12 s (back-in), the list
    // fades out in 0.2 s and then handOver runs.
    static void playChoice(ui::Widget* item, ui::ListView* list, const std::function<void()>& handOver);
};

} // namespace velkaris
