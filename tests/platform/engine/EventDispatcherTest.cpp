/*
 * Checks which listeners the event dispatcher asks about a touch or key, in what order, and who
 * hears the rest of that touch. The fixture runs an empty scene and builds listeners that write
 * their name and the phase into one shared log. Tests attach them to nodes or to fixed priorities,
 * feed input through the input driver, and compare the log with an exact list, which shows both
 * who was asked and who was passed over. Input is dispatched at once, while a scene change needs a
 * frame of the director before the listeners of the new scene can be reached.
 */
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventKeyboard.h"
#include "platform/engine/input/EventListenerKeyboard.h"
#include "platform/engine/input/EventListenerTouchAllAtOnce.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/director/TransitionFade.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace eng;

const double kFrame = 1.0 / 60.0;

// A running scene; listeners note "name phase" in the order they are called.
class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::getInstance()->reset();
        Director::getInstance()->reset();
        m_scene = Scene::create();
        Director::getInstance()->runWithScene(m_scene);
        // The scene starts running only with a frame. Without this one its nodes would be off the
        // stage and their listeners would be skipped.
        Director::getInstance()->mainLoop(kFrame);
    }
    void TearDown() override
    {
        // A test may end with a finger still down, as the one on touch locations does, so the
        // driver is reset as well.
        InputDriver::getInstance()->reset();
        // The callbacks capture the fixture, and some capture locals of a test body that has
        // already ended, so none may stay registered.
        dispatcher()->removeAllEventListeners();
        dispatcher()->setEnabled(true);
        Director::getInstance()->reset();
        AutoreleasePool::getInstance()->clear();
        Clock::getInstance()->reset();
    }
    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    // Among siblings of equal z the one added later is drawn later and so lies in front; the tests
    // rely on this when they add the back node first.
    static Node* addNode(Node* parent, int z = 0)
    {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    // The value of claims is what onTouchBegan answers. Only a listener that answers true hears
    // the later phases, and swallows has an effect only together with such a claim.
    EventListenerTouchOneByOne* oneByOne(const std::string& name, bool claims, bool swallows = false)
    {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is captured by value because the callbacks outlive the reference passed in.
        // Tests that replace a callback afterwards must write to the log themselves.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            m_log.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { m_log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { m_log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { m_log.push_back(name + " cancelled"); };
        return listener;
    }
    // Logs the number of touches along with the phase, as in "all began 1", because these
    // callbacks receive a list rather than a single touch.
    EventListenerTouchAllAtOnce* allAtOnce(const std::string& name)
    {
        EventListenerTouchAllAtOnce* listener = EventListenerTouchAllAtOnce::create();
        // Builds one callback for each phase. Keeping phase as a bare pointer works because the
        // callers pass string literals, which live as long as the program.
        const auto note = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                m_log.push_back(name + " " + phase + " " + std::to_string(touches.size()));
            };
        };
        listener->onTouchesBegan = note("began");
        listener->onTouchesMoved = note("moved");
        listener->onTouchesEnded = note("ended");
        listener->onTouchesCancelled = note("cancelled");
        return listener;
    }
    // One finger goes down, moves once and goes up, so a listener that claims the touch logs
    // exactly one entry for each of the three phases.
    void drag()
    {
        InputDriver* input = InputDriver::getInstance();
        input->touchBegan(1, 10.0f, 10.0f);
        input->touchMoved(1, 20.0f, 10.0f);
        input->touchEnded(1, 30.0f, 10.0f);
    }

    // Not retained: valid while the director keeps the scene on its stack, so it must not be used
    // after a test has replaced the scene.
    Scene* m_scene = nullptr;
    std::vector<std::string> m_log;
};

