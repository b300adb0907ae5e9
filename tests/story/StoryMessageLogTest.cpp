/*
 * Plays short stories in a running scene and checks the scrolling message log: which entry each of
 * the four reused balloon views shows, where it stands, how far a finger may move the stack and
 * how it comes to rest. Tests tap the story forward to a chosen message, send finger moves to the
 * input driver while running the clock, then read the scene's state. The back distance is 0 with
 * the newest message in place and grows by 220 for each older message brought there. A visible
 * tap-wait sprite is the sign that the stack is at rest and the story can go on.
 */
#include "StorySceneFixture.h"

#include "platform/engine/input/Touch.h"
#include "platform/engine/scheduling/Clock.h"
#include "ui/VelkarisSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using velkaris::StoryScene;

// Finger moves made through these helpers use touch 1 at x 320, so the height is all that changes
// during a drag.
class StoryMessageLogTest : public StorySceneFixture {
protected:
    // A story of talks "m0", "m1", ... by "s0", "s1", ..., played up to the
    // shown-th, which has come to rest.
    StoryScene* openTalks(int talks, int shown)
    {
        std::vector<StoryRow> rows;
        for (int i = 0; i < talks; ++i) {
            // Each text carries its row number, which is also its place in the log, so a view
            // reading "m1" can be matched with shown index 1.
            rows.push_back({"talk", "right", "", "s" + std::to_string(i), "m" + std::to_string(i)});
        }
        StoryScene* scene = openPlaying(withResources(rows));
        // The ASSERT macros return without a value and cannot be used here, so a missing scene
        // goes back as null for the caller to assert on.
        if (scene == nullptr) {
            return nullptr;
        }
        // The first talk plays without a tap, so six shown talks take five taps. A failed
        // assertion inside tapThrough leaves that helper alone; this method still runs on and
        // waits for the last balloon.
        tapThrough(scene, shown - 1);
        EXPECT_TRUE(waitForTap(scene));
        return scene;
    }

    // A finger from fromY to toY in even moves over the seconds given, kept
    // down there.
    static void press(float fromY, float toY, int moves, double seconds)
    {
        eng::InputDriver* input = eng::InputDriver::getInstance();
        input->touchBegan(1, 320.0f, fromY);
        for (int i = 1; i <= moves; ++i) {
            // Time passes before every move, so the scene sees a steady finger: 300 to 520 in 22
            // moves over 1.1 seconds is 10 points every 0.05 seconds. No time passes after the
            // last move.
            runFor(seconds / moves);
            input->touchMoved(1, 320.0f, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(moves));
        }
    }
    // The same, then lifted there.
    static void drag(float fromY, float toY, int moves, double seconds)
    {
        // The finger lifts at the height of the last move with no frame in between, so the release
        // adds no distance.
        press(fromY, toY, moves, seconds);
        eng::InputDriver::getInstance()->touchEnded(1, 320.0f, toY);
    }

    // The resting place of the newest message.
    static float place(StoryScene* scene) { return scene->getTopY() - StoryScene::kBalloonStep; }
    // The number belongs to the view and stays with it while the log entry it shows changes. To
    // find the view of a given entry, use viewShowing.
    static const StoryScene::MessageBalloonObject& view(StoryScene* scene, int number)
    {
        return scene->getBalloonViews().at(static_cast<std::size_t>(number));
    }
    // The view showing log entry index; null when none does.
    static const StoryScene::MessageBalloonObject* viewShowing(StoryScene* scene, int index)
    {
        // Views that have shown nothing yet hold negative indexes, so a search for entry 0 or
        // later cannot hit one of them.
        for (const StoryScene::MessageBalloonObject& each : scene->getBalloonViews()) {
            if (each.shownIndex == index) {
                return &each;
            }
        }
        return nullptr;
    }
    static void waitForSnap(StoryScene* scene)
    {
        // Both conditions are needed: the speed can be 0 while the stack is still sliding to its
        // place, and the tap-wait sprite stays hidden until that slide ends. A negative result
        // from runUntil means the five seconds ran out.
        EXPECT_GE(runUntil([scene] { return scene->getFlickSpeed() == 0.0f && scene->getTapWaitSprite()->isVisible(); },
                           5.0),
                  0.0);
    }
};

