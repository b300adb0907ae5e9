#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Menu.h"
#include "platform/engine/nodes/MenuItem.h"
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
        director->setDesignResolutionSize(640.0f, 1136.0f, ResolutionPolicy::EXACT_FIT);
        m_scene = Scene::create();
        director->runWithScene(m_scene);
        m_a = item("a", Vec2(100.0f, 100.0f));
        m_b = item("b", Vec2(300.0f, 100.0f));
        m_menu = Menu::createWithArray({m_a, m_b});
        m_menu->setPosition(0.0f, 0.0f);
        m_scene->addChild(m_menu);
        director->mainLoop(1.0 / 60.0);
    }
    void TearDown() override
    {
        InputDriver::getInstance()->reset();
        Director::getInstance()->getEventDispatcher()->setEnabled(true);
        Director::getInstance()->reset();
        AutoreleasePool::getInstance()->clear();
    }

    MenuItem* item(const std::string& name, const Vec2& position)
    {
        MenuItem* made = MenuItem::create([this, name](Ref*) { m_fired.push_back(name); });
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
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            input->touchMoved(0, c.path[i].x, c.path[i].y);
        }
        input->touchEnded(0, c.path.back().x, c.path.back().y);
        EXPECT_EQ(m_fired, c.fired) << c.name;
        EXPECT_FALSE(m_a->isSelected() || m_b->isSelected()) << c.name;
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
    input->touchCancelled(0, 300.0f, 100.0f);
    EXPECT_FALSE(m_b->isSelected());
    EXPECT_TRUE(m_fired.empty());
}

TEST_F(MenuTest, DisabledOrHiddenTakesNoTouch)
{
    InputDriver* input = InputDriver::getInstance();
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
    input->tap(300.0f, 100.0f);
    EXPECT_EQ(m_fired, std::vector<std::string>{"b"});
    EXPECT_FALSE(m_a->isSelected());
}

TEST_F(MenuTest, ItemMayRemoveItsMenu)
{
    m_a->setCallback([this](Ref*) {
        m_fired.push_back("a");
        m_menu->removeFromParent();
    });
    InputDriver::getInstance()->tap(100.0f, 100.0f);
    EXPECT_EQ(m_fired, std::vector<std::string>{"a"});
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

} // namespace
