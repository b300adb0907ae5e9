/*
 * Checks the node tree: life-cycle calls, schedules, child order, tags, geometry, and cascading
 * colour and opacity. The fixture runs a scene and steps the director by hand, so adding a node to
 * m_scene enters it at once and timers move only when a test calls frame(). Helper nodes record
 * what reaches them, either in a journal shared between nodes or in counters of their own. Several
 * tests compare scheduler or listener counts with a baseline, because those registries belong to
 * the director and not to the test.
 */
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/scheduling/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {

// Notes its life-cycle calls in a shared journal.
class JournalNode : public eng::Node {
public:
    static JournalNode* create(const std::string& label, std::vector<std::string>* journal)
    {
        JournalNode* node = eng::createObject<JournalNode>();
        // The object is built without arguments, so label and journal are filled in afterwards.
        // This must happen before the node is added to a running parent, because the hooks use the
        // journal pointer unchecked.
        node->m_label = label;
        node->m_journal = journal;
        return node;
    }
    void onEnter() override
    {
        // Written before the base call, which passes the event on to the children. That is why a
        // parent's line comes before its child's, on leaving as well as on entering.
        m_journal->push_back(m_label + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        m_journal->push_back(m_label + ".didFinish");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override
    {
        m_journal->push_back(m_label + ".didStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override
    {
        m_journal->push_back(m_label + ".exit");
        Node::onExit();
    }

private:
    std::string m_label;
    // Borrowed: the vector must outlive every life-cycle call on the node.
    std::vector<std::string>* m_journal = nullptr;
};

// A model that schedules its own members by name, as the wave model does.
class WaveModel : public eng::Node {
public:
    static WaveModel* create() { return eng::createObject<WaveModel>(); }
    // Keeps the time step it is given, so a test can check the value as well as the number of
    // calls.
    void update(float dt) override { ticks.push_back(dt); }
    void buffUpdate(float) { ++buffs; }
    void narrationEnd(float) { ++narrations; }

    std::vector<float> ticks;
    int buffs = 0;
    int narrations = 0;
};

} // namespace game

namespace {

// Sixty of these frames make one second, which the timer tests count on.
const double kFrame = 1.0 / 60.0;

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Director::getInstance()->reset();
        eng::Clock::getInstance()->reset();
        m_scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(m_scene);
        // The first frame makes the scene the running one; nodes added before that would not be
        // entered at once.
        frame();
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
    }
    static void frame() { eng::Director::getInstance()->mainLoop(kFrame); }

    eng::Scene* m_scene = nullptr;
};

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtreeParentFirst)
{
    // The nodes point at this local vector. Removing the parent below makes them exit while it
    // still exists, so nothing writes to it later.
    std::vector<std::string> journal;
    game::JournalNode* parent = game::JournalNode::create("parent", &journal);
    parent->addChild(game::JournalNode::create("child", &journal));
    m_scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());

    // Added under a running parent: entered at once.
    parent->addChild(game::JournalNode::create("late", &journal));
    parent->removeFromParent();
    EXPECT_FALSE(parent->isRunning());
    // Each phase covers the whole subtree before the next begins: both enters, then both didFinish
    // calls. The late child gets its two calls together, since its parent had finished entering.
    // On removal all didStart calls come before the first exit.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "parent.enter", "child.enter", "parent.didFinish", "child.didFinish", "late.enter",
                           "late.didFinish", "parent.didStart", "child.didStart", "late.didStart", "parent.exit",
                           "child.exit", "late.exit"}));
}

