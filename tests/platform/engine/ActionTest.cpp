/*
 * Drives the engine's actions through the Director's main loop and checks what they do to a node
 * and in which frame. The fixture puts a node on a running scene, and runFrames() counts frames
 * while stepping them. Callbacks made with note() record that count, so most timing checks compare
 * strings such as "moved@30". At 60 frames a second a duration of d seconds ends in frame 60 * d,
 * and tests with longer steps show how time left over within a frame is passed on. The ease curves
 * are also tested without the clock, by calling update() directly on a wrapped Probe.
 */
#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/actions/BezierBy.h"
#include "platform/engine/actions/BezierTo.h"
#include "platform/engine/actions/Blink.h"
#include "platform/engine/actions/EaseBackIn.h"
#include "platform/engine/actions/EaseBackInOut.h"
#include "platform/engine/actions/EaseBounceIn.h"
#include "platform/engine/actions/EaseBounceInOut.h"
#include "platform/engine/actions/EaseCircleActionIn.h"
#include "platform/engine/actions/EaseCircleActionInOut.h"
#include "platform/engine/actions/EaseCircleActionOut.h"
#include "platform/engine/actions/EaseElasticIn.h"
#include "platform/engine/actions/EaseElasticInOut.h"
#include "platform/engine/actions/EaseExponentialInOut.h"
#include "platform/engine/actions/EaseQuinticActionIn.h"
#include "platform/engine/actions/EaseQuinticActionInOut.h"
#include "platform/engine/actions/EaseQuinticActionOut.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/FadeOutTRTiles.h"
#include "platform/engine/actions/FlipX.h"
#include "platform/engine/actions/FlipY.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/JumpBy.h"
#include "platform/engine/actions/JumpTo.h"
#include "platform/engine/actions/Place.h"
#include "platform/engine/actions/Show.h"
#include "platform/engine/actions/TintBy.h"
#include "platform/engine/actions/TintTo.h"
#include "platform/engine/actions/ToggleVisibility.h"
#include "platform/engine/nodes/NodeGrid.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/CallFuncN.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/EaseBounceOut.h"
#include "platform/engine/actions/EaseCubicActionIn.h"
#include "platform/engine/actions/EaseCubicActionInOut.h"
#include "platform/engine/actions/EaseCubicActionOut.h"
#include "platform/engine/actions/EaseElasticOut.h"
#include "platform/engine/actions/EaseExponentialIn.h"
#include "platform/engine/actions/EaseExponentialOut.h"
#include "platform/engine/actions/EaseIn.h"
#include "platform/engine/actions/EaseInOut.h"
#include "platform/engine/actions/EaseOut.h"
#include "platform/engine/actions/EaseQuadraticActionIn.h"
#include "platform/engine/actions/EaseQuadraticActionInOut.h"
#include "platform/engine/actions/EaseQuadraticActionOut.h"
#include "platform/engine/actions/EaseQuarticActionIn.h"
#include "platform/engine/actions/EaseQuarticActionInOut.h"
#include "platform/engine/actions/EaseQuarticActionOut.h"
#include "platform/engine/actions/EaseSineIn.h"
#include "platform/engine/actions/EaseSineInOut.h"
#include "platform/engine/actions/EaseSineOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Repeat.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/ScaleBy.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace eng;

// The usual step in seconds; durations in the tests are mostly chosen to be whole numbers of it.
const double kFrame = 1.0 / 60.0;

// Records the progress values it is given.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration, std::vector<float>* seen) { return createObject<Probe>(duration, seen); }
    // Takes the list before the base is initialised, so it is in place for whatever calls update()
    // later.
    bool init(float duration, std::vector<float>* seen)
    {
        m_seen = seen;
        return initWithDuration(duration);
    }
    // The copy writes to the same list as the original, so values from both end up in one
    // sequence.
    Probe* clone() const override { return Probe::create(getDuration(), m_seen); }
    void update(float t) override { m_seen->push_back(t); }

private:
    // Belongs to the test, which has to keep it alive for as long as the action may still be
    // updated.
    std::vector<float>* m_seen = nullptr;
};

// A running scene with one node on it, stepped by the Director's frames; the
// notes carry the frame in which each callback ran.
class ActionTest : public ::testing::Test {
protected:
    // Clock and Director are shared by the whole program, so each test starts by putting them back
    // to their initial state.
    void SetUp() override
    {
        Clock::getInstance()->reset();
        Director* director = Director::getInstance();
        director->reset();
        m_scene = Scene::create();
        director->runWithScene(m_scene);
        // A frame without length lets the Director take up the scene before counting starts. No
        // time passes, so the first counted frame is the first to move an action.
        director->mainLoop(0.0);
        m_node = Node::create();
        m_node->retain(); // some tests take it off the scene and back
        m_scene->addChild(m_node);
        m_frame = 0;
    }
    // Undoes SetUp: the extra reference to the node goes first, then the scene, then whatever
    // actions are left. The pool is emptied after them, so objects of this test do not live on
    // into the next and disturb its live counts.
    void TearDown() override
    {
        m_node->release();
        Director::getInstance()->reset();
        Director::getInstance()->getActionManager()->removeAllActions();
        AutoreleasePool::getInstance()->clear();
        Clock::getInstance()->reset();
    }
    void runFrames(int count, double dt = kFrame)
    {
        for (int i = 0; i < count; ++i) {
            // Raised before the step, so a callback inside mainLoop notes the frame it runs in,
            // starting from 1.
            ++m_frame;
            Director::getInstance()->mainLoop(dt);
        }
    }
    CallFunc* note(const std::string& name)
    {
        // The name is copied into the callback, but the frame number is read when the callback
        // runs, not when it is made.
        return CallFunc::create([this, name] { m_notes.push_back(name + "@" + std::to_string(m_frame)); });
    }