TEST_F(EventDispatcherTest, SceneGraphListenersAreAskedFrontNodeFirst)
{
    // Drawing order: a, d (a's child above it), c (b's child below it), b.
    Node* a = addNode(m_scene);
    Node* b = addNode(m_scene);
    // A negative z puts the child behind its own parent, so b is asked before c, while d with z 1
    // lies in front of its parent and is asked before a.
    Node* c = addNode(b, -1);
    Node* d = addNode(a, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("a", false), a);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("b", false), b);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("c", false), c);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("d", false), d);
    InputDriver::getInstance()->tap(5.0f, 5.0f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"b began", "c began", "d began", "a began"}));

    m_log.clear();
    // Lifts a together with its child over b and c. The drawing order becomes c, b, a, d, and the
    // next tap must follow it without a frame in between.
    a->setLocalZOrder(5);
    InputDriver::getInstance()->tap(5.0f, 5.0f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"d began", "a began", "b began", "c began"}));
}

TEST_F(EventDispatcherTest, ClaimingAndSwallowingDecideWhoSeesTheTouch)
{
    // One row gives what the two one-by-one listeners answer and whether they swallow, and the
    // full log that a single drag must then leave.
    struct Case {
        const char* name;
        bool frontClaims, frontSwallows, backClaims, backSwallows;
        std::vector<std::string> expected;
    };
    // The rows show that swallowing counts only with a claim: in the third the front listener
    // swallows but refuses, and the back one is still asked. The all-at-once listener hears a
    // touch unless someone has both claimed and swallowed it, so it is silent in the first three
    // rows and hears all phases in the last two.
    const Case cases[] = {
        {"front claims and swallows", true, true, true, true,
         {"front began", "front moved", "front ended"}},
        {"front claims without swallowing", true, false, true, true,
         {"front began", "back began", "front moved", "back moved", "front ended", "back ended"}},
        {"back claims and swallows", false, true, true, true,
         {"front began", "back began", "back moved", "back ended"}},
        {"back claims without swallowing", false, false, true, false,
         {"front began", "back began", "all began 1", "back moved", "all moved 1", "back ended", "all ended 1"}},
        {"nobody claims", false, true, false, true,
         {"front began", "back began", "all began 1", "all moved 1", "all ended 1"}},
    };
    Node* back = addNode(m_scene);
    Node* front = addNode(m_scene);
    for (const Case& c : cases) {
        m_log.clear();
        dispatcher()->removeAllEventListeners();
        // Registered first but attached to the scene itself, behind both nodes, so the order of
        // registration does not put it ahead of them.
        dispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce("all"), m_scene);
        dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("back", c.backClaims, c.backSwallows), back);
        dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("front", c.frontClaims, c.frontSwallows), front);
        drag();
        EXPECT_EQ(m_log, c.expected) << c.name;
    }
}

