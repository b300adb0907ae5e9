/*
 * Drives menus with simulated fingers and checks which item is selected and whose callback runs.
 * InputDriver feeds touches through the director's event dispatcher to the menu, and the fixture's
 * items append their names to m_fired, so a test reads there what fired and in which order. The
 * director, dispatcher and input driver are shared singletons, so the fixture puts them back after
 * each test.
 */
#include "FileTestFolder.h"
#include "TestImages.h"

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Menu.h"
#include "platform/engine/nodes/MenuItem.h"
#include "platform/engine/nodes/MenuItemImage.h"
#include "platform/engine/nodes/MenuItemSprite.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace eng;

// A running 640 x 1136 scene with a menu placed at the origin and two items
// side by side: "a" around (100, 100) and "b" around (300, 100), 100 x 50.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director* director = Director::getInstance();
        director->reset();
        // Fixes the coordinate space that the touch points are written in; the scaled-menu test
        // also needs its centre at (320, 568).
        director->setDesignResolutionSize(640.0f, 1136.0f, ResolutionPolicy::EXACT_FIT);
        m_scene = Scene::create();
        director->runWithScene(m_scene);
        m_a = item("a", Vec2(100.0f, 100.0f));
        m_b = item("b", Vec2(300.0f, 100.0f));
        m_menu = Menu::createWithArray({m_a, m_b});
        // Items are placed relative to their menu, so with the menu at the origin their positions
        // are also the points to touch.
        m_menu->setPosition(0.0f, 0.0f);
        m_scene->addChild(m_menu);
        // One frame gets the scene running before any touch is sent.
        director->mainLoop(1.0 / 60.0);
    }
    void TearDown() override
    {
        // Drops a finger that a test left down, and the next line turns dispatching on again in
        // case a test stopped while it was off.
        InputDriver::getInstance()->reset();
        Director::getInstance()->getEventDispatcher()->setEnabled(true);
        Director::getInstance()->reset();
        AutoreleasePool::getInstance()->clear();
    }

    MenuItem* item(const std::string& name, const Vec2& position)
    {
        // The name is copied because the parameter is gone by the time a touch arrives. The
        // fixture is captured by pointer, so items must not be triggered after it is destroyed.
        MenuItem* made = MenuItem::create([this, name](Ref*) { m_fired.push_back(name); });
        // Positions are centres here: "a" spans 50 to 150 across and 75 to 125 up.
        made->setContentSize(Size(100.0f, 50.0f));
        made->setPosition(position);
        return made;
    }

    Scene* m_scene = nullptr;
    Menu* m_menu = nullptr;
    MenuItem* m_a = nullptr;
    MenuItem* m_b = nullptr;
    std::vector<std::string> m_fired;
};

TEST_F(MenuTest, ReleaseFiresTheItemUnderTheFinger)
{
    struct Case {
        const char* name;
        std::vector<Vec2> path; // down at the first point, up at the last
        std::vector<std::string> fired;
    };
    // The point (50, 75) is the exact corner of "a", so the border counts as inside. The last case
    // shows that the release decides: "b" fires although the press was on "a".
    const Case cases[] = {
        {"tap", {Vec2(100.0f, 100.0f)}, {"a"}},
        {"edge of the box", {Vec2(50.0f, 75.0f)}, {"a"}},
        {"between the items", {Vec2(200.0f, 100.0f)}, {}},
        {"off the item", {Vec2(100.0f, 100.0f), Vec2(200.0f, 100.0f)}, {}},
        {"off and back", {Vec2(100.0f, 100.0f), Vec2(200.0f, 100.0f), Vec2(110.0f, 90.0f)}, {"a"}},
        {"onto the other item", {Vec2(100.0f, 100.0f), Vec2(300.0f, 100.0f)}, {"b"}},
    };
    InputDriver* input = InputDriver::getInstance();
    for (const Case& c : cases) {
        m_fired.clear();
        input->touchBegan(0, c.path.front().x, c.path.front().y);
        // A path of one point skips this loop and becomes a plain tap.
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            input->touchMoved(0, c.path[i].x, c.path[i].y);
        }
        input->touchEnded(0, c.path.back().x, c.path.back().y);
        EXPECT_EQ(m_fired, c.fired) << c.name;
        EXPECT_FALSE(m_a->isSelected() || m_b->isSelected()) << c.name;
        // A menu still tracking a touch here would carry stale state into the next case.
        EXPECT_EQ(m_menu->getState(), Menu::State::WAITING) << c.name;
    }
}

TEST_F(MenuTest, SelectedWhileTheFingerIsOnIt)
{
    InputDriver* input = InputDriver::getInstance();
    input->touchBegan(0, 100.0f, 100.0f);
    EXPECT_TRUE(m_a->isSelected());
    input->touchMoved(0, 300.0f, 100.0f);
    EXPECT_FALSE(m_a->isSelected());
    EXPECT_TRUE(m_b->isSelected());
    // A cancelled touch deselects the item like a release does, but fires nothing.
    input->touchCancelled(0, 300.0f, 100.0f);
    EXPECT_FALSE(m_b->isSelected());
    EXPECT_TRUE(m_fired.empty());
}

