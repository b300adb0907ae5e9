#pragma once

#include "platform/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace ui {

// A vertical list of custom items, stacked from the top with a margin between
// them and centred across. A touch that begins on an item (on the item itself
// or on any widget inside it) selects it and reports ON_SELECTED_ITEM_START;
// releasing it on the item without having dragged the list reports
// ON_SELECTED_ITEM_END. A disabled widget takes no touch: where the item, or
// a widget inside it, is disabled under the finger, nothing is selected.
// The scroll events of ScrollView are reported as well (its addEventListener).
class ListView : public ScrollView {
public:
    enum class EventType { ON_SELECTED_ITEM_START = 0, ON_SELECTED_ITEM_END = 1 };
    using ListViewCallback = std::function<void(eng::Ref* sender, EventType type)>;

    static ListView* create();

    ~ListView() override;
    bool init() override;

    // Items are retained by the list; each is placed at once. An item that
    // already has a parent is refused.
    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, std::size_t index);
    // The template of the default items (retained; null: none).
    void setItemModel(Widget* model);
    Widget* getItemModel() const;
    // Append or insert a clone of the template; without one nothing happens
    // (logged).
    void pushBackDefaultItem();
    void insertDefaultItem(std::size_t index);
    // Out of range: nothing happens. The selection follows its item (it is
    // cleared when that item goes).
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    // Null when out of range.
    Widget* getItem(std::size_t index) const;
    const std::vector<Widget*>& getItems() const;
    // -1 when the widget is not an item.
    long getIndex(const Widget* item) const;
    void setItemsMargin(float margin);
    float getItemsMargin() const;
    // Places the items again (after an item changed its size).
    void refreshView();
    // -1 before any selection.
    long getCurSelectedIndex() const;
    // Replaces the callback of selection events (null: none).
    void addEventListener(const ListViewCallback& callback);
    using ScrollView::addEventListener;

    // Brings the item's top edge to the top of the view, as far as the
    // container's bounds allow; out of range: nothing happens.
    void jumpToItem(std::size_t index);
    void scrollToItem(std::size_t index, float seconds, bool attenuated);

    void setContentSize(const eng::Size& size) override;
    std::string getDescription() const override;

protected:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, eng::Touch* touch) override;
    std::string describeKind() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    long itemIndexAt(const eng::Vec2& worldPoint) const;
    // The container y that puts the item's top edge at the top of the view.
    float innerYForItem(const Widget* item) const;
    void selectionStart(const eng::Vec2& worldPoint);
    void selectionEnd(const eng::Vec2& worldPoint);
    void report(EventType type);

    std::vector<Widget*> m_items; // retained
    Widget* m_itemModel = nullptr; // retained
    float m_itemsMargin = 0.0f;
    long m_curSelectedIndex = -1;
    long m_pressedIndex = -1;
    ListViewCallback m_callback;
};

} // namespace ui