TEST_F(StoryMessageLogTest, TheFirstMessageSlidesInAtTheTopAndTheOtherViewsStayUnseen)
{
    StoryScene* scene = openPlaying(withResources({{"talk", "right", "", "謎の男１", "ついにあの日が到来する"}}));
    ASSERT_NE(scene, nullptr);
    const float top = scene->getTopY();
    EXPECT_FLOAT_EQ(top, scene->getFrameHeight() + 40.0f);
    const StoryScene::MessageBalloonObject& head = view(scene, 0);
    EXPECT_EQ(head.shownIndex, 0);
    EXPECT_TRUE(head.container->isVisible());
    EXPECT_FLOAT_EQ(head.container->getPositionY(), top);
    // The unused views hang under the first one in ring order: view 3 is one step below, view 2
    // two steps and view 1 three. The first element only fills the place of view 0, which the loop
    // leaves out.
    const float starts[] = {0.0f, top - 660.0f, top - 440.0f, top - 220.0f};
    for (int number = 1; number < 4; ++number) {
        SCOPED_TRACE(number);
        // Views 1, 2 and 3 hold -3, -2 and -1, as if they showed the entries before the log began.
        // This keeps the index falling by one for each step down the stack.
        EXPECT_EQ(view(scene, number).shownIndex, number - 4);
        EXPECT_FALSE(view(scene, number).container->isVisible());
        EXPECT_FLOAT_EQ(view(scene, number).container->getPositionY(), starts[number]);
    }
    // The head view is the one the next message will take, so after view 0 was used it is view 1.
    EXPECT_EQ(scene->getHeadView(), 1);
    EXPECT_EQ(head.nameLabel->getString(), "謎の男１");
    EXPECT_EQ(head.textLabel->getString(), "ついにあの日が到来する");

    // At 0.3 seconds the balloon must be strictly between its start and its place; 0.1 seconds
    // more must be enough for it to arrive.
    runFor(0.3);
    EXPECT_FALSE(scene->getTapWaitSprite()->isVisible());
    EXPECT_LT(head.container->getPositionY(), top);
    EXPECT_GT(head.container->getPositionY(), top - 220.0f);
    EXPECT_TRUE(waitForTap(scene, 0.1));
    EXPECT_FLOAT_EQ(head.container->getPositionY(), top - 220.0f);
    EXPECT_FLOAT_EQ(top - 220.0f, scene->getFrameHeight() - 180.0f);
}

TEST_F(StoryMessageLogTest, EachBalloonTypeShowsItsTailBodyAndTextPlace)
{
    struct Case {
        int type;
        int tail; // -1: none
        int body;
        float textY;
        bool named;
    };
    // Types 0 to 5 each have a tail of their own; the first three share body 0 and the next three
    // body 1, with the text 2 points higher. Types 6 and 7 have no tail and no name. Type 12 is
    // expected to look just like type 0.
    const Case cases[] = {{0, 0, 0, 0.0f, true},   {1, 1, 0, 0.0f, true},   {2, 2, 0, 0.0f, true},
                          {3, 3, 1, 2.0f, true},   {4, 4, 1, 2.0f, true},   {5, 5, 1, 2.0f, true},
                          {6, -1, 2, 50.0f, false}, {7, -1, 3, 20.0f, false}, {12, 0, 0, 0.0f, true}};
    StoryScene* scene = openPlaying(withResources({{"talk", "right", "", "", "first"}}));
    ASSERT_NE(scene, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Read before the call, because showing a message moves the head on to the next view.
        const int number = scene->getHeadView();
        scene->viewMessageBalloon(static_cast<StoryScene::BALLOON_TYPE>(c.type), "name", "text");
        const StoryScene::MessageBalloonObject& shown = view(scene, number);
        // Nine cases share four views, so views are used again and a tail or body left on from an
        // earlier message would fail here. A tail of -1 equals no index, so then every tail must
        // be hidden.
        for (int k = 0; k < StoryScene::MessageBalloonObject::kTailCount; ++k) {
            EXPECT_EQ(shown.tails[k]->isVisible(), k == c.tail) << "tail " << k;
        }
        for (int k = 0; k < StoryScene::MessageBalloonObject::kBodyCount; ++k) {
            EXPECT_EQ(shown.bodies[k]->isVisible(), k == c.body) << "body " << k;
        }
        EXPECT_FLOAT_EQ(shown.textNode->getPositionY(), c.textY);
        // A name is passed for every type; types 6 and 7 must drop it, leaving an empty label even
        // on a view that showed a name before.
        EXPECT_EQ(shown.nameLabel->getString(), c.named ? "name" : "");
        EXPECT_EQ(shown.textLabel->getString(), "text");
        EXPECT_EQ(shown.container->getOpacity(), 255);
    }
    // Talk settings to looks: direction by lines.
    EXPECT_EQ(StoryScene::getBalloonType(0, 0), StoryScene::BALLOON_TYPE_NORMAL_RIGHT);
    EXPECT_EQ(StoryScene::getBalloonType(0, 1), StoryScene::BALLOON_TYPE_SHOUT_RIGHT);
    EXPECT_EQ(StoryScene::getBalloonType(1, 0), StoryScene::BALLOON_TYPE_NORMAL_CENTER);
    EXPECT_EQ(StoryScene::getBalloonType(1, 1), StoryScene::BALLOON_TYPE_SHOUT_CENTER);
    EXPECT_EQ(StoryScene::getBalloonType(2, 0), StoryScene::BALLOON_TYPE_NORMAL_LEFT);
    EXPECT_EQ(StoryScene::getBalloonType(2, 1), StoryScene::BALLOON_TYPE_SHOUT_LEFT);
    EXPECT_EQ(StoryScene::getBalloonType(3, 0), StoryScene::BALLOON_TYPE_NARRATION);
    EXPECT_EQ(StoryScene::getBalloonType(3, 1), StoryScene::BALLOON_TYPE_NARRATION_SHOUT);
}