TEST_F(EventDispatcherTest, FixedPrioritiesSetAfterwardsGoFirstLowestFirst)
{
    Node* screen = addNode(m_scene);
    Node* dialog = addNode(m_scene, 10);
    Node* button = addNode(dialog);
    Node* loading = addNode(m_scene, 20);
    Node* settings = addNode(m_scene, 5);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("screen", false), screen);
    // These listeners swallow but refuse, so the touch travels on and the log shows the complete
    // order.
    EventListener* dialogListener = oneByOne("dialog", false, true);
    EventListener* loadingListener = oneByOne("loading", false, true);
    EventListener* settingsListener = oneByOne("settings", false, true);
    dispatcher()->addEventListenerWithSceneGraphPriority(dialogListener, dialog);
    dispatcher()->addEventListenerWithSceneGraphPriority(loadingListener, loading);
    dispatcher()->addEventListenerWithSceneGraphPriority(settingsListener, settings);
    // The button gets no priority of its own. Its node is a child of the dialog's, so it is asked
    // right before the dialog at -2 and not among the scene graph listeners such as "screen".
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("button", false, true), button);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("late", false), 1);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("early", false), -5);
    // From here on the priority decides and the z order of the nodes no longer does: loading has
    // the highest z, 20, but at -1 it comes after settings at -3 and dialog at -2. Scene graph
    // listeners rank between the negative and the positive priorities, which puts "screen" before
    // "late" at 1.
    dispatcher()->setPriority(loadingListener, -1);
    dispatcher()->setPriority(dialogListener, -2);
    dispatcher()->setPriority(settingsListener, -3);

    InputDriver::getInstance()->tap(1.0f, 1.0f);
    // A modal layer's own widgets come just before it.
    EXPECT_EQ(m_log, (std::vector<std::string>{"early began", "settings began", "button began", "dialog began",
                                               "loading began", "screen began", "late began"}));

    // The dialog claims: its button still works, nothing outside it is asked.
    m_log.clear();
    // A disabled listener stays registered but is not asked, so the new one can take over its node
    // and priority without "dialog" showing in the log.
    dialogListener->setEnabled(false);
    EventListenerTouchOneByOne* modal = oneByOne("modal", true, true);
    dispatcher()->addEventListenerWithSceneGraphPriority(modal, dialog);
    dispatcher()->setPriority(modal, -2);
    // Early, settings and button refuse, then modal claims and swallows. Loading, screen and late
    // are never reached, and the end of the tap goes to modal alone.
    InputDriver::getInstance()->tap(1.0f, 1.0f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"early began", "settings began", "button began", "modal began",
                                               "modal ended"}));
}

TEST_F(EventDispatcherTest, ListenersOfHiddenOrAbsentNodesAreSkipped)
{
    // One row places a node, may move its listener to a fixed priority, and tells whether a tap
    // should reach it. The listener refuses, so being asked leaves exactly one log entry.
    struct Case {
        const char* name;
        std::function<Node*(Scene*)> place; // the node to listen on
        bool fixed;                          // moved to priority -1 afterwards
        bool asked;
    };
    const Case cases[] = {
        {"shown on the running scene", [](Scene* s) { return addNode(s); }, false, true},
        {"hidden itself", [](Scene* s) {
             Node* n = addNode(s);
             n->setVisible(false);
             return n;
         }, false, false},
        {"under a hidden parent", [](Scene* s) {
             Node* parent = addNode(s);
             parent->setVisible(false);
             return addNode(parent);
         }, false, false},
        {"never added", [](Scene*) { return Node::create(); }, false, false},
        {"taken off again", [](Scene* s) {
             Node* n = addNode(s);
             // Removing the node drops the parent's reference, so one is taken first. The
             // autorelease afterwards balances it and still leaves the node alive for the tap that
             // follows.
             n->retain();
             n->removeFromParent();
             n->autorelease();
             return n;
         }, false, false},
        {"hidden but at a fixed priority", [](Scene* s) {
             // The same hidden node as in the second row, but at a fixed priority visibility is
             // not looked at and the listener is asked. Being on the running scene still counts,
             // as the last row shows.
             Node* n = addNode(s);
             n->setVisible(false);
             return n;
         }, true, true},
        {"off the stage at a fixed priority", [](Scene*) { return Node::create(); }, true, false},
    };
    for (const Case& c : cases) {
        m_log.clear();
        // Nodes of earlier rows stay in the scene, so their listeners have to go or they would add
        // entries to later rows.
        dispatcher()->removeAllEventListeners();
        Node* node = c.place(m_scene);
        EventListener* listener = oneByOne("l", false);
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        if (c.fixed) {
            // Set after the listener was tied to its node, so it keeps that node while its place
            // in the order comes from the number.
            dispatcher()->setPriority(listener, -1);
        }
        InputDriver::getInstance()->tap(1.0f, 1.0f);
        EXPECT_EQ(m_log.size(), c.asked ? 1u : 0u) << c.name;
    }

    // A scene pushed over the running one: the covered scene hears nothing.
    m_log.clear();
    dispatcher()->removeAllEventListeners();
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("below", false), addNode(m_scene));
    Scene* cover = Scene::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("cover", false), addNode(cover));
    Director::getInstance()->pushScene(cover);
    // The push takes effect in this frame, so the first tap finds only the covering scene. The pop
    // and its frame uncover the old scene again for the second tap.
    Director::getInstance()->mainLoop(kFrame);
    InputDriver::getInstance()->tap(1.0f, 1.0f);
    Director::getInstance()->popScene();
    Director::getInstance()->mainLoop(kFrame);
    InputDriver::getInstance()->tap(1.0f, 1.0f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"cover began", "below began"}));
}

