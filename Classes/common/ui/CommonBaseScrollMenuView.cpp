#include "common/ui/CommonBaseScrollMenuView.h"

#include "common/ui/CommonBaseScrollMenu.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/Touch.h"

namespace corvane {

namespace {

// Travel from the start above which a touch is a drag.
const float kMenuMovingDistance = 5.0f;

} // namespace

CommonBaseScrollMenuView* CommonBaseScrollMenuView::create(CommonBaseScrollMenu* menu)
{
    auto* view = new CommonBaseScrollMenuView();
    if (view->init(menu)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

CommonBaseScrollMenuView::~CommonBaseScrollMenuView() = default;

bool CommonBaseScrollMenuView::init(CommonBaseScrollMenu* menu)
{
    if (!menu || !ui::ScrollView::init()) {
        return false;
    }
    setInnerContainerSize(menu->getContentSize());
    addChild(menu, 1, "menu");
    // The menu sits in front of the view; swallowing, it would keep every
    // touch that starts on an item from the view, which then neither scrolls
    // nor sees the drag it must report.
    if (eng::EventListenerTouchOneByOne* listener = menu->getTouchListener()) {
        listener->setSwallowTouches(false);
    }
    return true;
}

bool CommonBaseScrollMenuView::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    m_touchStart = touch->getLocation();
    return ui::ScrollView::onTouchBegan(touch, event);
}

void CommonBaseScrollMenuView::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    if (touch->getLocation().getDistance(m_touchStart) > kMenuMovingDistance) {
        if (auto* menu = dynamic_cast<CommonBaseScrollMenu*>(getInnerContainer()->getChildByName("menu"))) {
            menu->setMenuInMoving();
        }
    }
    ui::ScrollView::onTouchMoved(touch, event);
}

} // namespace corvane