TEST_F(StoryMessageLogTest, TheStackIsHeldWithinItsLimits)
{
    // The back value is how far the stack is already displaced, dy the move asked for, and allowed
    // the part of that move that is let through.
    struct Case {
        int messages;
        float back;
        float dy;
        float allowed;
    };
    // The distance may run from -50 to 50 plus one step of 220 for each message beyond the second.
    // Five messages give 3 * 220 + 50 = 710, so from 700 a move of 20 is cut to 10. From -40 a
    // move of -30 is cut to -10, which ends at the lower limit.
    const Case cases[] = {
        {1, 0.0f, 80.0f, 50.0f},   {1, 0.0f, -80.0f, -50.0f}, {2, 0.0f, 80.0f, 50.0f},  {2, 30.0f, 10.0f, 10.0f},
        {5, 0.0f, 800.0f, 710.0f}, {5, 700.0f, 20.0f, 10.0f}, {5, -40.0f, -30.0f, -10.0f}, {5, 0.0f, 0.0f, 0.0f},
        {3, 0.0f, 500.0f, 270.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.messages << " messages, back " << c.back << ", dy " << c.dy);
        // Messages and displacement pile up in a scene, so each case needs a fresh one.
        restartStage();
        // The ten-second wait keeps the story from adding talks, so the log holds just the
        // messages pushed in below.
        StoryScene* scene = openPlaying(withResources({{"wait", "10", "", "", ""}}));
        ASSERT_NE(scene, nullptr);
        for (int i = 0; i < c.messages; ++i) {
            scene->viewMessageBalloon(StoryScene::BALLOON_TYPE_NORMAL_RIGHT, "", "");
        }
        // A fresh scene starts at distance 0, so this brings it to the case's value before the
        // limit is asked for.
        scene->updateBackDistanceY(c.back);
        EXPECT_FLOAT_EQ(scene->checkUpperLower(c.dy), c.allowed);
    }
}