TEST_F(EventDispatcherTest, ListenersMayBeRemovedAndNodesDestroyedDuringADispatch)
{
    Node* back = addNode(m_scene);
    Node* middle = addNode(m_scene);
    Node* front = addNode(m_scene);
    EventListenerTouchOneByOne* frontListener = oneByOne("front", true);
    EventListenerTouchOneByOne* middleListener = oneByOne("middle", true);
    dispatcher()->addEventListenerWithSceneGraphPriority(frontListener, front);
    dispatcher()->addEventListenerWithSceneGraphPriority(middleListener, middle);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("back", false), back);
    // Replaces the callback made by oneByOne and changes the set of listeners while the dispatcher
    // is still walking through it. The touch is claimed but not swallowed, so the walk goes on to
    // the back listener and shows that it skips the removed one and does not pick up the new one.
    frontListener->onTouchBegan = [&](Touch*, Event*) {
        m_log.push_back("front began");
        // The middle listener goes with its node; the one added now waits.
        middle->removeFromParent();
        dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("newcomer", false), front);
        return true;
    };
    frontListener->onTouchEnded = [&](Touch*, Event*) {
        m_log.push_back("front ended");
        // The listener removes itself from within its own callback, so the dispatcher must cope
        // with losing the entry it is just calling.
        dispatcher()->removeEventListener(frontListener);
    };
    drag();
    EXPECT_EQ(m_log, (std::vector<std::string>{"front began", "back began", "front moved", "front ended"}));

    m_log.clear();
    InputDriver::getInstance()->tap(1.0f, 1.0f);
    // Both changes have settled by the next touch: the newcomer on the front node is asked first,
    // and the front listener is gone.
    EXPECT_EQ(m_log, (std::vector<std::string>{"newcomer began", "back began"}));
}

TEST_F(EventDispatcherTest, DisabledDispatcherDropsTouchesAndForgetsEndedClaims)
{
    Node* node = addNode(m_scene);
    EventListenerTouchOneByOne* listener = oneByOne("l", true);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    InputDriver* input = InputDriver::getInstance();
    // Counts the living engine objects, so a touch still held by the listener that claimed it
    // would show up as a difference.
    const int before = Ref::getLiveCount();
    input->touchBegan(1, 0.0f, 0.0f);
    dispatcher()->setEnabled(false);
    // The listener is not told about this end, but its claim must be dropped all the same.
    input->touchEnded(1, 0.0f, 0.0f);
    // The claimer let go of the touch, so it is gone.
    EXPECT_EQ(Ref::getLiveCount(), before);
    input->tap(0.0f, 0.0f);
    dispatcher()->setEnabled(true);
    // Finger 1 is no longer down, so this move belongs to no touch. It must stay unheard even with
    // the dispatcher switched on again.
    input->touchMoved(1, 5.0f, 5.0f);
    EXPECT_EQ(m_log, std::vector<std::string>{"l began"});
    EXPECT_EQ(input->getActiveTouchCount(), 0u);

    // A fading transition suspends touches until it has finished.
    m_log.clear();
    Scene* next = Scene::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("next", false), addNode(next));
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, next));
    // The first frame starts the fade and the next nine cover 0.15 s of its 0.5 s, so each of
    // these taps falls inside it.
    for (int frame = 0; frame < 10; ++frame) {
        Director::getInstance()->mainLoop(kFrame);
        input->tap(0.0f, 0.0f);
    }
    EXPECT_TRUE(m_log.empty());
    // Fifty frames in all, well beyond the 31 that the fade needs with its starting frame.
    for (int frame = 0; frame < 40; ++frame) {
        Director::getInstance()->mainLoop(kFrame);
    }
    input->tap(0.0f, 0.0f);
    EXPECT_EQ(m_log, std::vector<std::string>{"next began"});
}