    // Not retained here, in contrast to the node; the Director holds the running scene until it is
    // reset.
    Scene* m_scene = nullptr;
    Node* m_node = nullptr;
    int m_frame = 0;
    std::vector<std::string> m_notes;
};

TEST_F(ActionTest, CallbackAfterAMoveRunsInTheFrameWhereTheMoveEnds)
{
    struct Case {
        double dt;
        std::vector<std::string> expected;
    };
    // The move takes 0.5 s and the wait brings the total to 0.75 s. With steps of 0.1 s the total
    // is passed in frame 8, at 0.8 s, and with steps of 0.25 s it is met exactly in frame 3.
    const Case cases[] = {
        {1.0 / 60.0, {"moved@30", "later@45"}},
        {0.1, {"moved@5", "later@8"}},
        {0.25, {"moved@2", "later@3"}},
        // One long frame finishes the whole sequence, in order.
        {5.0, {"moved@1", "later@1"}},
    };
    for (const Case& c : cases) {
        m_notes.clear();
        m_frame = 0;
        m_node->setPosition(0.0f, 0.0f);
        // A position the move cannot produce, so a callback that did not run fails the check as
        // well.
        float xAtCallback = -1.0f;
        m_node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(100.0f, 0.0f)),
                                           CallFunc::create([&] { xAtCallback = m_node->getPositionX(); }),
                                           note("moved"), DelayTime::create(0.25f), note("later"), nullptr));
        // Runs for a little over one second whatever the step: 11 frames of 0.1 s, 5 of 0.25 s, or
        // 2 of 5 s. That covers the 0.75 s of the sequence in every case.
        runFrames(static_cast<int>(std::ceil(1.0 / c.dt)) + 1, c.dt);
        EXPECT_EQ(m_notes, c.expected) << "dt " << c.dt;
        // The move must be brought to its exact end before the callback runs, even when the frame
        // reaches far past that end.
        EXPECT_FLOAT_EQ(xAtCallback, 100.0f) << "dt " << c.dt;
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0) << "dt " << c.dt;
    }
}

TEST_F(ActionTest, CompositeDurationsDecideWhenTheyEnd)
{
    struct Case {
        const char* name;
        // A function rather than a finished action, so that the action is built in the round that
        // runs it and not together with the table.
        std::function<FiniteTimeAction*()> make;
        float duration;
        int endFrame; // at 60 frames per second
    };
    // A sequence adds its parts up (0.1 + 0.2), a spawn takes the longest (0.5), a repeat
    // multiplies (4 * 0.1) and an ease keeps the duration of what it wraps. An action without
    // duration still needs one frame to be stepped, so its end comes in frame 1 and not 0.
    const Case cases[] = {
        {"sequence", [] { return Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.2f), nullptr); }, 0.3f,
         18},
        {"spawn", [] { return Spawn::create(DelayTime::create(0.2f), DelayTime::create(0.5f), nullptr); }, 0.5f, 30},
        {"repeat", [] { return Repeat::create(DelayTime::create(0.1f), 4); }, 0.4f, 24},
        {"repeat of a sequence",
         [] {
             return Repeat::create(Sequence::create(DelayTime::create(0.05f), DelayTime::create(0.05f), nullptr), 3);
         },
         0.3f, 18},
        {"eased", [] { return EaseIn::create(DelayTime::create(0.25f), 3.0f); }, 0.25f, 15},
        {"instant", [] { return Sequence::create(CallFunc::create([] {}), nullptr); }, 0.0f, 1},
        {"repeat zero times", [] { return Repeat::create(DelayTime::create(0.5f), 0); }, 0.0f, 1},
    };
    for (const Case& c : cases) {
        m_notes.clear();
        m_frame = 0;
        FiniteTimeAction* action = c.make();
        EXPECT_FLOAT_EQ(action->getDuration(), c.duration) << c.name;
        // The note is appended in an outer sequence, so it marks the moment at which the tested
        // action hands over.
        m_node->runAction(Sequence::create(action, note("end"), nullptr));
        // Ten frames more than the longest case needs, so a second end would be recorded too.
        runFrames(40);
        EXPECT_EQ(m_notes, std::vector<std::string>{"end@" + std::to_string(c.endFrame)}) << c.name;
    }
}