TEST_F(StoryMessageLogTest, ViewsLeavingOneEndComeBackAtTheOtherShowingTheEntryFourAwayIntheLog)
{
    // With six messages the four views show entries 5, 4, 3 and 2, which leaves 1 and 0 without a
    // view until the stack is moved.
    StoryScene* scene = openTalks(6, 6);
    ASSERT_NE(scene, nullptr);
    // Up: the newest's view leaves the top and comes back at the bottom,
    // four entries older.
    eng::InputDriver* input = eng::InputDriver::getInstance();
    input->touchBegan(1, 320.0f, 200.0f);
    int wrapped = -1;
    int before = 0;
    for (int step = 1; step <= 30 && wrapped < 0; ++step) {
        // The indexes are noted before each move and looked up by view number afterwards, which
        // relies on the views being listed in number order.
        std::vector<int> shown;
        for (const StoryScene::MessageBalloonObject& each : scene->getBalloonViews()) {
            shown.push_back(each.shownIndex);
        }
        frame();
        input->touchMoved(1, 320.0f, 200.0f + 10.0f * step);
        for (const StoryScene::MessageBalloonObject& each : scene->getBalloonViews()) {
            if (each.shownIndex != shown[static_cast<std::size_t>(each.number)]) {
                wrapped = each.number;
                before = shown[static_cast<std::size_t>(each.number)];
            }
        }
    }
    ASSERT_GE(wrapped, 0);
    // The first view to change must be the one that showed the newest entry, 5, and it must now
    // show 5 - 4 = 1.
    EXPECT_EQ(before, 5);
    EXPECT_EQ(view(scene, wrapped).shownIndex, 1);
    // At the bottom of the stack, below the three others.
    EXPECT_LT(view(scene, wrapped).container->getPositionY(), place(scene) - 2.5f * StoryScene::kBalloonStep);
    EXPECT_EQ(view(scene, wrapped).textLabel->getString(), "m1");

    // Back down: the same view leaves the bottom and shows the newest again.
    int rewrapped = -1;
    for (int step = 1; step <= 40 && rewrapped < 0; ++step) {
        const int shownBefore = view(scene, wrapped).shownIndex;
        frame();
        // The way back counts from 500 wherever the first loop stopped, so its first move may
        // still go up. Forty steps end at 100, lower than the finger began, which is enough to
        // bring the stack back to its head.
        input->touchMoved(1, 320.0f, 200.0f + 10.0f * 30 - 10.0f * step);
        if (view(scene, wrapped).shownIndex != shownBefore) {
            rewrapped = step;
            EXPECT_EQ(view(scene, wrapped).shownIndex, shownBefore + 4);
        }
    }
    EXPECT_GE(rewrapped, 0);
    EXPECT_EQ(view(scene, wrapped).textLabel->getString(), "m5");
    input->touchCancelled(1, 320.0f, 200.0f);
}

TEST_F(StoryMessageLogTest, PulledDownAtTheHeadTheStackMovesFiftyAndSnapsBack)
{
    // One of two talks is shown, so the tap at the end has a second one to bring.
    StoryScene* scene = openTalks(2, 1);
    ASSERT_NE(scene, nullptr);
    const eng::Node* head = view(scene, 0).container;
    // The finger travels 200 points down, but the lower limit lets the stack follow for 50.
    press(600.0f, 400.0f, 20, 1.0);
    EXPECT_FLOAT_EQ(scene->getBackDistance(), -50.0f);
    EXPECT_FLOAT_EQ(head->getPositionY(), place(scene) - 50.0f);
    eng::InputDriver::getInstance()->touchEnded(1, 320.0f, 400.0f);
    EXPECT_FALSE(scene->getTapWaitSprite()->isVisible()) << "snapping back";
    waitForSnap(scene);
    EXPECT_NEAR(scene->getBackDistance(), 0.0f, 0.01f);
    EXPECT_NEAR(head->getPositionY(), place(scene), 0.01f);
    tapStory();
    EXPECT_EQ(scene->getMessageLog().size(), 2u) << "taps advance again";
}

