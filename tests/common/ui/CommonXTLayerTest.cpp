/*
 * Drives a touch layer with simulated finger strokes on a virtual clock and compares what it
 * reports with expected lines of text. A recording subclass turns callbacks into strings, kept
 * apart as raw touch hooks and recognised gestures. The fixture puts that layer off the origin in
 * a scene; its helpers add the offset to touches sent through the input driver, then advance the
 * main loop to let time pass. A table of strokes runs under both dispatch modes, while single
 * tests cover listeners, cancelling, leaving the stage and the 32-bit clock wrap. Touch must be
 * switched on before a stroke can be heard.
 */
#include "common/ui/CommonXTLayer.h"

#include "CommonBaseLayerTestScene.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/input/Touch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using corvane::CommonXTLayer;
using corvane::XTTouchDirection;
using eng::TouchDispatchMode;
using eng::Vec2;

// %g drops trailing zeros, so 100.0f becomes "100" while 100.5f stays "100.5". The expected
// strings in the tests depend on that form.
std::string point(const char* kind, const Vec2& p)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %g,%g", kind, p.x, p.y);
    return text;
}

// Notes every gesture and hook it hears.
class RecordingLayer : public CommonXTLayer {
public:
    static RecordingLayer* create() { return eng::createObject<RecordingLayer>(); }

    void xtTouchesBegan(const Vec2& p) override { hooks.push_back(point("began", p)); }
    void xtTouchesMoved(const Vec2& p) override { hooks.push_back(point("moved", p)); }
    void xtTouchesEnded(const Vec2& p) override { hooks.push_back(point("ended", p)); }
    // One release reaches both overloads of this hook. This one notes just the number of touches,
    // which keeps its line distinct from the one with the point.
    void xtTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event*) override
    {
        hooks.push_back("ended list " + std::to_string(touches.size()));
    }
    void xtTapGesture(const Vec2& p) override { gestures.push_back(point("tap", p)); }
    void xtDoubleTapGesture(const Vec2& p) override { gestures.push_back(point("double", p)); }
    void xtLongTapGesture(const Vec2& p) override { gestures.push_back(point("long", p)); }
    // The expected strings show the direction numbers: 0 is right, 1 left, 2 down and 3 up, with y
    // growing upwards. Distance is the travel along the main axis: from 400,500 to 150,510 the
    // table expects 250.00, not the 250.20 of the slanted line. Speed is that distance per
    // millisecond, with a stroke of 0 ms counted as 1 ms.
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override
    {
        char text[64];
        // Fixed decimals make the floats comparable as text: 200 units in 499 ms are 0.4008 per
        // millisecond and print as 0.401.
        std::snprintf(text, sizeof text, "swipe %d %.2f %.3f", static_cast<int>(direction), distance, speed);
        gestures.push_back(text);
    }

    // Raw touch callbacks in the order heard. They are kept out of the gestures list so that the
    // table can compare gestures alone.
    std::vector<std::string> hooks;
    std::vector<std::string> gestures;
};

// The layer sits off the origin, so every reported point shows the
// conversion into its space.
const Vec2 kLayerOffset(20.0f, 30.0f);

// Shared setup for the layer tests: a fresh recording layer in the scene with touch still off.
// Tests call enable() themselves, because some of them check the state before or without it.
class CommonXTLayerTest : public CommonBaseLayerTestScene {
protected:
    void SetUp() override
    {
        CommonBaseLayerTestScene::SetUp();
        eng::Clock* clock = eng::Clock::getInstance();
        // Takes the whole seconds the clock has run off its epoch time, which leaves the epoch
        // start. It is saved because the wrap tests move it.
        m_epochStart = clock->epochSeconds() - static_cast<int64_t>(std::floor(clock->now()));
        m_layer = RecordingLayer::create();
        m_layer->setPosition(kLayerOffset);
        scene()->addChild(m_layer);
    }
    void TearDown() override
    {
        // The clock is one shared instance, so a moved epoch start would otherwise carry over into
        // later tests.
        eng::Clock::getInstance()->setEpochStart(m_epochStart);
        CommonBaseLayerTestScene::TearDown();
    }