TEST_F(ActionTest, OneBigFrameReachesTheEndOfEveryNestedChildInOrder)
{
    // The progress values that reach the innermost action, behind the ease.
    std::vector<float> inner;
    m_node->runAction(Sequence::create(
        MoveTo::create(0.3f, Vec2(10.0f, 0.0f)), note("1"),
        Spawn::create(MoveBy::create(0.2f, Vec2(5.0f, 5.0f)),
                      Sequence::create(DelayTime::create(0.1f), note("2"), nullptr), nullptr),
        Repeat::create(Sequence::create(DelayTime::create(0.05f), note("r"), nullptr), 3),
        EaseBackOut::create(Probe::create(0.1f, &inner)), note("end"), nullptr));
    runFrames(1, 10.0);
    // The spawn must be finished, with the note inside it, before the repeat starts, and each
    // round of the repeat must run its own callback although all three fall into one frame.
    EXPECT_EQ(m_notes, (std::vector<std::string>{"1@1", "2@1", "r@1", "r@1", "r@1", "end@1"}));
    // The MoveBy adds its (5, 5) to the point where the MoveTo ended, (10, 0). Had the first move
    // been skipped or cut short, the sum would be different.
    EXPECT_EQ(m_node->getPosition(), Vec2(15.0f, 5.0f));
    ASSERT_FALSE(inner.empty());
    // Exactly 1, although the ease in between overshoots on its way.
    EXPECT_EQ(inner.back(), 1.0f);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound)
{
    int calls = 0;
    std::vector<int> frames;
    m_node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
                                                                 ++calls;
                                                                 frames.push_back(m_frame);
                                                             }),
                                                             nullptr)));
    runFrames(10, 0.1);
    // Rounds end at 0.25, 0.5, 0.75 and 1.0 s, which steps of 0.1 s reach in frames 3, 5, 8 and
    // 10. If the leftover of a frame were dropped, every round would take three frames and the
    // list would start 3, 6, 9.
    EXPECT_EQ(frames, (std::vector<int>{3, 5, 8, 10}));
    // A frame of 1 s holds four rounds.
    runFrames(1, 1.0);
    // Four calls from the first second and four more from the single long frame.
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, StoppingFromInsideACallbackRunsNothingFurther)
{
    // Needed in the second half, where one node's callback stops the action of another.
    Node* other = Node::create();
    m_scene->addChild(other);
    struct Case {
        const char* name;
        std::function<void()> stop;
    };
    // Three ways to end the sequence that is running the callback at that moment. What follows the
    // callback must not run, not even the note that needs no further time.
    const Case cases[] = {
        {"all actions of the node", [this] { m_node->stopAllActions(); }},
        {"its own sequence by tag", [this] { m_node->stopActionByTag(7); }},
        {"removed with cleanup", [this] { m_node->removeFromParentAndCleanup(true); }},
    };
    for (const Case& c : cases) {
        m_notes.clear();
        m_frame = 0;
        if (!m_node->getParent()) {
            m_scene->addChild(m_node);
        }
        Action* sequence = Sequence::create(DelayTime::create(0.1f), CallFunc::create(c.stop), note("after stop"),
                                            DelayTime::create(0.1f), note("much later"), nullptr);
        // The tag that the second case stops by.
        sequence->setTag(7);
        m_node->runAction(sequence);
        // The two waits of 0.1 s end by frame 12, so 20 frames would show either note if it still
        // came.
        runFrames(20);
        EXPECT_TRUE(m_notes.empty()) << c.name;
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0) << c.name;
    }

    // Stopping another node's action that is due in the same frame: it is not
    // stepped again; an action started from a callback takes its first step in
    // the next frame.
    m_notes.clear();
    m_frame = 0;
    // The last case has taken the node off the scene. The reference taken in SetUp has kept it
    // alive, so it can be put back.
    if (!m_node->getParent()) {
        m_scene->addChild(m_node);
    }
    // Started before the other node's action and due in the same frame 6, so it is stepped first
    // and can still stop the other one. The note it starts waits for the next frame, which gives
    // "started@7".
    m_node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this, other] {
                                           other->stopAllActions();
                                           m_node->runAction(note("started"));
                                       }),
                                       nullptr));
    other->runAction(Sequence::create(DelayTime::create(0.1f), note("other"), nullptr));
    runFrames(10);
    EXPECT_EQ(m_notes, std::vector<std::string>{"started@7"});
}

