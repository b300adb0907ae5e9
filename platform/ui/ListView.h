#pragma once

#include "platform/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace ui {

// A vertical list of custom items, stacked from the top with a margin between
// them and centred across. A touch that begins on an item (on the item itself
// or on any widget inside it) selects it and reports ON_SELECTED_ITEM_START;
// releasing it on the item without having dragged the list reports
// ON_SELECTED_ITEM_END.
class ListView : public ScrollView {
public:
    enum class EventType { ON_SELECTED_ITEM_START = 0, ON_SELECTED_ITEM_END = 1 };
    using ListViewCallback = std::function<void(eng::Ref* sender, EventType type)>;

    static ListView* create();

    ~ListView() override;
    bool init() override;

    // Items are retained by the list; each is placed at once.
    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, std::size_t index);
    // Out of range: nothing happens.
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
    void addEventListener(const ListViewCallback& callback);

    void setContentSize(const eng::Size& size) override;
    std::string getDescription() const override;

protected:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, eng::Touch* touch) override;
    std::string describeKind() const override;

private:
    long itemIndexAt(const eng::Vec2& worldPoint) const;
    void selectionStart(const eng::Vec2& worldPoint);
    void selectionEnd(const eng::Vec2& worldPoint);
    void report(EventType type);

    std::vector<Widget*> m_items; // retained
    float m_itemsMargin = 0.0f;
    long m_curSelectedIndex = -1;
    long m_pressedIndex = -1;
    ListViewCallback m_callback;
};

} // namespace ui