TEST_F(StoryMessageLogTest, ADragOrFlickOfTheEmptyLogLeavesTheStoryAtItsHead)
{
    // The skip dialog cancelled during the wait before the first talk lets
    // touches through while no message has been shown yet.
    struct Case {
        const char* name;
        float fromY;
        float toY;
        int moves;
        double seconds;
    };
    // The slow drags cover the limits in both directions; the flicks move 40 points in a single
    // thirtieth of a second, so that a run-on after the release would show.
    const Case cases[] = {{"slowly down", 600.0f, 400.0f, 20, 1.0},
                          {"slowly up", 300.0f, 700.0f, 20, 1.0},
                          {"flicked up", 300.0f, 340.0f, 1, 1.0 / 30.0},
                          {"flicked down", 340.0f, 300.0f, 1, 1.0 / 30.0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        restartStage();
        StoryScene* scene =
            openPlaying(withResources({{"wait", "2.0", "", "", ""}, {"talk", "right", "", "", "first"}}));
        ASSERT_NE(scene, nullptr);
        const eng::Vec2 skip = skipButtonCentre(scene);
        eng::InputDriver::getInstance()->tap(skip.x, skip.y);
        ASSERT_EQ(skipDialogs(scene).size(), 1u);
        answer(skipDialogs(scene)[0], "button1");
        // Cancelling shows the tap-wait sprite even though the log is empty, and with it the scene
        // listens to drags.
        ASSERT_TRUE(scene->getTapWaitSprite()->isVisible());

        drag(each.fromY, each.toY, each.moves, each.seconds);
        runFor(0.5);
        // Any distance kept here would carry over to the first balloon, which would then come to
        // rest away from its place.
        EXPECT_FLOAT_EQ(scene->getBackDistance(), 0.0f);
        ASSERT_GE(runUntil([scene] { return !scene->getMessageLog().empty(); }, 3.0), 0.0) << "the talk shows";
        // Long enough for the balloon to finish its slide.
        runFor(0.4);
        const StoryScene::MessageBalloonObject* first = viewShowing(scene, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->container->getPositionY(), place(scene), 0.01f);
    }
}

TEST_F(StoryMessageLogTest, WithTwoMessagesTheStackRisesFiftyAtMost)
{
    StoryScene* scene = openTalks(3, 2);
    ASSERT_NE(scene, nullptr);
    // Two messages add no step to the upper limit, so 400 points of finger travel move the stack
    // by 50, and on release it returns to the newest message.
    press(300.0f, 700.0f, 20, 1.0);
    EXPECT_FLOAT_EQ(scene->getBackDistance(), 50.0f);
    eng::InputDriver::getInstance()->touchEnded(1, 320.0f, 700.0f);
    waitForSnap(scene);
    EXPECT_NEAR(scene->getBackDistance(), 0.0f, 0.01f);
}

TEST_F(StoryMessageLogTest, AQuickFlickRunsOnDampedAndComesToRestOnAMessage)
{
    StoryScene* scene = openTalks(6, 6);
    ASSERT_NE(scene, nullptr);
    eng::InputDriver* input = eng::InputDriver::getInstance();
    const eng::Clock* clock = eng::Clock::getInstance();
    const int64_t began = clock->epochMilliseconds();
    input->touchBegan(1, 320.0f, 300.0f);
    frame();
    input->touchMoved(1, 320.0f, 340.0f);
    frame();
    const int64_t ended = clock->epochMilliseconds();
    input->touchEnded(1, 320.0f, 340.0f);
    // 40 points in two frames, times 30: the screen reads the clock in whole
    // milliseconds, so the two frames are 33 or 34 of them, as the frames
    // before fell.
    ASSERT_TRUE(ended - began == 33 || ended - began == 34) << ended - began;
    // Speed is in points per frame at 30 frames a second: 40 points in 33 milliseconds give about
    // 36.36, in 34 about 35.29.
    EXPECT_NEAR(scene->getFlickSpeed(), 40.0f / static_cast<float>(ended - began) * 30.0f, 0.01f);
    EXPECT_EQ(scene->getScrollDirection(), -1);
    const float first = scene->getFlickSpeed();
    const float back = scene->getBackDistance();
    frame();
    // Each frame damps the speed first and then moves the stack by the damped value. From 36.36
    // the first frame moves it 34.55 points; the other order would move it 36.36.
    EXPECT_NEAR(scene->getFlickSpeed(), first * 0.95f, 0.01f);
    EXPECT_NEAR(scene->getBackDistance() - back, first * 0.95f, 0.01f);
    frame();
    EXPECT_NEAR(scene->getFlickSpeed(), first * 0.95f * 0.95f, 0.01f);

    waitForSnap(scene);
    // A message rests at the newest's place, whole steps from the head.
    const float steps = scene->getBackDistance() / StoryScene::kBalloonStep;
    EXPECT_NEAR(steps, std::round(steps), 0.01f);
    EXPECT_GE(std::round(steps), 1.0f);
    bool resting = false;
    for (const StoryScene::MessageBalloonObject& each : scene->getBalloonViews()) {
        // How far the flick runs depends on its measured speed, so any view may be the one at
        // rest.
        resting = resting || std::fabs(each.container->getPositionY() - place(scene)) < 0.01f;
    }
    EXPECT_TRUE(resting);
}

TEST_F(StoryMessageLogTest, WhileScrolledAwayATapDoesNotAdvanceUntilThePlayerComesBack)
{
    // The fourth talk is left unplayed, so a tap that got through would show as a fourth log
    // entry.
    StoryScene* scene = openTalks(4, 3);
    ASSERT_NE(scene, nullptr);
    drag(300.0f, 520.0f, 22, 1.1);
    waitForSnap(scene);
    ASSERT_NEAR(scene->getBackDistance(), 220.0f, 0.01f) << "one message back";
    // The newest entry is 2, so one step back puts entry 1 in its place.
    EXPECT_EQ(viewShowing(scene, 1)->container->getPositionY(), place(scene));

    tapStory();
    waitForSnap(scene);
    EXPECT_EQ(scene->getMessageLog().size(), 3u);
    // Called directly, past the touch handling, to show that the advance itself refuses while the
    // stack is displaced. The logged text carries six decimals, so the distance must have snapped
    // to exactly 220.
    scene->nextAction();
    EXPECT_TRUE(logged("先頭じゃないよ (220.000000)"));
    EXPECT_EQ(scene->getMessageLog().size(), 3u);

    drag(520.0f, 300.0f, 22, 1.1);
    waitForSnap(scene);
    EXPECT_NEAR(scene->getBackDistance(), 0.0f, 0.01f);
    tapStory();
    EXPECT_EQ(scene->getMessageLog().size(), 4u);
}

TEST_F(StoryMessageLogTest, ASecondFingerIsRefusedAndAFingerWhileNothingWaitsIsTakenButIgnored)
{
    StoryScene* scene = openPlaying(withResources({{"talk", "right", "", "", "one"}, {"talk", "right", "", "", "two"}}));
    ASSERT_NE(scene, nullptr);
    eng::Touch* first = new eng::Touch();
    eng::Touch* second = new eng::Touch();
    first->setTouchInfo(1, 320.0f, 600.0f);
    second->setTouchInfo(2, 100.0f, 600.0f);

    // The balloon is still on its way.
    ASSERT_FALSE(scene->getTapWaitSprite()->isVisible());
    // Taking the touch and acting on it are separate: the finger is accepted during the slide, but
    // lifting it adds no message.
    EXPECT_TRUE(scene->onTouchWindow(first, nullptr));
    scene->onTouchNext(first, nullptr);
    EXPECT_EQ(scene->getMessageLog().size(), 1u);

    ASSERT_TRUE(waitForTap(scene));
    EXPECT_TRUE(scene->onTouchWindow(first, nullptr));
    // The flag belongs to the class, not to one scene, and while it is set by the first finger the
    // second is turned away.
    EXPECT_TRUE(velkaris::StoryScene::getTouchFlag());
    EXPECT_FALSE(scene->onTouchWindow(second, nullptr));
    // The first finger lifts where it went down, so it counts as a tap and brings the second talk.
    scene->onTouchNext(first, nullptr);
    EXPECT_EQ(scene->getMessageLog().size(), 2u);
    first->release();
    second->release();
}

TEST_F(StoryMessageLogTest, ATalkArrivingWhileSlightlyDisplacedPutsTheStackBackInPlace)
{
    StoryScene* scene = openTalks(2, 1);
    ASSERT_NE(scene, nullptr);
    // Eight points down and let go: within the tap's limits, so it advances.
    drag(600.0f, 592.0f, 4, 0.2);
    ASSERT_EQ(scene->getMessageLog().size(), 2u);
    // Compared exactly, since the new talk must clear the 8 points of displacement. Anything left
    // over would shift both balloons checked below.
    EXPECT_EQ(scene->getBackDistance(), 0.0f);
    ASSERT_TRUE(waitForTap(scene));
    EXPECT_FLOAT_EQ(viewShowing(scene, 1)->container->getPositionY(), place(scene));
    EXPECT_FLOAT_EQ(viewShowing(scene, 0)->container->getPositionY(), place(scene) - StoryScene::kBalloonStep);
}

} // namespace