TEST_F(ActionTest, RemoveSelfLetsTheNodeGoAfterItsSequence)
{
    // Taken before the node and its actions exist, so that the same number afterwards proves that
    // all of them have been freed.
    const int before = Ref::getLiveCount();
    Node* doomed = Node::create();
    m_scene->addChild(doomed);
    // The call-back right after the removal still runs (a damage label updates
    // its card from there); what comes after a wait does not.
    bool offTheSceneInCallback = false;
    // The fade ends in frame 6 and the removal follows at once. The two callbacks need no time and
    // finish in that frame; the wait would need another step, which the removed node no longer
    // gets.
    doomed->runAction(Sequence::create(FadeIn::create(0.1f), RemoveSelf::create(), CallFuncN::create([&](Node* node) {
                                           offTheSceneInCallback = node->getParent() == nullptr;
                                       }),
                                       note("after removal"), DelayTime::create(0.1f), note("never"), nullptr));
    // A second action on the same node shows that the removal ends more than the sequence it
    // belongs to. It would be due in frame 30, within the 40 frames run below.
    doomed->runAction(Sequence::create(DelayTime::create(0.5f), note("other action never"), nullptr));
    runFrames(40);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
    EXPECT_TRUE(offTheSceneInCallback);
    EXPECT_EQ(m_notes, std::vector<std::string>{"after removal@6"});
    // Objects made by create() may still be held by the pool; they are let go here, so that the
    // count shows nothing but real leftovers.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Ref::getLiveCount(), before);

    // Without cleanup the node keeps its actions for when it is added again.
    Node* kept = Node::create();
    // Keeps the node alive while it has no parent; released at the end of the test.
    kept->retain();
    m_scene->addChild(kept);
    // Removal comes in frame 41 and the wait uses the rest of that frame. It then stands still
    // until the node is added again after frame 50, and the remaining five of its six frames run
    // from 51 to 55.
    kept->runAction(Sequence::create(RemoveSelf::create(false), DelayTime::create(0.1f), note("back"), nullptr));
    runFrames(10);
    EXPECT_TRUE(m_notes.size() == 1u && kept->getParent() == nullptr);
    m_scene->addChild(kept);
    runFrames(10);
    EXPECT_EQ(m_notes.back(), "back@55");
    kept->release();
}

// Two of the three actions share tag 1, so the order in which they were started decides which one
// is found and stopped.
TEST_F(ActionTest, TagsFindAndStopTheFirstMatchingAction)
{
    Action* first = DelayTime::create(1.0f);
    Action* second = DelayTime::create(1.0f);
    Action* third = DelayTime::create(1.0f);
    first->setTag(1);
    second->setTag(2);
    third->setTag(1);
    m_node->runAction(first);
    m_node->runAction(second);
    m_node->runAction(third);
    EXPECT_EQ(m_node->getActionByTag(1), first);
    EXPECT_EQ(m_node->getActionByTag(99), nullptr);
    // A tag that no action carries changes nothing.
    m_node->stopActionByTag(99);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 3);
    // Stops a single action, not every one with the tag, so the third is then found under the same
    // tag.
    m_node->stopActionByTag(1);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 2);
    EXPECT_EQ(m_node->getActionByTag(1), third);
    EXPECT_EQ(m_node->getActionByTag(2), second);
    // The same action cannot run twice at once.
    m_node->runAction(second);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 2);
}

TEST_F(ActionTest, PausedNodeKeepsItsProgress)
{
    m_node->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    runFrames(30);
    m_node->pause();
    runFrames(60);
    // Half of the move was done before the pause. The 60 paused frames add nothing, and they are
    // not caught up after the resume either: the other half takes its full 30 frames.
    EXPECT_NEAR(m_node->getPositionX(), 50.0f, 1e-3);
    m_node->resume();
    runFrames(30);
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 100.0f);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ActionsOfANodeOffTheStageWaitUntilItEnters)
{
    Node* waiting = Node::create();
    // An action may be given to a node before it is on the scene. It is kept but not stepped.
    waiting->runAction(Sequence::create(DelayTime::create(0.1f), note("entered"), nullptr));
    runFrames(10);
    EXPECT_TRUE(m_notes.empty());
    m_scene->addChild(waiting);
    runFrames(10);
    // The first ten frames do not count towards the wait. It needs six frames from the moment the
    // node is added, 11 to 16.
    EXPECT_EQ(m_notes, std::vector<std::string>{"entered@16"});
}

