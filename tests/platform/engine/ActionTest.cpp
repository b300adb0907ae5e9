#include "platform/engine/actions/ActionManager.h"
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

const double kFrame = 1.0 / 60.0;

// Records the progress values it is given.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration, std::vector<float>* seen) { return createObject<Probe>(duration, seen); }
    bool init(float duration, std::vector<float>* seen)
    {
        m_seen = seen;
        return initWithDuration(duration);
    }
    Probe* clone() const override { return Probe::create(getDuration(), m_seen); }
    void update(float t) override { m_seen->push_back(t); }

private:
    std::vector<float>* m_seen = nullptr;
};

// A running scene with one node on it, stepped by the Director's frames; the
// notes carry the frame in which each callback ran.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::getInstance()->reset();
        Director* director = Director::getInstance();
        director->reset();
        m_scene = Scene::create();
        director->runWithScene(m_scene);
        director->mainLoop(0.0);
        m_node = Node::create();
        m_node->retain(); // some tests take it off the scene and back
        m_scene->addChild(m_node);
        m_frame = 0;
    }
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
            ++m_frame;
            Director::getInstance()->mainLoop(dt);
        }
    }
    CallFunc* note(const std::string& name)
    {
        return CallFunc::create([this, name] { m_notes.push_back(name + "@" + std::to_string(m_frame)); });
    }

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
        float xAtCallback = -1.0f;
        m_node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(100.0f, 0.0f)),
                                           CallFunc::create([&] { xAtCallback = m_node->getPositionX(); }),
                                           note("moved"), DelayTime::create(0.25f), note("later"), nullptr));
        runFrames(static_cast<int>(std::ceil(1.0 / c.dt)) + 1, c.dt);
        EXPECT_EQ(m_notes, c.expected) << "dt " << c.dt;
        EXPECT_FLOAT_EQ(xAtCallback, 100.0f) << "dt " << c.dt;
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0) << "dt " << c.dt;
    }
}

TEST_F(ActionTest, CompositeDurationsDecideWhenTheyEnd)
{
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        float duration;
        int endFrame; // at 60 frames per second
    };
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
        m_node->runAction(Sequence::create(action, note("end"), nullptr));
        runFrames(40);
        EXPECT_EQ(m_notes, std::vector<std::string>{"end@" + std::to_string(c.endFrame)}) << c.name;
    }
}

TEST_F(ActionTest, OneBigFrameReachesTheEndOfEveryNestedChildInOrder)
{
    std::vector<float> inner;
    m_node->runAction(Sequence::create(
        MoveTo::create(0.3f, Vec2(10.0f, 0.0f)), note("1"),
        Spawn::create(MoveBy::create(0.2f, Vec2(5.0f, 5.0f)),
                      Sequence::create(DelayTime::create(0.1f), note("2"), nullptr), nullptr),
        Repeat::create(Sequence::create(DelayTime::create(0.05f), note("r"), nullptr), 3),
        EaseBackOut::create(Probe::create(0.1f, &inner)), note("end"), nullptr));
    runFrames(1, 10.0);
    EXPECT_EQ(m_notes, (std::vector<std::string>{"1@1", "2@1", "r@1", "r@1", "r@1", "end@1"}));
    EXPECT_EQ(m_node->getPosition(), Vec2(15.0f, 5.0f));
    ASSERT_FALSE(inner.empty());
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
    EXPECT_EQ(frames, (std::vector<int>{3, 5, 8, 10}));
    // A frame of 1 s holds four rounds.
    runFrames(1, 1.0);
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, StoppingFromInsideACallbackRunsNothingFurther)
{
    Node* other = Node::create();
    m_scene->addChild(other);
    struct Case {
        const char* name;
        std::function<void()> stop;
    };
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
        sequence->setTag(7);
        m_node->runAction(sequence);
        runFrames(20);
        EXPECT_TRUE(m_notes.empty()) << c.name;
        EXPECT_EQ(m_node->getNumberOfRunningActions(), 0) << c.name;
    }

    // Stopping another node's action that is due in the same frame: it is not
    // stepped again; an action started from a callback takes its first step in
    // the next frame.
    m_notes.clear();
    m_frame = 0;
    if (!m_node->getParent()) {
        m_scene->addChild(m_node);
    }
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
    const int before = Ref::getLiveCount();
    Node* doomed = Node::create();
    m_scene->addChild(doomed);
    doomed->runAction(Sequence::create(FadeIn::create(0.1f), RemoveSelf::create(), note("never"), nullptr));
    runFrames(10);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
    EXPECT_TRUE(m_notes.empty());
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Ref::getLiveCount(), before);
}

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
    m_node->stopActionByTag(99);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 3);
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
    EXPECT_NEAR(m_node->getPositionX(), 50.0f, 1e-3);
    m_node->resume();
    runFrames(30);
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 100.0f);
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ActionsOfANodeOffTheStageWaitUntilItEnters)
{
    Node* waiting = Node::create();
    waiting->runAction(Sequence::create(DelayTime::create(0.1f), note("entered"), nullptr));
    runFrames(10);
    EXPECT_TRUE(m_notes.empty());
    m_scene->addChild(waiting);
    runFrames(10);
    EXPECT_EQ(m_notes, std::vector<std::string>{"entered@16"});
}

TEST_F(ActionTest, ReverseUndoesTheByActions)
{
    m_node->setPosition(3.0f, 4.0f);
    Sequence* there = Sequence::create(MoveBy::create(0.2f, Vec2(10.0f, -20.0f)), ScaleBy::create(0.2f, 2.0f, 4.0f),
                                       nullptr);
    Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    m_node->runAction(Sequence::create(there, back, nullptr));
    runFrames(24);
    EXPECT_EQ(m_node->getPosition(), Vec2(13.0f, -16.0f));
    EXPECT_FLOAT_EQ(m_node->getScaleY(), 4.0f);
    runFrames(24);
    EXPECT_EQ(m_node->getPosition(), Vec2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(m_node->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(m_node->getScaleY(), 1.0f);
    // A "To" action has no way back, nor has a sequence holding one.
    EXPECT_EQ(Sequence::create(MoveTo::create(0.1f, Vec2(1.0f, 1.0f)), nullptr)->reverse(), nullptr);
}

TEST_F(ActionTest, EasesFollowTheirCurvesAndEndAtExactlyOne)
{
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float at;
        float expected;
    };
    const float kHalfSqrt2 = 0.70710678f;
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
    };
    for (const Case& c : cases) {
        std::vector<float> seen;
        ActionInterval* eased = c.wrap(Probe::create(1.0f, &seen));
        eased->startWithTarget(m_node);
        eased->update(0.0f);
        eased->update(c.at);
        eased->update(1.0f);
        ASSERT_EQ(seen.size(), 3u) << c.name;
        EXPECT_EQ(seen[0], 0.0f) << c.name;
        EXPECT_NEAR(seen[1], c.expected, 1e-5) << c.name;
        EXPECT_EQ(seen[2], 1.0f) << c.name;
    }
}

} // namespace