TEST_F(EventDispatcherTest, TouchReportsItsLocationsInDesignCoordinates)
{
    std::vector<Vec2> seen;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* touch, Event* event) {
        EXPECT_EQ(event->getCurrentTarget(), m_scene);
        // Each move overwrites the list, so only the second is compared. The previous location is
        // that of the first move, (15, 12), not the start, and the delta is (20 - 15, 20 - 12) =
        // (5, 8).
        seen = {touch->getLocation(), touch->getPreviousLocation(), touch->getStartLocation(), touch->getDelta()};
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, m_scene);
    InputDriver* input = InputDriver::getInstance();
    input->touchBegan(3, 10.0f, 10.0f);
    input->touchMoved(3, 15.0f, 12.0f);
    input->touchMoved(3, 20.0f, 20.0f);
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(20.0f, 20.0f), Vec2(15.0f, 12.0f), Vec2(10.0f, 10.0f), Vec2(5.0f, 8.0f)}));
    EXPECT_EQ(input->getActiveTouchCount(), 1u);

    // A second down of the same finger cancels the first touch.
    listener->onTouchCancelled = [&](Touch* touch, Event*) {
        m_log.push_back("cancelled " + std::to_string(touch->getID()));
    };
    // The finger was never lifted. Its old touch has to be cancelled before the new one starts,
    // which keeps the count of active touches at 1.
    input->touchBegan(3, 0.0f, 0.0f);
    EXPECT_EQ(m_log, std::vector<std::string>{"cancelled 3"});
    EXPECT_EQ(input->getActiveTouchCount(), 1u);
}

TEST_F(EventDispatcherTest, BackKeyReachesTheRunningScenesListenersInOrder)
{
    const auto keys = [this](const std::string& name) {
        EventListenerKeyboard* listener = EventListenerKeyboard::create();
        listener->onKeyPressed = [this, name](KeyCode key, Event*) {
            m_log.push_back(name + " pressed " + std::to_string(static_cast<int>(key)));
        };
        listener->onKeyReleased = [this, name](KeyCode key, Event*) {
            m_log.push_back(name + " released " + std::to_string(static_cast<int>(key)));
        };
        return listener;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys("scene"), m_scene);
    dispatcher()->addEventListenerWithFixedPriority(keys("fixed"), -1);
    // Sends a press and then a release. The press goes through all listeners before the release
    // begins, so the log is grouped by phase and not by listener.
    InputDriver::getInstance()->backKey();
    EXPECT_EQ(m_log, (std::vector<std::string>{"fixed pressed 6", "scene pressed 6", "fixed released 6",
                                               "scene released 6"}));
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK), 6);

    // Covered by another scene, the scene's listener hears nothing; a
    // listener that stops the event keeps it from those after it.
    m_log.clear();
    Scene* cover = Scene::create();
    EventListenerKeyboard* stopper = keys("cover");
    // Writes its own text in place of the "released" entry and stops the event, so "after" at
    // priority 1 hears nothing. The fixed listener at -1 comes earlier and is not affected.
    stopper->onKeyReleased = [this](KeyCode, Event* event) {
        m_log.push_back("cover stops");
        event->stopPropagation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(stopper, cover);
    dispatcher()->addEventListenerWithFixedPriority(keys("after"), 1);
    Director::getInstance()->pushScene(cover);
    Director::getInstance()->mainLoop(kFrame);
    // Only a release is sent, so no "pressed" entry may appear; 15 is the number of this key.
    InputDriver::getInstance()->keyReleased(KeyCode::KEY_MENU);
    EXPECT_EQ(m_log, (std::vector<std::string>{"fixed released 15", "cover stops"}));
}