TEST_F(ActionTest, ReverseUndoesTheByActions)
{
    m_node->setPosition(3.0f, 4.0f);
    Sequence* there = Sequence::create(MoveBy::create(0.2f, Vec2(10.0f, -20.0f)), ScaleBy::create(0.2f, 2.0f, 4.0f),
                                       nullptr);
    // The reversed sequence runs its parts backwards: it first undoes the scaling and then the
    // move. It exists because both parts can be reversed.
    Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    m_node->runAction(Sequence::create(there, back, nullptr));
    // Each direction takes 0.4 s, which is 24 frames, so this stops exactly at the turning point:
    // (3, 4) moved by (10, -20) is (13, -16).
    runFrames(24);
    EXPECT_EQ(m_node->getPosition(), Vec2(13.0f, -16.0f));
    EXPECT_FLOAT_EQ(m_node->getScaleY(), 4.0f);
    runFrames(24);
    // Compared exactly, so the way back must not leave a rounding error behind.
    EXPECT_EQ(m_node->getPosition(), Vec2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(m_node->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(m_node->getScaleY(), 1.0f);
    // A "To" action has no way back, nor has a sequence holding one.
    EXPECT_EQ(Sequence::create(MoveTo::create(0.1f, Vec2(1.0f, 1.0f)), nullptr)->reverse(), nullptr);
}

// An ease changes the progress it passes on and nothing else, so a Probe inside it shows the curve
// directly. Values may leave the range 0 to 1 on the way, but the ends must be hit exactly.
TEST_F(ActionTest, EasesFollowTheirCurvesAndEndAtExactlyOne)
{
    struct Case {
        const char* name;
        // Puts the tested ease, or a nest of them, around the action it is given.
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float at;
        float expected;
    };
    const float kHalfSqrt2 = 0.70710678f;
    // Most values can be worked out by hand. The in curves are powers: 0.5 squared is 0.25 and
    // cubed 0.125. An out curve is the same one mirrored, 1 - 0.125 = 0.875. An in-out curve uses
    // half of each, so quadratic at 0.25 would be half of 0.5 squared and at 0.75 it is 1 - 0.125.
    // For the nested pair, the outer back curve gives 1.0876975 and the inner cubic raises that to
    // the third power, 1.2868395.
    const Case cases[] = {
        {"in rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.5f, 0.25f},
        {"out rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, 0.25f, 0.5f},
        {"in-out rate 2, first half", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 0.25f, 0.125f},
        {"in-out rate 2, second half", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 0.75f, 0.875f},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.5f, 1.0f - kHalfSqrt2},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.5f, kHalfSqrt2},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.25f, (1.0f - kHalfSqrt2) / 2.0f},
        {"quadratic in", [](ActionInterval* a) { return EaseQuadraticActionIn::create(a); }, 0.5f, 0.25f},
        {"quadratic out", [](ActionInterval* a) { return EaseQuadraticActionOut::create(a); }, 0.5f, 0.75f},
        {"quadratic in-out", [](ActionInterval* a) { return EaseQuadraticActionInOut::create(a); }, 0.75f, 0.875f},
        {"cubic in", [](ActionInterval* a) { return EaseCubicActionIn::create(a); }, 0.5f, 0.125f},
        {"cubic out", [](ActionInterval* a) { return EaseCubicActionOut::create(a); }, 0.5f, 0.875f},
        {"cubic in-out", [](ActionInterval* a) { return EaseCubicActionInOut::create(a); }, 0.25f, 0.0625f},
        {"quartic in", [](ActionInterval* a) { return EaseQuarticActionIn::create(a); }, 0.5f, 0.0625f},
        {"quartic out", [](ActionInterval* a) { return EaseQuarticActionOut::create(a); }, 0.5f, 0.9375f},
        {"quartic in-out", [](ActionInterval* a) { return EaseQuarticActionInOut::create(a); }, 0.75f, 0.96875f},
        {"exponential in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.5f, 0.03125f},
        {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.5f, 0.96875f},
        {"back out overshoots", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
        {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
        {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
        {"back in pulls back", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
        {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.25f, -0.0996818f},
        {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.5f, 0.234375f},
        {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.25f, 0.1171875f},
        {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a); }, 0.5f, -0.015625f},
        {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.75f, 1.0078125f},
        {"circle in", [](ActionInterval* a) { return EaseCircleActionIn::create(a); }, 0.5f, 0.1339746f},
        {"circle out", [](ActionInterval* a) { return EaseCircleActionOut::create(a); }, 0.5f, 0.8660254f},
        {"circle in-out", [](ActionInterval* a) { return EaseCircleActionInOut::create(a); }, 0.25f, 0.0669873f},
        {"exponential in-out", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.25f, 0.015625f},
        {"quintic in", [](ActionInterval* a) { return EaseQuinticActionIn::create(a); }, 0.5f, 0.03125f},
        {"quintic out", [](ActionInterval* a) { return EaseQuinticActionOut::create(a); }, 0.5f, 0.96875f},
        {"quintic in-out", [](ActionInterval* a) { return EaseQuinticActionInOut::create(a); }, 0.75f, 0.984375f},
        // Nested as the cut-ins do: the outer overshoot reaches the inner curve.
        {"back out of cubic in",
         [](ActionInterval* a) { return EaseBackOut::create(EaseCubicActionIn::create(a)); }, 0.5f, 1.2868395f},
        {"cubic in of back in",
         [](ActionInterval* a) { return EaseCubicActionIn::create(EaseBackIn::create(a)); }, 0.25f, -0.0004051f},
    };
    for (const Case& c : cases) {
        std::vector<float> seen;
        ActionInterval* eased = c.wrap(Probe::create(1.0f, &seen));
        // The action is not handed to the node, so neither the clock nor its duration plays a
        // part; update() takes the progress as it is.
        eased->startWithTarget(m_node);
        eased->update(0.0f);
        eased->update(c.at);
        eased->update(1.0f);
        ASSERT_EQ(seen.size(), 3u) << c.name;
        // Compared without tolerance, unlike the value in the middle: an action that starts or
        // ends slightly off would leave its node slightly off as well.
        EXPECT_EQ(seen[0], 0.0f) << c.name;
        EXPECT_NEAR(seen[1], c.expected, 1e-5) << c.name;
        EXPECT_EQ(seen[2], 1.0f) << c.name;
    }
}

TEST_F(ActionTest, AnEasedMoveIsWhereItsCurveSaysAtChosenTimes)
{
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        // Positions on a way from 0 to 300, so each is 300 times the value of the curve at that
        // time.
        float atQuarter, atHalf, atThreeQuarters;
    };
    // For cubic out at a quarter, 1 - 0.75 cubed is 0.578125, and 300 times that is 173.4375. The
    // back curve is still below zero at half time and so the node is left of its start.
    const Case cases[] = {
        {"plain", [](ActionInterval* a) { return a; }, 75.0f, 150.0f, 225.0f},
        {"cubic out", [](ActionInterval* a) { return EaseCubicActionOut::create(a); }, 173.4375f, 262.5f, 295.3125f},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 43.933983f, 150.0f, 256.06602f},
        // Goes backwards first.
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, -19.240969f, -26.30925f, 54.777094f},
    };
    for (const Case& c : cases) {
        // Each case starts from the left again, because a MoveTo sets out from wherever the node
        // is.
        m_node->setPosition(0.0f, 50.0f);
        m_node->runAction(c.wrap(MoveTo::create(1.0f, Vec2(300.0f, 50.0f))));
        std::vector<float> xs;
        for (int quarter = 1; quarter <= 4; ++quarter) {
            // Fifteen frames are a quarter of the one-second move.
            runFrames(15);
            xs.push_back(m_node->getPositionX());
        }
        EXPECT_NEAR(xs[0], c.atQuarter, 1e-3) << c.name;
        EXPECT_NEAR(xs[1], c.atHalf, 1e-3) << c.name;
        EXPECT_NEAR(xs[2], c.atThreeQuarters, 1e-3) << c.name;
        // The end has to be the target itself, whatever the curve did before.
        EXPECT_EQ(m_node->getPosition(), Vec2(300.0f, 50.0f)) << c.name;
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0) << c.name;
    }
}