    // Works for either mode: touch goes on first, and setting the mode then swaps the listener if
    // the kind differs.
    void enable(TouchDispatchMode mode)
    {
        m_layer->xtTouchEnabled(true);
        m_layer->xtTouchMode(mode);
    }
    // Frames on the virtual clock; the scheduler sees the same time as the
    // layer's millisecond clock.
    static void wait(int milliseconds)
    {
        // A wait of zero runs no frame at all, so a stroke held for 0 ms goes down and up at the
        // same clock reading.
        if (milliseconds > 0) {
            // The whole wait is a single large step of the main loop, not a run of small frames:
            // 100 ms is one step of 0.1 s.
            eng::Director::getInstance()->mainLoop(milliseconds / 1000.0);
        }
    }
    // Ordinary frames of 1/60 s. The 30 frames used at the end of several tests make 500 ms, more
    // than the longest double tap wait in the table, 400 ms.
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    // Points are given in the layer's space.
    static void down(const Vec2& p) { input()->touchBegan(0, p.x + kLayerOffset.x, p.y + kLayerOffset.y); }
    static void move(const Vec2& p) { input()->touchMoved(0, p.x + kLayerOffset.x, p.y + kLayerOffset.y); }
    static void up(const Vec2& p) { input()->touchEnded(0, p.x + kLayerOffset.x, p.y + kLayerOffset.y); }
    static eng::InputDriver* input() { return eng::InputDriver::getInstance(); }
    // Down at from, held, moved to `to` on the way (when it differs), up at to.
    static void stroke(const Vec2& from, const Vec2& to, int holdMs)
    {
        down(from);
        wait(holdMs);
        // A finger that stays put sends no move event, so a still tap is just down and up.
        if (to != from) {
            // The move follows the hold and the release comes at the same clock reading, so holdMs
            // is the full time from touch to release.
            move(to);
        }
        up(to);
    }

    RecordingLayer* m_layer = nullptr;
    int64_t m_epochStart = 0;
};

// One finger stroke in layer coordinates. The time between two releases is the gap of the first
// stroke plus the hold of the second: 199 + 50 gives 249 ms, still a double tap, while 200 + 50
// gives 250 ms and two single taps.
struct Stroke {
    Vec2 from;
    Vec2 to;
    int holdMs;
    // Time after the release before the next stroke (or before the check).
    int gapMs;
};

// One row of the gesture table: strokes played in order and the exact list of gestures they must
// give. An empty list means that nothing may be reported.
struct GestureCase {
    const char* name;
    std::vector<Stroke> strokes;
    std::vector<std::string> gestures;
    // Rows that leave this out run with a 250 ms wait. With 400 ms, two releases 350 ms apart
    // still make a double tap.
    float doubleTapMs = 250.0f;
};

// GoogleTest finds this function by argument lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

// Two separate points, so the text shows which tap was reported: a double tap carries the point of
// the second release.
const Vec2 kA(100.0f, 500.0f);
const Vec2 kB(120.0f, 530.0f);