TEST_F(EventDispatcherTest, ABattleDragUnderAStatusPopUpAtMinus500)
{
    // The battle layer registers two swallowing listeners bound to the same
    // handlers; the status pop-up is moved to -500 and answers whether it
    // shows; its close button is its own child.
    Node* battle = addNode(m_scene);
    Node* popUp = addNode(m_scene, 60);
    Node* closeButton = addNode(popUp);
    int64_t downAt = -1;
    int64_t heldFor = -1;
    bool onCard = true;
    const auto battleListener = [&](const std::string& name) {
        EventListenerTouchOneByOne* listener = oneByOne(name, true, true);
        // The name is captured by value because the parameter is gone when the callback runs. The
        // rest is captured by reference, so a later change of onCard decides the answer to the
        // next touch.
        listener->onTouchBegan = [&, name](Touch*, Event*) {
            m_log.push_back(name + " began");
            downAt = Clock::getInstance()->nowMilliseconds();
            return onCard;
        };
        listener->onTouchEnded = [&, name](Touch*, Event*) {
            m_log.push_back(name + " ended");
            heldFor = Clock::getInstance()->nowMilliseconds() - downAt;
        };
        return listener;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(battleListener("drag"), battle);
    // Both listeners sit on the same node, so the order of registration decides and "drag" is
    // asked before "drag again".
    dispatcher()->addEventListenerWithSceneGraphPriority(battleListener("drag again"), battle);
    EventListenerTouchOneByOne* popUpListener = oneByOne("pop-up", true, true);
    popUpListener->onTouchBegan = [&](Touch*, Event*) {
        m_log.push_back("pop-up began");
        // At a fixed priority the listener is asked even while its node is hidden, so the callback
        // itself has to answer false then, or a hidden pop-up would swallow touches meant for the
        // battle.
        return popUp->isVisible();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(popUpListener, popUp);
    dispatcher()->setPriority(popUpListener, -500);
    // Attached after the pop-up's listener and left without a priority, yet it is asked first as
    // the child of the pop-up. Once the pop-up is hidden the button is under a hidden parent and
    // drops out of the log.
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("close", false, true), closeButton);
    InputDriver* input = InputDriver::getInstance();

    // Shown: its button is asked first, then it takes the whole drag.
    drag();
    EXPECT_EQ(m_log, (std::vector<std::string>{"close began", "pop-up began", "pop-up moved", "pop-up ended"}));

    // Hidden: it lets the touch through; the first battle listener claims and
    // swallows it, so the handlers see it once; the press is timed on the
    // virtual clock.
    m_log.clear();
    popUp->setVisible(false);
    input->touchBegan(1, 100.0f, 100.0f);
    // A single frame of 0.4 s between press and release moves the clock by 400 ms, the value
    // expected in heldFor.
    Director::getInstance()->mainLoop(0.4);
    input->touchMoved(1, 150.0f, 100.0f);
    input->touchEnded(1, 200.0f, 100.0f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"pop-up began", "drag began", "drag moved", "drag ended"}));
    EXPECT_EQ(heldFor, 400);

    // A cancelled drag reaches only its claimer.
    m_log.clear();
    // The pop-up is asked first but refuses, so it has no claim and hears nothing of the
    // cancellation.
    input->touchBegan(2, 100.0f, 100.0f);
    input->touchCancelled(2, 100.0f, 100.0f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"pop-up began", "drag began", "drag cancelled"}));

    // Off the cards the first listener refuses, and the same handler is
    // asked again through the second one.
    m_log.clear();
    onCard = false;
    // Nobody claims this touch, so the end of the tap leaves no entry in the log.
    input->tap(5.0f, 5.0f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"pop-up began", "drag began", "drag again began"}));
}

} // namespace