TEST_F(ActionTest, AJumpPeaksAtItsHeightHalfWayThroughEachHop)
{
    // The damage number's first bounce: 20 to the right, 90 high, 0.4 s.
    m_node->setPosition(100.0f, 100.0f);
    m_node->runAction(JumpBy::create(0.4f, Vec2(20.0f, 0.0f), 90.0f, 1));
    // Half of the 24 frames: the node is half way to the right, at 110, and at its full height of
    // 90 above the start.
    runFrames(12);
    EXPECT_NEAR(m_node->getPositionX(), 110.0f, 1e-3);
    EXPECT_NEAR(m_node->getPositionY(), 190.0f, 1e-3);
    runFrames(12);
    // The height is gone again at the end and only the offset of the jump remains.
    EXPECT_EQ(m_node->getPosition(), Vec2(120.0f, 100.0f));

    // Two hops: the top of each at a quarter and three quarters of the time.
    m_node->runAction(JumpTo::create(0.4f, Vec2(0.0f, 100.0f), 30.0f, 2));
    runFrames(6);
    // Six of 24 frames are the middle of the first hop. At half time the node touches the ground
    // between the hops, half way from 120 to 0, and then rises a second time.
    EXPECT_NEAR(m_node->getPositionY(), 130.0f, 1e-3);
    runFrames(6);
    EXPECT_NEAR(m_node->getPositionY(), 100.0f, 1e-3);
    EXPECT_NEAR(m_node->getPositionX(), 60.0f, 1e-3);
    runFrames(6);
    EXPECT_NEAR(m_node->getPositionY(), 130.0f, 1e-3);
    runFrames(6);
    EXPECT_EQ(m_node->getPosition(), Vec2(0.0f, 100.0f));

    // The map marker hops in place without end.
    m_node->runAction(RepeatForever::create(JumpBy::create(0.15f, Vec2(0.0f, 0.0f), 25.0f, 1)));
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i) {
        // A hop of 0.15 s is nine frames at the usual rate, so its peak would fall between two
        // frames. With steps of half that length, nine frames are exactly half a hop and the
        // samples alternate between top and ground.
        runFrames(9, 1.0 / 120.0);
        heights.push_back(m_node->getPositionY() - 100.0f);
    }
    EXPECT_NEAR(heights[0], 25.0f, 1e-3);
    EXPECT_NEAR(heights[1], 0.0f, 1e-3);
    EXPECT_NEAR(heights[2], 25.0f, 1e-3);
    EXPECT_NEAR(heights[3], 0.0f, 1e-3);
    // The hop has no sideways offset, so the rounds must not let the node drift.
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 0.0f);
}