TEST_F(NodeTest, SchedulesWaitForTheNodeToRunAndPauseWithIt)
{
    eng::Node* node = eng::Node::create();
    // The node spends frames outside any parent, first before it is added and later after it is
    // removed, so the test holds its own reference.
    node->retain();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "tick");
    frame();
    EXPECT_EQ(calls, 0) << "not running yet";
    m_scene->addChild(node);
    frame();
    EXPECT_EQ(calls, 1);
    node->pause();
    frame();
    EXPECT_EQ(calls, 1);
    node->resume();
    frame();
    EXPECT_EQ(calls, 2);

    // Leaving without cleanup keeps the schedule, paused; back in, it runs.
    node->removeFromParentAndCleanup(false);
    frame();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(node->isScheduled("tick"));
    m_scene->addChild(node);
    frame();
    EXPECT_EQ(calls, 3);

    // With cleanup it is gone.
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST_F(NodeTest, UpdateAndOnceAndUnscheduleFromInside)
{
    struct Ticker : eng::Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    Ticker* ticker = eng::createObject<Ticker>();
    m_scene->addChild(ticker);
    ticker->scheduleUpdate();
    std::vector<double> at;
    ticker->scheduleOnce([&](float) { at.push_back(eng::Clock::getInstance()->now()); }, 0.5f, "once");
    int repeats = 0;
    ticker->schedule(
        [&](float) {
            // The callback removes its own timer while the scheduler is running it. Its third call
            // falls near 0.3 s; without the removal it would go on for the rest of the second.
            if (++repeats == 3) {
                ticker->unschedule("repeat");
            }
        },
        0.1f, "repeat");
    const double start = eng::Clock::getInstance()->now();
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    EXPECT_EQ(ticker->updates, 60);
    ASSERT_EQ(at.size(), 1u);
    // Thirty frames of 1/60 s reach the half second, so the call is due on a frame and not between
    // two.
    EXPECT_NEAR(at[0] - start, 0.5, 1e-4);
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(ticker->isScheduled("repeat"));
}

TEST_F(NodeTest, MemberCallbacksAreScheduledAndUnscheduledByTheMemberItself)
{
    game::WaveModel* wave = game::WaveModel::create();
    m_scene->addChild(wave);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // Other entries may already be scheduled, so the test compares with this count instead of
    // zero.
    const std::size_t before = scheduler->getScheduledCount();
    wave->schedule(&game::WaveModel::update, 0.1f);
    wave->schedule(&game::WaveModel::buffUpdate);
    // Started again (after a narration): the same timer, not a second one.
    wave->schedule(&game::WaveModel::update, 0.1f);
    // Three calls add two timers: the member itself is the key, and scheduling it again reuses its
    // entry.
    EXPECT_EQ(scheduler->getScheduledCount(), before + 2);
    EXPECT_TRUE(wave->isScheduled(&game::WaveModel::update));
    // Were the keys equal, buffUpdate would have taken over the timer of update.
    EXPECT_NE(eng::Node::selectorKey(&game::WaveModel::update), eng::Node::selectorKey(&game::WaveModel::buffUpdate));
    wave->scheduleOnce(&game::WaveModel::narrationEnd, 0.25f);
    // One second gives ten calls at 0.1 s, one per frame for buffUpdate, which has no interval,
    // and a single narrationEnd at 0.25 s.
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    ASSERT_EQ(wave->ticks.size(), 10u);
    EXPECT_FLOAT_EQ(wave->ticks[0], 0.1f) << "an interval callback is given its interval";
    EXPECT_EQ(wave->buffs, 60);
    EXPECT_EQ(wave->narrations, 1);
    EXPECT_FALSE(wave->isScheduled(&game::WaveModel::narrationEnd));

    // Paused with the node; unscheduled by the member; all at once.
    wave->pause();
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    EXPECT_EQ(wave->ticks.size(), 10u);
    wave->resume();
    wave->unschedule(&game::WaveModel::update);
    frame();
    EXPECT_FALSE(wave->isScheduled(&game::WaveModel::update));
    // One frame since resuming gives one more call; the thirty frames spent paused are not made
    // up.
    EXPECT_EQ(wave->buffs, 61);
    wave->unscheduleAllCallbacks();
    frame();
    EXPECT_EQ(wave->buffs, 61);
    EXPECT_EQ(scheduler->getScheduledCount(), before);
}