// Window 640 x 1136: 30 % is 192 units across and 340.8 up or down.
const std::vector<GestureCase> kGestureCases = {
    {"still tap", {{kA, kA, 100, 0}}, {"tap 100,500"}},
    {"a tap that moved the least is none", {{kA, Vec2(100.5f, 500.0f), 100, 0}}, {}},
    {"two taps in the wait", {{kA, kA, 50, 100}, {kB, kB, 50, 0}}, {"double 120,530"}},
    {"two taps, both moved", {{kA, Vec2(104.0f, 500.0f), 50, 100}, {kB, Vec2(124.0f, 530.0f), 50, 0}},
     {"double 124,530"}},
    {"second release 249 ms after the first", {{kA, kA, 0, 199}, {kB, kB, 50, 0}}, {"double 120,530"}},
    // The wait ends while the second finger is down: the first tap alone.
    {"second release 250 ms after the first", {{kA, kA, 0, 200}, {kB, kB, 50, 0}}, {"tap 100,500", "tap 120,530"}},
    {"three taps", {{kA, kA, 30, 50}, {kB, kB, 30, 50}, {kA, kA, 30, 0}}, {}},
    {"a tap after the wait starts anew", {{kA, kA, 50, 300}, {kB, kB, 50, 0}}, {"tap 100,500", "tap 120,530"}},
    {"longer wait for the second tap", {{kA, kA, 50, 300}, {kB, kB, 50, 0}}, {"double 120,530"}, 400.0f},
    {"held 2000 ms", {{kA, kA, 2000, 0}}, {"long 100,500"}},
    {"held 1999 ms", {{kA, kA, 1999, 0}}, {"tap 100,500"}},
    {"held long and moved", {{kA, Vec2(150.0f, 520.0f), 2500, 0}}, {"long 150,520"}},
    {"right over 31 % in 200 ms", {{kA, Vec2(300.0f, 500.0f), 200, 0}}, {"swipe 0 200.00 1.000"}},
    {"left", {{Vec2(400.0f, 500.0f), Vec2(150.0f, 510.0f), 250, 0}}, {"swipe 1 250.00 1.000"}},
    {"up", {{Vec2(300.0f, 100.0f), Vec2(310.0f, 500.0f), 100, 0}}, {"swipe 3 400.00 4.000"}},
    {"down", {{Vec2(300.0f, 900.0f), Vec2(290.0f, 500.0f), 400, 0}}, {"swipe 2 400.00 1.000"}},
    {"exactly 30 % across", {{kA, Vec2(292.0f, 500.0f), 100, 0}}, {}},
    {"the same travel in 600 ms is a moved tap", {{kA, Vec2(300.0f, 500.0f), 600, 0}}, {}},
    {"499 ms is in time", {{kA, Vec2(300.0f, 500.0f), 499, 0}}, {"swipe 0 200.00 0.401"}},
    {"500 ms is too slow", {{kA, Vec2(300.0f, 500.0f), 500, 0}}, {}},
    {"too slow and held long", {{kA, Vec2(300.0f, 500.0f), 2000, 0}}, {"long 300,500"}},
    {"equal dx and dy", {{kA, Vec2(300.0f, 700.0f), 100, 0}}, {}},
    {"more than 30 % of the width is too little upwards", {{kA, Vec2(110.0f, 800.0f), 100, 0}}, {}},
    {"released in the millisecond it began", {{kA, Vec2(300.0f, 500.0f), 0, 0}}, {"swipe 0 200.00 200.000"}},
};

// Pairs a dispatch mode with a table row. The expected gestures do not depend on the mode, so both
// listener paths must come to the same result.
class CommonXTLayerGestureTest : public CommonXTLayerTest,
                                 public ::testing::WithParamInterface<std::tuple<TouchDispatchMode, GestureCase>> {};

TEST_P(CommonXTLayerGestureTest, RecognisesOnRelease)
{
    const GestureCase& c = std::get<1>(GetParam());
    enable(std::get<0>(GetParam()));
    // Set before the first stroke, since the wait for a second tap starts to matter with the first
    // release.
    m_layer->xtDoubleTapTime(c.doubleTapMs);
    for (const Stroke& s : c.strokes) {
        stroke(s.from, s.to, s.holdMs);
        wait(s.gapMs);
    }
    // Well past any wait for a second tap.
    frames(30);
    // Compares the whole list, so a surplus gesture, such as a tap next to a double tap, fails as
    // well as a missing one.
    EXPECT_EQ(m_layer->gestures, c.gestures) << c.name;
}

// Combine builds the product of both lists, so a new table row is run once per mode without
// further changes.
INSTANTIATE_TEST_SUITE_P(BothModes, CommonXTLayerGestureTest,
                         ::testing::Combine(::testing::Values(TouchDispatchMode::ONE_BY_ONE,
                                                              TouchDispatchMode::ALL_AT_ONCE),
                                            ::testing::ValuesIn(kGestureCases)));

// The hooks come at once on release, the point before the list, but the tap itself is held back
// until no second tap can follow.
TEST_F(CommonXTLayerTest, TapComesAQuarterSecondAfterTheRelease)
{
    enable(TouchDispatchMode::ONE_BY_ONE);
    down(kA);
    up(kA);
    EXPECT_EQ(m_layer->hooks, (std::vector<std::string>{"began 100,500", "ended 100,500", "ended list 1"}));
    // 14 frames are about 233 ms, just short of the 250 ms wait.
    frames(14);
    EXPECT_TRUE(m_layer->gestures.empty());
    frame(); // 15 frames of 1/60 s: 250 ms
    EXPECT_EQ(m_layer->gestures, std::vector<std::string>{"tap 100,500"});
}