TEST_F(ActionTest, BezierCurvesPassTheirControlPointsWeightedAndReverseHome)
{
    m_node->setPosition(10.0f, 10.0f);
    BezierConfig curve;
    // For the "By" form the control points and the end are offsets from the node's place at the
    // start, here (10, 10).
    curve.controlPoint_1 = Vec2(0.0f, 100.0f);
    curve.controlPoint_2 = Vec2(100.0f, 100.0f);
    curve.endPosition = Vec2(100.0f, 0.0f);
    BezierBy* there = BezierBy::create(0.5f, curve);
    // The reversed curve starts where the first one ends, so both can run in one sequence.
    m_node->runAction(Sequence::create(there, there->reverse(), nullptr));
    runFrames(15);
    // (3/8 c1 + 3/8 c2 + 1/8 end) at the middle.
    EXPECT_NEAR(m_node->getPositionX(), 10.0f + 50.0f, 1e-3);
    // With the weights above, x is 3/8 of 100 plus 1/8 of 100, which is 50, and y is 3/8 of 100
    // twice, which is 75.
    EXPECT_NEAR(m_node->getPositionY(), 10.0f + 75.0f, 1e-3);
    runFrames(15);
    EXPECT_EQ(m_node->getPosition(), Vec2(110.0f, 10.0f));
    runFrames(30);
    // The way back is compared with a tolerance, while the end of the way out is met exactly.
    EXPECT_NEAR(m_node->getPositionX(), 10.0f, 1e-3);
    EXPECT_NEAR(m_node->getPositionY(), 10.0f, 1e-3);

    // The "To" form takes its points in the parent's space.
    BezierConfig absolute;
    absolute.controlPoint_1 = Vec2(10.0f, 210.0f);
    absolute.controlPoint_2 = Vec2(210.0f, 210.0f);
    absolute.endPosition = Vec2(210.0f, 10.0f);
    m_node->runAction(BezierTo::create(1.0f, absolute));
    runFrames(30);
    // The start counts as well here: x is half of 10 plus half of 210, 110, and y is a quarter of
    // 10 plus three quarters of 210, 160.
    EXPECT_NEAR(m_node->getPositionX(), 110.0f, 1e-3);
    EXPECT_NEAR(m_node->getPositionY(), 160.0f, 1e-3);
    runFrames(30);
    EXPECT_EQ(m_node->getPosition(), Vec2(210.0f, 10.0f));
    // Its start is known only when it runs, so like MoveTo it offers no way back.
    EXPECT_EQ(BezierTo::create(1.0f, absolute)->reverse(), nullptr);
}

TEST_F(ActionTest, TintsMixTheColourAndStayWithinTheChannels)
{
    m_node->setColor(Color3B::WHITE);
    m_node->runAction(TintTo::create(1.0f, 0, 0, 0));
    runFrames(30);
    // Half way from 255 to 0 is 127.5, which is rounded up to 128.
    EXPECT_EQ(m_node->getColor(), Color3B(128, 128, 128));
    runFrames(30);
    EXPECT_EQ(m_node->getColor(), Color3B::BLACK);

    m_node->setColor(Color3B::GRAY);
    TintBy* by = TintBy::create(0.5f, -100, 50, 200);
    m_node->runAction(Sequence::create(by, note("tinted"), by->reverse(), nullptr));
    runFrames(30);
    // From 166 in each channel, -100 gives 66 and +50 gives 216, while +200 would be 366 and is
    // held at 255.
    EXPECT_EQ(m_node->getColor(), Color3B(66, 216, 255)) << "blue stops at 255";
    runFrames(30);
    // The reverse subtracts the full amounts from the held values. Red and green return to 166,
    // but blue goes from 255 down to 55 and does not come back to where it began.
    EXPECT_EQ(m_node->getColor(), Color3B(166, 166, 55)) << "the way back starts from where it stopped";
    // The first tint used 60 frames, and this one ends 30 frames later.
    EXPECT_EQ(m_notes, std::vector<std::string>{"tinted@90"});
}