TEST_F(NodeTest, ReorderChildBringsADroppedCardInFrontOfItsEquals)
{
    eng::Node* layer = eng::Node::create();
    m_scene->addChild(layer);
    std::vector<eng::Node*> cards;
    for (int tag = 1; tag <= 3; ++tag) {
        eng::Node* card = eng::Node::create();
        // All cards share z 10, so only their order of arrival separates them.
        layer->addChild(card, 10, tag);
        cards.push_back(card);
    }
    eng::Node* overlay = eng::Node::create();
    layer->addChild(overlay, 60);
    eng::Node* back = eng::Node::create();
    layer->addChild(back, -1);
    // Spells the child list as text: "o" for the overlay, "b" for the back node, the tag for a
    // card.
    const auto order = [&] {
        std::string text;
        for (eng::Node* child : layer->getChildren()) {
            text += child == overlay ? "o" : (child == back ? "b" : std::to_string(child->getTag()));
        }
        return text;
    };
    EXPECT_EQ(order(), "b123o");
    // 20 puts the card above the others at 10 but still under the overlay at 60.
    layer->reorderChild(cards[0], 20);
    EXPECT_EQ(order(), "b231o");
    EXPECT_EQ(cards[0]->getLocalZOrder(), 20);
    // Back to the cards' own z: the last to arrive among them.
    layer->reorderChild(cards[0], 10);
    EXPECT_EQ(order(), "b231o");
    // Card 3 already has z 10, yet the call still moves it behind its equals in the list, so
    // "b231o" becomes "b213o".
    layer->reorderChild(cards[2], 10);
    EXPECT_EQ(order(), "b213o");
    layer->reorderChild(eng::Node::create(), 5);
    EXPECT_EQ(order(), "b213o") << "not a child: nothing moves";
}

TEST_F(NodeTest, DestroyedNodeLeavesNoScheduleOrListener)
{
    eng::Director* director = eng::Director::getInstance();
    const std::size_t schedules = director->getScheduler()->getScheduledCount();
    const std::size_t listeners = director->getEventDispatcher()->getListenerCount();
    {
        eng::Node* node = eng::Node::create();
        // With a reference of its own the test decides when the node dies.
        node->retain();
        m_scene->addChild(node);
        node->schedule([](float) {}, 0.5f, "tick");
        node->scheduleUpdate();
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        // Leaves the tree without cleanup: only the destructor can tidy up.
        node->removeFromParentAndCleanup(false);
        // Running a frame lets the pool drop its reference, so the release below is the last one
        // and destroys the node.
        frame();
        node->release();
    }
    // Both the timed callback and the update are gone, and so is the listener, though nothing
    // unscheduled or removed them explicitly.
    EXPECT_EQ(director->getScheduler()->getScheduledCount(), schedules);
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), listeners);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival)
{
    eng::Node* parent = eng::Node::create();
    auto named = [&](const char* name, int z) {
        eng::Node* child = eng::Node::create();
        child->setName(name);
        parent->addChild(child, z);
        return child;
    };
    named("a", 0);
    eng::Node* b = named("b", -1);
    named("c", 0);
    named("d", 2);
    named("e", 0);
    auto order = [&] {
        std::string text;
        for (eng::Node* child : parent->getChildren()) {
            text += child->getName();
        }
        return text;
    };
    // b comes first with -1, then a, c and e at 0 in order of arrival, then d at 2.
    EXPECT_EQ(order(), "baced");
    // A new z-order counts as arriving last among its equals.
    b->setLocalZOrder(0);
    EXPECT_EQ(order(), "acebd");
    EXPECT_EQ(parent->getChildByName("d")->getLocalZOrder(), 2);
}

