/*
 * Checks how engine nodes become touch rectangles in the Java activity, and how the web view's
 * touch flag crosses the JNI bridge. Each test drives the static bridge functions, then compares
 * the Java calls recorded since the last takeCalls(), which empties the record. The rectangles and
 * the flag are shared state that outlives a test, so the fixture resets both before each body
 * runs. Coordinates assume the frame and design sizes set there.
 */
#include "support/ActivityTouchRouting.h"
#include "support/JavaCallRecord.h"
#include "support/JniCheckedTest.h"

#include "app/EAGLViewIF.h"
#include "app/EAGLViewIFJni.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Node.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::vector<std::string>>;
using javatest::isGameViewTouch;
using velkaris::IF::EAGLViewIF;

// The bridge with the activity's class out of reach.
class MissingActivityJni : public velkaris::EAGLViewIFJni {
public:
    std::string getJniPackageRoot() const override { return "org/kanvoapp/missing/"; }
};

class EAGLViewIFTest : public javatest::JniCheckedTest {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        // A skip in the base SetUp() only ends that function, so it is tested here before the
        // engine or Java is touched. TearDown() still runs after a skip and repeats the test.
        if (IsSkipped()) {
            return;
        }
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(1080, 1920);
        director->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
        EAGLViewIF::removeAll();
        EAGLViewIF::setTouchEvent(true);
        // Resetting the rectangles and the flag makes Java calls of its own; they are dropped here
        // so that each test sees only the calls it caused.
        javatest::takeCalls();
        eng::Log::getInstance()->clear();
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            EAGLViewIF::removeAll();
            javatest::takeCalls();
        }
        eng::AutoreleasePool::getInstance()->clear();
    }

    static eng::Node* makeNode(float x, float y, float width, float height, float anchorX, float anchorY)
    {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(width, height));
        node->setAnchorPoint(eng::Vec2(anchorX, anchorY));
        node->setPosition(x, y);
        return node;
    }
};

TEST_F(EAGLViewIFTest, ANodesBoxReachesTheActivityInFramePixelsFromTheTopLeft)
{
    struct Case {
        const char* name;
        eng::Node* node;
        Calls calls;
    };
    // The scale is 1080/640 = 1.6875 across and 1920/1136 = 1.690141 down, so 100 units become
    // 169.014 pixels. The y axis flips: the footer's top edge at 100 gives (1136 - 100) * 1.690141
    // = 1750.986. The centred footer covers the same box, then moves by half its size: 0 - 540 and
    // 1750.986 + 84.507.
    const Case cases[] = {
        {"header", makeNode(0, 1036, 640, 100, 0, 0),
         {{"addRect", "0.000000", "0.000000", "1080.000000", "169.014084"}}},
        {"footer", makeNode(0, 0, 640, 100, 0, 0),
         {{"addRect", "0.000000", "1750.985840", "1080.000000", "169.014084"}}},
        // The anchor point shifts the rectangle once more on top of the box.
        {"centred footer", makeNode(320, 50, 640, 100, 0.5f, 0.5f),
         {{"addRect", "-540.000000", "1835.492920", "1080.000000", "169.014084"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EAGLViewIF::add(c.node);
        EXPECT_EQ(javatest::takeCalls(), c.calls);
        const std::vector<std::string>& rect = c.calls[0];
        EXPECT_TRUE(eng::Log::getInstance()->contains("EAGLViewIFJni add ### x:" + rect[1] + ", y:" + rect[2]
                                                      + ", width:" + rect[3] + ", height:" + rect[4]));
    }
}

TEST_F(EAGLViewIFTest, TouchesInsideARegisteredRectangleGoToTheGameView)
{
    // This rectangle covers y from 0 to about 169, so the touch at 80 is inside and the one at
    // 1000 is below it.
    EAGLViewIF::add(makeNode(0, 1036, 640, 100, 0, 0));
    EXPECT_TRUE(isGameViewTouch(540, 80));
    EXPECT_FALSE(isGameViewTouch(540, 1000));
    EAGLViewIF::removeAll();
    EXPECT_FALSE(isGameViewTouch(540, 80));
    const Calls expected = {{"addRect", "0.000000", "0.000000", "1080.000000", "169.014084"}, {"removeAllRect"}};
    EXPECT_EQ(javatest::takeCalls(), expected);
}

TEST_F(EAGLViewIFTest, TheTouchFlagTravelsInvertedAndReadsBackUnchanged)
{
    // False is sent as "1" and true as "0", while the getter inverts again and returns what was
    // set.
    EAGLViewIF::setTouchEvent(false);
    EXPECT_FALSE(EAGLViewIF::getTouchEvent());
    // The web view takes nothing: every touch goes to the game.
    EXPECT_TRUE(isGameViewTouch(540, 1000));
    EAGLViewIF::setTouchEvent(true);
    EXPECT_TRUE(EAGLViewIF::getTouchEvent());
    EXPECT_FALSE(isGameViewTouch(540, 1000));
    const Calls expected = {{"setWebViewTouchEvent", "1"}, {"setWebViewTouchEvent", "0"}};
    EXPECT_EQ(javatest::takeCalls(), expected);
    EXPECT_TRUE(velkaris::EAGLViewIFJni::getInstance()->getWebViewTouchEvent());
}

TEST_F(EAGLViewIFTest, WithoutTheActivityNothingIsSentAndTheWebViewCountsAsTouchable)
{
    const MissingActivityJni missing;
    missing.add("0.000000", "0.000000", "1.000000", "1.000000");
    missing.removeAll();
    // "1" is what setTouchEvent(false) sends. Had it arrived, the last expectation would fail,
    // because SetUp() left the flag true.
    missing.setWebViewTouchEvent("1");
    EXPECT_TRUE(missing.getWebViewTouchEvent());
    EXPECT_TRUE(javatest::takeCalls().empty());
    EXPECT_TRUE(EAGLViewIF::getTouchEvent());
}

// The filter names only the fixture's suite, so this test does not start itself again in the
// child.
TEST(EAGLViewIFChecks, TheJavaTestsPassWithTheJniChecksOn) { javatest::expectCleanCheckedRun("EAGLViewIFTest.*"); }

} // namespace