TEST_F(CommonXTLayerTest, MovesAreLoggedInTheLayersSpace)
{
    enable(TouchDispatchMode::ONE_BY_ONE);
    down(kA);
    move(Vec2(110.0f, 505.0f));
    // The log prints six decimals, and the position is 110,505 in the layer although the driver
    // was given 130,535.
    EXPECT_TRUE(eng::Log::getInstance()->contains("Position:110.000000,505.000000"));
    EXPECT_EQ(m_layer->hooks.back(), "moved 110,505");
}

// A cancelled touch ends without an "ended" hook. The first tap must still be reported alone
// afterwards, at its own point.
TEST_F(CommonXTLayerTest, CancelledTouchReportsNothingAndKeepsTheTapCount)
{
    enable(TouchDispatchMode::ONE_BY_ONE);
    stroke(kA, kA, 50);
    wait(50);
    down(kB);
    // The driver works in window coordinates, so the offset is added by hand here as down() does.
    input()->touchCancelled(0, kB.x + kLayerOffset.x, kB.y + kLayerOffset.y);
    EXPECT_EQ(m_layer->hooks.back(), "began 120,530");
    frames(30);
    // Still the first tap: the cancelled touch neither counted nor moved it.
    EXPECT_EQ(m_layer->gestures, std::vector<std::string>{"tap 100,500"});
}

TEST_F(CommonXTLayerTest, OneByOneClaimsAndSwallowsEveryTouch)
{
    // A listener of a node behind the layer.
    eng::Node* behind = eng::Node::create();
    // The negative order puts this node behind the layer, so the layer is offered the touch first.
    scene()->addChild(behind, -1);
    int reached = 0;
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&reached](eng::Touch*, eng::Event*) {
        // Counts the touches that get past the layer. Returning true claims them for this
        // listener.
        ++reached;
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);

    enable(TouchDispatchMode::ONE_BY_ONE);
    stroke(kA, kA, 0);
    EXPECT_EQ(reached, 0);
    // With swallowing off, the layer still takes the touch but lets it travel on, so the counter
    // goes from 0 to 1.
    m_layer->setSwallowsTouches(false);
    stroke(kA, kA, 0);
    EXPECT_EQ(reached, 1);
}