TEST_F(ActionTest, InstantActionsTakeEffectAtTheirPointInTheSequence)
{
    Sprite* sprite = Sprite::create();
    m_scene->addChild(sprite);
    std::vector<std::string> seen;
    // Makes a new callback action on each call, as the sequence takes several. Each one writes
    // down visibility, flips and position at its own point in the sequence.
    const auto look = [&] {
        return CallFunc::create([&] {
            seen.push_back(std::string(sprite->isVisible() ? "shown" : "hidden") + (sprite->isFlippedX() ? " x" : "") +
                           (sprite->isFlippedY() ? " y" : "") + " at " + std::to_string(int(sprite->getPositionX())));
        });
    };
    // Reversing a FlipX that sets the flip gives one that clears it, so the "x" seen at the second
    // look is gone at the third. The wait in the middle splits the instant actions over two frames
    // without changing their order.
    sprite->runAction(Sequence::create(Hide::create(), look(), Place::create(Vec2(40.0f, 0.0f)), FlipX::create(true),
                                       look(), DelayTime::create(0.1f), Show::create(), FlipY::create(true),
                                       FlipX::create(true)->reverse(), look(), ToggleVisibility::create(), look(),
                                       nullptr));
    runFrames(10);
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden at 0", "hidden x at 40", "shown y at 40", "hidden y at 40"}));

    // A blink is hidden in the first half of each slice and ends as it began.
    sprite->setVisible(true);
    sprite->runAction(Blink::create(1.0f, 5));
    std::string pattern;
    // One second with five blinks makes slices of 12 frames, six hidden and six shown. Starting
    // three frames in puts each sample in the middle of a half, away from the moments when the
    // visibility changes.
    runFrames(3);
    for (int i = 0; i < 10; ++i) {
        pattern += sprite->isVisible() ? "+" : "-";
        runFrames(6);
    }
    EXPECT_EQ(pattern, "-+-+-+-+-+");
    // The last sample is taken at frame 57 and six more frames follow, so the blink has ended by
    // now.
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, TagsStopOneOrAllAndRunningActionsAreCounted)
{
    // Sets the tag and returns the action, so that it can be tagged inside the call that runs it.
    const auto tagged = [](Action* action, int tag) {
        action->setTag(tag);
        return action;
    };
    m_node->runAction(tagged(DelayTime::create(1.0f), 5656));
    m_node->runAction(tagged(MoveBy::create(0.5f, Vec2(1.0f, 0.0f)), 5656));
    m_node->runAction(tagged(Sequence::create(DelayTime::create(0.25f), note("kept"), nullptr), 500));
    m_node->runAction(RepeatForever::create(DelayTime::create(0.1f)));
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 4);
    EXPECT_EQ(m_node->getNumberOfRunningActionsByTag(5656), 2);
    // Asking whether the opening already runs.
    ASSERT_NE(m_node->getActionByTag(500), nullptr);
    // Takes both actions with the tag, the wait and the move, and leaves the sequence and the
    // untagged repeat.
    m_node->stopAllActionsByTag(5656);
    EXPECT_EQ(m_node->getNumberOfRunningActionsByTag(5656), 0);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 2);
    runFrames(15);
    EXPECT_EQ(m_notes, std::vector<std::string>{"kept@15"});
    EXPECT_EQ(m_node->getActionByTag(500), nullptr) << "a finished action is no longer found";
    // The sequence finished after its 15 frames; what still runs is the endless repeat.
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1);
    // A paused node's actions still count.
    m_node->pause();
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1);
    m_node->resume();
    m_node->stopAllActions();
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ACascadedFadeReachesGrandchildrenThroughTheTree)
{
    // The menu fades with its buttons; a label inside a button fades too.
    Node* menu = Node::create();
    Node* button = Node::create();
    Node* label = Node::create();
    // Passing opacity or colour on to children has to be switched on at every level. The menu
    // passes just its opacity, while the button passes both, so the label gets its colour from the
    // button.
    menu->setCascadeOpacityEnabled(true);
    button->setCascadeOpacityEnabled(true);
    button->setCascadeColorEnabled(true);
    button->setOpacity(128);
    menu->addChild(button);
    button->addChild(label);
    m_scene->addChild(menu);
    menu->runAction(FadeOut::create(0.5f));
    button->runAction(TintTo::create(0.5f, 0, 255, 0));
    runFrames(15);
    EXPECT_EQ(menu->getOpacity(), 128);
    // Displayed opacity is the node's own scaled by its parent's displayed one: 128 * 128 / 255 is
    // about 64. The label, with its own 255, shows the same 64.
    EXPECT_EQ(button->getDisplayedOpacity(), 64);
    EXPECT_EQ(label->getDisplayedOpacity(), 64);
    // The label's own value is not touched, so it would show fully again once its parents do.
    EXPECT_EQ(label->getOpacity(), 255);
    // The button's tint from white to green is half done: red and blue are at 127.5, rounded to
    // 128, and green stays at 255.
    EXPECT_EQ(label->getDisplayedColor(), Color3B(128, 255, 128));
    runFrames(15);
    EXPECT_EQ(label->getDisplayedOpacity(), 0);
    EXPECT_EQ(label->getDisplayedColor(), Color3B::GREEN);
}

// Played backwards, the fade starts with the grid fully faded, at 1, and runs down to 0 as the
// tiles come in.
TEST_F(ActionTest, TheReversedTileFadeBuildsTheGridUpOverItsDuration)
{
    NodeGrid* grid = NodeGrid::create();
    // Hidden during the wait; the Show placed just before the effect makes the grid visible in the
    // frame where the tiles start from nothing.
    grid->setVisible(false);
    m_scene->addChild(grid);
    grid->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(),
                                     FadeOutTRTiles::create(0.5f, Size(100.0f, 100.0f))->reverse(), nullptr));
    runFrames(30);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->getGridSize(), Size(100.0f, 100.0f));
    // The wait ends exactly in frame 30. The effect must already have set its starting value in
    // that frame, or the whole grid would be seen for a moment.
    EXPECT_FLOAT_EQ(grid->getGridFade(), 1.0f);
    runFrames(15);
    // Fifteen frames are half of the effect's 0.5 s.
    EXPECT_NEAR(grid->getGridFade(), 0.5f, 1e-4);
    runFrames(15);
    EXPECT_FLOAT_EQ(grid->getGridFade(), 0.0f);
    EXPECT_EQ(grid->getNumberOfRunningActions(), 0);
}

} // namespace
