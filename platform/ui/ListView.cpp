/*
 * Keeps an ordered array of item widgets in step with the children of a scroll container, and
 * turns touches on them into selection events. Insertions, removals, margin changes and resizes
 * end in refreshView, which sizes the container from the items and stacks them downwards. Touches
 * arrive either directly or through interceptTouchEvent; both paths record the pressed index at
 * the start and compare it at the end. The array holds its own reference to each item, apart from
 * the container's, so the two must change together.
 */
#include "platform/ui/ListView.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/input/Touch.h"

#include <algorithm>

namespace ui {

namespace {

// True when a disabled widget lies under the point: the widget itself, or one
// inside it (a disabled widget takes no touch, nor anything inside it).
bool disabledAt(const Widget* widget, const eng::Vec2& worldPoint, bool ancestorDisabled)
{
    // A hidden widget hides its whole subtree from this test, even below a disabled ancestor.
    if (!widget->isVisible()) {
        return false;
    }
    // The state is handed down, so an enabled child of a disabled panel counts as disabled, also
    // where it sticks out of the panel's bounds.
    const bool disabled = ancestorDisabled || !widget->isEnabled();
    if (disabled && widget->hitTest(worldPoint)) {
        return true;
    }
    for (const eng::Node* child : widget->getChildren()) {
        const auto* inner = dynamic_cast<const Widget*>(child);
        if (inner && disabledAt(inner, worldPoint, disabled)) {
            return true;
        }
    }
    return false;
}

} // namespace

ListView* ListView::create()
{
    return eng::createObject<ListView>();
}

ListView::~ListView()
{
    for (Widget* item : m_items) {
        item->release();
    }
    if (m_itemModel) {
        m_itemModel->release();
    }
}

bool ListView::init()
{
    if (!ScrollView::init()) {
        return false;
    }
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::pushBackCustomItem(Widget* item)
{
    insertCustomItem(item, m_items.size());
}

void ListView::insertCustomItem(Widget* item, std::size_t index)
{
    if (!item || item->getParent()) {
        return;
    }
    // This reference belongs to m_items; removeItem or the destructor gives it back.
    item->retain();
    const std::size_t at = std::min(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<long>(at), item);
    // Keeps the selection on the same widget: with index 2 selected, inserting at 0 or 2 makes it
    // 3, while inserting at 3 leaves it at 2.
    if (m_curSelectedIndex >= static_cast<long>(at)) {
        ++m_curSelectedIndex;
    }
    ScrollView::addChild(item, 0, item->getTag());
    refreshView();
}

void ListView::setItemModel(Widget* model)
{
    // Retain comes before release so that setting the current model again cannot destroy it in
    // between.
    if (model) {
        model->retain();
    }
    if (m_itemModel) {
        m_itemModel->release();
    }
    m_itemModel = model;
}

Widget* ListView::getItemModel() const
{
    return m_itemModel;
}

void ListView::pushBackDefaultItem()
{
    insertDefaultItem(m_items.size());
}

void ListView::insertDefaultItem(std::size_t index)
{
    if (!m_itemModel) {
        eng::log("ListView: no item model");
        return;
    }
    // Only a clone enters the list; the template itself stays out and can be used again.
    insertCustomItem(m_itemModel->clone(), index);
}

void ListView::removeItem(std::size_t index)
{
    if (index >= m_items.size()) {
        return;
    }
    Widget* item = m_items[index];
    m_items.erase(m_items.begin() + static_cast<long>(index));
    // The item may have been taken out of the container by other means, in which case only the
    // array entry and its reference remain to be dropped.
    if (item->getParent() == getInnerContainer()) {
        ScrollView::removeChild(item, true);
    }
    // Released last, as this reference keeps the item alive through the calls above.
    item->release();
    if (m_curSelectedIndex == static_cast<long>(index)) {
        m_curSelectedIndex = -1;
    } else if (m_curSelectedIndex > static_cast<long>(index)) {
        --m_curSelectedIndex;
    }
    refreshView();
}

void ListView::removeLastItem()
{
    if (!m_items.empty()) {
        removeItem(m_items.size() - 1);
    }
}

void ListView::removeAllItems()
{
    while (!m_items.empty()) {
        removeLastItem();
    }
    m_curSelectedIndex = -1;
}

Widget* ListView::getItem(std::size_t index) const
{
    return index < m_items.size() ? m_items[index] : nullptr;
}

const std::vector<Widget*>& ListView::getItems() const
{
    return m_items;
}

long ListView::getIndex(const Widget* item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : static_cast<long>(found - m_items.begin());
}

void ListView::setItemsMargin(float margin)
{
    m_itemsMargin = margin;
    refreshView();
}

float ListView::getItemsMargin() const
{
    return m_itemsMargin;
}

void ListView::refreshView()
{
    float total = 0.0f;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // The margin counts only between items: three items 50 high with a margin of 10 give 170.
        // Scale is included because the content size leaves it out.
        total += m_items[i]->getContentSize().height * m_items[i]->getScaleY() + (i > 0 ? m_itemsMargin : 0.0f);
    }
    const eng::Size& view = getContentSize();
    setInnerContainerSize(eng::Size(view.width, total));
    // Read back rather than taken from `total`, so the stack starts at the container's actual top
    // even if its size differs from the one requested.
    const eng::Size& inner = getInnerContainerSize();
    float top = inner.height;
    for (Widget* item : m_items) {
        const eng::Size size(item->getContentSize().width * item->getScaleX(),
                             item->getContentSize().height * item->getScaleY());
        const eng::Vec2& anchor = item->getAnchorPoint();
        // y grows upwards and a position refers to the anchor. With a container 170 high, an item
        // 50 high and anchor y 0.5, y is 170 - 50 + 25 = 145; with a margin of 10 the next item's
        // top is 110.
        item->setPosition((inner.width - size.width) * 0.5f + size.width * anchor.x,
                          top - size.height + size.height * anchor.y);
        top -= size.height + m_itemsMargin;
    }
}

long ListView::getCurSelectedIndex() const
{
    return m_curSelectedIndex;
}

void ListView::addEventListener(const ListViewCallback& callback)
{
    m_callback = callback;
}

void ListView::jumpToItem(std::size_t index)
{
    if (index < m_items.size()) {
        // A scroll still running would otherwise move the container away from the new position.
        stopAutoScroll();
        setInnerContainerPosition(eng::Vec2(getInnerContainerPosition().x, innerYForItem(m_items[index])));
    }
}

void ListView::scrollToItem(std::size_t index, float seconds, bool attenuated)
{
    if (index >= m_items.size()) {
        return;
    }
    startAutoScroll(eng::Vec2(getInnerContainerPosition().x, innerYForItem(m_items[index])), seconds, attenuated);
}

float ListView::innerYForItem(const Widget* item) const
{
    const float height = item->getContentSize().height * item->getScaleY();
    // From the anchor to the top edge: y 145, height 50 and anchor 0.5 give 170. In a view 100
    // high the container then belongs at 100 - 170 = -70.
    const float top = item->getPositionY() + height * (1.0f - item->getAnchorPoint().y);
    return getContentSize().height - top;
}

void ListView::setContentSize(const eng::Size& size)
{
    // The base must store the size first, since refreshView reads the view's width from it.
    ScrollView::setContentSize(size);
    refreshView();
}

bool ListView::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    if (!ScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    // The selection callback may drop the last outside reference to the list; this one keeps it
    // alive until the call is over.
    retain();
    selectionStart(touch->getLocation());
    release();
    return true;
}

void ListView::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    retain();
    // Taken before the base handles the release, so the decision rests on the drag state as the
    // finger lifted.
    const bool dragged = isDragging();
    ScrollView::onTouchEnded(touch, event);
    if (!dragged) {
        selectionEnd(touch->getLocation());
    }
    m_pressedIndex = -1;
    release();
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, eng::Touch* touch)
{
    const bool dragged = isDragging();
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::BEGAN) {
        selectionStart(touch->getLocation());
    } else if (type == TouchEventType::ENDED) {
        if (!dragged) {
            selectionEnd(touch->getLocation());
        }
        m_pressedIndex = -1;
    } else if (type == TouchEventType::CANCELED) {
        m_pressedIndex = -1;
    }
}