// No mode is chosen before touch is switched on, so the first check also pins the default, all at
// once. A mode change must leave one listener in total; two would report a touch twice.
TEST_F(CommonXTLayerTest, ModeChangeReplacesTheListener)
{
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    const auto kinds = [dispatcher](eng::EventListener::Type type) {
        return dispatcher->getDispatchOrder(type).size();
    };
    m_layer->xtTouchEnabled(true);
    EXPECT_EQ(kinds(eng::EventListener::Type::TOUCH_ALL_AT_ONCE), 1u);
    m_layer->xtTouchMode(TouchDispatchMode::ONE_BY_ONE);
    EXPECT_EQ(kinds(eng::EventListener::Type::TOUCH_ALL_AT_ONCE), 0u);
    EXPECT_EQ(kinds(eng::EventListener::Type::TOUCH_ONE_BY_ONE), 1u);
    m_layer->xtTouchEnabled(false);
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
    // Off, a mode change registers nothing.
    m_layer->xtTouchMode(TouchDispatchMode::ALL_AT_ONCE);
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(CommonXTLayerTest, LeavingTheStageSwitchesTouchOffForGood)
{
    enable(TouchDispatchMode::ONE_BY_ONE);
    // Holds the layer while it has no parent; without this the removal could destroy it. The
    // matching release waits until the scene has taken it back.
    m_layer->retain();
    m_layer->removeFromParentAndCleanup(false);
    EXPECT_FALSE(m_layer->isTouchEnabled());
    // Returning to the scene must not switch touch on again, so the stroke below has to leave both
    // lists empty.
    scene()->addChild(m_layer);
    m_layer->release();
    EXPECT_FALSE(m_layer->isTouchEnabled());
    stroke(kA, kA, 0);
    frames(30);
    EXPECT_TRUE(m_layer->hooks.empty());
    EXPECT_TRUE(m_layer->gestures.empty());
}

TEST_F(CommonXTLayerTest, DestroyedLayerLeavesNoListener)
{
    enable(TouchDispatchMode::ONE_BY_ONE);
    m_layer->removeFromParent();
    // The layer is gone after the removal, so the pointer is cleared to keep it from being used.
    // The stroke and frames that follow have no check of their own: they pass if nothing touches
    // the destroyed layer.
    m_layer = nullptr;
    EXPECT_EQ(eng::Director::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
    stroke(kA, kA, 0);
    frames(30);
}

// Calls the handlers directly with an empty list and a null event, which they must tolerate
// without reading a first touch.
TEST_F(CommonXTLayerTest, EventWithoutTouchesIsIgnored)
{
    enable(TouchDispatchMode::ALL_AT_ONCE);
    m_layer->onTouchesBegan({}, nullptr);
    m_layer->onTouchesMoved({}, nullptr);
    m_layer->onTouchesEnded({}, nullptr);
    frames(30);
    EXPECT_TRUE(m_layer->hooks.empty());
    EXPECT_TRUE(m_layer->gestures.empty());
}

// The millisecond clock keeps 32 bits; a touch held across its wrap still
// measures its true length.
class CommonXTLayerWrapTest : public CommonXTLayerTest, public ::testing::WithParamInterface<uint64_t> {
protected:
    // Moves the epoch start (whole seconds) so that the layer's clock reads
    // about `ahead` milliseconds short of the boundary (2^31 flips the sign,
    // 2^32 wraps to zero).
    static void placeBefore(uint64_t boundary, uint32_t ahead)
    {
        eng::Clock* clock = eng::Clock::getInstance();
        const uint64_t now = static_cast<uint64_t>(clock->nowMilliseconds());
        // The subtraction may run below zero; cutting to 32 bits keeps it right modulo 2^32, which
        // is how the layer's clock counts.
        const uint32_t target = static_cast<uint32_t>(boundary - ahead - now);
        // seconds * 1000 = 8 * 125 * seconds, so solve with 125's inverse.
        uint32_t inverse = 1;
        // Newton's step doubles the number of correct low bits each round. 1 is already the
        // inverse of 125 modulo 4, so the bits go 2, 4, 8, 16, 32 and five rounds are more than
        // enough.
        for (int i = 0; i < 5; ++i) {
            inverse *= 2u - 125u * inverse;
        }
        // Dividing by 8 leaves an equation modulo 2^29, hence the mask. A target of 8000 gives
        // 1000, and 1000 times the inverse of 125 is 8 seconds. The division drops up to 7 ms, so
        // the clock may land that much earlier than asked.
        const uint32_t seconds = ((target / 8u) * inverse) & ((1u << 29) - 1u);
        clock->setEpochStart(seconds);
    }
};

TEST_P(CommonXTLayerWrapTest, ElapsedTimeSurvivesTheWrap)
{
    const uint64_t boundary = GetParam();
    enable(TouchDispatchMode::ONE_BY_ONE);

    placeBefore(boundary, 100);
    const int32_t before = m_layer->millisecondNow();
    stroke(kA, Vec2(300.0f, 500.0f), 200);
    // Crossing either boundary changes the sign: at 2^31 from positive to negative, at 2^32 from
    // negative to positive. This proves that the stroke really spanned the wrap.
    EXPECT_NE(before < 0, m_layer->millisecondNow() < 0);

    // Set again between strokes, while no finger is down. The boundary is passed about 1000 ms
    // into a hold of 2100 ms, which must still count as longer than 2000 ms.
    placeBefore(boundary, 1000);
    stroke(kA, kA, 2100);
    EXPECT_EQ(m_layer->gestures, (std::vector<std::string>{"swipe 0 200.00 1.000", "long 100,500"}));
}

// 2^32 does not fit in 32 bits, which is why the parameter type is 64 bits wide.
INSTANTIATE_TEST_SUITE_P(SignAndZero, CommonXTLayerWrapTest, ::testing::Values(2147483648u, 4294967296u));

} // namespace