TEST_F(MenuTest, DisabledOrHiddenTakesNoTouch)
{
    InputDriver* input = InputDriver::getInstance();
    // Each block is lifted before the next is set, so every tap is stopped by exactly one cause:
    // item disabled, item hidden, menu disabled.
    m_a->setEnabled(false);
    input->tap(100.0f, 100.0f);
    m_a->setEnabled(true);
    m_a->setVisible(false);
    input->tap(100.0f, 100.0f);
    m_a->setVisible(true);
    m_menu->setEnabled(false);
    input->tap(100.0f, 100.0f);
    m_menu->setEnabled(true);
    EXPECT_TRUE(m_fired.empty());
    // Shows that the silence above came from the blocks and not from a tap that misses.
    input->tap(100.0f, 100.0f);
    EXPECT_EQ(m_fired, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, TouchDroppedWhileInputWasOffDoesNotJamTheMenu)
{
    InputDriver* input = InputDriver::getInstance();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    input->touchBegan(0, 100.0f, 100.0f);
    // A scene fade turns input off; the release is never dispatched.
    dispatcher->setEnabled(false);
    input->touchEnded(0, 100.0f, 100.0f);
    dispatcher->setEnabled(true);
    EXPECT_TRUE(m_fired.empty());
    // The menu saw no end to the first touch, yet it has to accept this one and drop the selection
    // left on "a".
    input->tap(300.0f, 100.0f);
    EXPECT_EQ(m_fired, std::vector<std::string>{"b"});
    EXPECT_FALSE(m_a->isSelected());
}

TEST_F(MenuTest, ItemMayRemoveItsMenu)
{
    // The menu is removed while it is still handling the release, so it must last until the
    // callback returns. The test afterwards asks only the scene, since m_menu may no longer be
    // valid.
    m_a->setCallback([this](Ref*) {
        m_fired.push_back("a");
        m_menu->removeFromParent();
    });
    InputDriver::getInstance()->tap(100.0f, 100.0f);
    EXPECT_EQ(m_fired, std::vector<std::string>{"a"});
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

// A debug page's handler, called through a member of its own.
class DebugPage : public Node {
public:
    // The cast holds because the senders here are menu items, which are nodes.
    void clickNext(Ref* sender) { clicked.push_back(static_cast<Node*>(sender)->getTag()); }
    std::vector<int> clicked;
};

TEST_F(MenuTest, ImageItemsShowTheirPictureAndCallTheirHandlersWithTheirTag)
{
    FileTestFolder folder;
    FileTestFolder::put(folder.resources() + "debug/btn_next.png", test_images::png(40, 20));
    FileTestFolder::put(folder.resources() + "debug/btn_next_on.png", test_images::png(40, 20));
    DebugPage* page = createObject<DebugPage>();
    // The page is in no scene, and the callbacks hold only a raw pointer to it, so this reference
    // keeps it alive until the release near the end.
    page->retain();
    MenuItemImage* next = MenuItemImage::create("debug/btn_next.png", "debug/btn_next_on.png",
                                                [page](Ref* sender) { page->clickNext(sender); });
    next->setTag(1);
    next->setPosition(300.0f, 600.0f);
    // Takes a target object and a member function instead of a lambda, and no selected picture.
    MenuItemSprite* skip = MenuItemSprite::create(Sprite::create("debug/btn_next.png"), nullptr, page,
                                                  &DebugPage::clickNext);
    skip->setTag(201);
    skip->setPosition(400.0f, 600.0f);
    Menu* menu = Menu::create(next, skip, nullptr);
    menu->setPosition(0.0f, 0.0f);
    menu->setScale(2.0f);
    m_scene->addChild(menu, 1);
    EXPECT_EQ(next->getContentSize(), Size(40.0f, 20.0f));
    EXPECT_EQ(menu->getChildrenCount(), 2u);

    // The menu covers the window and scales about its centre (320, 568), so
    // the items sit at (280, 632) and (480, 632), twice their size.
    InputDriver* input = InputDriver::getInstance();
    // The centre comes from 320 + (300 - 320) x 2 = 280 and 568 + (600 - 568) x 2 = 632. At double
    // size the item spans 240 to 320 by 612 to 652, so this point is inside it.
    input->touchBegan(0, 250.0f, 640.0f);
    EXPECT_TRUE(next->getSelectedImage()->isVisible());
    EXPECT_FALSE(next->getNormalImage()->isVisible());
    EXPECT_EQ(next->describe(), "enabled=1 selected=1 image=selected");
    input->touchEnded(0, 250.0f, 640.0f);
    EXPECT_TRUE(next->getNormalImage()->isVisible());
    input->tap(480.0f, 632.0f);
    EXPECT_EQ(skip->describe(), "enabled=1 selected=0 image=normal") << "no selected picture: the normal one stays";
    // Lies below the scaled item's lower edge at 612, so the click list gains nothing.
    input->tap(300.0f, 600.0f); // where the item would be unscaled
    EXPECT_EQ(page->clicked, (std::vector<int>{1, 201}));

    // A hidden item is passed over; a missing picture gives an item of no size.
    skip->setVisible(false);
    input->tap(480.0f, 632.0f);
    EXPECT_EQ(page->clicked.size(), 2u);
    EXPECT_EQ(MenuItemImage::create("debug/none.png", "", nullptr)->getContentSize(), Size(0.0f, 0.0f));
    page->release();
    menu->removeFromParent();
    // The cache is shared and outlives the temporary folder; pictures left in it could be found by
    // later tests under the same path.
    TextureCache::getInstance()->removeAllTextures();
}

} // namespace