long ListView::itemIndexAt(const eng::Vec2& worldPoint) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->hitTest(worldPoint)) {
            // The first item hit decides: if it is disabled there, later items under the same
            // point are not tried.
            return disabledAt(m_items[i], worldPoint, false) ? -1 : static_cast<long>(i);
        }
    }
    return -1;
}

void ListView::selectionStart(const eng::Vec2& worldPoint)
{
    m_pressedIndex = itemIndexAt(worldPoint);
    // A press that hits no item reports nothing and leaves the earlier selection in place.
    if (m_pressedIndex >= 0) {
        m_curSelectedIndex = m_pressedIndex;
        report(EventType::ON_SELECTED_ITEM_START);
    }
}

void ListView::selectionEnd(const eng::Vec2& worldPoint)
{
    // Press and release must meet the same item: pressing 2 and releasing on 3 reports no end, and
    // 2 stays selected from the press.
    if (m_pressedIndex >= 0 && itemIndexAt(worldPoint) == m_pressedIndex) {
        m_curSelectedIndex = m_pressedIndex;
        report(EventType::ON_SELECTED_ITEM_END);
    }
}

void ListView::report(EventType type)
{
    if (m_callback) {
        // Calls a copy, because the callback may replace m_callback through addEventListener while
        // it is still running.
        const ListViewCallback callback = m_callback;
        callback(this, type);
    }
}

Widget* ListView::createCloneInstance() const
{
    return ListView::create();
}

void ListView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    if (const auto* list = dynamic_cast<const ListView*>(model)) {
        m_itemsMargin = list->m_itemsMargin;
        m_callback = list->m_callback;
        // The copy gets a template of its own, so later changes to one list's template do not
        // reach the other's.
        setItemModel(list->m_itemModel ? list->m_itemModel->clone() : nullptr);
    }
}

void ListView::copyClonedWidgetChildren(const Widget* model)
{
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) {
        ScrollView::copyClonedWidgetChildren(model);
        return;
    }
    // Items go through pushBackCustomItem so that they land in m_items as well as in the
    // container, and are laid out on the way.
    for (const Widget* item : list->m_items) {
        pushBackCustomItem(item->clone());
    }
    // Comes after the items, whose insertion gives the container the size this scroll position
    // relates to.
    placeInnerContainer(list->getInnerContainerPosition());
}

std::string ListView::getDescription() const
{
    return "ListView";
}

std::string ListView::describeKind() const
{
    return "items=" + std::to_string(m_items.size()) + " " + ScrollView::describeKind();
}

} // namespace ui