TEST_F(NodeTest, AddChildKeepsOwnTagUnlessGivenAndRefusesASecondParent)
{
    eng::Node* first = eng::Node::create();
    eng::Node* second = eng::Node::create();
    eng::Node* child = eng::Node::create();
    child->setTag(7);
    first->addChild(child);
    EXPECT_EQ(first->getChildByTag(7), child);
    // The refusal is complete: the parent stays, and the tag 9 passed here is not applied either.
    second->addChild(child, 0, 9);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(child->getTag(), 7);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    // A null child is ignored and the count stays at 1.
    first->addChild(nullptr);
    EXPECT_EQ(first->getChildrenCount(), 1u);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation)
{
    struct Case {
        eng::Vec2 anchor;
        float scale;
        float rotation;
        eng::Rect expected;
    };
    // The anchor point stays at (100, 200) and the box is laid around it. Centred, the 40 x 20
    // node starts at 100 - 20 = 80 and 200 - 10 = 190; at scale 2 it starts at 60 and 180. After
    // the quarter turn the half sizes swap, giving 100 - 10 = 90 and 200 - 20 = 180.
    const Case cases[] = {
        {eng::Vec2(0.0f, 0.0f), 1.0f, 0.0f, eng::Rect(100.0f, 200.0f, 40.0f, 20.0f)},
        {eng::Vec2(0.5f, 0.5f), 1.0f, 0.0f, eng::Rect(80.0f, 190.0f, 40.0f, 20.0f)},
        {eng::Vec2(0.5f, 0.5f), 2.0f, 0.0f, eng::Rect(60.0f, 180.0f, 80.0f, 40.0f)},
        // Quarter turn about the centre: 20 wide, 40 high.
        {eng::Vec2(0.5f, 0.5f), 1.0f, 90.0f, eng::Rect(90.0f, 180.0f, 20.0f, 40.0f)},
    };
    for (const Case& c : cases) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(40.0f, 20.0f));
        node->setPosition(100.0f, 200.0f);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scale);
        node->setRotation(c.rotation);
        const eng::Rect box = node->getBoundingBox();
        // Compared with a tolerance, as the sine and cosine of 90 degrees are not exact in
        // floating point.
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3) << c.rotation;
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3) << c.rotation;
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.rotation;
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.rotation;
    }
}

TEST_F(NodeTest, NodeAndWorldSpaceConvertThroughTheParents)
{
    eng::Node* parent = eng::Node::create();
    parent->setPosition(100.0f, 100.0f);
    parent->setScale(2.0f);
    eng::Node* child = eng::Node::create();
    child->setPosition(10.0f, 0.0f);
    // Clockwise: the child's x axis points down in the world.
    child->setRotation(90.0f);
    parent->addChild(child);
    m_scene->addChild(parent);
    // Step by step: the clockwise quarter turn takes (5, 0) to (0, -5), the child's position makes
    // it (10, -5), the parent's scale (20, -10) and the parent's position (120, 90).
    const eng::Vec2 world = child->convertToWorldSpace(eng::Vec2(5.0f, 0.0f));
    EXPECT_NEAR(world.x, 120.0f, 1e-3);
    EXPECT_NEAR(world.y, 90.0f, 1e-3);
    // The reverse trip has to undo the same steps in the opposite order and end at the starting
    // point.
    const eng::Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5.0f, 1e-3);
    EXPECT_NEAR(back.y, 0.0f, 1e-3);

    // A layer's position is its corner, whatever its anchor.
    eng::Layer* layer = eng::Layer::create();
    layer->setPosition(50.0f, 60.0f);
    m_scene->addChild(layer);
    const eng::Vec2 inLayer = layer->convertToNodeSpace(eng::Vec2(50.0f, 60.0f));
    EXPECT_NEAR(inLayer.x, 0.0f, 1e-3);
    EXPECT_NEAR(inLayer.y, 0.0f, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled)
{
    eng::Node* parent = eng::Node::create();
    eng::Node* child = eng::Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    // Cascading is off by default on a plain node, so the parent's 128 has no effect yet.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // Switching it on reaches children that are already there, with no new setOpacity call: 128 x
    // 128 / 255 is about 64. The child's own value stays as set.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
    parent->setColor(eng::Color3B(255, 0, 255));
    // The colour was set while cascading was off; enabling it afterwards still hands the colour
    // down.
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), eng::Color3B(255, 0, 255));
    child->removeFromParent();
}

TEST_F(NodeTest, DescriptionIsTheClassNameWithoutNamespace)
{
    std::vector<std::string> journal;
    EXPECT_EQ(eng::Node::create()->getDescription(), "Node");
    // The name follows the object's real class, even though getDescription is not overridden in
    // JournalNode.
    EXPECT_EQ(game::JournalNode::create("x", &journal)->getDescription(), "JournalNode");
}

} // namespace
